// The tutorial's theme tune: a four-bar melody over a soft bass, rendered
// from a fixed score, and a reader that checks a written wave file.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace music {

inline constexpr int kSampleRate = 22050;

// The whole tune, normalised below full scale, with a short fade at both
// ends so it loops without a click.
std::vector<std::int16_t> RenderTheme();

// A canonical 44-byte header and the samples, little-endian.
bool WriteWave(const std::string& path, const std::vector<std::int16_t>& samples, int sampleRate);

struct WaveCheck {
    std::string problem; // "ok" when the file passes
    double durationSeconds = 0.0;
    double peak = 0.0; // of full scale
    double rms = 0.0;  // of full scale
};

// 16-bit PCM mono at kSampleRate, 8 to 15 seconds long, audible and with no
// sample at full scale.
WaveCheck CheckWave(const std::string& path);

} // namespace music
