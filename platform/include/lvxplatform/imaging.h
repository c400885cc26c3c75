// Pictures saved as files: an 8-bit image matched to one fixed 256-colour
// palette for GIF pictures and animated GIF frames, or a 24-bit image for JPEG;
// BMP files take the picture as it is.
#pragma once

#include "lvxplatform/status.h"

#include <QByteArray>
#include <QImage>
#include <QString>

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace lvx::imaging {

inline constexpr int kPaletteSize = 256;
inline constexpr int kJpegQuality = 75;
// One hundredth of a second per frame: the auto-rotation timer sets the pace
// of the recording, the file only keeps the order.
inline constexpr int kFrameDelayCentiseconds = 1;
// The largest side a GIF file can describe.
inline constexpr int kMaxSidePixels = 65535;
// A bound on the memory one image may take.
inline constexpr long long kMaxPixelCount = 1LL << 28;

enum class Depth { Palette8, Rgb24 };

// 256 colours: the kept colours first, in the order given and each once, then
// an even colour cube, then an even grey ramp, none repeated. A kept colour is
// matched exactly; any other colour goes to the nearest entry (Euclidean RGB,
// the lower index on a tie).
class Palette {
public:
    // The cube and the grey ramp alone.
    Palette();
    // Empty when more than 256 different colours are to be kept. Alpha is ignored.
    static std::optional<Palette> FromKeptColours(std::span<const QRgb> kept);
    // The same from the engine's colours, 0x00BBGGRR with red in the low byte.
    static std::optional<Palette> FromKeptOleColours(std::span<const std::uint32_t> kept);

    const std::array<QRgb, kPaletteSize>& Colours() const { return colours_; }
    // How many of the entries are the kept colours (at the start).
    int KeptCount() const { return keptCount_; }
    int NearestIndex(QRgb colour) const;

private:
    // The colour space cut into 8 x 8 x 8 cells; each cell lists the entries
    // that can be nearest to some colour inside it.
    static constexpr int kCellsPerSide = 8;
    static constexpr int kCellCount = kCellsPerSide * kCellsPerSide * kCellsPerSide;

    void Fill(const std::vector<QRgb>& kept);
    void BuildCells();

    std::array<QRgb, kPaletteSize> colours_{};
    int keptCount_ = 0;
    std::array<std::uint32_t, kCellCount + 1> cellStart_{};
    std::vector<std::uint8_t> cellEntries_;
};

// An image of a fixed size and depth that a picture is copied into before it
// is written. A Palette8 image holds palette indices; a Rgb24 image, colours.
class Image {
public:
    Image() = default;

    // Black, of the given size; a Palette8 image starts with the default palette.
    // Fails for a side below 1 or above kMaxSidePixels, more than kMaxPixelCount
    // pixels, or when memory runs out.
    Status Allocate(int widthPixels, int heightPixels, Depth depth);
    // Palette8: the colours that later copies are matched to (pixels already
    // copied keep their indices).
    void SetPalette(const Palette& palette);
    // The picture's top-left corner, clipped to the image; the rest stays black.
    // Palette8 images reduce it to the palette's colours.
    void CopyFrom(const QImage& picture);

    bool IsNull() const { return pixels_.isNull(); }
    int Width() const { return pixels_.width(); }
    int Height() const { return pixels_.height(); }
    Depth ImageDepth() const { return depth_; }
    const Palette& ImagePalette() const { return palette_; }
    // Format_Indexed8 with the palette as colour table, or Format_RGB888.
    const QImage& Pixels() const { return pixels_; }

private:
    Depth depth_ = Depth::Rgb24;
    Palette palette_;
    QImage pixels_;
};

// Allocate, SetPalette and CopyFrom of the whole picture in one step.
Status MakeImage(const QImage& picture, Depth depth, const Palette& palette, Image& out);

// A Palette8 image as a GIF89a picture. Replaces a file of that name.
Status WriteGif(const QString& path, const Image& image);

enum class AnimationFrame {
    // The first frame: a new looping animation replaces any file of that name.
    Start,
    // The next frame, added at the top-left corner after the frames already in
    // the file; a missing file starts a new animation.
    Append,
};

// One frame of a looping animated GIF (NETSCAPE2.0, endless) added to a file:
// the file is replaced as a whole after each frame, so it is a complete
// animation at any moment. A recording uses GifAnimation instead, which
// touches no file before its last frame.
Status WriteGifFrame(const QString& path, const Image& image, AnimationFrame frame,
                     int delayCentiseconds = kFrameDelayCentiseconds);

// A looping animated GIF (NETSCAPE2.0, endless) built in memory one frame at a
// time and written once, whole: no file holds part of it, so a recording that
// fails or ends early leaves an older file of its name as it was, and two
// recordings of one name each leave their own animation.
class GifAnimation {
public:
    // Adds the image as the next frame, at the top-left corner after the
    // frames already added; a larger frame widens the logical screen. A
    // failure leaves the frames before it.
    Status Append(const Image& image, int delayCentiseconds = kFrameDelayCentiseconds);
    int FrameCount() const { return frameCount_; }
    // The file the frames make; empty before the first one.
    const QByteArray& Bytes() const { return bytes_; }
    // Replaces a file of that name only once every byte has reached the disk;
    // a failure leaves the old file whole and nothing beside it.
    Status Write(const QString& path) const;

private:
    QByteArray bytes_;
    int frameCount_ = 0;
};

// A JPEG picture at a quality from 0 to 100. Replaces a file of that name.
Status WriteJpeg(const QString& path, const Image& image, int quality = kJpegQuality);

// A Windows bitmap of the picture in its own depth. Replaces a file of that name.
Status WriteBmp(const QString& path, const QImage& picture);

} // namespace lvx::imaging
