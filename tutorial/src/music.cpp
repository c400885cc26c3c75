#include "tutorial/music.h"

#include <algorithm>
#include <limits>

namespace tutorial {

QString UnknownErrorText(int errorNumber) {
    const QString number = errorNumber < 0 ? QString::number(errorNumber)
                                           : QLatin1Char(' ') + QString::number(errorNumber);
    return QStringLiteral("Unknown error (") + number + QStringLiteral(").");
}

QString MusicErrorText(int errorNumber) {
    return UnknownErrorText(errorNumber) + QLatin1Char('\n') +
           lvx::media::PlayerErrorText(errorNumber);
}

QString MusicPathOf(const QString& folder, const QString& fileName) {
    if (folder.endsWith(QLatin1Char('/'))) {
        return folder + fileName;
    }
    return folder + QLatin1Char('/') + fileName;
}

MusicPlayer::MusicPlayer(ProgramState& state, forms::Dialogs& dialogs, QWidget* boxParent)
    : state_(state), dialogs_(dialogs), boxParent_(boxParent) {
    connect(&MMControl1_, &lvx::media::Player::Done, this, &MusicPlayer::MMControl1_Done);
    replay_.setSingleShot(true);
    connect(&replay_, &QTimer::timeout, this, [this] { Play_Music(); });
}

int MusicPlayer::Play_Music() {
    replay_.stop();
    MMControl1_.SetDeviceType(QString::fromLatin1(kMusicDeviceType));
    // Closing a device that is not open fails harmlessly.
    MMControl1_.Command(QStringLiteral("Close"));
    MMControl1_.SetFileName(state_.MusicFile);
    for (const char* command : {"Open", "Play"}) {
        if (MMControl1_.Command(QString::fromLatin1(command)) != 0) {
            const int error = MMControl1_.Error();
            Show_Error_Message();
            return error;
        }
    }
    playStarted_.start();
    return 0;
}

int MusicPlayer::Play_Music(const QString& path) {
    state_.MusicFile = path;
    return Play_Music();
}

void MusicPlayer::Choose_And_Play(const QString& folder, const QString& fileName) {
    state_.MusicFile = MusicPathOf(folder, fileName);
    if (Play_Music() != 0) {
        // Already reported; trying the same file again would only repeat the box.
        return;
    }
    for (const char* command : {"Close", "Open", "Play"}) {
        MMControl1_.Command(QString::fromLatin1(command));
    }
    playStarted_.start();
}

void MusicPlayer::Stop() {
    replay_.stop();
    MMControl1_.Command(QStringLiteral("Stop"));
    MMControl1_.Command(QStringLiteral("Close"));
}

void MusicPlayer::Show_Error_Message() {
    dialogs_.MsgBox(boxParent_.data(), MusicErrorText(MMControl1_.Error()), forms::MsgButtons::Ok,
                    forms::MsgIcon::Exclamation, QString::fromLatin1(kMusicBoxTitle));
}

void MusicPlayer::MMControl1_Done(lvx::media::NotifyCode code) {
    if (code == lvx::media::NotifyCode::Failure) {
        // The file could not be loaded or played after all: said once, and
        // not tried again.
        Show_Error_Message();
        return;
    }
    // Only a play that reached the end starts again; a stop ends it.
    if (code != lvx::media::NotifyCode::Successful) {
        return;
    }
    // A sound shorter than a loop's least length is played once: restarting
    // the device again and again at once would only load the system.
    const qint64 length = MMControl1_.SoundLengthMs();
    if (length < kShortestLoopMs) {
        return;
    }
    // Never again before the sound's own length has passed, whenever the
    // device reports the end.
    const qint64 rest = length - playStarted_.elapsed();
    if (rest > 0) {
        replay_.start(static_cast<int>(std::min<qint64>(rest, std::numeric_limits<int>::max())));
        return;
    }
    Play_Music();
}

} // namespace tutorial
