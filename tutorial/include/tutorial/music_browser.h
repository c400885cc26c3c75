// The contents window's music browser P_Dir_Holder: a drive list of the
// mounted volumes, a folder list and a file list. A double click on a file
// plays it as the background music until the music entry stops it.
#pragma once

#include "tutorial/music.h"

#include <QComboBox>
#include <QListWidget>
#include <QObject>
#include <QString>

namespace tutorial {

inline constexpr const char* kMusicPatternAtStart = "*.ent";
inline constexpr const char* kMusicPattern = "*.wav;*.aud";

class MusicBrowser : public QObject {
    Q_OBJECT
public:
    // The lists go into holder; the file list starts on the current folder.
    MusicBrowser(QWidget& holder, MusicPlayer& player);

    QComboBox& Drive1() { return drive1_; }
    QListWidget& Dir1() { return dir1_; }
    QListWidget& File1() { return file1_; }
    const QString& DirPath() const { return dirPath_; }
    const QString& FilePath() const { return filePath_; }
    const QString& Pattern() const { return pattern_; }

    // Drive1 Change: the folder list on the drive's root, or the drive list
    // back on the drive of the shown folder when the drive cannot be read.
    void Drive1_Change(const QString& drive);
    // Dir1 Change: the file list on the folder with the music pattern, or the
    // folder list back on the file list's folder when it cannot be read.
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
    QString pattern_ = QString::fromLatin1(kMusicPatternAtStart);
};

} // namespace tutorial
