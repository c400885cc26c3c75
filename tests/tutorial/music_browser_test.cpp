#include "tutorial/windows.h"

#include "../support/recording_dialogs.h"
#include "../support/wave_file.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QScrollBar>
#include <QStorageInfo>
#include <QStyle>
#include <QTemporaryDir>
#include <QTest>
#include <QTextLayout>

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
// one (as a start in the program's own folder, beside the tune, has it), else
// beside the program where the shipped tune lies (a start from the desktop
// menu has a working folder of its own); wherever it opens, it lists the
// sound files there at once.
TEST(MusicBrowserTest, OpensOnASoundFileAndListsIt) {
    struct Case {
        const char* what;
        bool startedBesideTheTune; // the working folder is the program's folder
        bool soundInWorkingFolder;
        bool tuneBesideProgram;
        bool opensBesideProgram;
        const char* listed; // empty: nothing
    };
    constexpr Case kCases[] = {
        {"started in the program's folder", true, false, true, false, "quarvel-theme.wav"},
        {"a sound in the working folder", false, true, true, false, "own.wav"},
        {"no sound in the working folder", false, false, true, true, "quarvel-theme.wav"},
        {"no sound anywhere", false, false, false, false, ""},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.what);
        Browsing t([&c](Browsing& b) {
            if (c.startedBesideTheTune) {
                b.quarvel.Files = lvx::DataFiles(b.folder.path());
            }
            if (c.soundInWorkingFolder) {
                b.write("own.wav", lvx::testing::ToneWave(0.5));
            }
            if (c.tuneBesideProgram) {
                const QDir program(c.startedBesideTheTune ? b.folder.path()
                                                          : b.programFolder.path());
                ASSERT_TRUE(lvx::testing::WriteBytes(program.filePath("quarvel-theme.wav"),
                                                     lvx::testing::ToneWave(2.0)));
            }
        });
        const QString program = QDir(t.programFolder.path()).absolutePath();
        const QString working = QDir(t.folder.path()).absolutePath();
        EXPECT_EQ(t.browser().DirPath(), c.opensBesideProgram ? program : working);
        EXPECT_EQ(t.browser().Pattern(), QStringLiteral("*.wav;*.aud"));
        const QString listed = QString::fromLatin1(c.listed);
        if (listed.isEmpty()) {
            EXPECT_TRUE(t.files().isEmpty());
            continue;
        }
        ASSERT_EQ(t.files(), QStringList{listed});
        QTest::mouseClick(t.contents().Controls().Music, Qt::LeftButton);
        t.browser().File1_DblClick(listed);
        EXPECT_EQ(t.quarvel.State.MusicFile, QDir(t.browser().FilePath()).filePath(listed));
        EXPECT_TRUE(QFileInfo::exists(t.quarvel.State.MusicFile));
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

// The file list shows the files the player may play, "*.wav;*.aud" in any
// case of letters, from the start and after a folder change alike.
TEST(MusicBrowserTest, TheFileListShowsTheSoundFilesFromTheStart) {
    const QStringList sounds{"LOUD.WAV", "three.aud", "two.wav"};
    Browsing t([](Browsing& b) {
        for (const char* name : {"one.ent", "two.wav", "three.aud", "four.txt", "LOUD.WAV"}) {
            b.write(name, "x");
        }
    });
    EXPECT_EQ(t.browser().Pattern(), QStringLiteral("*.wav;*.aud"));
    EXPECT_EQ(t.files(), sounds);
    t.write("five.wav", "x");
    // A folder change reads the folder again.
    t.browser().Dir1_Change(t.folder.path());
    EXPECT_EQ(t.browser().Pattern(), QStringLiteral("*.wav;*.aud"));
    EXPECT_EQ(t.files(), (QStringList{"five.wav", "LOUD.WAV", "three.aud", "two.wav"}));
}

// Every name in the lists can be read whole in the shown browser: each line
// its text is laid out in fits the item, and the item fits the list.
TEST(MusicBrowserTest, TheListsShowWholeNames) {
    struct Case {
        const char* what;
        QStringList files;
        QStringList folders;
    };
    const Case kCases[] = {
        {"the theme tune alone", {"quarvel-theme.wav"}, {}},
        {"the tune among enough files to scroll",
         {"a.wav", "b.wav", "c.wav", "d.wav", "e.wav", "f.wav", "g.wav", "h.wav", "i.wav",
          "quarvel-theme.wav"},
         {}},
        {"long names of several words",
         {"second movement of the theme.wav", "peptide-bond-rotation-tune.aud"},
         {"music for the tutorial", "sounds-of-the-alpha-helix"}},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.what);
        Browsing t([&c](Browsing& b) {
            for (const QString& name : c.files) {
                b.write(name, "x");
            }
            for (const QString& name : c.folders) {
                ASSERT_TRUE(QDir(b.folder.path()).mkdir(name));
            }
        });
        QTest::mouseClick(t.contents().Controls().Music, Qt::LeftButton);
        ASSERT_FALSE(t.holder().isHidden());
        ASSERT_EQ(t.files().size(), c.files.size());
        for (QListWidget* list : {&t.browser().File1(), &t.browser().Dir1()}) {
            // The lists lay their items out and show their scroll bars later.
            QCoreApplication::processEvents();
            QCoreApplication::processEvents();
            const QRect viewport = list->viewport()->rect();
            const int margin =
                list->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, list) + 1;
            for (int k = 0; k < list->count(); ++k) {
                QListWidgetItem* item = list->item(k);
                SCOPED_TRACE(item->text().toStdString());
                const QRect cell = list->visualItemRect(item);
                EXPECT_GE(cell.left(), viewport.left());
                EXPECT_LE(cell.right(), viewport.right());
                QTextLayout layout(item->text(), list->font());
                QTextOption option;
                option.setWrapMode(QTextOption::WordWrap);
                layout.setTextOption(option);
                const qreal width = cell.width() - 2 * margin;
                qreal height = 0;
                layout.beginLayout();
                for (QTextLine line = layout.createLine(); line.isValid();
                     line = layout.createLine()) {
                    line.setLineWidth(width);
                    EXPECT_LE(line.naturalTextWidth(), width);
                    height += line.height();
                }
                layout.endLayout();
                EXPECT_LE(height, cell.height());
            }
        }
    }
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

// A name with no place to break that is wider than the list can still be
// scrolled to; names that fit bring no scroll bar.
TEST(MusicBrowserTest, ANameWithNoBreakCanBeScrolledTo) {
    struct Case {
        const char* name;
        bool scrolls;
    };
    constexpr Case kCases[] = {
        {"quarvel-theme.wav", false},
        {"second_movement_of_the_theme.wav", true},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        Browsing t([&c](Browsing& b) { b.write(c.name, "x"); });
        QTest::mouseClick(t.contents().Controls().Music, Qt::LeftButton);
        QCoreApplication::processEvents();
        QListWidget& list = t.browser().File1();
        ASSERT_EQ(t.files(), QStringList{c.name});
        EXPECT_EQ(list.horizontalScrollBar()->isVisible(), c.scrolls);
        if (c.scrolls) {
            const int overflow =
                list.visualItemRect(list.item(0)).width() - list.viewport()->width();
            EXPECT_GE(list.horizontalScrollBar()->maximum(), overflow);
        }
    }
}

// A RIFF file of another kind, named as a sound, is refused as no wave file
// when it is chosen in the browser: the box gives the player's reason and
// nothing plays. The last one holds a sound's own chunks under another form
// type, so only the form type tells it from a wave file.
TEST(MusicBrowserTest, ARiffFileOfAnotherKindIsNoWaveFile) {
    using lvx::testing::RiffChunk;
    using lvx::testing::RiffFile;
    // A lossless WebP picture's header: signature, 14-bit width and height less one.
    const QByteArray webp =
        RiffFile("WEBP", RiffChunk("VP8L", QByteArray("\x2f\x3f\xc0\x0f\x00\x07\x10\x11", 8)));
    // A film's header list with its main header, and a stream list after it.
    const QByteArray avi = RiffFile(
        "AVI ", RiffChunk("LIST", QByteArray("hdrl") + RiffChunk("avih", QByteArray(56, '\0')) +
                                      RiffChunk("LIST", QByteArray("strl"))));
    lvx::testing::WaveShape soundChunks;
    soundChunks.form = "AVI ";
    soundChunks.samples = lvx::testing::ToneSamples(1.0);
    struct Case {
        const char* name;
        QByteArray bytes;
    };
    const Case cases[] = {
        {"picture.wav", webp},
        {"film.wav", avi},
        {"film.aud", lvx::testing::MakeWave(soundChunks)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Browsing t([&c](Browsing& b) { b.write(c.name, c.bytes); });
        QTest::mouseClick(t.contents().Controls().Music, Qt::LeftButton);
        ASSERT_EQ(t.files(), QStringList{c.name});
        QListWidget& list = t.browser().File1();
        const QRect cell = list.visualItemRect(list.item(0));
        QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, cell.center());
        QTest::mouseDClick(list.viewport(), Qt::LeftButton, {}, cell.center());
        EXPECT_EQ(t.quarvel.State.MusicFile, t.folder.filePath(c.name));
        ASSERT_EQ(t.dialogs.boxes.size(), 1u);
        EXPECT_EQ(t.dialogs.boxes[0].text,
                  QStringLiteral("Unknown error ( 10).\nThe file is not a wave file."));
        EXPECT_EQ(t.dialogs.boxes[0].icon, lvx::forms::MsgIcon::Exclamation);
        EXPECT_FALSE(t.quarvel.Music->IsPlaying());
        EXPECT_EQ(t.quarvel.Music->MMControl1().Mode(), lvx::media::PlayerMode::NotOpen);
        EXPECT_TRUE(t.holder().isHidden());
    }
}

} // namespace
