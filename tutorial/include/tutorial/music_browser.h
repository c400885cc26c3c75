// The contents window's music browser P_Dir_Holder: a drive list of the
// mounted volumes, a folder list and a file list. A double click on a file
// plays it as the background music until the music entry stops it.
#pragma once

#include "lvxplatform/data_files.h"
#include "tutorial/music.h"

#include <QComboBox>
#include <QListWidget>
#include <QObject>
#include <QString>

namespace tutorial {

// The sound files the player plays, listed from the start wherever the
// browser opens.
inline constexpr const char* kMusicPattern = "*.wav;*.aud";
// The tune shipped beside the program.
inline constexpr const char* kThemeTune = "quarvel-theme.wav";

// Where the browser opens: the working folder when it holds a sound file;
// else the folder of the shipped tune, found as the program finds its files,
// so that a start from the desktop menu can still reach it; else the working
// folder.
struct MusicStart {
    QString folder;
};
MusicStart MusicStartFolder(const lvx::DataFiles& files);

class MusicBrowser : public QObject {
    Q_OBJECT
public:
    // The lists go into holder and start on the folder given.
    MusicBrowser(QWidget& holder, MusicPlayer& player, const MusicStart& start);

    QComboBox& Drive1() { return drive1_; }
    QListWidget& Dir1() { return dir1_; }
    QListWidget& File1() { return file1_; }
    const QString& DirPath() const { return dirPath_; }
    const QString& FilePath() const { return filePath_; }
    const QString& Pattern() const { return pattern_; }

    // Drive1 Change: the folder list on the drive's root, or the drive list
    // back on the drive of the shown folder when the drive cannot be read.
    void Drive1_Change(const QString& drive);
    // Dir1 Change: the file list on the folder, or the folder list back on
    // the file list's folder when it cannot be read.
    void Dir1_Change(const QString& folder);
    // File1 DblClick: play the file and hide the browser.
    void File1_DblClick(const QString& fileName);

private:
    bool showFolder(const QString& folder);
    void fillFiles();
    void selectDriveOf(const QString& folder);

    QWidget& holder_;
    MusicPlayer& player_;
    QComboBox drive1_;
    QListWidget dir1_;
    QListWidget file1_;
    QString dirPath_;
    QString filePath_;
    QString pattern_ = QString::fromLatin1(kMusicPattern);
};

} // namespace tutorial
