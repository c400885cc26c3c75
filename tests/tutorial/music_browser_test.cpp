#include "tutorial/windows.h"

#include "../support/recording_dialogs.h"
#include "../support/wave_file.h"

#include <QDir>
#include <QFile>
#include <QStorageInfo>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>

namespace {

using namespace tutorial;

// The program on its contents window, started in a folder of its own, with
// a program folder of its own; files written before the contents window is
// built are there when its browser opens.
struct Browsing {
    lvx::testing::RecordingDialogs dialogs;
    QTemporaryDir folder;
    QTemporaryDir programFolder;
    QString savedFolder = QDir::currentPath();
    bool entered = QDir::setCurrent(folder.path());
    Quarvel quarvel{dialogs, [] {}};
    explicit Browsing(const std::function<void(Browsing&)>& before = {}) {
        quarvel.Files = lvx::DataFiles(programFolder.path());
        if (before) {
            before(*this);
        }
        quarvel.Start();
        quarvel.Contents().show();
    }
    ~Browsing() {
        quarvel.Music->Stop();
        QDir::setCurrent(savedFolder);
    }
    Content& contents() { return quarvel.Contents(); }
    MusicBrowser& browser() { return contents().Browser(); }
    QWidget& holder() { return *contents().Controls().P_Dir_Holder; }
    void write(const QString& name, const QByteArray& bytes) {
        ASSERT_TRUE(lvx::testing::WriteBytes(folder.filePath(name), bytes));
    }
    QStringList files() {
        QStringList names;
        for (int k = 0; k < browser().File1().count(); ++k) {
            names << browser().File1().item(k)->text();
        }
        return names;
    }
};

TEST(MusicBrowserTest, TheMusicEntryOpensAndClosesTheBrowser) {
    Browsing t;
    EXPECT_EQ(t.contents().Controls().Music->Caption(), QStringLiteral(" Play background music"));
    EXPECT_TRUE(t.holder().isHidden());
    QTest::mouseClick(t.contents().Controls().Music, Qt::LeftButton);
    EXPECT_FALSE(t.holder().isHidden());
    QTest::mouseClick(t.contents().Controls().Music, Qt::LeftButton);
    EXPECT_TRUE(t.holder().isHidden());
    QTest::mouseClick(t.contents().Controls().Music, Qt::LeftButton);
    QTest::mouseClick(t.contents().Controls().Hide_bt, Qt::LeftButton);
    EXPECT_TRUE(t.holder().isHidden());
    QTest::mouseClick(t.contents().Controls().Music, Qt::LeftButton);
    QTest::mouseClick(&t.contents().Controls().Panel3D1[0], Qt::LeftButton, {}, QPoint(3, 3));
    EXPECT_TRUE(t.holder().isHidden());
    EXPECT_TRUE(t.dialogs.boxes.empty());
}

// The browser opens where a sound file is: the working folder when it holds
// one, else beside the program where the shipped tune lies (a start from the
// desktop menu has a working folder of its own), listing the tune.
TEST(MusicBrowserTest, OpensOnTheThemeTuneWhenTheWorkingFolderHoldsNoSound) {
    struct Case {
        const char* what;
        bool soundInWorkingFolder;
        bool tuneBesideProgram;
        bool opensBesideProgram;
    };
    constexpr Case kCases[] = {
        {"a sound in the working folder", true, true, false},
        {"no sound in the working folder", false, true, true},
        {"no sound anywhere", false, false, false},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.what);
        Browsing t([&c](Browsing& b) {
            if (c.soundInWorkingFolder) {
                b.write("own.wav", lvx::testing::ToneWave(0.5));
            }
            if (c.tuneBesideProgram) {
                ASSERT_TRUE(lvx::testing::WriteBytes(
                    QDir(b.programFolder.path()).filePath("quarvel-theme.wav"),
                    lvx::testing::ToneWave(2.0)));
            }
        });
        const QString program = QDir(t.programFolder.path()).absolutePath();
        const QString working = QDir(t.folder.path()).absolutePath();
        EXPECT_EQ(t.browser().DirPath(), c.opensBesideProgram ? program : working);
        if (!c.opensBesideProgram) {
            // The file list starts as it always has.
            EXPECT_EQ(t.browser().Pattern(), QStringLiteral("*.ent"));
            continue;
        }
        ASSERT_EQ(t.files(), QStringList{"quarvel-theme.wav"});
        QTest::mouseClick(t.contents().Controls().Music, Qt::LeftButton);
        t.browser().File1_DblClick(QStringLiteral("quarvel-theme.wav"));
        EXPECT_EQ(t.quarvel.State.MusicFile, QDir(program).filePath("quarvel-theme.wav"));
        EXPECT_TRUE(t.quarvel.Music->IsPlaying());
        EXPECT_TRUE(t.dialogs.boxes.empty());
    }
}

TEST(MusicBrowserTest, DrivesAreTheMountedVolumes) {
    Browsing t;
    QStringList roots;
    for (const QStorageInfo& volume : QStorageInfo::mountedVolumes()) {
        if (volume.isValid() && volume.isReady()) {
            roots << volume.rootPath();
        }
    }
    ASSERT_EQ(t.browser().Drive1().count(), roots.size());
    for (int k = 0; k < roots.size(); ++k) {
        EXPECT_EQ(t.browser().Drive1().itemText(k), roots[k]);
    }
    EXPECT_GE(t.browser().Drive1().currentIndex(), 0);
}

TEST(MusicBrowserTest, TheFilePatternChangesAtTheFirstFolderChange) {
    Browsing t;
    t.write("one.ent", "x");
    t.write("two.wav", "x");
    t.write("three.aud", "x");
    t.write("four.txt", "x");
    // The lists were filled before the files were written: a folder change
    // reads them.
    t.browser().Dir1_Change(t.folder.path());
    EXPECT_EQ(t.browser().Pattern(), QStringLiteral("*.wav;*.aud"));
    EXPECT_EQ(t.files(), (QStringList{"three.aud", "two.wav"}));

    Browsing fresh;
    fresh.write("one.ent", "x");
    fresh.write("two.wav", "x");
    EXPECT_EQ(fresh.browser().Pattern(), QStringLiteral("*.ent"));
}

TEST(MusicBrowserTest, AFolderThatCannotBeReadFallsBackWithoutAWord) {
    Browsing t;
    const QString start = t.browser().FilePath();
    t.browser().Dir1_Change(t.folder.filePath("no-such-folder"));
    EXPECT_EQ(t.browser().DirPath(), start);
    EXPECT_EQ(t.browser().FilePath(), start);
    const int drive = t.browser().Drive1().currentIndex();
    t.browser().Drive1_Change(t.folder.filePath("no-such-drive"));
    EXPECT_EQ(t.browser().Drive1().currentIndex(), drive);
    EXPECT_EQ(t.browser().DirPath(), start);
    EXPECT_TRUE(t.dialogs.boxes.empty());
}

TEST(MusicBrowserTest, ARootFolderGetsNoSecondSeparator) {
    Browsing t;
    t.browser().Drive1_Change(QDir::rootPath());
    EXPECT_EQ(t.browser().FilePath(), QDir::rootPath());
    EXPECT_EQ(MusicPathOf(t.browser().FilePath(), QStringLiteral("tune.wav")),
              QDir::rootPath() + QStringLiteral("tune.wav"));
}

TEST(MusicBrowserTest, ADoubleClickOnAFilePlaysItAndClosesTheBrowser) {
    Browsing t;
    t.write("tune.wav", lvx::testing::ToneWave(2.0));
    t.browser().Dir1_Change(t.folder.path());
    QTest::mouseClick(t.contents().Controls().Music, Qt::LeftButton);
    ASSERT_EQ(t.files(), QStringList{"tune.wav"});
    QListWidget& list = t.browser().File1();
    const QRect cell = list.visualItemRect(list.item(0));
    QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, cell.center());
    QTest::mouseDClick(list.viewport(), Qt::LeftButton, {}, cell.center());
    EXPECT_EQ(t.quarvel.State.MusicFile, t.folder.filePath("tune.wav"));
    EXPECT_TRUE(t.quarvel.Music->IsPlaying());
    EXPECT_TRUE(t.holder().isHidden());
    // The entry stops the music.
    QTest::mouseClick(t.contents().Controls().Music, Qt::LeftButton);
    EXPECT_FALSE(t.quarvel.Music->IsPlaying());
}

TEST(MusicBrowserTest, ABadFileGivesTheErrorBoxAndTheProgramGoesOn) {
    Browsing t;
    t.write("bad.wav", "no sound here");
    t.browser().Dir1_Change(t.folder.path());
    QTest::mouseClick(t.contents().Controls().Music, Qt::LeftButton);
    t.browser().File1_DblClick(QStringLiteral("bad.wav"));
    ASSERT_EQ(t.dialogs.boxes.size(), 1u);
    EXPECT_TRUE(t.dialogs.boxes[0].text.startsWith(QStringLiteral("Unknown error (")));
    EXPECT_TRUE(t.holder().isHidden());
    EXPECT_FALSE(t.quarvel.Music->IsPlaying());
    QTest::mouseClick(t.contents().Controls().Music, Qt::LeftButton);
    EXPECT_FALSE(t.holder().isHidden());
}

} // namespace
