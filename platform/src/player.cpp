#include "lvxplatform/player.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMetaObject>
#include <QPluginLoader>
#include <QtEndian>

#include <algorithm>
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
    ErrorRow{PlayerError::NoSound, "The file holds no sound to play."},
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

// What the file says of its sound, read before any backend sees it.
struct WaveFacts {
    PlayerError error = PlayerError::None;
    qint64 soundMs = 0;
};

quint32 Le32(const QByteArray& bytes, int at) {
    return qFromLittleEndian<quint32>(bytes.constData() + at);
}

quint16 Le16(const QByteArray& bytes, int at) {
    return qFromLittleEndian<quint16>(bytes.constData() + at);
}

// The sample formats the backend plays: integer PCM, floating point, A-law,
// mu-law and the extensible form of these.
bool PlayableFormat(quint16 tag) {
    return tag == 1 || tag == 3 || tag == 6 || tag == 7 || tag == 0xFFFE;
}

// A file's chunks are walked no further than this: a real wave file has a
// handful, and a damaged one must not keep the window waiting.
constexpr int kMostChunks = 64;

// The checks that need no backend, so that a file that cannot play is
// reported at once: present and readable, a RIFF WAVE whose format chunk
// describes a sound the backend plays, and a data chunk that holds at least
// one sample frame. The sound's length comes from the bytes the file really
// holds, whatever its header claims.
WaveFacts CheckWaveFile(const QString& fileName) {
    if (fileName.isEmpty()) {
        return {PlayerError::NoFileName};
    }
    const QFileInfo info(fileName);
    if (!info.exists()) {
        return {PlayerError::FileNotFound};
    }
    if (!info.isFile() || !info.isReadable()) {
        return {PlayerError::FileNotReadable};
    }
    if (info.size() == 0) {
        return {PlayerError::FileEmpty};
    }
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly)) {
        return {PlayerError::FileNotReadable};
    }
    const QByteArray head = file.read(12);
    if (head.size() < 12 || !head.startsWith("RIFF") || head.mid(8, 4) != "WAVE") {
        return {PlayerError::NotWaveFile};
    }
    const qint64 size = info.size();
    bool haveFormat = false;
    quint32 byteRate = 0;
    quint16 blockAlign = 0;
    qint64 at = 12;
    for (int chunk = 0; chunk < kMostChunks && at + 8 <= size; ++chunk) {
        if (!file.seek(at)) {
            return {PlayerError::FileNotReadable};
        }
        const QByteArray header = file.read(8);
        if (header.size() < 8) {
            break;
        }
        const QByteArray id = header.left(4);
        const qint64 length = Le32(header, 4);
        const qint64 body = at + 8;
        if (id == "fmt ") {
            const QByteArray format = file.read(16);
            if (length < 16 || format.size() < 16) {
                return {PlayerError::UnsupportedFormat};
            }
            const quint16 tag = Le16(format, 0);
            const quint16 channels = Le16(format, 2);
            const quint32 sampleRate = Le32(format, 4);
            byteRate = Le32(format, 8);
            blockAlign = Le16(format, 12);
            const quint16 bits = Le16(format, 14);
            if (!PlayableFormat(tag) || channels == 0 || sampleRate == 0 || byteRate == 0 ||
                blockAlign == 0 || bits == 0) {
                return {PlayerError::UnsupportedFormat};
            }
            haveFormat = true;
        } else if (id == "data") {
            if (!haveFormat) {
                return {PlayerError::UnsupportedFormat};
            }
            const qint64 present = std::min(length, size - body);
            if (present < blockAlign) {
                return {PlayerError::NoSound};
            }
            return {PlayerError::None, present * 1000 / byteRate};
        }
        // Chunks are padded to an even length.
        at = body + length + (length & 1);
    }
    // No data chunk: a format alone is no sound, and neither is nothing.
    return {PlayerError::NoSound};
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

Player::Player(QObject* parent) : QObject(parent) {
    loadTimer_.setSingleShot(true);
    connect(&loadTimer_, &QTimer::timeout, this, [this] {
        if (loading_) {
            loadFailed(PlayerError::OpenTimedOut);
        }
    });
}

Player::~Player() {
    releaseBackend();
}

int Player::Command(const QString& command) {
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
    return backend_ && !loading_ ? backend_->DurationMs() : 0;
}

qint64 Player::PositionMs() const {
    return backend_ && !loading_ ? backend_->PositionMs() : 0;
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
    const WaveFacts facts = CheckWaveFile(fileName_);
    if (facts.error != PlayerError::None) {
        setError(facts.error);
        return;
    }

    backend_ = LoadMediaBackend();
    if (!backend_ || !backend_->IsAvailable()) {
        releaseBackend();
        setError(PlayerError::NoBackend);
        return;
    }
    backend_->SetHandlers([this](MediaStatus status) { onStatus(status); },
                          [this](MediaError error) { onMediaError(error); });
    mode_ = PlayerMode::Stopped;
    soundMs_ = facts.soundMs;
    loading_ = true;
    playWhenLoaded_ = false;
    handingOver_ = true;
    handOverError_ = PlayerError::None;
    backend_->SetSource(QFileInfo(fileName_).absoluteFilePath());
    handingOver_ = false;
    if (handOverError_ == PlayerError::None && backend_->LastError() != MediaError::None) {
        handOverError_ = OpenErrorOf(backend_->LastError());
    }
    if (handOverError_ != PlayerError::None) {
        // Refused while it was handed over: "Open" itself failed.
        releaseBackend();
        mode_ = PlayerMode::NotOpen;
        setError(handOverError_);
        return;
    }
    if (loading_ && backend_->Status() == MediaStatus::Loaded) {
        loading_ = false;
    }
    if (loading_) {
        loadTimer_.start(openTimeoutMs_);
    }
    setError(PlayerError::None);
}

void Player::onStatus(MediaStatus status) {
    if (loading_) {
        if (status == MediaStatus::Loaded) {
            loading_ = false;
            loadTimer_.stop();
            if (playWhenLoaded_ && mode_ == PlayerMode::Playing) {
                backend_->Play();
            }
        } else if (status == MediaStatus::Invalid) {
            loadFailed(PlayerError::CannotOpenMedia);
        }
        return;
    }
    if (status == MediaStatus::EndOfMedia) {
        onEndOfMedia();
    }
}

void Player::onMediaError(MediaError error) {
    if (loading_) {
        loadFailed(OpenErrorOf(error));
        return;
    }
    onPlaybackError();
}

void Player::loadFailed(PlayerError error) {
    if (handingOver_) {
        if (handOverError_ == PlayerError::None) {
            handOverError_ = error;
        }
        return;
    }
    // After "Open" has returned: the device closes and the failure is
    // reported. The backend may be reporting from inside its own event, so
    // it is let go from the event loop, unless a later command has already
    // closed or reopened the device.
    loading_ = false;
    loadTimer_.stop();
    const quint64 load = loadSerial_;
    QMetaObject::invokeMethod(
        this,
        [this, error, load] {
            if (load != loadSerial_ || mode_ == PlayerMode::NotOpen) {
                return;
            }
            releaseBackend();
            mode_ = PlayerMode::NotOpen;
            setError(error);
            emit Done(NotifyCode::Failure);
        },
        Qt::QueuedConnection);
}

void Player::play() {
    if (mode_ == PlayerMode::NotOpen) {
        setError(PlayerError::NotOpen);
        return;
    }
    if (mode_ == PlayerMode::Stopped) {
        mode_ = PlayerMode::Playing;
        if (loading_) {
            playWhenLoaded_ = true;
        } else {
            if (backend_->Status() == MediaStatus::EndOfMedia) {
                backend_->SetPositionMs(0);
            }
            backend_->Play();
        }
    }
    setError(PlayerError::None);
}

void Player::stop() {
    if (mode_ == PlayerMode::NotOpen) {
        setError(PlayerError::NotOpen);
        return;
    }
    if (mode_ == PlayerMode::Playing) {
        if (loading_) {
            playWhenLoaded_ = false;
        } else {
            backend_->Pause();
        }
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
    ++loadSerial_;
    loadTimer_.stop();
    loading_ = false;
    playWhenLoaded_ = false;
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
