// The Export menu: the name rules, what each export saves, the files read
// back with Qt's readers, the animated GIF driven by the auto-rotation tick,
// the pair panel's test.gif and the failure message.
#include "lvxplatform/colour.h"
#include "viewer_fixture.h"

#include "../support/file_size_limit.h"

#include "lorvane/render.h"
#include "lvxplatform/capture.h"
#include "viewer/palette.h"
#include "viewer/picture_canvas.h"
#include "viewer/ramachandran.h"

#include <QDir>
#include <QFileInfo>
#include <QImageReader>
#include <QPointer>

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <set>
#include <string>
#include <vector>

namespace lvx::viewer::testing {
namespace {

// Picture1 is 5400 twips square; the pair panel 5505 x 3855 twips.
constexpr int kPictureSide = 360;
constexpr int kPanelWidth = 367;
constexpr int kPanelHeight = 257;

struct ExportFixture : ViewerFixture {
    ExportFixture() { EnterMainWindow(); }

    void Load() { Choose(ui.AA_Lst, 1); }
    QString File(const char* name) const { return outputs.filePath(QString::fromLatin1(name)); }
    QStringList Files() const { return QDir(outputs.path()).entryList(QDir::Files); }
    QImage Picture() { return main.Exports().SourcePicture(PictureSource::Picture1); }
    Ramachandran& OpenPlot() {
        Choose(ui.Pro_Lst, 1);
        Trigger(&MainMenu::RCDP);
        QApplication::processEvents();
        Ramachandran* w = main.RcdpCommand().Window();
        if (w == nullptr) {
            throw std::logic_error("no Ramachandran window");
        }
        return *w;
    }
    // The picture as the GIF palette reduces it.
    QImage Reduced(const QImage& picture) {
        imaging::Image image;
        EXPECT_TRUE(
            imaging::MakeImage(picture, imaging::Depth::Palette8, main.Exports().Palette(), image));
        return image.Pixels().convertToFormat(QImage::Format_RGB32);
    }
};

QImage ReadBack(const QString& path) {
    return QImage(path).convertToFormat(QImage::Format_RGB32);
}

bool SamePixels(const QImage& a, const QImage& b) {
    return a.convertToFormat(QImage::Format_RGB32) == b.convertToFormat(QImage::Format_RGB32);
}

// --- Names -------------------------------------------------------------------------------

struct NameCase {
    const char* typed;
    ExportFormat format;
    const char* name;
};

TEST(ExportNames, TheEndingRuleOfEachFormat) {
    const NameCase cases[] = {
        {"alanine", ExportFormat::Gif, "alanine"},
        {"alanine.GIF", ExportFormat::Gif, "alanine"},
        {"alanine.gif", ExportFormat::Gif, "alanine"},
        {"pic.png", ExportFormat::Gif, "pic"},
        {"a.b", ExportFormat::Gif, "a.b"},
        {"abcde", ExportFormat::Gif, "abcde"},
        {"glycine", ExportFormat::Gif, "glycine"},
        {"x.jpeg", ExportFormat::Gif, "x.jpeg"},
        {".gif", ExportFormat::Gif, ""},
        {"", ExportFormat::Gif, ""},
        {"x.jpeg", ExportFormat::Jpeg, "x"},
        {"x.JPEG", ExportFormat::Jpeg, "x"},
        {"x.JPG", ExportFormat::Jpeg, "x"},
        {"x.jpg", ExportFormat::Jpeg, "x"},
        {"a.bcde", ExportFormat::Jpeg, "a"},
        {"pic.png", ExportFormat::Jpeg, "pic"},
        {"x.gif", ExportFormat::Jpeg, "x"},
        {"abcde", ExportFormat::Jpeg, "abcde"},
        {".jpg", ExportFormat::Jpeg, ""},
        {".jpeg", ExportFormat::Jpeg, ""},
        {"bond", ExportFormat::Bmp, "bond"},
        {"bond.BMP", ExportFormat::Bmp, "bond"},
        {"pic.gif", ExportFormat::Bmp, "pic"},
        {"ab", ExportFormat::Bmp, "ab"},
        {".bmp", ExportFormat::Bmp, ""},
        {"x.jpeg", ExportFormat::Bmp, "x.jpeg"},
        // With a folder in it the rule looks at the file's own name.
        {"../x", ExportFormat::Gif, "../x"},
        {"sub/pic.gif", ExportFormat::Gif, "sub/pic"},
        {"a.b/c", ExportFormat::Gif, "a.b/c"},
        {"../.gif", ExportFormat::Gif, "../"},
        {"sub/x.jpeg", ExportFormat::Jpeg, "sub/x"},
    };
    for (const NameCase& c : cases) {
        SCOPED_TRACE(std::string(c.typed) + " as " + FileEnding(c.format).toStdString());
        EXPECT_EQ(ApplyNameRule(QString::fromLatin1(c.typed), c.format).toStdString(), c.name);
    }
}

TEST(ExportNames, TheFinalPathDecidesWhetherANameIsTaken) {
    QTemporaryDir outside;
    QTemporaryDir folder;
    const QDir in(folder.path());
    ASSERT_TRUE(in.mkdir("sub"));
    ASSERT_TRUE(in.mkdir("taken.gif"));
    QFile target(QDir(outside.path()).filePath("target.gif"));
    ASSERT_TRUE(target.open(QIODevice::WriteOnly));
    target.close();
    ASSERT_TRUE(QFile::link(target.fileName(), in.filePath("link.gif")));
    ASSERT_TRUE(QFile::link(in.filePath("gone.gif"), in.filePath("dangling.gif")));
    ASSERT_TRUE(QFile::link(outside.path(), in.filePath("out")));
    const struct {
        const char* fileName;
        const char* path; // in the folder; nullptr: refused
    } cases[] = {
        {"alanine.gif", "alanine.gif"},
        {"my picture.gif", "my picture.gif"},
        {"alpha..helix.gif", "alpha..helix.gif"},
        {"a\\b.gif", "a\\b.gif"},
        {"-dash.gif", "-dash.gif"},
        {"sub/pic.gif", "sub/pic.gif"},
        {"sub/../in.gif", "in.gif"},
        {"../up.gif", nullptr},
        {"sub/../../up.gif", nullptr},
        {"/tmp/x.gif", nullptr},
        {"taken.gif", nullptr},
        {"link.gif", nullptr},
        {"dangling.gif", nullptr},
        {"out/pic.gif", nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.fileName);
        const std::optional<QString> path =
            FileInFolder(folder.path(), QString::fromLatin1(c.fileName));
        if (c.path == nullptr) {
            EXPECT_FALSE(path.has_value()) << path->toStdString();
        } else {
            ASSERT_TRUE(path.has_value());
            EXPECT_EQ(*path, in.filePath(QString::fromLatin1(c.path)));
        }
    }
    EXPECT_FALSE(FileInFolder(folder.path(), QString("a") + QChar(u'\0') + ".gif").has_value());
}

TEST(ExportNames, TheNameBoxTitlesAndTheMessage) {
    EXPECT_EQ(NameBoxTitle(ExportFormat::Gif).toStdString(), "Output GIF format");
    EXPECT_EQ(NameBoxTitle(ExportFormat::Jpeg).toStdString(), "Output JPEG format");
    EXPECT_EQ(NameBoxTitle(ExportFormat::Bmp).toStdString(), "Output BMP format");
    EXPECT_EQ(NotAcceptedMessage("a:b").toStdString(),
              "'a:b' not accepted as a file name, try again");
    EXPECT_EQ(NotWrittenMessage("/a/b.gif").toStdString(), "'/a/b.gif' could not be written");
    EXPECT_EQ(SavedElsewhereMessage("/home/u/Pictures/b.gif").toStdString(),
              "The program's folder cannot be written.\n"
              "The picture was saved as '/home/u/Pictures/b.gif'");
    EXPECT_EQ(NotFinishedMessage("/a/anim.gif").toStdString(),
              "The animation was stopped before its last frame: '/a/anim.gif' was not written");
}

struct FileCase {
    MenuEntry command;
    const char* typed;
    const char* file; // empty: nothing is written
    const char* title;
};

TEST(ExportNames, EachCommandAsksAndWritesTheFileOfTheRule) {
    const FileCase cases[] = {
        {&MainMenu::S_Gif, "alanine", "alanine.gif", "Output GIF format"},
        {&MainMenu::S_Gif, "alanine.GIF", "alanine.gif", "Output GIF format"},
        {&MainMenu::S_Gif, "pic.png", "pic.gif", "Output GIF format"},
        {&MainMenu::S_Gif, "a.b", "a.b.gif", "Output GIF format"},
        {&MainMenu::S_Gif, "x.jpeg", "x.jpeg.gif", "Output GIF format"},
        {&MainMenu::S_Gif, ".gif", "", "Output GIF format"},
        {&MainMenu::S_Gif, "alpha..helix", "alpha..helix.gif", "Output GIF format"},
        {&MainMenu::S_Gif, "sub/../beta", "beta.gif", "Output GIF format"},
        {&MainMenu::S_JPG, "x.jpeg", "x.jpg", "Output JPEG format"},
        {&MainMenu::S_JPG, "x.JPG", "x.jpg", "Output JPEG format"},
        {&MainMenu::S_JPG, "", "", "Output JPEG format"},
        {&MainMenu::S_bmp, "bond", "bond.bmp", "Output BMP format"},
        {&MainMenu::S_bmp, "bond.BMP", "bond.bmp", "Output BMP format"},
        {&MainMenu::S_bmp, "pic.gif", "pic.bmp", "Output BMP format"},
        {&MainMenu::S_bmp, "ab", "ab.bmp", "Output BMP format"},
        {&MainMenu::S_bmp, ".bmp", "", "Output BMP format"},
    };
    for (const FileCase& c : cases) {
        SCOPED_TRACE(std::string(c.title) + ": " + c.typed);
        ExportFixture f;
        f.Load();
        f.dialogs.inputs.push_back(QString::fromLatin1(c.typed));
        f.Trigger(c.command);
        ASSERT_EQ(f.dialogs.prompts.size(), 1u);
        EXPECT_EQ(f.dialogs.prompts[0].toStdString(), kFileNamePrompt);
        EXPECT_EQ(f.dialogs.inputTitles[0].toStdString(), c.title);
        EXPECT_TRUE(f.dialogs.inputDefaults[0].isEmpty());
        const QStringList expected =
            *c.file == '\0' ? QStringList() : QStringList{QString::fromLatin1(c.file)};
        EXPECT_EQ(f.Files(), expected);
        EXPECT_TRUE(f.dialogs.boxes.empty());
        EXPECT_EQ(f.main.Pointer(), forms::MousePointer::Default);
    }
}

TEST(ExportNames, TheProgramWritesBesideItsExecutable) {
    ExportFixture f;
    f.main.Exports().SetOutputFolder(QString());
    EXPECT_EQ(f.main.Exports().OutputFolder(), QCoreApplication::applicationDirPath());
}

// --- Failures ------------------------------------------------------------------------------

constexpr MenuEntry kFileCommands[] = {&MainMenu::S_Gif, &MainMenu::S_JPG, &MainMenu::S_bmp};

QString EndingOf(MenuEntry command) {
    return command == &MainMenu::S_Gif ? ".gif" : command == &MainMenu::S_JPG ? ".jpg" : ".bmp";
}

void ExpectOneBox(const ViewerFixture& f, const QString& text, forms::MsgIcon icon) {
    ASSERT_EQ(f.dialogs.boxes.size(), 1u);
    const auto& box = f.dialogs.boxes[0];
    EXPECT_EQ(box.text, text);
    EXPECT_EQ(box.title.toStdString(), kProgramTitle);
    EXPECT_EQ(box.buttons, forms::MsgButtons::Ok);
    EXPECT_EQ(box.icon, icon);
}

QByteArray Bytes(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The test owns every path it looks at: the output folder lies two levels
// inside a folder of its own, so a name that leaves it lands there; a file
// the system's temporary folder may hold is only checked to be as it was.
TEST(ExportFailure, ANameThatLeavesTheFolderGivesTheMessage) {
    QTemporaryDir own;
    const QString up = QDir(own.path()).filePath("up");
    const QString output = QDir(up).filePath("output");
    ASSERT_TRUE(QDir().mkpath(output));
    const QString absolute = QDir(own.path()).filePath("escape");
    const struct {
        QString typed;
        QString name; // as the message quotes it
        // Where the file would go, in the test's own folder; empty: elsewhere.
        QString outside;
    } names[] = {
        {"../escape", "../escape", QDir(up).filePath("escape")},
        // The ending rule once took this one for "x" with an ending and saved
        // nothing without a word.
        {"../x", "../x", QDir(up).filePath("x")},
        {"sub/../../escape.gif", "sub/../../escape", QDir(up).filePath("escape")},
        {"../../escape", "../../escape", absolute},
        {absolute, absolute, absolute},
        {"/tmp/escape", "/tmp/escape", QString()},
    };
    for (const auto& n : names) {
        for (const MenuEntry command : kFileCommands) {
            ExportFixture f;
            SCOPED_TRACE(f.EntryName(command) + " " + n.typed.toStdString());
            f.main.Exports().SetOutputFolder(output);
            f.Load();
            // Another program may keep a file of that name there: it stays
            // as it was.
            const QString system = n.outside.isEmpty() ? n.name + EndingOf(command) : QString();
            const bool systemExisted = !system.isEmpty() && QFileInfo::exists(system);
            const QByteArray systemBytes = system.isEmpty() ? QByteArray() : Bytes(system);
            f.dialogs.inputs.push_back(n.typed);
            f.Trigger(command);
            ExpectOneBox(f, NotAcceptedMessage(n.name), forms::MsgIcon::None);
            EXPECT_TRUE(
                QDir(output).isEmpty(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot));
            if (n.outside.isEmpty()) {
                EXPECT_EQ(QFileInfo::exists(system), systemExisted);
                EXPECT_EQ(Bytes(system), systemBytes);
            } else {
                const QString file = n.outside + EndingOf(command);
                EXPECT_FALSE(QFileInfo::exists(file)) << file.toStdString();
            }
            EXPECT_EQ(QDir(up).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
                      QStringList{"output"});
            EXPECT_EQ(
                QDir(own.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
                QStringList{"up"});
            EXPECT_EQ(f.main.Pointer(), forms::MousePointer::Default);
        }
    }
}

// Neither the program's folder, which does not exist, nor a pictures folder
// below a plain file can be written, whoever runs the test.
void NoFolderCanBeWritten(ExportFixture& f) {
    f.main.Exports().SetOutputFolder(f.outputs.filePath("missing/deeper"));
    QFile plain(f.outputs.filePath("plain"));
    ASSERT_TRUE(plain.open(QIODevice::WriteOnly));
    f.main.Exports().SetPicturesFolder(f.outputs.filePath("plain/pictures"));
}

TEST(ExportFolder, WhenTheProgramsFolderCannotBeWrittenThePictureGoesToThePicturesFolder) {
    for (const MenuEntry command : kFileCommands) {
        ExportFixture f;
        SCOPED_TRACE(f.EntryName(command));
        f.Load();
        f.main.Exports().SetOutputFolder(f.outputs.filePath("missing"));
        const QString pictures = f.outputs.filePath("my pictures");
        f.main.Exports().SetPicturesFolder(pictures);
        f.dialogs.inputs.push_back("alanine");
        f.Trigger(command);
        const QString file = QDir(pictures).filePath("alanine" + EndingOf(command));
        EXPECT_TRUE(QFileInfo(file).isFile());
        EXPECT_FALSE(QImage(file).isNull());
        ExpectOneBox(f, SavedElsewhereMessage(file), forms::MsgIcon::Information);
        EXPECT_EQ(f.main.Pointer(), forms::MousePointer::Default);
    }
}

TEST(ExportFailure, AFileThatCannotBeWrittenSaysSoAndWhere) {
    for (const MenuEntry command : kFileCommands) {
        ExportFixture f;
        SCOPED_TRACE(f.EntryName(command));
        f.Load();
        NoFolderCanBeWritten(f);
        f.dialogs.inputs.push_back("alanine");
        f.Trigger(command);
        ExpectOneBox(
            f, NotWrittenMessage(f.outputs.filePath("missing/deeper/alanine" + EndingOf(command))),
            forms::MsgIcon::None);
        EXPECT_EQ(f.main.Pointer(), forms::MousePointer::Default);
        EXPECT_EQ(f.quits, 0);
    }
}

TEST(ExportFailure, AFullDiskSaysTheFileWasNotWrittenAndKeepsTheOldOne) {
    for (const MenuEntry command : kFileCommands) {
        ExportFixture f;
        SCOPED_TRACE(f.EntryName(command));
        f.Load();
        f.menu.D_StB->trigger();
        const QString file = f.File("alanine") + EndingOf(command);
        {
            QFile old(file);
            ASSERT_TRUE(old.open(QIODevice::WriteOnly));
            old.write("the picture saved before");
        }
        f.dialogs.inputs.push_back("alanine");
        {
            // Room for the old file and little more.
            const lvx::testing::FileSizeLimit full(100);
            f.Trigger(command);
        }
        ExpectOneBox(f, NotWrittenMessage(file), forms::MsgIcon::None);
        EXPECT_EQ(Bytes(file), QByteArray("the picture saved before"));
        EXPECT_EQ(f.Files(), QStringList{QFileInfo(file).fileName()});
    }
}

TEST(ExportFailure, ALinkNamedLikeTheFileIsNotFollowed) {
    QTemporaryDir outside;
    const QString target = QDir(outside.path()).filePath("precious.gif");
    const struct {
        const char* name;
        const char* link;
        std::function<void(ExportFixture&)> save;
    } cases[] = {
        {"typed name", "alanine.gif",
         [](ExportFixture& f) {
             f.dialogs.inputs.push_back("alanine");
             f.Trigger(&MainMenu::S_Gif);
         }},
        {"pair panel click", "test.gif",
         [](ExportFixture& f) { f.main.Exports().SaveStereoPanelTest(); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        {
            QFile precious(target);
            ASSERT_TRUE(precious.open(QIODevice::WriteOnly));
            precious.write("not to be overwritten");
        }
        ExportFixture f;
        f.Load();
        const QString link = f.File(c.link);
        ASSERT_TRUE(QFile::link(target, link));
        c.save(f);
        ExpectOneBox(f, NotAcceptedMessage(QFileInfo(link).completeBaseName()),
                     forms::MsgIcon::None);
        EXPECT_EQ(Bytes(target), QByteArray("not to be overwritten"));
        EXPECT_TRUE(QFileInfo(link).isSymLink());
    }
}

TEST(ExportPointer, TheHourglassShowsWhileAnExportRunsAndTheResetRuleLeavesIt) {
    for (const MenuEntry command : {&MainMenu::S_Gif, &MainMenu::S_JPG, &MainMenu::S_bmp}) {
        ExportFixture f;
        SCOPED_TRACE(f.EntryName(command));
        f.Load();
        forms::MousePointer asking = forms::MousePointer::Default;
        f.dialogs.whileAsking = [&f, &asking] {
            f.main.PointerReset();
            asking = f.main.Pointer();
        };
        f.dialogs.inputs.push_back("pointer");
        f.Trigger(command);
        EXPECT_EQ(asking, forms::MousePointer::Hourglass);
        EXPECT_EQ(f.main.Pointer(), forms::MousePointer::Default);
    }
}

// --- The palette ---------------------------------------------------------------------------

TEST(ExportPalette, KeepsEveryViewerColourExactly) {
    const std::vector<OleColour> kept = KeptPictureColours();
    const imaging::Palette palette = PicturePalette();
    EXPECT_EQ(palette.KeptCount(), static_cast<int>(kept.size()));
    std::vector<OleColour> wanted = {rgbColour(0, 0, 0), rgbColour(255, 255, 255),
                                     ColourState{}.LabelColour, ColourState{}.PlaneColour,
                                     ColourState{}.MolColour};
    for (const auto& row : ElementStyle) {
        wanted.push_back(row.LineColour);
        wanted.push_back(row.BallFill);
    }
    for (const auto& swatch : kPaletteSwatches) {
        wanted.push_back(swatch.Colour);
    }
    for (OleColour c : wanted) {
        const QRgb rgb = ToQColor(c).rgb();
        SCOPED_TRACE(c);
        EXPECT_EQ(palette.Colours()[static_cast<std::size_t>(palette.NearestIndex(rgb))] & 0xFFFFFF,
                  rgb & 0xFFFFFF);
    }
    // Each once: swatches 1 and 8 share a colour, the trace grey is a swatch.
    const std::set<OleColour> distinct(kept.begin(), kept.end());
    EXPECT_EQ(distinct.size(), kept.size());
}

// --- What each export saves --------------------------------------------------------------

TEST(ExportSource, TheCaptureChoiceInItsOrder) {
    ExportFixture f;
    f.Load();
    auto& e = f.main.Exports();
    EXPECT_EQ(e.Source(false), PictureSource::Picture1);
    f.ClickCommand(f.ui.Bt3_Sterio);
    EXPECT_EQ(e.Source(false), PictureSource::PairPanel);
    f.ClickCommand(f.ui.Bt3_Sterio);
    EXPECT_EQ(e.Source(false), PictureSource::Picture1);
    f.ClickCommand(f.ui.Bt3_Isomers);
    EXPECT_EQ(e.Source(false), PictureSource::PairPanel);
    // The helix has no D/L pair; its stereo pair is shown with the plot.
    f.OpenPlot();
    f.ClickCommand(f.ui.Bt3_Sterio);
    ASSERT_EQ(f.CommandCaption(f.ui.Bt3_Sterio), "Stereo On");
    // The open plot wins over the pair, except for the frames of a recording.
    EXPECT_EQ(e.Source(false), PictureSource::Ramachandran);
    EXPECT_EQ(e.Source(true), PictureSource::PairPanel);
    f.main.RcdpCommand().Hide();
    EXPECT_EQ(e.Source(false), PictureSource::PairPanel);
}

TEST(ExportSource, AGifOfThePictureHasThePictureAndEveryBondHalfItsElementColour) {
    ExportFixture f;
    f.Load();
    f.Trigger(&MainMenu::D_StB);
    ASSERT_EQ(f.Model().Flags.BallsOn(), 1);
    const QImage picture = f.Picture();
    f.dialogs.inputs.push_back("balls");
    f.Trigger(&MainMenu::S_Gif);
    QImageReader reader(f.File("balls.gif"));
    EXPECT_EQ(reader.format().toStdString(), "gif");
    const QImage gif = ReadBack(f.File("balls.gif"));
    ASSERT_EQ(gif.size(), QSize(kPictureSide, kPictureSide));
    // Every colour the renderer used is a kept colour, so the file holds the
    // picture pixel for pixel.
    EXPECT_TRUE(SamePixels(gif, picture));

    // The half of each bond next to its atom, away from the balls, has the
    // atom's element colour.
    const auto& a = f.Model().Atoms;
    const auto& b = f.Model().Bonds;
    int checked = 0;
    for (int k = 1; k <= b.BondCount; ++k) {
        for (const auto& [from, to] :
             {std::pair{b.BondA[k], b.BondB[k]}, std::pair{b.BondB[k], b.BondA[k]}}) {
            const std::string& atomName = a.AtomName[from];
            const ElementStyleRow* row = ElementStyleOf(atomName);
            if (row == nullptr || row->LineFollowsBackground) {
                continue;
            }
            const double x = a.ScreenX[from] + 0.4 * (a.ScreenX[to] - a.ScreenX[from]);
            const double y = a.ScreenY[from] + 0.4 * (a.ScreenY[to] - a.ScreenY[from]);
            const QRgb want = ToQColor(row->LineColour).rgb();
            const QPoint at(static_cast<int>(x), static_cast<int>(y));
            if (!gif.rect().contains(at) || picture.pixel(at) != want) {
                continue; // covered by a ball or another bond
            }
            EXPECT_EQ(gif.pixel(at), want);
            ++checked;
        }
    }
    EXPECT_GT(checked, 3);
}

TEST(ExportSource, APairShownSavesThePairPanelAsTheScreenShowsIt) {
    for (const auto toggle : {&MainControls::Bt3_Sterio, &MainControls::Bt3_Isomers}) {
        ExportFixture f;
        SCOPED_TRACE(f.CommandCaption(f.ui.*toggle));
        f.Load();
        f.ClickCommand(f.ui.*toggle);
        QApplication::processEvents();
        const QRect r = f.ui.P_Sterio->geometry();
        const QImage screen = capture::CaptureWindowPicture(&f.main.Client(), true, r.x(), r.y(),
                                                            r.width(), r.height());
        f.dialogs.inputs.push_back("pair");
        f.Trigger(&MainMenu::S_Gif);
        const QImage gif = ReadBack(f.File("pair.gif"));
        ASSERT_EQ(gif.size(), QSize(kPanelWidth, kPanelHeight));
        EXPECT_TRUE(SamePixels(gif, f.Reduced(screen)));
        f.dialogs.inputs.push_back("pair");
        f.Trigger(&MainMenu::S_bmp);
        EXPECT_TRUE(SamePixels(ReadBack(f.File("pair.bmp")), screen));
    }
}

TEST(ExportSource, AnOpenPlotIsSavedByEveryExportEvenWithAPairShown) {
    ExportFixture f;
    f.Load();
    Ramachandran& plot = f.OpenPlot();
    f.ClickCommand(f.ui.Bt3_Sterio);
    ASSERT_EQ(f.CommandCaption(f.ui.Bt3_Sterio), "Stereo On");
    ASSERT_TRUE(plot.isVisible());
    const QImage window = capture::CaptureFormClient(&plot.Client());
    for (const MenuEntry command : {&MainMenu::S_Gif, &MainMenu::S_JPG, &MainMenu::S_bmp}) {
        f.dialogs.inputs.push_back("plot");
        f.Trigger(command);
    }
    ASSERT_EQ(f.Files(), (QStringList{"plot.bmp", "plot.gif", "plot.jpg"}));
    for (const char* file : {"plot.bmp", "plot.gif", "plot.jpg"}) {
        SCOPED_TRACE(file);
        EXPECT_EQ(QImage(f.File(file)).size(), plot.Client().size());
    }
    EXPECT_TRUE(SamePixels(ReadBack(f.File("plot.bmp")), window));
    EXPECT_TRUE(SamePixels(ReadBack(f.File("plot.gif")), f.Reduced(window)));
    // The plot's dots are a kept colour.
    const QImage gif = ReadBack(f.File("plot.gif"));
    int yellow = 0;
    for (int y = 0; y < gif.height(); ++y) {
        for (int x = 0; x < gif.width(); ++x) {
            yellow += gif.pixel(x, y) == qRgb(255, 255, 0) ? 1 : 0;
        }
    }
    EXPECT_GT(yellow, 0);
}

// A minimised plot is not what the student sees: the exports once saved its
// 401 x 441 window all the same.
TEST(ExportSource, AMinimisedPlotIsNotSavedButThePictureOrThePairIs) {
    for (const MenuEntry command : kFileCommands) {
        ExportFixture f;
        SCOPED_TRACE(f.EntryName(command));
        Ramachandran& plot = f.OpenPlot();
        const QSize plotSize = plot.Client().size();
        ASSERT_NE(plotSize, QSize(kPictureSide, kPictureSide));
        plot.setWindowState(Qt::WindowMinimized);
        QApplication::processEvents();
        ASSERT_TRUE(plot.isMinimized());
        EXPECT_EQ(f.main.Exports().Source(false), PictureSource::Picture1);
        const QImage picture = f.Picture();
        f.dialogs.inputs.push_back("shown");
        f.Trigger(command);
        const QString file = f.File("shown") + EndingOf(command);
        const QImage saved = ReadBack(file);
        ASSERT_EQ(saved.size(), QSize(kPictureSide, kPictureSide));
        if (command != &MainMenu::S_JPG) {
            EXPECT_TRUE(
                SamePixels(saved, command == &MainMenu::S_Gif ? f.Reduced(picture) : picture));
        }
        // The export leaves the plot where the student put it.
        EXPECT_TRUE(plot.isMinimized());
        // With the stereo pair on, the pair is what is shown.
        f.ClickCommand(f.ui.Bt3_Sterio);
        EXPECT_EQ(f.main.Exports().Source(false), PictureSource::PairPanel);
        // Chosen again, the plot is shown and saved again.
        f.Trigger(&MainMenu::RCDP);
        EXPECT_EQ(f.main.Exports().Source(false), PictureSource::Ramachandran);
        f.dialogs.inputs.push_back("plot");
        f.Trigger(command);
        EXPECT_EQ(QImage(f.File("plot") + EndingOf(command)).size(), plotSize);
        EXPECT_TRUE(f.dialogs.boxes.empty());
    }
}

// --- JPEG and BMP ---------------------------------------------------------------------------

// The capture of the plot waits while events run; the user may close the plot
// then, or close it and choose it again, which deletes the window and makes a
// new one. The export saves what is shown when the wait is over.
TEST(ExportSource, APlotClosedOrChosenAgainDuringTheWaitIsSavedAsItIsThen) {
    for (const bool chosenAgain : {true, false}) {
        SCOPED_TRACE(chosenAgain ? "closed and chosen again" : "closed");
        ExportFixture f;
        Ramachandran& first = f.OpenPlot();
        QPointer<Ramachandran> firstWindow(&first);
        int waits = 0;
        f.main.Exports().SetWait([&](int) {
            if (waits++ > 0) {
                return;
            }
            first.close();
            QApplication::processEvents();
            if (chosenAgain) {
                f.Trigger(&MainMenu::RCDP);
            }
        });
        f.dialogs.inputs.push_back("plot");
        f.Trigger(&MainMenu::S_Gif);
        EXPECT_TRUE(f.dialogs.boxes.empty());
        const QImage saved = ReadBack(f.File("plot.gif"));
        ASSERT_FALSE(saved.isNull());
        if (chosenAgain) {
            EXPECT_TRUE(firstWindow.isNull());
            Ramachandran* now = f.main.RcdpCommand().Window();
            ASSERT_NE(now, nullptr);
            EXPECT_EQ(saved.size(), now->Client().size());
        } else {
            EXPECT_EQ(saved.size(), QSize(kPictureSide, kPictureSide));
        }
    }
}

TEST(ExportFiles, AJpegReadBackHasThePictureWithinJpegLoss) {
    ExportFixture f;
    f.Load();
    f.Trigger(&MainMenu::D_StB);
    const QImage picture = f.Picture();
    f.dialogs.inputs.push_back("photo.jpeg");
    f.Trigger(&MainMenu::S_JPG);
    QImageReader reader(f.File("photo.jpg"));
    EXPECT_EQ(reader.format().toStdString(), "jpeg");
    const QImage jpeg = ReadBack(f.File("photo.jpg"));
    ASSERT_EQ(jpeg.size(), picture.size());
    long long difference = 0;
    for (int y = 0; y < jpeg.height(); ++y) {
        for (int x = 0; x < jpeg.width(); ++x) {
            const QRgb p = picture.pixel(x, y);
            const QRgb q = jpeg.pixel(x, y);
            difference += std::abs(qRed(p) - qRed(q)) + std::abs(qGreen(p) - qGreen(q)) +
                          std::abs(qBlue(p) - qBlue(q));
        }
    }
    const double mean = static_cast<double>(difference) / (3.0 * jpeg.width() * jpeg.height());
    EXPECT_LT(mean, 6.0);
}

TEST(ExportFiles, ABmpHoldsThePicturesPixels) {
    ExportFixture f;
    f.Load();
    f.Trigger(&MainMenu::D_StB);
    f.dialogs.inputs.push_back("bond.BMP");
    f.Trigger(&MainMenu::S_bmp);
    QImageReader reader(f.File("bond.bmp"));
    EXPECT_EQ(reader.format().toStdString(), "bmp");
    EXPECT_TRUE(SamePixels(ReadBack(f.File("bond.bmp")), f.Picture()));
}

TEST(ExportFiles, AnEmptyNameSavesAndSaysNothing) {
    for (const MenuEntry command : {&MainMenu::S_Gif, &MainMenu::S_JPG, &MainMenu::S_bmp}) {
        ExportFixture f;
        SCOPED_TRACE(f.EntryName(command));
        f.Load();
        f.Trigger(command);
        EXPECT_EQ(f.dialogs.prompts.size(), 1u);
        EXPECT_TRUE(f.Files().isEmpty());
        EXPECT_TRUE(f.dialogs.boxes.empty());
    }
}

// --- The animated GIF ----------------------------------------------------------------------

struct RecordingFixture : ExportFixture {
    void StartRecording(const char* name) { StartRecordingOn(ui.AA_Lst, 1, name); }
    void StartRecordingOn(forms::ComboBox* list, int index, const char* name) {
        Choose(list, index);
        dialogs.inputs.push_back(QString::fromLatin1(name));
        Trigger(&MainMenu::S_AnGif);
        // The test drives the ticks itself.
        main.Timer1().stop();
    }
    void Ticks(int n) {
        for (int i = 0; i < n; ++i) {
            main.Timer1_Timer();
        }
    }
    // One tick, and the picture it saves as a frame when it saves one.
    void TickKeepingFrame(std::vector<QImage>& frames) {
        const auto& a = Model().Animation;
        if (a.Recording == RecordingState::On && a.FrameCount % 2 == 0 &&
            a.FrameCount < kRecordingEndTick) {
            frames.push_back(Reduced(Picture()));
        }
        main.Timer1_Timer();
    }
    // Everything in the test's folder, hidden entries included.
    QStringList Entries() const {
        return QDir(outputs.path())
            .entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    }
};

// Every frame of an animation, read back.
std::vector<QImage> Frames(const QString& path) {
    QImageReader reader(path);
    std::vector<QImage> frames;
    for (int i = 0; i < reader.imageCount(); ++i) {
        frames.push_back(reader.read().convertToFormat(QImage::Format_RGB32));
    }
    return frames;
}

TEST(ExportAnimation, EighteenFramesOfOneTurnAndTheRotationStops) {
    RecordingFixture f;
    f.StartRecording("turn");
    auto& m = f.Model();
    EXPECT_EQ(m.Animation.Recording, RecordingState::On);
    EXPECT_EQ(m.View.AutoRotate, 1);
    // Right after a load the direction bar is nudged so the recording turns.
    EXPECT_EQ(f.ui.VScroll1->Value(), 2);
    f.Ticks(36);
    EXPECT_EQ(m.Animation.Recording, RecordingState::Off);
    EXPECT_EQ(m.Animation.FrameCount, 0);
    EXPECT_EQ(m.View.AutoRotate, 0);
    EXPECT_EQ(f.dialogs.prompts.size(), 1u);
    EXPECT_EQ(f.dialogs.inputTitles[0].toStdString(), "Output GIF format");

    QImageReader reader(f.File("turn.gif"));
    EXPECT_EQ(reader.imageCount(), 18);
    EXPECT_EQ(reader.loopCount(), -1);
    EXPECT_EQ(reader.size(), QSize(kPictureSide, kPictureSide));
    QImage first = reader.read().convertToFormat(QImage::Format_RGB32);
    QImage second = reader.read().convertToFormat(QImage::Format_RGB32);
    EXPECT_FALSE(first.isNull());
    EXPECT_NE(first, second);
    // More ticks save nothing more.
    f.main.Timer1_Timer();
    EXPECT_EQ(QImageReader(f.File("turn.gif")).imageCount(), 18);
}

TEST(ExportAnimation, TheLastFrameIsThePictureOfItsTick) {
    RecordingFixture f;
    f.StartRecording("last");
    f.Ticks(34);
    const QImage picture = f.Picture();
    // Tick 34 takes the last frame, tick 35 writes the file.
    f.Ticks(2);
    QImageReader reader(f.File("last.gif"));
    ASSERT_EQ(reader.imageCount(), 18);
    QImage last;
    for (int i = 0; i < 18; ++i) {
        last = reader.read();
    }
    EXPECT_TRUE(SamePixels(last, f.Reduced(picture)));
}

// A recording ended before its last frame writes no file: an older one of
// its name stays as it was, and the user is told once.
TEST(ExportAnimation, JpegDuringTheRecordingEndsItAndKeepsTheOldFile) {
    RecordingFixture f;
    const QString file = f.File("five.gif");
    {
        QFile old(file);
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
        old.write("the animation saved before");
    }
    f.StartRecording("five");
    f.Ticks(9); // frames on ticks 0, 2, 4, 6 and 8
    EXPECT_EQ(Bytes(file), QByteArray("the animation saved before"));
    // "&JPEG" ends the recording; the rotation goes on.
    f.dialogs.inputs.push_back("still");
    f.Trigger(&MainMenu::S_JPG);
    EXPECT_EQ(f.Model().Animation.Recording, RecordingState::Off);
    EXPECT_EQ(f.Model().View.AutoRotate, 1);
    ExpectOneBox(f, NotFinishedMessage(file), forms::MsgIcon::None);
    EXPECT_TRUE(QFileInfo::exists(f.File("still.jpg")));
    f.Ticks(30);
    EXPECT_EQ(f.dialogs.boxes.size(), 1u);
    EXPECT_EQ(f.dialogs.prompts.size(), 2u);
    EXPECT_EQ(Bytes(file), QByteArray("the animation saved before"));
    EXPECT_EQ(QDir(f.outputs.path()).entryList(QDir::Files | QDir::Hidden),
              (QStringList{"five.gif", "still.jpg"}));
}

TEST(ExportAnimation, CancellingTheNameAtFrameZeroStopsTheRotation) {
    RecordingFixture f;
    f.StartRecording("");
    f.Ticks(1);
    EXPECT_EQ(f.Model().Animation.Recording, RecordingState::Off);
    EXPECT_EQ(f.Model().View.AutoRotate, 0);
    f.Ticks(5);
    EXPECT_EQ(f.dialogs.prompts.size(), 1u);
    EXPECT_TRUE(f.Files().isEmpty());
}

TEST(ExportAnimation, GifDuringTheRecordingAddsANineteenthFrame) {
    RecordingFixture f;
    f.StartRecording("more");
    f.Ticks(3);
    f.Trigger(&MainMenu::S_Gif);
    EXPECT_EQ(f.dialogs.prompts.size(), 1u);
    f.Ticks(33);
    EXPECT_EQ(QImageReader(f.File("more.gif")).imageCount(), 19);
}

TEST(ExportAnimation, BmpDuringTheRecordingLeavesItRunning) {
    RecordingFixture f;
    f.StartRecording("run");
    f.Ticks(3);
    f.dialogs.inputs.push_back("still");
    f.Trigger(&MainMenu::S_bmp);
    EXPECT_EQ(f.Model().Animation.Recording, RecordingState::On);
    f.Ticks(33);
    EXPECT_EQ(QImageReader(f.File("run.gif")).imageCount(), 18);
    EXPECT_TRUE(QFileInfo::exists(f.File("still.bmp")));
}

TEST(ExportAnimation, StartedWhileRotatingItStopsAndWaitsArmed) {
    ExportFixture f;
    f.Load();
    f.ClickPanel(f.ui.P_Auto_Rotate);
    f.main.Timer1().stop();
    ASSERT_EQ(f.Model().View.AutoRotate, 1);
    f.Trigger(&MainMenu::S_AnGif);
    EXPECT_EQ(f.Model().View.AutoRotate, 0);
    EXPECT_EQ(f.Model().Animation.Recording, RecordingState::On);
    f.main.Timer1_Timer();
    EXPECT_TRUE(f.dialogs.prompts.empty());
    f.dialogs.inputs.push_back("later");
    f.ClickPanel(f.ui.P_Auto_Rotate);
    f.main.Timer1().stop();
    for (int i = 0; i < 36; ++i) {
        f.main.Timer1_Timer();
    }
    EXPECT_EQ(QImageReader(f.File("later.gif")).imageCount(), 18);
}

TEST(ExportAnimation, CancellingGifWhileArmedEndsTheRecordingWithoutStartingTheRotation) {
    ExportFixture f;
    f.Load();
    f.Trigger(&MainMenu::S_AnGif);
    f.main.Timer1().stop();
    f.ClickPanel(f.ui.P_Auto_Rotate);
    ASSERT_EQ(f.Model().View.AutoRotate, 0);
    ASSERT_EQ(f.Model().Animation.Recording, RecordingState::On);
    f.Trigger(&MainMenu::S_Gif);
    EXPECT_EQ(f.dialogs.prompts.size(), 1u);
    EXPECT_EQ(f.Model().Animation.Recording, RecordingState::Off);
    EXPECT_EQ(f.Model().View.AutoRotate, 0);
    EXPECT_TRUE(f.Files().isEmpty());
}

TEST(ExportAnimation, ARefusalOrAFailureEndsTheRecordingAfterOneMessage) {
    const struct {
        const char* name;
        const char* typed;
        std::function<void(RecordingFixture&)> before;
        // Ticks before the message: at frame 0, or when the file is written.
        int ticks;
        std::function<QString(RecordingFixture&)> message;
        // The files of the test's folder afterwards.
        QStringList files;
    } cases[] = {
        {"a name leaving the folder",
         "../abc",
         [](RecordingFixture&) {},
         1,
         [](RecordingFixture&) { return NotAcceptedMessage("../abc"); },
         {"full.gif"}},
        {"no folder to write in",
         "turn",
         [](RecordingFixture& f) { NoFolderCanBeWritten(f); },
         1,
         [](RecordingFixture& f) {
             return NotWrittenMessage(f.outputs.filePath("missing/deeper/turn.gif"));
         },
         {"full.gif", "plain"}},
        {"a disk full when the turn is recorded",
         "full",
         [](RecordingFixture&) {},
         36,
         [](RecordingFixture& f) { return NotWrittenMessage(f.File("full.gif")); },
         {"full.gif"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        RecordingFixture f;
        c.before(f);
        // A complete animation of that name from before.
        const QString file = f.File("full.gif");
        {
            RecordingFixture earlier;
            earlier.main.Exports().SetOutputFolder(f.outputs.path());
            earlier.StartRecording("full");
            earlier.Ticks(36);
        }
        ASSERT_EQ(QImageReader(file).imageCount(), 18);
        const QByteArray old = Bytes(file);
        f.StartRecording(c.typed);
        {
            // Room for half an animation.
            const lvx::testing::FileSizeLimit full(static_cast<rlim_t>(old.size() / 2));
            f.Ticks(c.ticks);
            EXPECT_EQ(f.dialogs.boxes.size(), 1u);
            f.Ticks(36);
        }
        ExpectOneBox(f, c.message(f), forms::MsgIcon::None);
        EXPECT_EQ(f.Model().Animation.Recording, RecordingState::Off);
        EXPECT_EQ(f.Model().View.AutoRotate, 0);
        EXPECT_EQ(f.dialogs.prompts.size(), 1u);
        // The old animation stays whole, and nothing is left beside it.
        EXPECT_EQ(Bytes(file), old);
        EXPECT_EQ(QDir(f.outputs.path()).entryList(QDir::Files | QDir::Hidden), c.files);
    }
}

// A recording of the helix interrupted by another molecule (or by Reset) once
// had the new molecule's frames follow in the same file when the rotation was
// started again. It ends at the choice: the file of its name is not written,
// the user is told once, and a later rotation records nothing.
TEST(ExportAnimation, AMoleculeChoiceOrResetEndsTheRecordingAndKeepsTheOldFile) {
    const struct {
        const char* name;
        std::function<void(RecordingFixture&)> step;
    } cases[] = {
        {"phenylalanine from the amino acids",
         [](RecordingFixture& f) { f.Choose(f.ui.AA_Lst, 8); }},
        {"the beta strand from the proteins",
         [](RecordingFixture& f) { f.Choose(f.ui.Pro_Lst, 3); }},
        {"the helix again from the proteins",
         [](RecordingFixture& f) { f.Choose(f.ui.Pro_Lst, 1); }},
        {"adenine from the nucleotides", [](RecordingFixture& f) { f.Choose(f.ui.Nuc_Lst, 3); }},
        {"double-stranded DNA", [](RecordingFixture& f) { f.Choose(f.ui.DNA_Lst, 2); }},
        {"Reset", [](RecordingFixture& f) { f.ClickCommand(f.ui.Bt3_Reset); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        RecordingFixture f;
        const QString file = f.File("anim.gif");
        {
            QFile old(file);
            ASSERT_TRUE(old.open(QIODevice::WriteOnly));
            old.write("the animation saved before");
        }
        f.StartRecordingOn(f.ui.Pro_Lst, 1, "anim");
        f.Ticks(7); // frames on ticks 0, 2, 4 and 6
        ASSERT_TRUE(f.dialogs.boxes.empty());
        c.step(f);
        EXPECT_EQ(f.Model().Animation.Recording, RecordingState::Off);
        EXPECT_EQ(f.Model().View.AutoRotate, 0);
        ExpectOneBox(f, NotFinishedMessage(file), forms::MsgIcon::None);
        // The rotation started again turns without recording and goes on.
        f.ClickPanel(f.ui.P_Auto_Rotate);
        f.main.Timer1().stop();
        f.Ticks(40);
        EXPECT_EQ(f.Model().View.AutoRotate, 1);
        EXPECT_EQ(f.Model().Animation.Recording, RecordingState::Off);
        // Another choice has no recording to end.
        f.Choose(f.ui.AA_Lst, 2);
        EXPECT_EQ(f.dialogs.boxes.size(), 1u);
        EXPECT_EQ(f.dialogs.prompts.size(), 1u);
        EXPECT_EQ(Bytes(file), QByteArray("the animation saved before"));
        EXPECT_EQ(f.Entries(), QStringList{"anim.gif"});
    }
}

// A recording armed but without a frame yet (started while the rotation ran)
// has recorded nothing to mix: it records the molecule chosen meanwhile.
TEST(ExportAnimation, AChoiceBeforeTheFirstFrameIsRecordedWhole) {
    RecordingFixture f;
    f.Choose(f.ui.Pro_Lst, 1);
    f.ClickPanel(f.ui.P_Auto_Rotate);
    f.main.Timer1().stop();
    f.Trigger(&MainMenu::S_AnGif);
    ASSERT_EQ(f.Model().View.AutoRotate, 0);
    f.Choose(f.ui.AA_Lst, 8);
    EXPECT_EQ(f.Model().Animation.Recording, RecordingState::On);
    EXPECT_TRUE(f.dialogs.boxes.empty());
    f.dialogs.inputs.push_back("phe");
    f.ClickPanel(f.ui.P_Auto_Rotate);
    f.main.Timer1().stop();
    std::vector<QImage> frames;
    for (int i = 0; i < 36; ++i) {
        f.TickKeepingFrame(frames);
    }
    ASSERT_EQ(frames.size(), 18u);
    EXPECT_EQ(Frames(f.File("phe.gif")), frames);
    EXPECT_TRUE(f.dialogs.boxes.empty());
}

// A recording killed or stopped half-way once left a short animation in place
// of the old one: nothing is written under the name before the last frame.
TEST(ExportAnimation, NothingIsWrittenUnderTheNameBeforeTheLastFrame) {
    RecordingFixture f;
    const QString file = f.File("turn.gif");
    {
        RecordingFixture earlier;
        earlier.main.Exports().SetOutputFolder(f.outputs.path());
        earlier.StartRecordingOn(earlier.ui.DNA_Lst, 2, "turn");
        earlier.Ticks(36);
    }
    const QByteArray old = Bytes(file);
    ASSERT_EQ(QImageReader(file).imageCount(), 18);
    f.StartRecording("turn");
    std::vector<QImage> frames;
    for (int tick = 0; tick < kRecordingEndTick; ++tick) {
        SCOPED_TRACE("after tick " + std::to_string(tick));
        f.TickKeepingFrame(frames);
        ASSERT_EQ(f.Entries(), QStringList{"turn.gif"});
        ASSERT_EQ(Bytes(file), old);
    }
    f.Ticks(1);
    EXPECT_EQ(f.Entries(), QStringList{"turn.gif"});
    EXPECT_EQ(Frames(file), frames);
    EXPECT_TRUE(f.dialogs.boxes.empty());
}

// Two viewers recording one name at once once made one mixed file of both
// molecules: each recording writes its own whole animation, the last to
// finish stays.
TEST(ExportAnimation, TwoRecordingsOfOneNameEachLeaveTheirOwnWholeAnimation) {
    RecordingFixture first;
    RecordingFixture second;
    second.main.Exports().SetOutputFolder(first.outputs.path());
    const QString file = first.File("same.gif");
    first.StartRecordingOn(first.ui.Pro_Lst, 1, "same");
    std::vector<QImage> firstFrames;
    std::vector<QImage> secondFrames;
    for (int i = 0; i < 7; ++i) {
        first.TickKeepingFrame(firstFrames);
    }
    second.StartRecordingOn(second.ui.AA_Lst, 8, "same");
    while (first.Model().Animation.Recording == RecordingState::On) {
        first.TickKeepingFrame(firstFrames);
        second.TickKeepingFrame(secondFrames);
    }
    ASSERT_EQ(firstFrames.size(), 18u);
    EXPECT_EQ(Frames(file), firstFrames);
    while (second.Model().Animation.Recording == RecordingState::On) {
        second.TickKeepingFrame(secondFrames);
    }
    ASSERT_EQ(secondFrames.size(), 18u);
    EXPECT_EQ(Frames(file), secondFrames);
    EXPECT_NE(firstFrames.front(), secondFrames.front());
    EXPECT_EQ(first.Entries(), QStringList{"same.gif"});
    EXPECT_TRUE(first.dialogs.boxes.empty());
    EXPECT_TRUE(second.dialogs.boxes.empty());
}

TEST(ExportAnimation, AnAnimationInThePicturesFolderIsAnnouncedOnce) {
    RecordingFixture f;
    f.main.Exports().SetOutputFolder(f.outputs.filePath("missing"));
    f.StartRecording("turn");
    f.Ticks(36);
    const QString file = f.outputs.filePath("pictures/turn.gif");
    EXPECT_EQ(QImageReader(file).imageCount(), 18);
    ExpectOneBox(f, SavedElsewhereMessage(file), forms::MsgIcon::Information);
}

// --- The pair panel's own click -----------------------------------------------------------

TEST(ExportPanelClick, WritesTestGifWithoutAskingOnEveryClick) {
    ExportFixture f;
    f.Load();
    f.ClickCommand(f.ui.Bt3_Sterio);
    QApplication::processEvents();
    auto& panel = *f.ui.P_Sterio;
    // A point of the panel's own surface, clear of its images and titles.
    const QPoint surface(3, panel.height() - 3);
    ASSERT_EQ(panel.childAt(surface), nullptr);
    QTest::mouseClick(&panel, Qt::LeftButton, {}, surface);
    EXPECT_TRUE(f.dialogs.prompts.empty());
    ASSERT_EQ(f.Files(), QStringList{"test.gif"});
    EXPECT_EQ(QImage(f.File("test.gif")).size(), QSize(kPanelWidth, kPanelHeight));
    ASSERT_TRUE(QFile::remove(f.File("test.gif")));
    QTest::mouseClick(&panel, Qt::LeftButton, {}, surface);
    EXPECT_EQ(f.Files(), QStringList{"test.gif"});
    EXPECT_EQ(f.main.Pointer(), forms::MousePointer::Default);
}

TEST(ExportPanelClick, ClicksOnThePairImagesSaveNothing) {
    ExportFixture f;
    f.Load();
    f.ClickCommand(f.ui.Bt3_Isomers);
    auto& image = *f.ui.L_Img;
    QTest::mouseClick(&image, Qt::LeftButton, {}, image.rect().center());
    EXPECT_TRUE(f.Files().isEmpty());
}

TEST(ExportPanelClick, WaitsOnceBeforeReadingThePanel) {
    ExportFixture f;
    std::vector<int> waits;
    f.main.Exports().SetWait([&waits](int seconds) { waits.push_back(seconds); });
    f.Load();
    f.ClickCommand(f.ui.Bt3_Sterio);
    f.main.Exports().P_Sterio_Click();
    EXPECT_EQ(waits, std::vector<int>{0});
    EXPECT_TRUE(QFileInfo::exists(f.File("test.gif")));
}

TEST(ExportMenu, EveryEntryIsLive) {
    ExportFixture f;
    const auto& m = f.menu;
    for (const QAction* entry : {m.S_bmp, m.S_JPG, m.S_Gif, m.S_AnGif, m.PrImg}) {
        SCOPED_TRACE(entry->objectName().toStdString());
        EXPECT_TRUE(entry->isEnabled());
    }
}

} // namespace
} // namespace lvx::viewer::testing
