// The media backend over Qt Multimedia, built as a module that the sound
// player loads at its first "Open".
#include "lvxplatform/media_backend.h"

#include <QAudioOutput>
#include <QMediaPlayer>
#include <QObject>
#include <QUrl>

namespace lvx::media {

namespace {

MediaStatus StatusOf(QMediaPlayer::MediaStatus status) {
    switch (status) {
    case QMediaPlayer::LoadedMedia:
    case QMediaPlayer::BufferingMedia:
    case QMediaPlayer::BufferedMedia:
        return MediaStatus::Loaded;
    case QMediaPlayer::InvalidMedia:
        return MediaStatus::Invalid;
    case QMediaPlayer::EndOfMedia:
        return MediaStatus::EndOfMedia;
    case QMediaPlayer::NoMedia:
    case QMediaPlayer::LoadingMedia:
    case QMediaPlayer::StalledMedia:
        break;
    }
    return MediaStatus::Other;
}

MediaError ErrorOf(QMediaPlayer::Error error) {
    switch (error) {
    case QMediaPlayer::NoError:
        return MediaError::None;
    case QMediaPlayer::FormatError:
        return MediaError::Format;
    case QMediaPlayer::AccessDeniedError:
        return MediaError::AccessDenied;
    case QMediaPlayer::ResourceError:
    case QMediaPlayer::NetworkError:
        break;
    }
    return MediaError::Other;
}

class QtMediaBackend final : public MediaBackend {
public:
    QtMediaBackend() {
        player_.setAudioOutput(&output_);
        QObject::connect(&player_, &QMediaPlayer::mediaStatusChanged, &player_,
                         [this](QMediaPlayer::MediaStatus status) {
                             if (onStatus_) {
                                 onStatus_(StatusOf(status));
                             }
                         });
        QObject::connect(&player_, &QMediaPlayer::errorOccurred, &player_,
                         [this](QMediaPlayer::Error error, const QString&) {
                             if (onError_) {
                                 onError_(ErrorOf(error));
                             }
                         });
    }
    ~QtMediaBackend() override {
        QObject::disconnect(&player_, nullptr, nullptr, nullptr);
        player_.stop();
    }
    QtMediaBackend(const QtMediaBackend&) = delete;
    QtMediaBackend& operator=(const QtMediaBackend&) = delete;

    bool IsAvailable() const override { return player_.isAvailable(); }
    void SetHandlers(std::function<void(MediaStatus)> onStatus,
                     std::function<void(MediaError)> onError) override {
        onStatus_ = std::move(onStatus);
        onError_ = std::move(onError);
    }
    void SetSource(const QString& absolutePath) override {
        player_.setSource(QUrl::fromLocalFile(absolutePath));
    }
    MediaStatus Status() const override { return StatusOf(player_.mediaStatus()); }
    MediaError LastError() const override { return ErrorOf(player_.error()); }
    void Play() override { player_.play(); }
    void Pause() override { player_.pause(); }
    void Stop() override { player_.stop(); }
    void SetPositionMs(qint64 ms) override { player_.setPosition(ms); }
    qint64 DurationMs() const override { return player_.duration(); }
    qint64 PositionMs() const override { return player_.position(); }

private:
    // The output outlives the player that plays into it.
    QAudioOutput output_;
    QMediaPlayer player_;
    std::function<void(MediaStatus)> onStatus_;
    std::function<void(MediaError)> onError_;
};

} // namespace

class QtMediaBackendModule final : public QObject, public MediaBackendFactory {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID LVX_MEDIA_BACKEND_FACTORY_IID)
    Q_INTERFACES(lvx::media::MediaBackendFactory)
public:
    std::unique_ptr<MediaBackend> Create() override { return std::make_unique<QtMediaBackend>(); }
};

} // namespace lvx::media

#include "qt_media_backend.moc"
