// Small wave files for the sound tests: a soft tone of a given length, and
// files that only look like sound.
#pragma once

#include "lorvane/geometry.h"

#include <QByteArray>
#include <QFile>
#include <QString>

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace lvx::testing {

inline void AppendLe(QByteArray& bytes, std::uint32_t value, int count) {
    for (int i = 0; i < count; ++i) {
        bytes.append(static_cast<char>((value >> (8 * i)) & 0xFFu));
    }
}

inline constexpr std::uint32_t kToneRate = 22050;
// Bytes a second of the tone: 16-bit samples, one channel.
inline constexpr std::uint32_t kToneBytesPerSecond = kToneRate * 2;

// The samples of a 440 Hz tone at a quarter of full scale.
inline QByteArray ToneSamples(double seconds) {
    const auto count = static_cast<std::uint32_t>(seconds * kToneRate);
    QByteArray bytes;
    for (std::uint32_t i = 0; i < count; ++i) {
        const double value = 8000.0 * std::sin(2.0 * lvx::geom::kPi * 440.0 * i / kToneRate);
        AppendLe(bytes, static_cast<std::uint16_t>(static_cast<std::int16_t>(std::lround(value))),
                 2);
    }
    return bytes;
}

// The chunks of a wave file, to be written as they are or spoiled.
struct WaveShape {
    // The RIFF form type; another one makes the same chunks a file of another kind.
    const char* form = "WAVE";
    bool format = true;
    std::uint16_t formatTag = 1; // integer PCM
    std::uint16_t channels = 1;
    std::uint32_t formatLength = 16;
    bool data = true;
    // The data chunk's own length field; -1: the length of the samples.
    long long claimedDataBytes = -1;
    QByteArray samples;
    bool dataBeforeFormat = false;
};

inline QByteArray FormatChunk(const WaveShape& shape) {
    QByteArray chunk("fmt ");
    AppendLe(chunk, shape.formatLength, 4);
    AppendLe(chunk, shape.formatTag, 2);
    AppendLe(chunk, shape.channels, 2);
    AppendLe(chunk, kToneRate, 4);
    AppendLe(chunk, kToneBytesPerSecond * shape.channels, 4);
    AppendLe(chunk, 2u * shape.channels, 2);
    AppendLe(chunk, 16, 2);
    // A chunk said to be shorter than a format stops where it says.
    return chunk.left(8 + static_cast<qsizetype>(std::min<std::uint32_t>(shape.formatLength, 16)));
}

inline QByteArray DataChunk(const WaveShape& shape) {
    QByteArray chunk("data");
    const auto claimed = shape.claimedDataBytes < 0
                             ? static_cast<std::uint32_t>(shape.samples.size())
                             : static_cast<std::uint32_t>(shape.claimedDataBytes);
    AppendLe(chunk, claimed, 4);
    chunk.append(shape.samples);
    return chunk;
}

// A RIFF file of the given form type ("WAVE", "WEBP", "AVI ") around its chunks.
inline QByteArray RiffFile(const char* form, const QByteArray& chunks) {
    QByteArray body(form);
    body.append(chunks);
    QByteArray bytes("RIFF");
    AppendLe(bytes, static_cast<std::uint32_t>(body.size()), 4);
    bytes.append(body);
    return bytes;
}

// A chunk with its id, length and body, padded to an even length.
inline QByteArray RiffChunk(const char* id, const QByteArray& body) {
    QByteArray chunk(id);
    AppendLe(chunk, static_cast<std::uint32_t>(body.size()), 4);
    chunk.append(body);
    if (body.size() % 2 != 0) {
        chunk.append('\0');
    }
    return chunk;
}

inline QByteArray MakeWave(const WaveShape& shape) {
    const QByteArray format = shape.format ? FormatChunk(shape) : QByteArray();
    const QByteArray data = shape.data ? DataChunk(shape) : QByteArray();
    return RiffFile(shape.form, shape.dataBeforeFormat ? data + format : format + data);
}

// 16-bit PCM mono at 22050 Hz: a 440 Hz tone at a quarter of full scale.
inline QByteArray ToneWave(double seconds) {
    WaveShape shape;
    shape.samples = ToneSamples(seconds);
    return MakeWave(shape);
}

inline bool WriteBytes(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

} // namespace lvx::testing
