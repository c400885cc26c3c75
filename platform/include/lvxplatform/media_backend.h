// What the sound player needs of a media backend. The backend that plays
// through Qt Multimedia is a module of its own, loaded at the first "Open":
// Qt Multimedia brings the system's audio stack, which a program should not
// load before its first window shows.
#pragma once

#include <QString>
#include <QtPlugin>

#include <functional>
#include <memory>

namespace lvx::media {

enum class MediaStatus { Other, Loaded, Invalid, EndOfMedia };
enum class MediaError { None, Format, AccessDenied, Other };

class MediaBackend {
public:
    virtual ~MediaBackend() = default;

    virtual bool IsAvailable() const = 0;
    // The handlers run on the window thread, from the backend's own events
    // and from within SetSource; they replace those set before.
    virtual void SetHandlers(std::function<void(MediaStatus)> onStatus,
                             std::function<void(MediaError)> onError) = 0;
    virtual void SetSource(const QString& absolutePath) = 0;
    virtual MediaStatus Status() const = 0;
    virtual MediaError LastError() const = 0;
    virtual void Play() = 0;
    virtual void Pause() = 0;
    virtual void Stop() = 0;
    virtual void SetPositionMs(qint64 ms) = 0;
    virtual qint64 DurationMs() const = 0;
    virtual qint64 PositionMs() const = 0;
};

class MediaBackendFactory {
public:
    virtual ~MediaBackendFactory() = default;
    virtual std::unique_ptr<MediaBackend> Create() = 0;
};

// The module's file name; it lies in the library folder of the installed
// layout (lib/quarvel), found from the program's folder (bin/).
inline constexpr char kMediaBackendFile[] = "liblvx_media_backend.so";

// A new backend from the module, or none when the module does not load.
std::unique_ptr<MediaBackend> LoadMediaBackend();

} // namespace lvx::media

#define LVX_MEDIA_BACKEND_FACTORY_IID "lvx.media.MediaBackendFactory/1"
Q_DECLARE_INTERFACE(lvx::media::MediaBackendFactory, LVX_MEDIA_BACKEND_FACTORY_IID)
