// A small wave-audio player over Qt Multimedia, driven like a device control:
// set the device type and the file name, then send the commands "Open",
// "Play", "Stop" and "Close". Every command leaves an error number (0 when it
// worked) and its text. A play that ends, is stopped or fails is reported
// through Done, after the command or the media event that caused it has
// returned, so a handler may send new commands from there.
//
// "Open" reads the file's own description of its sound first (present,
// readable, a RIFF WAVE with a format the backend plays and a data chunk
// holding at least one sample), so that a file with no sound is refused at
// once, and then hands it to the backend, which loads it in the background:
// no command waits for the backend. A "Play" sent while it loads starts when
// it has loaded; a load that fails, or takes longer than the open timeout,
// closes the device and is reported through Done as a failure, with its
// error number. The backend is loaded at the first "Open"; when it cannot
// be, "Open" fails with NoBackend.
#pragma once

#include "lvxplatform/media_backend.h"

#include <QObject>
#include <QString>
#include <QTimer>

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
    NoSound = 16,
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
    // The length of the open medium in milliseconds as the backend has it, 0
    // while it loads or when closed.
    qint64 LengthMs() const;
    // The length of the sound the open file holds, from its own header and
    // the bytes it really has (not the length its header claims), in
    // milliseconds; 0 when closed.
    qint64 SoundLengthMs() const { return mode_ == PlayerMode::NotOpen ? 0 : soundMs_; }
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
    void onStatus(MediaStatus status);
    void onMediaError(MediaError error);
    void loadFailed(PlayerError error);
    void onEndOfMedia();
    void onPlaybackError();

    QString deviceType_;
    QString fileName_;
    PlayerError error_ = PlayerError::None;
    PlayerMode mode_ = PlayerMode::NotOpen;
    int openTimeoutMs_ = kDefaultOpenTimeoutMs;
    qint64 soundMs_ = 0;
    // While the backend loads the file: whether a play waits for it, and
    // whether "Open" is still handing the file over (a refusal then is
    // "Open"'s own error, not a later failure).
    bool loading_ = false;
    bool playWhenLoaded_ = false;
    bool handingOver_ = false;
    PlayerError handOverError_ = PlayerError::None;
    QTimer loadTimer_;
    // Counts the backends let go, so a failed load reported from the event
    // loop applies only to the backend that failed.
    quint64 loadSerial_ = 0;
    // Counts commands, so an end-of-medium report queued before a later
    // command is dropped instead of restarting music the user has stopped.
    quint64 commandSerial_ = 0;
    std::unique_ptr<MediaBackend> backend_;
};

} // namespace lvx::media
