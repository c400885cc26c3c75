#include "assets/region_maps.h"
#include "lorvane/blank_canvas.h"
#include "lorvane/parse.h"
#include "lorvane/ramachandran_plot.h"
#include "lorvane/ramachandran_regions.h"
#include "lorvane/templates.h"

#include <memory>

#include <benchmark/benchmark.h>

namespace {

// The three 140 x 140 region maps, as the Ramachandran window makes them at
// its first use.
void BM_RegionMaps(benchmark::State& state) {
    for (auto _ : state) {
        auto maps = lvx::MakeRegionMaps(lvx::kRegionMapSize);
        benchmark::DoNotOptimize(maps[0].Cells.data());
    }
}
BENCHMARK(BM_RegionMaps)->Unit(benchmark::kMillisecond);

// One (phi, psi) pair built and checked from scratch.
void BM_ClassifyPhiPsi(benchmark::State& state) {
    double phi = -180.0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(lvx::ClassifyPhiPsi(phi, -45.0));
        phi = phi >= 180.0 ? -180.0 : phi + 1.0;
    }
}
BENCHMARK(BM_ClassifyPhiPsi)->Unit(benchmark::kNanosecond);

// The three maps as the window's pictures, made at the first plot: the maps
// and the 24-bit images at the boxes' 141 x 139 pixels. They must stay well
// under 50 ms, the wait a student notices before the window shows.
void BM_RegionMapImages(benchmark::State& state) {
    for (auto _ : state) {
        auto images = lvx::assets::RegionMapImages(141, 139);
        benchmark::DoNotOptimize(images[0].constBits());
    }
}
BENCHMARK(BM_RegionMapImages)->Unit(benchmark::kMillisecond);

// The images alone, from maps already made.
void BM_RegionMapImagesFromMaps(benchmark::State& state) {
    const auto maps = lvx::MakeRegionMaps(lvx::kRegionMapSize);
    for (auto _ : state) {
        for (const auto& map : maps) {
            QImage image = lvx::assets::RegionMapImage(map);
            benchmark::DoNotOptimize(image.constBits());
        }
    }
}
BENCHMARK(BM_RegionMapImagesFromMaps)->Unit(benchmark::kMicrosecond);

// One plot of the antiparallel sheet, the longest of the four chains.
void BM_DrawRamachandranPlot(benchmark::State& state) {
    auto m = std::make_unique<lvx::MoleculeModel>();
    lvx::StoreTemplates(m->Templates);
    m->Text.MolText = m->Templates.TplApbs;
    lvx::BlankCanvas canvas(141, 139);
    lvx::CanvasHost host(canvas);
    lvx::LoadMolecule(*m, host);
    const std::array<lvx::Canvas*, 4> areas{&canvas, &canvas, &canvas, &canvas};
    for (auto _ : state) {
        auto plot = lvx::DrawRamachandranPlot(*m, host, areas);
        benchmark::DoNotOptimize(plot.PairCount);
    }
}
BENCHMARK(BM_DrawRamachandranPlot)->Unit(benchmark::kMicrosecond);

} // namespace
