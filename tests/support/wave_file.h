// Small wave files for the sound tests: a soft tone of a given length, and
// files that only look like sound.
#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>

#include <cmath>
#include <cstdint>

namespace lvx::testing {

inline void AppendLe(QByteArray& bytes, std::uint32_t value, int count) {
    for (int i = 0; i < count; ++i) {
        bytes.append(static_cast<char>((value >> (8 * i)) & 0xFFu));
    }
}

// 16-bit PCM mono at 22050 Hz: a 440 Hz tone at a quarter of full scale.
inline QByteArray ToneWave(double seconds) {
    constexpr std::uint32_t kRate = 22050;
    const auto count = static_cast<std::uint32_t>(seconds * kRate);
    QByteArray bytes("RIFF");
    AppendLe(bytes, 36 + count * 2, 4);
    bytes.append("WAVEfmt ");
    AppendLe(bytes, 16, 4);
    AppendLe(bytes, 1, 2);
    AppendLe(bytes, 1, 2);
    AppendLe(bytes, kRate, 4);
    AppendLe(bytes, kRate * 2, 4);
    AppendLe(bytes, 2, 2);
    AppendLe(bytes, 16, 2);
    bytes.append("data");
    AppendLe(bytes, count * 2, 4);
    for (std::uint32_t i = 0; i < count; ++i) {
        const double value = 8000.0 * std::sin(2.0 * 3.14159265358979 * 440.0 * i / kRate);
        AppendLe(bytes, static_cast<std::uint16_t>(static_cast<std::int16_t>(std::lround(value))),
                 2);
    }
    return bytes;
}

inline bool WriteBytes(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

} // namespace lvx::testing
