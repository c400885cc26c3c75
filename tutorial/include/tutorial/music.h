// Background music: plays the program-wide MusicFile through the wave-audio
// player and starts it again each time it reaches its end, until stopped; a
// start again never comes before the sound's length has passed, and a sound
// too short to loop plays once.
// The program owns one MusicPlayer; the contents window's music browser
// calls Choose_And_Play for a double-clicked file and Stop for the
// " Play background music" entry.
#pragma once

#include "lvxplatform/forms.h"
#include "lvxplatform/player.h"
#include "tutorial/program_state.h"

#include <QElapsedTimer>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QTimer>
#include <QWidget>

namespace tutorial {

namespace forms = lvx::forms;

// "Unknown error (" + the number with a place for its sign + ")."
QString UnknownErrorText(int errorNumber);
// The music's error box: that line, and under it what the number means, so
// that the student can tell a file that is no sound from a missing one.
QString MusicErrorText(int errorNumber);

// The folder and the file name of a file chosen in the browser, with one
// separator between them however the folder's path ends.
QString MusicPathOf(const QString& folder, const QString& fileName);

inline constexpr const char* kMusicDeviceType = "WaveAudio";
// A sound shorter than this plays once instead of again and again.
inline constexpr qint64 kShortestLoopMs = 250;
inline constexpr const char* kMusicBoxTitle = "Quarvel";

class MusicPlayer : public QObject {
    Q_OBJECT
public:
    // boxParent is the window the error box belongs to; it may be set later.
    MusicPlayer(ProgramState& state, forms::Dialogs& dialogs, QWidget* boxParent = nullptr);

    void SetBoxParent(QWidget* boxParent) { boxParent_ = boxParent; }

    // Opens and plays MusicFile; a failure to open or play shows the error
    // box. Returns the error number of the failed command, 0 when playing.
    int Play_Music();
    // Sets MusicFile to path, then Play_Music.
    int Play_Music(const QString& path);
    // The browser's double click: MusicFile from the folder and the file,
    // Play_Music, then the file again from its beginning.
    void Choose_And_Play(const QString& folder, const QString& fileName);
    // Stops and closes the device; nothing happens when nothing plays.
    void Stop();

    void Show_Error_Message();
    bool IsPlaying() const { return MMControl1_.Mode() == lvx::media::PlayerMode::Playing; }
    lvx::media::Player& MMControl1() { return MMControl1_; }

private:
    void MMControl1_Done(lvx::media::NotifyCode code);

    ProgramState& state_;
    forms::Dialogs& dialogs_;
    QPointer<QWidget> boxParent_;
    lvx::media::Player MMControl1_;
    // When the sound last started, and the start again that waits for its
    // length to pass.
    QElapsedTimer playStarted_;
    QTimer replay_;
};

} // namespace tutorial
