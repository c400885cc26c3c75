// What another program reads from the exported files: the JPEG's
// quantisation tables (quality 75), one global colour table shared by every
// GIF the viewer writes, and the animated GIF's frames, delay and loop.
#include "viewer_fixture.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace lvx::viewer::testing {
namespace {

struct FileFixture : ViewerFixture {
    FileFixture() { EnterMainWindow(); }
    QString File(const char* name) const { return outputs.filePath(QString::fromLatin1(name)); }
    void Export(MenuEntry entry, const char* typed) {
        dialogs.inputs.push_back(QString::fromLatin1(typed));
        Trigger(entry);
    }
};

QByteArray Bytes(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

int Byte(const QByteArray& b, qsizetype at) {
    return static_cast<unsigned char>(b.at(at));
}

// --- JPEG --------------------------------------------------------------------------------

// The base tables of the JPEG standard (its annex K), row by row, and the
// order in which a file stores the 64 entries.
constexpr std::array<int, 64> kLuminance = {
    16, 11, 10, 16, 24,  40,  51,  61,  12, 12, 14, 19, 26,  58,  60,  55,
    14, 13, 16, 24, 40,  57,  69,  56,  14, 17, 22, 29, 51,  87,  80,  62,
    18, 22, 37, 56, 68,  109, 103, 77,  24, 35, 55, 64, 81,  104, 113, 92,
    49, 64, 78, 87, 103, 121, 120, 101, 72, 92, 95, 98, 112, 100, 103, 99};
constexpr std::array<int, 64> kChrominance = {
    17, 18, 24, 47, 99, 99, 99, 99, 18, 21, 26, 66, 99, 99, 99, 99, 24, 26, 56, 99, 99, 99,
    99, 99, 47, 66, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99,
    99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99};
constexpr std::array<int, 64> kZigZag = {
    0,  1,  8,  16, 9,  2,  3,  10, 17, 24, 32, 25, 18, 11, 4,  5,  12, 19, 26, 33, 40, 48,
    41, 34, 27, 20, 13, 6,  7,  14, 21, 28, 35, 42, 49, 56, 57, 50, 43, 36, 29, 22, 15, 23,
    30, 37, 44, 51, 58, 59, 52, 45, 38, 31, 39, 46, 53, 60, 61, 54, 47, 55, 62, 63};

// A base table at a quality of 50 to 100, in the file's order: each entry
// scaled by 2 - quality / 50, rounded, at least 1.
std::vector<int> AtQuality(const std::array<int, 64>& base, int quality) {
    const int scale = 200 - 2 * quality;
    std::vector<int> table;
    for (const int natural : kZigZag) {
        table.push_back(std::max(1, (base[static_cast<std::size_t>(natural)] * scale + 50) / 100));
    }
    return table;
}

struct JpegFile {
    // The 8-bit tables by their number.
    std::vector<std::vector<int>> tables;
    int width = 0, height = 0, components = 0, precision = 0;
};

std::optional<JpegFile> ReadJpeg(const QByteArray& b) {
    if (b.size() < 4 || Byte(b, 0) != 0xFF || Byte(b, 1) != 0xD8) {
        return std::nullopt;
    }
    JpegFile file;
    qsizetype at = 2;
    while (at + 4 <= b.size() && Byte(b, at) == 0xFF) {
        const int marker = Byte(b, at + 1);
        const int length = Byte(b, at + 2) * 256 + Byte(b, at + 3);
        const qsizetype body = at + 4;
        if (marker == 0xDB) {
            for (qsizetype t = body; t + 65 <= at + 2 + length; t += 65) {
                const auto number = static_cast<std::size_t>(Byte(b, t) & 0x0F);
                if ((Byte(b, t) >> 4) != 0) {
                    return std::nullopt; // 16-bit entries: not a baseline table
                }
                file.tables.resize(std::max(file.tables.size(), number + 1));
                for (int k = 0; k < 64; ++k) {
                    file.tables[number].push_back(Byte(b, t + 1 + k));
                }
            }
        } else if (marker == 0xC0) {
            file.precision = Byte(b, body);
            file.height = Byte(b, body + 1) * 256 + Byte(b, body + 2);
            file.width = Byte(b, body + 3) * 256 + Byte(b, body + 4);
            file.components = Byte(b, body + 5);
        } else if (marker == 0xDA) {
            break;
        }
        at += 2 + length;
    }
    return file;
}

TEST(ExportedFiles, AJpegIsA24BitPictureWrittenAtQualitySeventyFive) {
    FileFixture f;
    f.Choose(f.ui.AA_Lst, 1);
    f.Export(&MainMenu::S_JPG, "photo");
    const std::optional<JpegFile> jpeg = ReadJpeg(Bytes(f.File("photo.jpg")));
    ASSERT_TRUE(jpeg.has_value());
    EXPECT_EQ(jpeg->precision, 8);
    EXPECT_EQ(jpeg->components, 3);
    EXPECT_EQ(QSize(jpeg->width, jpeg->height), f.ui.Picture1->size());
    ASSERT_GE(jpeg->tables.size(), 2u);
    EXPECT_EQ(jpeg->tables[0], AtQuality(kLuminance, 75));
    EXPECT_EQ(jpeg->tables[1], AtQuality(kChrominance, 75));
}

// --- GIF ---------------------------------------------------------------------------------

struct GifFrame {
    int left = -1, top = -1, width = 0, height = 0;
    bool localTable = false;
    // From the graphic control block before it; -1 when there is none.
    int delay = -1;
};

struct GifFile {
    int width = 0, height = 0;
    QByteArray globalTable;
    // The loop count of the looping block; -1 when there is none.
    int loops = -1;
    std::vector<GifFrame> frames;
};

// Skips a chain of data sub-blocks; the position after its terminator.
qsizetype SkipSubBlocks(const QByteArray& b, qsizetype at) {
    while (at < b.size() && Byte(b, at) != 0) {
        at += 1 + Byte(b, at);
    }
    return at + 1;
}

std::optional<GifFile> ReadGif(const QByteArray& b) {
    if (b.size() < 13 || !b.startsWith("GIF89a")) {
        return std::nullopt;
    }
    GifFile file;
    file.width = Byte(b, 6) + 256 * Byte(b, 7);
    file.height = Byte(b, 8) + 256 * Byte(b, 9);
    const int flags = Byte(b, 10);
    qsizetype at = 13;
    if ((flags & 0x80) != 0) {
        const qsizetype size = 3 * (qsizetype{1} << ((flags & 7) + 1));
        file.globalTable = b.mid(at, size);
        at += size;
    }
    int delay = -1;
    while (at < b.size()) {
        const int block = Byte(b, at);
        if (block == 0x3B) {
            return file;
        }
        if (block == 0x21) {
            const int label = Byte(b, at + 1);
            if (label == 0xF9) {
                delay = Byte(b, at + 4) + 256 * Byte(b, at + 5);
            } else if (label == 0xFF && b.mid(at + 3, 11) == "NETSCAPE2.0") {
                file.loops = Byte(b, at + 16) + 256 * Byte(b, at + 17);
            }
            at = SkipSubBlocks(b, at + 2);
        } else if (block == 0x2C) {
            GifFrame frame;
            frame.left = Byte(b, at + 1) + 256 * Byte(b, at + 2);
            frame.top = Byte(b, at + 3) + 256 * Byte(b, at + 4);
            frame.width = Byte(b, at + 5) + 256 * Byte(b, at + 6);
            frame.height = Byte(b, at + 7) + 256 * Byte(b, at + 8);
            const int packed = Byte(b, at + 9);
            frame.localTable = (packed & 0x80) != 0;
            frame.delay = delay;
            delay = -1;
            at += 10;
            if (frame.localTable) {
                at += 3 * (qsizetype{1} << ((packed & 7) + 1));
            }
            at = SkipSubBlocks(b, at + 1);
            file.frames.push_back(frame);
        } else {
            return std::nullopt;
        }
    }
    return std::nullopt;
}

void Record(FileFixture& f, const char* name) {
    f.dialogs.inputs.push_back(QString::fromLatin1(name));
    f.Trigger(&MainMenu::S_AnGif);
    // The test drives the rotation's ticks itself.
    f.main.Timer1().stop();
    for (int tick = 0; tick < 36; ++tick) {
        f.main.Timer1_Timer();
    }
}

// One table of 256 colours, the same in every GIF whatever its picture, and
// no frame with a table of its own.
TEST(ExportedFiles, EveryGifSharesOneGlobalColourTable) {
    FileFixture f;
    f.Choose(f.ui.AA_Lst, 1);
    f.Export(&MainMenu::S_Gif, "amino");
    f.Choose(f.ui.Pro_Lst, 1);
    f.Trigger(&MainMenu::D_Ca);
    f.Export(&MainMenu::S_Gif, "trace");
    f.ClickCommand(f.ui.Bt3_Sterio);
    f.main.Exports().P_Sterio_Click();
    f.ClickCommand(f.ui.Bt3_Sterio);
    Record(f, "turn");
    f.Trigger(&MainMenu::RCDP);
    QApplication::processEvents();
    f.Export(&MainMenu::S_Gif, "plot");
    QByteArray first;
    for (const char* name : {"amino.gif", "trace.gif", "test.gif", "turn.gif", "plot.gif"}) {
        SCOPED_TRACE(name);
        const std::optional<GifFile> gif = ReadGif(Bytes(f.File(name)));
        ASSERT_TRUE(gif.has_value());
        EXPECT_EQ(gif->globalTable.size(), 3 * 256);
        if (first.isEmpty()) {
            first = gif->globalTable;
        }
        EXPECT_EQ(gif->globalTable, first);
        ASSERT_FALSE(gif->frames.empty());
        for (const GifFrame& frame : gif->frames) {
            EXPECT_FALSE(frame.localTable);
        }
    }
}

// Eighteen whole pictures at the top left corner, each shown for one
// hundredth of a second, looping for ever.
TEST(ExportedFiles, TheAnimatedGifHoldsEighteenFramesAHundredthApartLoopingForEver) {
    FileFixture f;
    f.Choose(f.ui.AA_Lst, 1);
    Record(f, "turn");
    const std::optional<GifFile> gif = ReadGif(Bytes(f.File("turn.gif")));
    ASSERT_TRUE(gif.has_value());
    EXPECT_EQ(QSize(gif->width, gif->height), f.ui.Picture1->size());
    EXPECT_EQ(gif->loops, 0);
    ASSERT_EQ(gif->frames.size(), 18u);
    for (std::size_t k = 0; k < gif->frames.size(); ++k) {
        SCOPED_TRACE(k);
        const GifFrame& frame = gif->frames[k];
        EXPECT_EQ(frame.delay, 1);
        EXPECT_EQ(QRect(frame.left, frame.top, frame.width, frame.height),
                  QRect(0, 0, gif->width, gif->height));
    }
}

} // namespace
} // namespace lvx::viewer::testing
