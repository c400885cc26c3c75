// Recording one full auto-rotation of DNA3 as an animated GIF: 18 frames of
// the 360 x 360 picture, each matched to the fixed palette and encoded in
// memory, then the file written once. A frame has to stay well under the
// auto-rotation timer's interval.
#include "lorvane/host.h"
#include "lorvane/model.h"
#include "lorvane/parse.h"
#include "lorvane/render.h"
#include "lorvane/templates.h"
#include "lorvane/transform.h"
#include "lvxplatform/imaging.h"
#include "lvxplatform/raster_canvas.h"

#include <QFileInfo>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

namespace {

constexpr int kFrames = 18;

// The turning DNA3 picture with balls, labels and hydrogen bonds, 20 degrees
// further on each frame.
std::vector<QImage> RotationFrames() {
    auto m = std::make_unique<lvx::MoleculeModel>();
    lvx::RasterCanvas canvas;
    lvx::CanvasHost host{canvas};
    lvx::StoreTemplates(m->Templates);
    m->Text.MolText = m->Templates.TplDna3;
    m->Flags.DnaRule = 1;
    lvx::LoadMolecule(*m, host);
    lvx::SetStyleFlags(m->Flags, {.BallsOn = 1});
    m->Flags.LabelsOn = 1;
    m->Flags.HBondsOn = 1;
    std::vector<QImage> frames;
    for (int i = 0; i < kFrames; ++i) {
        m->View.RotAngle = 20.0;
        lvx::RotateMolecule(*m, host);
        frames.push_back(canvas.Image().copy());
    }
    return frames;
}

// The same frames over a picture of many colours, as when a background picture
// is shown: the slow case for both the palette matching and the encoder.
std::vector<QImage> FramesOverPicture() {
    std::vector<QImage> frames = RotationFrames();
    for (QImage& frame : frames) {
        frame = frame.convertToFormat(QImage::Format_RGB32);
        for (int y = 0; y < frame.height(); ++y) {
            auto* row = reinterpret_cast<QRgb*>(frame.scanLine(y));
            for (int x = 0; x < frame.width(); ++x) {
                if ((row[x] & 0xFFFFFFu) == 0) {
                    row[x] = qRgb((x * 7 + y) % 256, (y * 5 + x / 3) % 256, (x * y / 97) % 256);
                }
            }
        }
    }
    return frames;
}

lvx::imaging::Palette ViewerLikePalette() {
    std::vector<std::uint32_t> kept;
    for (const auto& row : lvx::ElementStyle) {
        kept.push_back(row.LineColour);
        kept.push_back(row.BallFill);
    }
    for (unsigned i = 0; i < 33; ++i) {
        kept.push_back(lvx::rgbColour(17 + 7 * i, 201 - 5 * i, (37 * i + 11) % 256));
    }
    kept.push_back(lvx::rgbColour(0, 0, 0));
    kept.push_back(lvx::rgbColour(255, 255, 255));
    kept.push_back(lvx::rgbColour(0, 128, 128));
    kept.push_back(lvx::rgbColour(192, 192, 192));
    return lvx::imaging::Palette::FromKeptOleColours(kept).value_or(lvx::imaging::Palette());
}

void SetFrameRate(benchmark::State& state) {
    // Time per frame rather than per whole animation.
    state.counters["frame"] = benchmark::Counter(
        kFrames, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

void WriteAnimation(benchmark::State& state, const std::vector<QImage>& frames) {
    const lvx::imaging::Palette palette = ViewerLikePalette();
    QTemporaryDir dir;
    const QString path = dir.filePath("turn.gif");
    // As a recording makes it: the frames kept in memory, the file written once.
    for (auto _ : state) {
        lvx::imaging::GifAnimation animation;
        for (int i = 0; i < kFrames; ++i) {
            lvx::imaging::Image image;
            if (!lvx::imaging::MakeImage(frames[static_cast<std::size_t>(i)],
                                         lvx::imaging::Depth::Palette8, palette, image)) {
                state.SkipWithError("image");
                return;
            }
            if (!animation.Append(image)) {
                state.SkipWithError("frame");
                return;
            }
        }
        if (!animation.Write(path)) {
            state.SkipWithError("write");
            return;
        }
    }
    SetFrameRate(state);
    state.counters["fileBytes"] = static_cast<double>(QFileInfo(path).size());
}

void BM_AnimatedGifEighteenFrames(benchmark::State& state) {
    WriteAnimation(state, RotationFrames());
}
BENCHMARK(BM_AnimatedGifEighteenFrames)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(3)
    ->ReportAggregatesOnly(true);

void BM_AnimatedGifOverAPicture(benchmark::State& state) {
    WriteAnimation(state, FramesOverPicture());
}
BENCHMARK(BM_AnimatedGifOverAPicture)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(3)
    ->ReportAggregatesOnly(true);

void BM_QuantiseFrame(benchmark::State& state) {
    const std::vector<QImage> frames = RotationFrames();
    const lvx::imaging::Palette palette = ViewerLikePalette();
    std::size_t i = 0;
    for (auto _ : state) {
        lvx::imaging::Image image;
        if (!lvx::imaging::MakeImage(frames[i++ % frames.size()], lvx::imaging::Depth::Palette8,
                                     palette, image)) {
            state.SkipWithError("image");
            return;
        }
        benchmark::DoNotOptimize(image.Pixels().constBits());
    }
}
BENCHMARK(BM_QuantiseFrame)->Unit(benchmark::kMicrosecond);

void BM_BuildPalette(benchmark::State& state) {
    for (auto _ : state) {
        benchmark::DoNotOptimize(ViewerLikePalette().Colours().data());
    }
}
BENCHMARK(BM_BuildPalette)->Unit(benchmark::kMicrosecond);

} // namespace
