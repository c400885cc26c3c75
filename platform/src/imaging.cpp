#include "lvxplatform/imaging.h"

#include "lvxplatform/colour.h"

#include <QByteArray>
#include <QFile>
#include <QImageWriter>
#include <QSaveFile>

#include <gif_lib.h>

#include <algorithm>
#include <cstring>
#include <limits>
#include <string>
#include <unordered_set>
#include <utility>

namespace lvx::imaging {

namespace {

constexpr QRgb kOpaque = 0xFF000000u;
constexpr int kCellSide = 256 / 8;

QRgb Opaque(QRgb colour) {
    return colour | kOpaque;
}

int Level(int index, int count) {
    return (index * 255 + (count - 1) / 2) / (count - 1);
}

int SquaredDistance(QRgb a, QRgb b) {
    const int dr = qRed(a) - qRed(b);
    const int dg = qGreen(a) - qGreen(b);
    const int db = qBlue(a) - qBlue(b);
    return dr * dr + dg * dg + db * db;
}

// Distance from a channel value to the nearest and farthest value of a cell.
int NearGap(int value, int low, int high) {
    if (value < low) {
        return low - value;
    }
    if (value > high) {
        return value - high;
    }
    return 0;
}

int FarGap(int value, int low, int high) {
    return std::max(value - low, high - value);
}

struct CubeSize {
    int red;
    int green;
    int blue;
    int Count() const { return red * green * blue; }
};

// Even grids from the largest down; green gains a level first, then red.
std::vector<CubeSize> CubeSizesLargestFirst() {
    std::vector<CubeSize> sizes;
    for (int k = 2; k <= 7; ++k) {
        sizes.push_back({k, k, k});
        sizes.push_back({k, k + 1, k});
        sizes.push_back({k + 1, k + 1, k});
    }
    std::reverse(sizes.begin(), sizes.end());
    return sizes;
}

std::vector<QRgb> CubeColours(const CubeSize& size) {
    std::vector<QRgb> colours;
    colours.reserve(static_cast<std::size_t>(size.Count()));
    for (int r = 0; r < size.red; ++r) {
        for (int g = 0; g < size.green; ++g) {
            for (int b = 0; b < size.blue; ++b) {
                colours.push_back(
                    qRgb(Level(r, size.red), Level(g, size.green), Level(b, size.blue)));
            }
        }
    }
    return colours;
}

// 0, 128, 64, 192, 32, ...: each grey halves the largest gap left.
int SpreadGrey(int i) {
    int reversed = 0;
    for (int bit = 0; bit < 8; ++bit) {
        if ((i >> bit) & 1) {
            reversed |= 1 << (7 - bit);
        }
    }
    return reversed;
}

std::string FileError(const QString& path, const QString& reason) {
    return "cannot write " + path.toStdString() + ": " + reason.toStdString();
}

// Puts the new file in place of the old one only when every byte reached the
// disk. The writes are buffered and commit() does not report a flush that ran
// out of space, so the buffer is flushed and its state checked first; on any
// failure the new file is dropped and an old one of that name stays whole.
Status Commit(QSaveFile& file, const QString& path) {
    if (!file.flush() || file.error() != QFileDevice::NoError) {
        const QString reason = file.errorString();
        file.cancelWriting();
        return Status::Failure(FileError(path, reason));
    }
    if (!file.commit()) {
        return Status::Failure(FileError(path, file.errorString()));
    }
    return Status::Success();
}

Status WriteWhole(const QString& path, const QByteArray& bytes) {
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        return Status::Failure(FileError(path, file.errorString()));
    }
    if (file.write(bytes) != bytes.size()) {
        const QString reason = file.errorString();
        file.cancelWriting();
        return Status::Failure(FileError(path, reason));
    }
    return Commit(file, path);
}

int AppendToBuffer(GifFileType* gif, const GifByteType* data, int length) {
    auto* bytes = static_cast<QByteArray*>(gif->UserData);
    bytes->append(reinterpret_cast<const char*>(data), length);
    return length;
}

std::string GifError(const char* step, int code) {
    const char* text = GifErrorString(code);
    return std::string("GIF encoding failed at ") + step + ": " + (text ? text : "unknown");
}

struct GifEncoding {
    QByteArray bytes;
    // Where the first frame's blocks begin, after the header, the screen
    // descriptor, the global colour table and any loop extension.
    qsizetype frameStart = 0;
};

// The application extension that makes an animation loop; a loop count of 0
// repeats it for ever.
constexpr GifByteType kNetscapeLoop[] = {'N', 'E', 'T', 'S', 'C', 'A', 'P', 'E', '2', '.', '0'};
constexpr GifByteType kLoopForEver[] = {1, 0, 0};

struct GifOptions {
    bool animation = false;
    int delayCentiseconds = 0;
    // The palette goes with the frame instead of in the screen descriptor.
    bool localColourMap = false;
};

Status EncodeGif(const Image& image, const GifOptions& options, GifEncoding& out) {
    out.bytes.clear();
    out.bytes.reserve(static_cast<qsizetype>(image.Width()) * image.Height() / 2 + 2048);
    int error = 0;
    GifFileType* gif = EGifOpen(&out.bytes, AppendToBuffer, &error);
    if (gif == nullptr) {
        return Status::Failure(GifError("open", error));
    }
    std::array<GifColorType, kPaletteSize> entries{};
    const auto& colours = image.ImagePalette().Colours();
    for (int i = 0; i < kPaletteSize; ++i) {
        entries[static_cast<std::size_t>(i)] = {static_cast<GifByteType>(qRed(colours[i])),
                                                static_cast<GifByteType>(qGreen(colours[i])),
                                                static_cast<GifByteType>(qBlue(colours[i]))};
    }
    ColorMapObject* map = GifMakeMapObject(kPaletteSize, entries.data());
    if (map == nullptr) {
        EGifCloseFile(gif, &error);
        return Status::Failure("GIF encoding failed: no colour map");
    }
    EGifSetGifVersion(gif, true);
    std::string failure;
    const auto step = [&](int result, const char* name) {
        if (failure.empty() && result == GIF_ERROR) {
            failure = GifError(name, gif->Error);
        }
        return failure.empty();
    };
    const int width = image.Width();
    const int height = image.Height();
    if (step(EGifPutScreenDesc(gif, width, height, 8, 0, options.localColourMap ? nullptr : map),
             "screen descriptor") &&
        options.animation) {
        if (step(EGifPutExtensionLeader(gif, APPLICATION_EXT_FUNC_CODE), "loop extension") &&
            step(EGifPutExtensionBlock(gif, sizeof(kNetscapeLoop), kNetscapeLoop),
                 "loop extension") &&
            step(EGifPutExtensionBlock(gif, sizeof(kLoopForEver), kLoopForEver),
                 "loop extension")) {
            step(EGifPutExtensionTrailer(gif), "loop extension");
        }
    }
    out.frameStart = out.bytes.size();
    if (failure.empty() && options.animation) {
        GraphicsControlBlock control{};
        control.DisposalMode = DISPOSE_DO_NOT;
        control.UserInputFlag = false;
        control.DelayTime = std::clamp(options.delayCentiseconds, 0, 65535);
        control.TransparentColor = NO_TRANSPARENT_COLOR;
        GifByteType extension[4];
        EGifGCBToExtension(&control, extension);
        step(EGifPutExtension(gif, GRAPHICS_EXT_FUNC_CODE, sizeof(extension), extension),
             "frame control");
    }
    if (failure.empty() && step(EGifPutImageDesc(gif, 0, 0, width, height, false,
                                                 options.localColourMap ? map : nullptr),
                                "image descriptor")) {
        // giflib reads the rows without changing them but takes them non-const.
        QImage rows = image.Pixels();
        for (int y = 0; y < height; ++y) {
            if (!step(EGifPutLine(gif, rows.scanLine(y), width), "pixels")) {
                break;
            }
        }
    }
    GifFreeMapObject(map);
    if (EGifCloseFile(gif, &error) == GIF_ERROR && failure.empty()) {
        failure = GifError("close", error);
    }
    if (!failure.empty()) {
        return Status::Failure(failure);
    }
    return Status::Success();
}

Status CheckGifImage(const Image& image) {
    if (image.IsNull()) {
        return Status::Failure("no image to write");
    }
    if (image.ImageDepth() != Depth::Palette8) {
        return Status::Failure("a GIF picture needs an 8-bit palette image");
    }
    return Status::Success();
}

// The parts of an existing animation that a new frame depends on.
struct GifFileLayout {
    int screenWidth = 0;
    int screenHeight = 0;
    // The 768 bytes of a 256-entry global colour table, or empty.
    QByteArray globalColours;
};

constexpr int kScreenDescriptorEnd = 13;
constexpr char kTrailer = 0x3B;

bool ReadLayout(const QByteArray& bytes, GifFileLayout& layout) {
    if (bytes.size() < kScreenDescriptorEnd + 1 || !bytes.startsWith("GIF8") ||
        bytes.back() != kTrailer) {
        return false;
    }
    const auto byte = [&](int i) { return static_cast<unsigned char>(bytes[i]); };
    layout.screenWidth = byte(6) | (byte(7) << 8);
    layout.screenHeight = byte(8) | (byte(9) << 8);
    const unsigned packed = byte(10);
    if (packed & 0x80u) {
        const int entries = 1 << ((packed & 0x07u) + 1);
        if (bytes.size() < kScreenDescriptorEnd + 3 * entries + 1) {
            return false;
        }
        if (entries == kPaletteSize) {
            layout.globalColours = bytes.mid(kScreenDescriptorEnd, 3 * entries);
        }
    }
    return true;
}

QByteArray ColourTableBytes(const Palette& palette) {
    QByteArray table;
    table.reserve(3 * kPaletteSize);
    for (QRgb colour : palette.Colours()) {
        table.append(static_cast<char>(qRed(colour)));
        table.append(static_cast<char>(qGreen(colour)));
        table.append(static_cast<char>(qBlue(colour)));
    }
    return table;
}

void PutLittleEndian16(QByteArray& bytes, int at, int value) {
    bytes[at] = static_cast<char>(value & 0xFF);
    bytes[at + 1] = static_cast<char>((value >> 8) & 0xFF);
}

// Adds a frame to the bytes of an animation (a new one when they are empty):
// the old bytes without their trailer, the new frame's blocks, the trailer.
// what names the animation in a failure.
Status AppendGifFrame(QByteArray& bytes, const Image& image, int delayCentiseconds,
                      const std::string& what) {
    GifOptions options;
    options.animation = true;
    options.delayCentiseconds = delayCentiseconds;
    if (bytes.isEmpty()) {
        GifEncoding encoding;
        Status status = EncodeGif(image, options, encoding);
        if (status) {
            bytes = std::move(encoding.bytes);
        }
        return status;
    }
    GifFileLayout layout;
    if (!ReadLayout(bytes, layout)) {
        return Status::Failure(what + " is not a complete GIF file a frame can be added to");
    }
    options.localColourMap = layout.globalColours != ColourTableBytes(image.ImagePalette());
    GifEncoding encoding;
    Status status = EncodeGif(image, options, encoding);
    if (!status) {
        return status;
    }
    bytes.chop(1);
    bytes.append(encoding.bytes.constData() + encoding.frameStart,
                 encoding.bytes.size() - encoding.frameStart);
    // The frame control block needs the 89a version; an older 87a file is
    // raised to it.
    bytes.replace(0, 6, "GIF89a");
    // A larger frame widens the logical screen so that it is shown whole.
    PutLittleEndian16(bytes, 6, std::max(layout.screenWidth, image.Width()));
    PutLittleEndian16(bytes, 8, std::max(layout.screenHeight, image.Height()));
    return Status::Success();
}

Status WriteWithWriter(const QString& path, const QImage& picture, const char* format,
                       int quality) {
    if (picture.isNull()) {
        return Status::Failure("no image to write");
    }
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        return Status::Failure(FileError(path, file.errorString()));
    }
    QImageWriter writer(&file, format);
    if (quality >= 0) {
        writer.setQuality(quality);
    }
    if (!writer.write(picture)) {
        const QString reason = writer.errorString();
        file.cancelWriting();
        return Status::Failure(FileError(path, reason));
    }
    return Commit(file, path);
}

} // namespace

// ---------------------------------------------------------------------------
// Palette

Palette::Palette() {
    Fill({});
}

std::optional<Palette> Palette::FromKeptColours(std::span<const QRgb> kept) {
    std::vector<QRgb> distinct;
    std::unordered_set<QRgb> seen;
    for (QRgb colour : kept) {
        if (seen.insert(Opaque(colour)).second) {
            distinct.push_back(Opaque(colour));
        }
    }
    if (distinct.size() > static_cast<std::size_t>(kPaletteSize)) {
        return std::nullopt;
    }
    Palette palette;
    palette.Fill(distinct);
    return palette;
}

std::optional<Palette> Palette::FromKeptOleColours(std::span<const std::uint32_t> kept) {
    std::vector<QRgb> colours;
    colours.reserve(kept.size());
    for (std::uint32_t ole : kept) {
        colours.push_back(ToQColor(ole).rgb());
    }
    return FromKeptColours(colours);
}

void Palette::Fill(const std::vector<QRgb>& kept) {
    std::vector<QRgb> entries = kept;
    std::unordered_set<QRgb> present(kept.begin(), kept.end());
    for (const CubeSize& size : CubeSizesLargestFirst()) {
        const std::vector<QRgb> cube = CubeColours(size);
        const auto fresh = static_cast<std::size_t>(
            std::count_if(cube.begin(), cube.end(), [&](QRgb c) { return present.count(c) == 0; }));
        if (entries.size() + fresh <= static_cast<std::size_t>(kPaletteSize)) {
            for (QRgb colour : cube) {
                if (present.insert(colour).second) {
                    entries.push_back(colour);
                }
            }
            break;
        }
    }
    for (int i = 0; i < 256 && entries.size() < static_cast<std::size_t>(kPaletteSize); ++i) {
        const int grey = SpreadGrey(i);
        const QRgb colour = qRgb(grey, grey, grey);
        if (present.insert(colour).second) {
            entries.push_back(colour);
        }
    }
    keptCount_ = static_cast<int>(kept.size());
    std::copy(entries.begin(), entries.end(), colours_.begin());
    BuildCells();
}

void Palette::BuildCells() {
    cellEntries_.clear();
    std::uint32_t cell = 0;
    for (int r = 0; r < kCellsPerSide; ++r) {
        for (int g = 0; g < kCellsPerSide; ++g) {
            for (int b = 0; b < kCellsPerSide; ++b) {
                const int low[3] = {r * kCellSide, g * kCellSide, b * kCellSide};
                int bound = std::numeric_limits<int>::max();
                for (QRgb colour : colours_) {
                    const int value[3] = {qRed(colour), qGreen(colour), qBlue(colour)};
                    int far = 0;
                    for (int ch = 0; ch < 3; ++ch) {
                        const int gap = FarGap(value[ch], low[ch], low[ch] + kCellSide - 1);
                        far += gap * gap;
                    }
                    bound = std::min(bound, far);
                }
                cellStart_[cell] = static_cast<std::uint32_t>(cellEntries_.size());
                for (int i = 0; i < kPaletteSize; ++i) {
                    const QRgb colour = colours_[static_cast<std::size_t>(i)];
                    const int value[3] = {qRed(colour), qGreen(colour), qBlue(colour)};
                    int nearGap = 0;
                    for (int ch = 0; ch < 3; ++ch) {
                        const int gap = NearGap(value[ch], low[ch], low[ch] + kCellSide - 1);
                        nearGap += gap * gap;
                    }
                    if (nearGap <= bound) {
                        cellEntries_.push_back(static_cast<std::uint8_t>(i));
                    }
                }
                ++cell;
            }
        }
    }
    cellStart_[cell] = static_cast<std::uint32_t>(cellEntries_.size());
}

int Palette::NearestIndex(QRgb colour) const {
    const int cell =
        ((qRed(colour) / kCellSide) * kCellsPerSide + qGreen(colour) / kCellSide) * kCellsPerSide +
        qBlue(colour) / kCellSide;
    int best = 0;
    int bestDistance = std::numeric_limits<int>::max();
    for (std::uint32_t k = cellStart_[static_cast<std::size_t>(cell)];
         k < cellStart_[static_cast<std::size_t>(cell) + 1]; ++k) {
        const int index = cellEntries_[k];
        const int distance = SquaredDistance(colour, colours_[static_cast<std::size_t>(index)]);
        if (distance < bestDistance) {
            bestDistance = distance;
            best = index;
            if (distance == 0) {
                break;
            }
        }
    }
    return best;
}

// ---------------------------------------------------------------------------
// Image

Status Image::Allocate(int widthPixels, int heightPixels, Depth depth) {
    pixels_ = QImage();
    if (widthPixels < 1 || heightPixels < 1 || widthPixels > kMaxSidePixels ||
        heightPixels > kMaxSidePixels ||
        static_cast<long long>(widthPixels) * heightPixels > kMaxPixelCount) {
        return Status::Failure("image size " + std::to_string(widthPixels) + " x " +
                               std::to_string(heightPixels) + " is not possible");
    }
    depth_ = depth;
    QImage pixels(widthPixels, heightPixels,
                  depth == Depth::Palette8 ? QImage::Format_Indexed8 : QImage::Format_RGB888);
    if (pixels.isNull()) {
        return Status::Failure("not enough memory for the image");
    }
    pixels_ = std::move(pixels);
    if (depth_ == Depth::Palette8) {
        SetPalette(Palette());
        pixels_.fill(static_cast<uint>(palette_.NearestIndex(qRgb(0, 0, 0))));
    } else {
        pixels_.fill(Qt::black);
    }
    return Status::Success();
}

void Image::SetPalette(const Palette& palette) {
    palette_ = palette;
    if (depth_ == Depth::Palette8 && !pixels_.isNull()) {
        const auto& colours = palette_.Colours();
        pixels_.setColorTable(QList<QRgb>(colours.begin(), colours.end()));
    }
}

void Image::CopyFrom(const QImage& picture) {
    if (pixels_.isNull() || picture.isNull()) {
        return;
    }
    const int width = std::min(Width(), picture.width());
    const int height = std::min(Height(), picture.height());
    if (depth_ == Depth::Rgb24) {
        const QImage source = picture.convertToFormat(QImage::Format_RGB888);
        for (int y = 0; y < height; ++y) {
            std::memcpy(pixels_.scanLine(y), source.constScanLine(y),
                        static_cast<std::size_t>(width) * 3);
        }
        return;
    }
    const QImage source =
        (picture.format() == QImage::Format_RGB32 || picture.format() == QImage::Format_ARGB32)
            ? picture
            : picture.convertToFormat(QImage::Format_RGB32);
    // Pictures are mostly runs of one colour: the previous pixel's match is
    // tried first.
    QRgb last = Opaque(reinterpret_cast<const QRgb*>(source.constScanLine(0))[0]);
    auto lastIndex = static_cast<uchar>(palette_.NearestIndex(last));
    for (int y = 0; y < height; ++y) {
        const auto* in = reinterpret_cast<const QRgb*>(source.constScanLine(y));
        uchar* out = pixels_.scanLine(y);
        for (int x = 0; x < width; ++x) {
            const QRgb colour = Opaque(in[x]);
            if (colour != last) {
                last = colour;
                lastIndex = static_cast<uchar>(palette_.NearestIndex(colour));
            }
            out[x] = lastIndex;
        }
    }
}

Status MakeImage(const QImage& picture, Depth depth, const Palette& palette, Image& out) {
    if (picture.isNull()) {
        return Status::Failure("no picture to copy");
    }
    Status status = out.Allocate(picture.width(), picture.height(), depth);
    if (!status) {
        return status;
    }
    out.SetPalette(palette);
    out.CopyFrom(picture);
    return Status::Success();
}

// ---------------------------------------------------------------------------
// Writers

Status WriteGif(const QString& path, const Image& image) {
    Status status = CheckGifImage(image);
    if (!status) {
        return status;
    }
    GifEncoding encoding;
    status = EncodeGif(image, {}, encoding);
    if (!status) {
        return status;
    }
    return WriteWhole(path, encoding.bytes);
}

Status WriteGifFrame(const QString& path, const Image& image, AnimationFrame frame,
                     int delayCentiseconds) {
    Status status = CheckGifImage(image);
    if (!status) {
        return status;
    }
    QByteArray bytes;
    if (frame == AnimationFrame::Append) {
        QFile file(path);
        if (file.exists()) {
            if (!file.open(QIODevice::ReadOnly)) {
                return Status::Failure("cannot read " + path.toStdString() + ": " +
                                       file.errorString().toStdString());
            }
            bytes = file.readAll();
        }
    }
    status = AppendGifFrame(bytes, image, delayCentiseconds, path.toStdString());
    return status ? WriteWhole(path, bytes) : status;
}

Status GifAnimation::Append(const Image& image, int delayCentiseconds) {
    Status status = CheckGifImage(image);
    if (!status) {
        return status;
    }
    QByteArray bytes = bytes_;
    status = AppendGifFrame(bytes, image, delayCentiseconds, "the animation");
    if (status) {
        bytes_ = std::move(bytes);
        ++frameCount_;
    }
    return status;
}

Status GifAnimation::Write(const QString& path) const {
    if (bytes_.isEmpty()) {
        return Status::Failure("no frame to write to " + path.toStdString());
    }
    return WriteWhole(path, bytes_);
}

Status WriteJpeg(const QString& path, const Image& image, int quality) {
    if (image.IsNull()) {
        return Status::Failure("no image to write");
    }
    const QImage picture = image.ImageDepth() == Depth::Rgb24
                               ? image.Pixels()
                               : image.Pixels().convertToFormat(QImage::Format_RGB888);
    return WriteWithWriter(path, picture, "jpeg", std::clamp(quality, 0, 100));
}

Status WriteBmp(const QString& path, const QImage& picture) {
    return WriteWithWriter(path, picture, "bmp", -1);
}

} // namespace lvx::imaging
