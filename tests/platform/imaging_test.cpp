#include "lvxplatform/imaging.h"

#include "../support/file_size_limit.h"

#include <QDir>
#include <QFile>
#include <QImageReader>
#include <QPainter>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <random>
#include <set>
#include <string>
#include <vector>

namespace {

using lvx::imaging::AnimationFrame;
using lvx::imaging::Depth;
using lvx::imaging::GifAnimation;
using lvx::imaging::Image;
using lvx::imaging::kPaletteSize;
using lvx::imaging::Palette;

// Colours like the viewer's: element colours, swatches that are not on any
// even grid, black and white.
std::vector<QRgb> KeptColours() {
    std::vector<QRgb> kept = {
        qRgb(60, 60, 240),  qRgb(0, 240, 80),    qRgb(240, 0, 0),   qRgb(218, 165, 32),
        qRgb(160, 32, 240), qRgb(255, 20, 147),  qRgb(0, 128, 128), qRgb(192, 192, 192),
        qRgb(0, 0, 0),      qRgb(255, 255, 255),
    };
    for (int i = 0; i < 33; ++i) {
        kept.push_back(qRgb(17 + 7 * i, 201 - 5 * i, (37 * i + 11) % 256));
    }
    return kept;
}

Palette ViewerPalette() {
    const std::vector<QRgb> kept = KeptColours();
    const auto palette = Palette::FromKeptColours(kept);
    EXPECT_TRUE(palette.has_value());
    return palette.value_or(Palette());
}

int BruteForceNearest(const Palette& palette, QRgb colour) {
    int best = 0;
    int bestDistance = 1 << 30;
    for (int i = 0; i < kPaletteSize; ++i) {
        const QRgb entry = palette.Colours()[static_cast<std::size_t>(i)];
        const int dr = qRed(entry) - qRed(colour);
        const int dg = qGreen(entry) - qGreen(colour);
        const int db = qBlue(entry) - qBlue(colour);
        const int distance = dr * dr + dg * dg + db * db;
        if (distance < bestDistance) {
            bestDistance = distance;
            best = i;
        }
    }
    return best;
}

// Vertical stripes of the kept colours, a band of one colour that is not kept,
// and a frame number drawn as a moving square.
QImage StripePicture(int width, int height, int frame = 0) {
    QImage picture(width, height, QImage::Format_RGB32);
    const std::vector<QRgb> kept = KeptColours();
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const QRgb colour = y < height / 2 ? kept[static_cast<std::size_t>(x) % kept.size()]
                                               : qRgb(101, 77, 203);
            picture.setPixel(x, y, colour);
        }
    }
    QPainter painter(&picture);
    painter.fillRect(QRect(frame * 4 % width, height - 10, 8, 8), QColor(kept[0]));
    return picture;
}

Image PaletteImage(const QImage& picture, const Palette& palette) {
    Image image;
    EXPECT_TRUE(lvx::imaging::MakeImage(picture, Depth::Palette8, palette, image).IsOk());
    return image;
}

// What a Palette8 copy of the picture shows.
QImage Expected(const QImage& picture, const Palette& palette) {
    QImage expected = picture.convertToFormat(QImage::Format_RGB32);
    for (int y = 0; y < expected.height(); ++y) {
        for (int x = 0; x < expected.width(); ++x) {
            const int index = palette.NearestIndex(expected.pixel(x, y));
            expected.setPixel(x, y, palette.Colours()[static_cast<std::size_t>(index)]);
        }
    }
    return expected;
}

int ImageCount(const QString& path) {
    QImageReader reader(path);
    return reader.imageCount();
}

// Every frame readable, each as the picture it was made from.
void ExpectFrames(const QString& path, const std::vector<QImage>& frames) {
    QImageReader reader(path);
    ASSERT_TRUE(reader.canRead()) << reader.errorString().toStdString();
    ASSERT_EQ(reader.imageCount(), static_cast<int>(frames.size()));
    for (std::size_t i = 0; i < frames.size(); ++i) {
        SCOPED_TRACE("frame " + std::to_string(i));
        QImage read;
        ASSERT_TRUE(reader.read(&read)) << reader.errorString().toStdString();
        EXPECT_EQ(read.convertToFormat(QImage::Format_RGB32), frames[i]);
    }
}

TEST(ImagingPalette, KeepsTheKeptColoursFirstInOrderEachOnce) {
    std::vector<QRgb> kept = KeptColours();
    kept.push_back(kept[3]);
    const auto palette = Palette::FromKeptColours(kept);
    ASSERT_TRUE(palette.has_value());
    const std::vector<QRgb> distinct = KeptColours();
    ASSERT_EQ(palette->KeptCount(), static_cast<int>(distinct.size()));
    for (std::size_t i = 0; i < distinct.size(); ++i) {
        EXPECT_EQ(palette->Colours()[i], distinct[i]);
    }
}

TEST(ImagingPalette, HasTwoHundredFiftySixDifferentColours) {
    const Palette palettes[] = {Palette(), ViewerPalette()};
    for (const Palette& palette : palettes) {
        const std::set<QRgb> colours(palette.Colours().begin(), palette.Colours().end());
        EXPECT_EQ(colours.size(), static_cast<std::size_t>(kPaletteSize));
    }
}

TEST(ImagingPalette, FillsWithAnEvenCube) {
    // 6 x 7 x 6 levels fit beside no kept colours; the viewer's 43 leave room
    // for 6 x 6 x 5.
    struct Case {
        const char* name;
        Palette palette;
        std::vector<int> redLevels;
        std::vector<int> greenLevels;
        std::vector<int> blueLevels;
    };
    const Case cases[] = {
        {"no kept colours",
         Palette(),
         {0, 51, 102, 153, 204, 255},
         {0, 43, 85, 128, 170, 213, 255},
         {0, 51, 102, 153, 204, 255}},
        {"the viewer's colours",
         ViewerPalette(),
         {0, 51, 102, 153, 204, 255},
         {0, 51, 102, 153, 204, 255},
         {0, 64, 128, 191, 255}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::set<QRgb> colours(c.palette.Colours().begin(), c.palette.Colours().end());
        for (int r : c.redLevels) {
            for (int g : c.greenLevels) {
                for (int b : c.blueLevels) {
                    EXPECT_EQ(colours.count(qRgb(r, g, b)), 1u) << r << " " << g << " " << b;
                }
            }
        }
    }
}

TEST(ImagingPalette, MoreThan256KeptColoursAreRefused) {
    std::vector<QRgb> kept;
    for (int i = 0; i < 257; ++i) {
        kept.push_back(qRgb(i % 256, i / 256, 7));
    }
    EXPECT_FALSE(Palette::FromKeptColours(kept).has_value());
    kept.pop_back();
    const auto full = Palette::FromKeptColours(kept);
    ASSERT_TRUE(full.has_value());
    EXPECT_EQ(full->KeptCount(), 256);
}

TEST(ImagingPalette, EngineColoursHaveRedInTheLowByte) {
    const std::uint32_t ole[] = {0x0000FFu, 0x123456u};
    const auto palette = Palette::FromKeptOleColours(ole);
    ASSERT_TRUE(palette.has_value());
    EXPECT_EQ(palette->Colours()[0], qRgb(255, 0, 0));
    EXPECT_EQ(palette->Colours()[1], qRgb(0x56, 0x34, 0x12));
}

TEST(ImagingPalette, EveryEntryMatchesItself) {
    const Palette palette = ViewerPalette();
    for (int i = 0; i < kPaletteSize; ++i) {
        EXPECT_EQ(palette.NearestIndex(palette.Colours()[static_cast<std::size_t>(i)]), i);
    }
}

TEST(ImagingPalette, OtherColoursGoToTheNearestEntry) {
    const char* seedText = std::getenv("LVX_TEST_SEED");
    const char* countText = std::getenv("LVX_TEST_LENGTH");
    const unsigned seed = seedText ? static_cast<unsigned>(std::strtoul(seedText, nullptr, 10))
                                   : std::random_device{}();
    const int count = countText ? std::atoi(countText) : 20000;
    SCOPED_TRACE("LVX_TEST_SEED=" + std::to_string(seed));
    std::mt19937 random(seed);
    std::uniform_int_distribution<int> channel(0, 255);
    const Palette palette = ViewerPalette();
    for (int i = 0; i < count; ++i) {
        const QRgb colour = qRgb(channel(random), channel(random), channel(random));
        const int found = palette.NearestIndex(colour);
        const int best = BruteForceNearest(palette, colour);
        if (found != best) {
            ADD_FAILURE() << "colour " << std::hex << colour << " gave " << std::dec << found
                          << " instead of " << best;
            break;
        }
    }
}

TEST(ImagingImage, SizesOutsideTheLimitsAreErrors) {
    struct Case {
        int width;
        int height;
        bool ok;
    };
    constexpr Case cases[] = {
        {1, 1, true},    {368, 368, true},  {0, 10, false},    {10, 0, false},
        {-5, 10, false}, {65536, 1, false}, {1, 65536, false}, {65535, 65535, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.width) + " x " + std::to_string(c.height));
        Image image;
        const lvx::Status status = image.Allocate(c.width, c.height, Depth::Palette8);
        EXPECT_EQ(status.IsOk(), c.ok) << status.Error();
        EXPECT_EQ(image.IsNull(), !c.ok);
        if (!c.ok) {
            EXPECT_FALSE(status.Error().empty());
        }
    }
}

TEST(ImagingImage, CopiesTheTopLeftCornerAndLeavesTheRestBlack) {
    Image image;
    ASSERT_TRUE(image.Allocate(20, 10, Depth::Rgb24).IsOk());
    QImage picture(8, 30, QImage::Format_RGB32);
    picture.fill(qRgb(10, 20, 30));
    image.CopyFrom(picture);
    EXPECT_EQ(image.Pixels().pixel(7, 9), qRgb(10, 20, 30));
    EXPECT_EQ(image.Pixels().pixel(8, 0), qRgb(0, 0, 0));
    EXPECT_EQ(image.Pixels().size(), QSize(20, 10));
}

TEST(ImagingImage, KeptColoursAreExactAndOthersNearest) {
    const Palette palette = ViewerPalette();
    const QImage picture = StripePicture(86, 20);
    const Image image = PaletteImage(picture, palette);
    const QImage pixels = image.Pixels().convertToFormat(QImage::Format_RGB32);
    const std::vector<QRgb> kept = KeptColours();
    for (int x = 0; x < 86; ++x) {
        EXPECT_EQ(pixels.pixel(x, 0), kept[static_cast<std::size_t>(x) % kept.size()]);
    }
    EXPECT_EQ(pixels, Expected(picture, palette));
}

class ImagingFiles : public ::testing::Test {
protected:
    QString Path(const QString& name) const { return dir_.filePath(name); }
    QTemporaryDir dir_;
};

TEST_F(ImagingFiles, GifReadsBackWithTheSizeAndExactColours) {
    const Palette palette = ViewerPalette();
    const QImage picture = StripePicture(86, 40);
    const QString path = Path("stripes.gif");
    ASSERT_TRUE(lvx::imaging::WriteGif(path, PaletteImage(picture, palette)).IsOk());
    QImageReader reader(path);
    EXPECT_EQ(reader.format(), "gif");
    EXPECT_EQ(reader.size(), QSize(86, 40));
    QImage read;
    ASSERT_TRUE(reader.read(&read));
    EXPECT_EQ(read.convertToFormat(QImage::Format_RGB32), Expected(picture, palette));
    EXPECT_EQ(read.pixel(3, 0), KeptColours()[3]);
}

TEST_F(ImagingFiles, GifReplacesAnOlderFile) {
    const QString path = Path("old.gif");
    {
        QFile old(path);
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
        old.write("not a picture");
    }
    ASSERT_TRUE(lvx::imaging::WriteGif(path, PaletteImage(StripePicture(9, 9), Palette())).IsOk());
    EXPECT_EQ(QImageReader(path).size(), QSize(9, 9));
}

TEST_F(ImagingFiles, AnAnimationOfEighteenFramesLoops) {
    const Palette palette = ViewerPalette();
    const QString path = Path("turn.gif");
    std::vector<QImage> frames;
    for (int i = 0; i < 18; ++i) {
        const QImage picture = StripePicture(60, 50, i);
        frames.push_back(Expected(picture, palette));
        ASSERT_TRUE(
            lvx::imaging::WriteGifFrame(path, PaletteImage(picture, palette),
                                        i == 0 ? AnimationFrame::Start : AnimationFrame::Append)
                .IsOk());
    }
    QImageReader reader(path);
    EXPECT_TRUE(reader.supportsAnimation());
    EXPECT_EQ(reader.imageCount(), 18);
    // Qt reports an endless NETSCAPE2.0 loop as -1.
    EXPECT_EQ(reader.loopCount(), -1);
    ExpectFrames(path, frames);
}

TEST_F(ImagingFiles, ARecordingStoppedEarlyIsACompleteAnimation) {
    const Palette palette = ViewerPalette();
    const QString path = Path("cut.gif");
    std::vector<QImage> frames;
    for (int i = 0; i < 5; ++i) {
        SCOPED_TRACE("after frame " + std::to_string(i));
        const QImage picture = StripePicture(40, 30, i);
        frames.push_back(Expected(picture, palette));
        ASSERT_TRUE(
            lvx::imaging::WriteGifFrame(path, PaletteImage(picture, palette),
                                        i == 0 ? AnimationFrame::Start : AnimationFrame::Append)
                .IsOk());
        ExpectFrames(path, frames);
    }
    EXPECT_EQ(QImageReader(path).loopCount(), -1);
}

TEST_F(ImagingFiles, FrameZeroReplacesAnOlderAnimation) {
    const Palette palette = ViewerPalette();
    const QString path = Path("again.gif");
    for (int i = 0; i < 3; ++i) {
        ASSERT_TRUE(
            lvx::imaging::WriteGifFrame(path, PaletteImage(StripePicture(30, 30), palette),
                                        i == 0 ? AnimationFrame::Start : AnimationFrame::Append)
                .IsOk());
    }
    ASSERT_EQ(ImageCount(path), 3);
    const QImage picture = StripePicture(20, 24, 2);
    ASSERT_TRUE(
        lvx::imaging::WriteGifFrame(path, PaletteImage(picture, palette), AnimationFrame::Start)
            .IsOk());
    ExpectFrames(path, {Expected(picture, palette)});
}

TEST_F(ImagingFiles, AppendingWithoutAFileStartsAnAnimation) {
    const QString path = Path("late.gif");
    const QImage picture = StripePicture(12, 12);
    ASSERT_TRUE(
        lvx::imaging::WriteGifFrame(path, PaletteImage(picture, Palette()), AnimationFrame::Append)
            .IsOk());
    ExpectFrames(path, {Expected(picture, Palette())});
    EXPECT_EQ(QImageReader(path).loopCount(), -1);
}

TEST_F(ImagingFiles, AFrameAddedToAPlainGifMakesA89aAnimation) {
    const QString path = Path("plain.gif");
    const QImage first = StripePicture(16, 16, 0);
    const QImage second = StripePicture(16, 16, 1);
    ASSERT_TRUE(lvx::imaging::WriteGif(path, PaletteImage(first, Palette())).IsOk());
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::ReadWrite));
        file.write("GIF87a");
    }
    ASSERT_TRUE(
        lvx::imaging::WriteGifFrame(path, PaletteImage(second, Palette()), AnimationFrame::Append)
            .IsOk());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.read(6), QByteArray("GIF89a"));
    ExpectFrames(path, {Expected(first, Palette()), Expected(second, Palette())});
}

TEST_F(ImagingFiles, AppendingToSomethingElseIsAnErrorAndKeepsIt) {
    const QString path = Path("notes.gif");
    {
        QFile other(path);
        ASSERT_TRUE(other.open(QIODevice::WriteOnly));
        other.write("some text that is not a picture");
    }
    const lvx::Status status = lvx::imaging::WriteGifFrame(
        path, PaletteImage(StripePicture(12, 12), Palette()), AnimationFrame::Append);
    EXPECT_FALSE(status.IsOk());
    QFile other(path);
    ASSERT_TRUE(other.open(QIODevice::ReadOnly));
    EXPECT_EQ(other.readAll(), QByteArray("some text that is not a picture"));
}

TEST_F(ImagingFiles, AFrameWithAnotherPaletteKeepsItsColours) {
    const QString path = Path("mixed.gif");
    const QImage first = StripePicture(30, 20, 0);
    const QImage second = StripePicture(30, 20, 1);
    const Palette viewer = ViewerPalette();
    ASSERT_TRUE(
        lvx::imaging::WriteGifFrame(path, PaletteImage(first, viewer), AnimationFrame::Start)
            .IsOk());
    ASSERT_TRUE(
        lvx::imaging::WriteGifFrame(path, PaletteImage(second, Palette()), AnimationFrame::Append)
            .IsOk());
    ExpectFrames(path, {Expected(first, viewer), Expected(second, Palette())});
}

TEST_F(ImagingFiles, ALargerLaterFrameWidensTheAnimation) {
    const QString path = Path("grow.gif");
    ASSERT_TRUE(lvx::imaging::WriteGifFrame(path, PaletteImage(StripePicture(20, 20), Palette()),
                                            AnimationFrame::Start)
                    .IsOk());
    ASSERT_TRUE(lvx::imaging::WriteGifFrame(path, PaletteImage(StripePicture(30, 25), Palette()),
                                            AnimationFrame::Append)
                    .IsOk());
    QImageReader reader(path);
    EXPECT_EQ(reader.imageCount(), 2);
    EXPECT_EQ(reader.size(), QSize(30, 25));
}

// An animation kept in memory is the file the frame-by-frame writer makes of
// the same frames, and nothing is on the disk before it is written.
TEST_F(ImagingFiles, AnAnimationInMemoryIsWrittenOnceAndWhole) {
    const Palette palette = ViewerPalette();
    GifAnimation animation;
    EXPECT_EQ(animation.FrameCount(), 0);
    EXPECT_TRUE(animation.Bytes().isEmpty());
    std::vector<QImage> frames;
    for (int i = 0; i < 18; ++i) {
        SCOPED_TRACE(i);
        // One frame matched to another palette keeps its own colours.
        const Palette& used = i == 5 ? Palette() : palette;
        const QImage picture = StripePicture(60, 50, i);
        frames.push_back(Expected(picture, used));
        const Image image = PaletteImage(picture, used);
        ASSERT_TRUE(animation.Append(image).IsOk());
        ASSERT_TRUE(
            lvx::imaging::WriteGifFrame(Path("by frame.gif"), image,
                                        i == 0 ? AnimationFrame::Start : AnimationFrame::Append)
                .IsOk());
    }
    EXPECT_EQ(animation.FrameCount(), 18);
    EXPECT_EQ(QDir(dir_.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"by frame.gif"});
    const QString path = Path("turn.gif");
    ASSERT_TRUE(animation.Write(path).IsOk());
    ExpectFrames(path, frames);
    EXPECT_EQ(QImageReader(path).loopCount(), -1);
    QFile byFrame(Path("by frame.gif"));
    ASSERT_TRUE(byFrame.open(QIODevice::ReadOnly));
    EXPECT_EQ(byFrame.readAll(), animation.Bytes());
    // Written again, it replaces the file whole.
    ASSERT_TRUE(animation.Write(path).IsOk());
    EXPECT_EQ(ImageCount(path), 18);
}

TEST_F(ImagingFiles, AnAnimationInMemoryWidensForALargerFrame) {
    GifAnimation animation;
    ASSERT_TRUE(animation.Append(PaletteImage(StripePicture(20, 20), Palette())).IsOk());
    ASSERT_TRUE(animation.Append(PaletteImage(StripePicture(30, 25), Palette())).IsOk());
    const QString path = Path("grow.gif");
    ASSERT_TRUE(animation.Write(path).IsOk());
    QImageReader reader(path);
    EXPECT_EQ(reader.imageCount(), 2);
    EXPECT_EQ(reader.size(), QSize(30, 25));
}

TEST_F(ImagingFiles, AnAnimationInMemoryRefusesWhatItCannotHold) {
    GifAnimation animation;
    EXPECT_FALSE(animation.Write(Path("empty.gif")).IsOk());
    ASSERT_TRUE(animation.Append(PaletteImage(StripePicture(12, 12), Palette())).IsOk());
    const QByteArray one = animation.Bytes();
    Image rgb;
    ASSERT_TRUE(
        lvx::imaging::MakeImage(StripePicture(12, 12), Depth::Rgb24, Palette(), rgb).IsOk());
    EXPECT_FALSE(animation.Append(rgb).IsOk());
    EXPECT_FALSE(animation.Append(Image()).IsOk());
    EXPECT_EQ(animation.FrameCount(), 1);
    EXPECT_EQ(animation.Bytes(), one);
    const lvx::Status missing = animation.Write(Path("missing/folder/a.gif"));
    EXPECT_FALSE(missing.IsOk());
    EXPECT_NE(missing.Error().find("missing/folder"), std::string::npos) << missing.Error();
    EXPECT_TRUE(QDir(dir_.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot).isEmpty());
}

TEST_F(ImagingFiles, GifNeedsAPaletteImage) {
    Image image;
    ASSERT_TRUE(
        lvx::imaging::MakeImage(StripePicture(8, 8), Depth::Rgb24, Palette(), image).IsOk());
    EXPECT_FALSE(lvx::imaging::WriteGif(Path("a.gif"), image).IsOk());
    EXPECT_FALSE(lvx::imaging::WriteGifFrame(Path("b.gif"), image, AnimationFrame::Start).IsOk());
    EXPECT_FALSE(lvx::imaging::WriteGif(Path("c.gif"), Image()).IsOk());
    EXPECT_FALSE(QFile::exists(Path("a.gif")));
}

TEST_F(ImagingFiles, JpegRoundTripKeepsSizeAndColours) {
    QImage picture(64, 48, QImage::Format_RGB32);
    picture.fill(qRgb(200, 40, 40));
    QPainter(&picture).fillRect(32, 0, 32, 48, qRgb(30, 60, 220));
    Image image;
    ASSERT_TRUE(lvx::imaging::MakeImage(picture, Depth::Rgb24, Palette(), image).IsOk());
    const QString path = Path("flat.jpg");
    ASSERT_TRUE(lvx::imaging::WriteJpeg(path, image).IsOk());
    QImageReader reader(path);
    EXPECT_EQ(reader.format(), "jpeg");
    const QImage read = reader.read();
    ASSERT_EQ(read.size(), QSize(64, 48));
    struct Probe {
        int x;
        int y;
        QRgb colour;
    };
    const Probe probes[] = {{8, 24, qRgb(200, 40, 40)}, {56, 24, qRgb(30, 60, 220)}};
    for (const Probe& p : probes) {
        SCOPED_TRACE(std::to_string(p.x));
        const QRgb got = read.pixel(p.x, p.y);
        EXPECT_NEAR(qRed(got), qRed(p.colour), 6);
        EXPECT_NEAR(qGreen(got), qGreen(p.colour), 6);
        EXPECT_NEAR(qBlue(got), qBlue(p.colour), 6);
    }
}

TEST_F(ImagingFiles, JpegQualityChangesTheFile) {
    Image image;
    ASSERT_TRUE(
        lvx::imaging::MakeImage(StripePicture(120, 80), Depth::Rgb24, Palette(), image).IsOk());
    ASSERT_TRUE(lvx::imaging::WriteJpeg(Path("low.jpg"), image, 10).IsOk());
    ASSERT_TRUE(lvx::imaging::WriteJpeg(Path("usual.jpg"), image).IsOk());
    EXPECT_LT(QFile(Path("low.jpg")).size(), QFile(Path("usual.jpg")).size());
}

TEST_F(ImagingFiles, BmpRoundTripKeepsEveryPixel) {
    const QImage picture = StripePicture(37, 23, 3);
    const QString path = Path("exact.bmp");
    ASSERT_TRUE(lvx::imaging::WriteBmp(path, picture).IsOk());
    QImageReader reader(path);
    EXPECT_EQ(reader.format(), "bmp");
    EXPECT_EQ(reader.read().convertToFormat(QImage::Format_RGB32), picture);
}

TEST_F(ImagingFiles, AFolderThatCannotBeWrittenIsAnError) {
    {
        QFile plain(Path("plain"));
        ASSERT_TRUE(plain.open(QIODevice::WriteOnly));
    }
    const QString folders[] = {Path("missing/folder"), Path("plain")};
    const Image gif = PaletteImage(StripePicture(10, 10), Palette());
    Image jpeg;
    ASSERT_TRUE(
        lvx::imaging::MakeImage(StripePicture(10, 10), Depth::Rgb24, Palette(), jpeg).IsOk());
    for (const QString& folder : folders) {
        SCOPED_TRACE(folder.toStdString());
        struct Write {
            const char* name;
            lvx::Status status;
        };
        const Write writes[] = {
            {"gif", lvx::imaging::WriteGif(folder + "/a.gif", gif)},
            {"frame 0", lvx::imaging::WriteGifFrame(folder + "/b.gif", gif, AnimationFrame::Start)},
            {"frame 1",
             lvx::imaging::WriteGifFrame(folder + "/b.gif", gif, AnimationFrame::Append)},
            {"jpeg", lvx::imaging::WriteJpeg(folder + "/c.jpg", jpeg)},
            {"bmp", lvx::imaging::WriteBmp(folder + "/d.bmp", StripePicture(10, 10))},
        };
        for (const Write& w : writes) {
            SCOPED_TRACE(w.name);
            EXPECT_FALSE(w.status.IsOk());
            EXPECT_NE(w.status.Error().find(folder.toStdString()), std::string::npos)
                << w.status.Error();
        }
    }
}

QByteArray FileBytes(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

TEST_F(ImagingFiles, AWriteTheDiskCannotHoldFailsAndKeepsTheOldFileWhole) {
    const Palette palette = ViewerPalette();
    // Small enough to sit in the file's write buffer until it is committed,
    // and large enough to need more room than the disk has left.
    const QImage small = StripePicture(60, 40, 1);
    // Larger than the write buffer.
    const QImage large = StripePicture(400, 300, 2);
    Image smallJpeg;
    Image largeJpeg;
    ASSERT_TRUE(lvx::imaging::MakeImage(small, Depth::Rgb24, palette, smallJpeg).IsOk());
    ASSERT_TRUE(lvx::imaging::MakeImage(large, Depth::Rgb24, palette, largeJpeg).IsOk());
    struct Case {
        const char* name;
        std::function<lvx::Status(const QString&)> write;
    };
    const Case cases[] = {
        {"gif",
         [&](const QString& p) { return lvx::imaging::WriteGif(p, PaletteImage(small, palette)); }},
        {"large gif",
         [&](const QString& p) { return lvx::imaging::WriteGif(p, PaletteImage(large, palette)); }},
        {"first frame",
         [&](const QString& p) {
             return lvx::imaging::WriteGifFrame(p, PaletteImage(small, palette),
                                                AnimationFrame::Start);
         }},
        {"next frame",
         [&](const QString& p) {
             return lvx::imaging::WriteGifFrame(p, PaletteImage(small, palette),
                                                AnimationFrame::Append);
         }},
        {"animation in memory",
         [&](const QString& p) {
             GifAnimation animation;
             for (int i = 0; i < 3; ++i) {
                 const lvx::Status added = animation.Append(PaletteImage(small, palette));
                 if (!added) {
                     return added;
                 }
             }
             return animation.Write(p);
         }},
        {"jpeg", [&](const QString& p) { return lvx::imaging::WriteJpeg(p, smallJpeg); }},
        {"large jpeg", [&](const QString& p) { return lvx::imaging::WriteJpeg(p, largeJpeg); }},
        {"bmp", [&](const QString& p) { return lvx::imaging::WriteBmp(p, small); }},
        {"large bmp", [&](const QString& p) { return lvx::imaging::WriteBmp(p, large); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QTemporaryDir dir;
        const QString path = dir.filePath("kept.gif");
        // The old file: a small animation a frame can be added to.
        ASSERT_TRUE(lvx::imaging::WriteGifFrame(path, PaletteImage(StripePicture(4, 4), palette),
                                                AnimationFrame::Start)
                        .IsOk());
        const QByteArray old = FileBytes(path);
        lvx::Status status = lvx::Status::Success();
        {
            const lvx::testing::FileSizeLimit limit(static_cast<rlim_t>(old.size()) + 64);
            status = c.write(path);
        }
        EXPECT_FALSE(status.IsOk());
        EXPECT_NE(status.Error().find(path.toStdString()), std::string::npos) << status.Error();
        EXPECT_EQ(FileBytes(path), old);
        // Nothing half-written is left beside it.
        EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"kept.gif"});
    }
}

TEST_F(ImagingFiles, ImageMagickReadsTheAnimation) {
    const QString identify = QStandardPaths::findExecutable("identify");
    if (identify.isEmpty()) {
        GTEST_SKIP() << "ImageMagick's identify is not installed (scripts/install-deps.sh test)";
    }
    const Palette palette = ViewerPalette();
    const QString path = Path("checked.gif");
    for (int i = 0; i < 3; ++i) {
        ASSERT_TRUE(
            lvx::imaging::WriteGifFrame(path, PaletteImage(StripePicture(44, 33, i), palette),
                                        i == 0 ? AnimationFrame::Start : AnimationFrame::Append)
                .IsOk());
    }
    // Warnings about a damaged file count as failures.
    const auto run = [&](const QStringList& arguments) {
        QProcess process;
        process.start(identify, QStringList{"-regard-warnings"} + arguments + QStringList{path});
        EXPECT_TRUE(process.waitForFinished(30000));
        EXPECT_EQ(process.exitCode(), 0);
        EXPECT_EQ(process.readAllStandardError().toStdString(), "");
        return process.readAllStandardOutput().toStdString();
    };
    EXPECT_EQ(run({"-format", "%m %w %h %T\\n"}), "GIF 44 33 1\nGIF 44 33 1\nGIF 44 33 1\n");
    const std::string verbose = run({"-verbose"});
    std::size_t loops = 0;
    for (std::size_t at = verbose.find("Iterations: 0"); at != std::string::npos;
         at = verbose.find("Iterations: 0", at + 1)) {
        ++loops;
    }
    EXPECT_EQ(loops, 3u);
}

} // namespace
