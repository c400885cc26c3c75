// The picture maker's molecule frames: the first frame of a set (load and
// draw), a later frame of a loaded set (draw only), both variants, and the
// viewer's twenty front slides, which its front window makes when it loads;
// and a later frame of a schematic model in both variants (draw only).
#include "assets/front_slides.h"
#include "assets/molecule_frames.h"
#include "assets/schematic_models.h"

#include <benchmark/benchmark.h>

namespace {

lvx::assets::FrameSet dna3Set(lvx::assets::Backgrounds variants) {
    lvx::assets::FrameSet set =
        lvx::assets::TurningSlideSet(lvx::assets::TemplateMolecule(lvx::TemplateId::Dna3));
    set.Variants = variants;
    return set;
}

void BM_FirstFrameDna3(benchmark::State& state) {
    const lvx::assets::FrameSet set = dna3Set(lvx::assets::Backgrounds::BlackOnly);
    for (auto _ : state) {
        benchmark::DoNotOptimize(lvx::assets::RenderFrame(set, 0).Black.constBits());
    }
}
BENCHMARK(BM_FirstFrameDna3)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(3)
    ->ReportAggregatesOnly(true);

void BM_NextFrameDna3(benchmark::State& state) {
    const auto variants = state.range(0) == 0 ? lvx::assets::Backgrounds::BlackOnly
                                              : lvx::assets::Backgrounds::BlackAndWhite;
    lvx::assets::MoleculeFrames frames(dna3Set(variants));
    frames.Render(0);
    int k = 0;
    for (auto _ : state) {
        k = k % (frames.Count() - 1) + 1;
        benchmark::DoNotOptimize(frames.Render(k).Black.constBits());
    }
}
BENCHMARK(BM_NextFrameDna3)
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(3)
    ->ReportAggregatesOnly(true);

void BM_NextFrameTyrPhe(benchmark::State& state) {
    lvx::assets::FrameSet set;
    set.Molecule = lvx::assets::SchematicMolecule(
        lvx::assets::TyrPheModel(lvx::assets::SchematicView::Structure));
    set.Display.ZoomSteps = 5;
    set.Poses = lvx::assets::EqualSteps(lvx::assets::TurnAxis::Y, 40.0, 10);
    set.Variants = lvx::assets::Backgrounds::BlackAndWhite;
    lvx::assets::MoleculeFrames frames(set);
    frames.Render(0);
    int k = 0;
    for (auto _ : state) {
        k = k % (frames.Count() - 1) + 1;
        benchmark::DoNotOptimize(frames.Render(k).White.constBits());
    }
}
BENCHMARK(BM_NextFrameTyrPhe)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(3)
    ->ReportAggregatesOnly(true);

void BM_ViewerFrontSlides(benchmark::State& state) {
    for (auto _ : state) {
        benchmark::DoNotOptimize(
            lvx::assets::ViewerFrontSlides(lvx::assets::ViewerSlideShow::Protein).size());
        benchmark::DoNotOptimize(
            lvx::assets::ViewerFrontSlides(lvx::assets::ViewerSlideShow::Dna).size());
    }
}
BENCHMARK(BM_ViewerFrontSlides)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(3)
    ->ReportAggregatesOnly(true);

} // namespace
