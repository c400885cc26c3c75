#include "tutorial/music.h"

namespace tutorial {

QString UnknownErrorText(int errorNumber) {
    const QString number = errorNumber < 0 ? QString::number(errorNumber)
                                           : QLatin1Char(' ') + QString::number(errorNumber);
    return QStringLiteral("Unknown error (") + number + QStringLiteral(").");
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
}

int MusicPlayer::Play_Music() {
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
}

void MusicPlayer::Stop() {
    MMControl1_.Command(QStringLiteral("Stop"));
    MMControl1_.Command(QStringLiteral("Close"));
}

void MusicPlayer::Show_Error_Message() {
    dialogs_.MsgBox(boxParent_.data(), UnknownErrorText(MMControl1_.Error()), forms::MsgButtons::Ok,
                    forms::MsgIcon::Exclamation, QString::fromLatin1(kMusicBoxTitle));
}

void MusicPlayer::MMControl1_Done(lvx::media::NotifyCode code) {
    // Only a play that reached the end starts again; a stop or a failure ends it.
    if (code == lvx::media::NotifyCode::Successful) {
        Play_Music();
    }
}

} // namespace tutorial
