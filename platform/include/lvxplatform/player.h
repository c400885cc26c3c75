// A small wave-audio player over Qt Multimedia, driven like a device control:
// set the device type and the file name, then send the commands "Open",
// "Play", "Stop" and "Close". Every command leaves an error number (0 when it
// worked) and its text. A play that ends, is stopped or fails is reported
// through Done, after the command or the media event that caused it has
// returned, so a handler may send new commands from there.
//
// "Open" checks the file itself (present, readable, not empty, a RIFF WAVE
// header) and then waits, boundedly, for the media backend to load it; no
// command blocks the window thread longer than the open timeout. The backend
// is loaded at the first "Open"; when it cannot be, "Open" fails with
// NoBackend.
#pragma once

#include "lvxplatform/media_backend.h"

#include <QObject>
#include <QString>

#include <memory>

namespace lvx::media {

enum class PlayerError : int {
    None = 0,
    UnknownCommand = 1,
    NoDeviceType = 2,
    UnsupportedDevice = 3,
    NotOpen = 4,
    AlreadyOpen = 5,
    NoFileName = 6,
    FileNotFound = 7,
    FileNotReadable = 8,
    FileEmpty = 9,
    NotWaveFile = 10,
    UnsupportedFormat = 11,
    CannotOpenMedia = 12,
    OpenTimedOut = 13,
    NoBackend = 14,
    PlaybackFailed = 15,
    DeviceBusy = 16,
};

// The text of an error number; numbers outside the table give "Unknown error.".
QString PlayerErrorText(int error);

// How a play finished.
enum class NotifyCode {
    Successful, // the end of the medium was reached
    Aborted,    // "Stop" or "Close" ended it
    Failure,    // the backend failed while playing
};

enum class PlayerMode { NotOpen, Stopped, Playing };

inline constexpr int kDefaultOpenTimeoutMs = 3000;

class Player : public QObject {
    Q_OBJECT
public:
    explicit Player(QObject* parent = nullptr);
    ~Player() override;

    Player(const Player&) = delete;
    Player& operator=(const Player&) = delete;

    // Only "WaveAudio" (any case) is supported; checked by "Open".
    void SetDeviceType(const QString& type) { deviceType_ = type; }
    QString DeviceType() const { return deviceType_; }
    // The file "Open" loads; a change takes effect at the next "Open".
    void SetFileName(const QString& fileName) { fileName_ = fileName; }
    QString FileName() const { return fileName_; }

    // Runs "Open", "Play", "Stop" or "Close" (any case) and returns the error
    // number it left, as Error() does.
    int Command(const QString& command);

    int Error() const { return static_cast<int>(error_); }
    QString ErrorMessage() const { return PlayerErrorText(Error()); }
    PlayerMode Mode() const { return mode_; }
    // The length of the open medium in milliseconds, 0 when unknown or closed.
    qint64 LengthMs() const;
    // Milliseconds played from the start of the open medium.
    qint64 PositionMs() const;

    void SetOpenTimeoutMs(int ms) { openTimeoutMs_ = ms; }

signals:
    void Done(lvx::media::NotifyCode code);

private:
    void open();
    void play();
    void stop();
    void close();
    void releaseBackend();
    void setError(PlayerError error) { error_ = error; }
    void notifyLater(NotifyCode code);
    void onEndOfMedia();
    void onPlaybackError();

    QString deviceType_;
    QString fileName_;
    PlayerError error_ = PlayerError::None;
    PlayerMode mode_ = PlayerMode::NotOpen;
    int openTimeoutMs_ = kDefaultOpenTimeoutMs;
    bool busy_ = false;
    // Counts commands, so an end-of-medium report queued before a later
    // command is dropped instead of restarting music the user has stopped.
    quint64 commandSerial_ = 0;
    std::unique_ptr<MediaBackend> backend_;
};

} // namespace lvx::media
