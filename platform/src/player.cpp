#include "lvxplatform/player.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QMetaObject>
#include <QPluginLoader>
#include <QPointer>
#include <QTimer>

#include <array>
#include <string_view>

namespace lvx::media {

namespace {

struct ErrorRow {
    PlayerError error;
    std::string_view text;
};

constexpr std::array kErrorTexts{
    ErrorRow{PlayerError::None, "The command was carried out."},
    ErrorRow{PlayerError::UnknownCommand, "The command is not recognised."},
    ErrorRow{PlayerError::NoDeviceType, "No device type is set."},
    ErrorRow{PlayerError::UnsupportedDevice, "The device type is not supported."},
    ErrorRow{PlayerError::NotOpen, "The device is not open."},
    ErrorRow{PlayerError::AlreadyOpen, "The device is already open."},
    ErrorRow{PlayerError::NoFileName, "No file name is set."},
    ErrorRow{PlayerError::FileNotFound, "The file was not found."},
    ErrorRow{PlayerError::FileNotReadable, "The file cannot be read."},
    ErrorRow{PlayerError::FileEmpty, "The file is empty."},
    ErrorRow{PlayerError::NotWaveFile, "The file is not a wave file."},
    ErrorRow{PlayerError::UnsupportedFormat, "The format of the file is not supported."},
    ErrorRow{PlayerError::CannotOpenMedia, "The sound in the file cannot be opened."},
    ErrorRow{PlayerError::OpenTimedOut, "Opening the file took too long."},
    ErrorRow{PlayerError::NoBackend, "No sound playback is available."},
    ErrorRow{PlayerError::PlaybackFailed, "Playing the file failed."},
    ErrorRow{PlayerError::DeviceBusy, "The device is busy with another command."},
};

PlayerError OpenErrorOf(MediaError error) {
    switch (error) {
    case MediaError::Format:
        return PlayerError::UnsupportedFormat;
    case MediaError::AccessDenied:
        return PlayerError::FileNotReadable;
    case MediaError::None:
    case MediaError::Other:
        break;
    }
    return PlayerError::CannotOpenMedia;
}

// The file checks that need no backend, so the common failures are reported
// at once.
PlayerError CheckWaveFile(const QString& fileName) {
    if (fileName.isEmpty()) {
        return PlayerError::NoFileName;
    }
    const QFileInfo info(fileName);
    if (!info.exists()) {
        return PlayerError::FileNotFound;
    }
    if (!info.isFile() || !info.isReadable()) {
        return PlayerError::FileNotReadable;
    }
    if (info.size() == 0) {
        return PlayerError::FileEmpty;
    }
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly)) {
        return PlayerError::FileNotReadable;
    }
    const QByteArray head = file.read(12);
    if (head.size() < 12 || !head.startsWith("RIFF") || head.mid(8, 4) != "WAVE") {
        return PlayerError::NotWaveFile;
    }
    return PlayerError::None;
}

} // namespace

std::unique_ptr<MediaBackend> LoadMediaBackend() {
    // Only the program's own library folder, never the working folder.
    const QDir folder(QDir(QCoreApplication::applicationDirPath())
                          .filePath(QStringLiteral(LVX_MEDIA_BACKEND_FOLDER)));
    QPluginLoader loader(folder.filePath(QString::fromLatin1(kMediaBackendFile)));
    if (auto* factory = qobject_cast<MediaBackendFactory*>(loader.instance())) {
        return factory->Create();
    }
    return nullptr;
}

QString PlayerErrorText(int error) {
    for (const ErrorRow& row : kErrorTexts) {
        if (static_cast<int>(row.error) == error) {
            return QString::fromUtf8(row.text.data(), static_cast<qsizetype>(row.text.size()));
        }
    }
    return QStringLiteral("Unknown error.");
}

Player::Player(QObject* parent) : QObject(parent) {}

Player::~Player() {
    releaseBackend();
}

int Player::Command(const QString& command) {
    if (busy_) {
        setError(PlayerError::DeviceBusy);
        return Error();
    }
    ++commandSerial_;
    const QString name = command.trimmed().toLower();
    if (name == QLatin1String("open")) {
        open();
    } else if (name == QLatin1String("play")) {
        play();
    } else if (name == QLatin1String("stop")) {
        stop();
    } else if (name == QLatin1String("close")) {
        close();
    } else {
        setError(PlayerError::UnknownCommand);
    }
    return Error();
}

qint64 Player::LengthMs() const {
    return backend_ ? backend_->DurationMs() : 0;
}

qint64 Player::PositionMs() const {
    return backend_ ? backend_->PositionMs() : 0;
}

void Player::open() {
    if (mode_ != PlayerMode::NotOpen) {
        setError(PlayerError::AlreadyOpen);
        return;
    }
    if (deviceType_.trimmed().isEmpty()) {
        setError(PlayerError::NoDeviceType);
        return;
    }
    if (deviceType_.trimmed().compare(QLatin1String("WaveAudio"), Qt::CaseInsensitive) != 0) {
        setError(PlayerError::UnsupportedDevice);
        return;
    }
    if (const PlayerError fileError = CheckWaveFile(fileName_); fileError != PlayerError::None) {
        setError(fileError);
        return;
    }

    backend_ = LoadMediaBackend();
    if (!backend_ || !backend_->IsAvailable()) {
        releaseBackend();
        setError(PlayerError::NoBackend);
        return;
    }

    // Wait for the backend to load the file or refuse it, running only
    // non-input events, and never longer than the timeout.
    bool loaded = false;
    bool failed = false;
    PlayerError failure = PlayerError::CannotOpenMedia;
    QEventLoop wait;
    QTimer timeout;
    timeout.setSingleShot(true);
    const auto onStatus = [&](MediaStatus status) {
        if (status == MediaStatus::Loaded) {
            loaded = true;
            wait.quit();
        } else if (status == MediaStatus::Invalid) {
            failed = true;
            wait.quit();
        }
    };
    const auto onError = [&](MediaError error) {
        if (!failed) {
            failure = OpenErrorOf(error);
        }
        failed = true;
        wait.quit();
    };
    backend_->SetHandlers(onStatus, onError);
    connect(&timeout, &QTimer::timeout, &wait, &QEventLoop::quit);

    busy_ = true;
    const QPointer<Player> alive(this);
    backend_->SetSource(QFileInfo(fileName_).absoluteFilePath());
    if (backend_->LastError() != MediaError::None) {
        onError(backend_->LastError());
    } else if (!failed) {
        onStatus(backend_->Status());
    }
    if (!loaded && !failed) {
        timeout.start(openTimeoutMs_);
        wait.exec(QEventLoop::ExcludeUserInputEvents);
    }
    if (!alive) {
        return;
    }
    busy_ = false;
    // The handlers above refer to this call's locals.
    backend_->SetHandlers({}, {});

    if (failed || !loaded) {
        releaseBackend();
        setError(failed ? failure : PlayerError::OpenTimedOut);
        return;
    }
    backend_->SetHandlers(
        [this](MediaStatus status) {
            if (status == MediaStatus::EndOfMedia) {
                onEndOfMedia();
            }
        },
        [this](MediaError) { onPlaybackError(); });
    mode_ = PlayerMode::Stopped;
    setError(PlayerError::None);
}

void Player::play() {
    if (mode_ == PlayerMode::NotOpen) {
        setError(PlayerError::NotOpen);
        return;
    }
    if (mode_ == PlayerMode::Stopped) {
        if (backend_->Status() == MediaStatus::EndOfMedia) {
            backend_->SetPositionMs(0);
        }
        mode_ = PlayerMode::Playing;
        backend_->Play();
    }
    setError(PlayerError::None);
}

void Player::stop() {
    if (mode_ == PlayerMode::NotOpen) {
        setError(PlayerError::NotOpen);
        return;
    }
    if (mode_ == PlayerMode::Playing) {
        backend_->Pause();
        mode_ = PlayerMode::Stopped;
        notifyLater(NotifyCode::Aborted);
    }
    setError(PlayerError::None);
}

void Player::close() {
    if (mode_ == PlayerMode::NotOpen) {
        setError(PlayerError::NotOpen);
        return;
    }
    if (mode_ == PlayerMode::Playing) {
        notifyLater(NotifyCode::Aborted);
    }
    releaseBackend();
    mode_ = PlayerMode::NotOpen;
    setError(PlayerError::None);
}

void Player::releaseBackend() {
    if (backend_) {
        backend_->SetHandlers({}, {});
        backend_->Stop();
        backend_.reset();
    }
}

void Player::notifyLater(NotifyCode code) {
    const quint64 serial = commandSerial_;
    QMetaObject::invokeMethod(
        this,
        [this, code, serial] {
            if (code == NotifyCode::Successful && serial != commandSerial_) {
                return;
            }
            emit Done(code);
        },
        Qt::QueuedConnection);
}

void Player::onEndOfMedia() {
    if (mode_ != PlayerMode::Playing) {
        return;
    }
    mode_ = PlayerMode::Stopped;
    notifyLater(NotifyCode::Successful);
}

void Player::onPlaybackError() {
    if (mode_ != PlayerMode::Playing) {
        return;
    }
    backend_->Pause();
    mode_ = PlayerMode::Stopped;
    setError(PlayerError::PlaybackFailed);
    notifyLater(NotifyCode::Failure);
}

} // namespace lvx::media
