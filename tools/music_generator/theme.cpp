#include "theme.h"

#include "lorvane/geometry.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <fstream>
#include <iterator>

namespace music {

namespace {

using lvx::geom::kPi;
constexpr double kBeatsPerMinute = 100.0;
constexpr double kSecondsPerBeat = 60.0 / kBeatsPerMinute;
constexpr double kBeats = 16.0;
constexpr double kPeak = 0.7;

struct Note {
    int midi;        // 60 is middle C
    double start;    // beats from the start of the tune
    double length;   // beats
    double loudness; // 0..1
};

// Melody in C major, four bars of four beats.
constexpr std::array kMelody{
    Note{64, 0.0, 1.0, 0.9},   Note{67, 1.0, 1.0, 0.85}, Note{72, 2.0, 1.5, 1.0},
    Note{71, 3.5, 0.5, 0.8},   Note{69, 4.0, 1.0, 0.9},  Note{67, 5.0, 1.0, 0.85},
    Note{64, 6.0, 2.0, 0.8},   Note{65, 8.0, 1.0, 0.9},  Note{69, 9.0, 1.0, 0.85},
    Note{67, 10.0, 1.5, 1.0},  Note{64, 11.5, 0.5, 0.8}, Note{62, 12.0, 1.0, 0.85},
    Note{64, 13.0, 1.0, 0.85}, Note{60, 14.0, 2.0, 0.9},
};

// Bass and inner voice: C, A minor, F, then G to C.
constexpr std::array kAccompaniment{
    Note{48, 0.0, 2.0, 0.5},  Note{55, 0.0, 2.0, 0.3},   Note{48, 2.0, 2.0, 0.45},
    Note{55, 2.0, 2.0, 0.3},  Note{45, 4.0, 2.0, 0.5},   Note{52, 4.0, 2.0, 0.3},
    Note{45, 6.0, 2.0, 0.45}, Note{52, 6.0, 2.0, 0.3},   Note{41, 8.0, 2.0, 0.5},
    Note{48, 8.0, 2.0, 0.3},  Note{41, 10.0, 2.0, 0.45}, Note{48, 10.0, 2.0, 0.3},
    Note{43, 12.0, 2.0, 0.5}, Note{50, 12.0, 2.0, 0.3},  Note{48, 14.0, 2.0, 0.5},
    Note{55, 14.0, 2.0, 0.3},
};

struct Voice {
    double attackSeconds;
    double decaySeconds; // time constant of the exponential fall
    double releaseSeconds;
    std::array<double, 3> harmonics; // amplitudes of partials 1, 2 and 3
    double level;
};

constexpr Voice kMelodyVoice{0.015, 0.55, 0.06, {1.0, 0.3, 0.1}, 1.0};
constexpr Voice kAccompanimentVoice{0.03, 0.9, 0.1, {1.0, 0.2, 0.05}, 0.55};

double Frequency(int midi) {
    return 440.0 * std::pow(2.0, (midi - 69) / 12.0);
}

// Soft attack, exponential fall, and a linear release after the note's end.
double Envelope(const Voice& voice, double t, double noteSeconds) {
    double level = t < voice.attackSeconds ? t / voice.attackSeconds : 1.0;
    level *= std::exp(-std::max(0.0, t - voice.attackSeconds) / voice.decaySeconds);
    if (t > noteSeconds) {
        level *= std::max(0.0, 1.0 - (t - noteSeconds) / voice.releaseSeconds);
    }
    return level;
}

template <std::size_t N>
void AddNotes(std::vector<double>& mix, const std::array<Note, N>& notes, const Voice& voice) {
    for (const Note& note : notes) {
        const double frequency = Frequency(note.midi);
        const double noteSeconds = note.length * kSecondsPerBeat;
        const auto first = static_cast<std::size_t>(note.start * kSecondsPerBeat * kSampleRate);
        const auto count =
            static_cast<std::size_t>((noteSeconds + voice.releaseSeconds) * kSampleRate);
        for (std::size_t i = 0; i < count && first + i < mix.size(); ++i) {
            const double t = static_cast<double>(i) / kSampleRate;
            double tone = 0.0;
            for (std::size_t h = 0; h < voice.harmonics.size(); ++h) {
                tone += voice.harmonics[h] *
                        std::sin(2.0 * kPi * frequency * static_cast<double>(h + 1) * t);
            }
            mix[first + i] += voice.level * note.loudness * Envelope(voice, t, noteSeconds) * tone;
        }
    }
}

void PutLe(std::ofstream& out, std::uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) {
        out.put(static_cast<char>((value >> (8 * i)) & 0xFFu));
    }
}

std::uint32_t GetLe(const std::vector<unsigned char>& data, std::size_t at, int bytes) {
    std::uint32_t value = 0;
    for (int i = 0; i < bytes; ++i) {
        value |= static_cast<std::uint32_t>(data[at + static_cast<std::size_t>(i)]) << (8 * i);
    }
    return value;
}

} // namespace

std::vector<std::int16_t> RenderTheme() {
    const auto total = static_cast<std::size_t>(kBeats * kSecondsPerBeat * kSampleRate);
    std::vector<double> mix(total, 0.0);
    AddNotes(mix, kMelody, kMelodyVoice);
    AddNotes(mix, kAccompaniment, kAccompanimentVoice);

    const std::size_t fadeIn = kSampleRate / 100;
    const std::size_t fadeOut = kSampleRate * 3 / 10;
    for (std::size_t i = 0; i < fadeIn; ++i) {
        mix[i] *= static_cast<double>(i) / static_cast<double>(fadeIn);
    }
    for (std::size_t i = 0; i < fadeOut; ++i) {
        mix[total - 1 - i] *= static_cast<double>(i) / static_cast<double>(fadeOut);
    }

    double loudest = 0.0;
    for (const double value : mix) {
        loudest = std::max(loudest, std::abs(value));
    }
    const double scale = loudest > 0.0 ? kPeak * 32767.0 / loudest : 0.0;
    std::vector<std::int16_t> samples(total);
    std::transform(mix.begin(), mix.end(), samples.begin(), [scale](double value) {
        return static_cast<std::int16_t>(std::lround(value * scale));
    });
    return samples;
}

bool WriteWave(const std::string& path, const std::vector<std::int16_t>& samples, int sampleRate) {
    std::ofstream out(path, std::ios::binary);
    if (!out) {
        return false;
    }
    const auto dataBytes = static_cast<std::uint32_t>(samples.size() * 2);
    const auto rate = static_cast<std::uint32_t>(sampleRate);
    out.write("RIFF", 4);
    PutLe(out, 36 + dataBytes, 4);
    out.write("WAVEfmt ", 8);
    PutLe(out, 16, 4);       // fmt chunk size
    PutLe(out, 1, 2);        // PCM
    PutLe(out, 1, 2);        // mono
    PutLe(out, rate, 4);     // samples per second
    PutLe(out, rate * 2, 4); // bytes per second
    PutLe(out, 2, 2);        // bytes per frame
    PutLe(out, 16, 2);       // bits per sample
    out.write("data", 4);
    PutLe(out, dataBytes, 4);
    for (const std::int16_t sample : samples) {
        PutLe(out, static_cast<std::uint16_t>(sample), 2);
    }
    return static_cast<bool>(out);
}

WaveCheck CheckWave(const std::string& path) {
    WaveCheck check;
    std::ifstream in(path, std::ios::binary);
    const std::vector<unsigned char> data((std::istreambuf_iterator<char>(in)),
                                          std::istreambuf_iterator<char>());
    if (data.size() < 44 || std::string(data.begin(), data.begin() + 4) != "RIFF" ||
        std::string(data.begin() + 8, data.begin() + 16) != "WAVEfmt ") {
        check.problem = "not a wave file";
        return check;
    }
    if (GetLe(data, 20, 2) != 1 || GetLe(data, 22, 2) != 1 || GetLe(data, 24, 4) != kSampleRate ||
        GetLe(data, 34, 2) != 16) {
        check.problem = "not 16-bit PCM mono at the expected rate";
        return check;
    }
    const std::size_t dataBytes = GetLe(data, 40, 4);
    if (dataBytes + 44 > data.size()) {
        check.problem = "truncated";
        return check;
    }
    const std::size_t count = dataBytes / 2;
    double sumSquares = 0.0;
    int loudest = 0;
    for (std::size_t i = 0; i < count; ++i) {
        const auto sample = static_cast<std::int16_t>(GetLe(data, 44 + 2 * i, 2));
        loudest = std::max(loudest, std::abs(static_cast<int>(sample)));
        sumSquares += static_cast<double>(sample) * sample;
    }
    check.durationSeconds = static_cast<double>(count) / kSampleRate;
    check.peak = loudest / 32768.0;
    check.rms = count > 0 ? std::sqrt(sumSquares / static_cast<double>(count)) / 32768.0 : 0.0;
    if (check.durationSeconds < 8.0 || check.durationSeconds > 15.0) {
        check.problem = "length outside 8 to 15 seconds";
    } else if (check.rms < 0.02) {
        check.problem = "too quiet";
    } else if (loudest >= 32767) {
        check.problem = "clipped";
    } else {
        check.problem = "ok";
    }
    return check;
}

} // namespace music
