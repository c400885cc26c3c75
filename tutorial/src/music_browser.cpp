#include "tutorial/music_browser.h"

#include "lvxplatform/forms.h"

#include <QDir>
#include <QFileInfo>
#include <QSignalBlocker>
#include <QStorageInfo>

namespace tutorial {

namespace {

struct ListPlace {
    int left;
    int top;
    int width;
    int height;
};
constexpr ListPlace kDrivePlace{60, 480, 1720, 315};
constexpr ListPlace kDirPlace{60, 810, 1725, 1440};
constexpr ListPlace kFilePlace{60, 2280, 1725, 1770};

void Place(QWidget& list, const ListPlace& place) {
    list.setGeometry(forms::TwipsToPixels(place.left), forms::TwipsToPixels(place.top),
                     forms::TwipsToPixels(place.width), forms::TwipsToPixels(place.height));
    list.setStyleSheet(QStringLiteral("color: black; background-color: rgb(0, 192, 192);"));
}

// A name wider than the list goes on over a second line instead of being
// cut at the list's edge; one with no place to break can still be scrolled to.
void ShowWholeNames(QListWidget& list) {
    list.setWordWrap(true);
    list.setTextElideMode(Qt::ElideNone);
}

// The mounted volume holding the folder: the longest root path it starts with.
QString DriveOf(const QString& folder) {
    QString best = QDir::rootPath();
    for (const QStorageInfo& volume : QStorageInfo::mountedVolumes()) {
        const QString root = volume.rootPath();
        if (folder.startsWith(root) && root.size() > best.size()) {
            best = root;
        }
    }
    return best;
}

} // namespace

MusicStart MusicStartFolder(const lvx::DataFiles& files) {
    const QString working = QDir::currentPath();
    const QStringList sounds = QString::fromLatin1(kMusicPattern).split(QLatin1Char(';'));
    if (!QDir(working).entryList(sounds, QDir::Files).isEmpty()) {
        return {working};
    }
    const QString tune = files.Find(QString::fromLatin1(kThemeTune));
    if (tune.isEmpty()) {
        return {working};
    }
    return {QFileInfo(tune).absolutePath()};
}

MusicBrowser::MusicBrowser(QWidget& holder, MusicPlayer& player, const MusicStart& start)
    : holder_(holder), player_(player), drive1_(&holder), dir1_(&holder), file1_(&holder) {
    Place(drive1_, kDrivePlace);
    Place(dir1_, kDirPlace);
    Place(file1_, kFilePlace);
    ShowWholeNames(dir1_);
    ShowWholeNames(file1_);
    for (const QStorageInfo& volume : QStorageInfo::mountedVolumes()) {
        if (volume.isValid() && volume.isReady()) {
            drive1_.addItem(volume.rootPath());
        }
    }
    showFolder(start.folder);
    filePath_ = start.folder;
    fillFiles();
    selectDriveOf(start.folder);

    connect(&drive1_, &QComboBox::textActivated, this,
            [this](const QString& drive) { Drive1_Change(drive); });
    connect(&dir1_, &QListWidget::itemDoubleClicked, this, [this](QListWidgetItem* item) {
        Dir1_Change(QDir::cleanPath(QDir(dirPath_).filePath(item->text())));
    });
    connect(&file1_, &QListWidget::itemDoubleClicked, this,
            [this](QListWidgetItem* item) { File1_DblClick(item->text()); });
}

bool MusicBrowser::showFolder(const QString& folder) {
    QDir dir(folder);
    if (!dir.exists() || !dir.isReadable()) {
        return false;
    }
    dirPath_ = dir.absolutePath();
    dir1_.clear();
    if (!dir.isRoot()) {
        dir1_.addItem(QStringLiteral(".."));
    }
    dir1_.addItems(dir.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name | QDir::IgnoreCase));
    return true;
}

void MusicBrowser::fillFiles() {
    file1_.clear();
    file1_.addItems(QDir(filePath_).entryList(pattern_.split(QLatin1Char(';')), QDir::Files,
                                              QDir::Name | QDir::IgnoreCase));
}

void MusicBrowser::selectDriveOf(const QString& folder) {
    const QSignalBlocker quiet(drive1_);
    drive1_.setCurrentIndex(drive1_.findText(DriveOf(folder)));
}

void MusicBrowser::Drive1_Change(const QString& drive) {
    if (!showFolder(drive)) {
        selectDriveOf(dirPath_);
        return;
    }
    Dir1_Change(dirPath_);
}

void MusicBrowser::Dir1_Change(const QString& folder) {
    if (!showFolder(folder)) {
        showFolder(filePath_);
        return;
    }
    filePath_ = dirPath_;
    fillFiles();
    selectDriveOf(dirPath_);
}

void MusicBrowser::File1_DblClick(const QString& fileName) {
    player_.Choose_And_Play(filePath_, fileName);
    holder_.hide();
}

} // namespace tutorial
