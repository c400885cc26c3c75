// Drawing the largest built-in molecule, DNA3 (123 atoms, 136 bonds), into the
// real picture: one full projection and drawing, and one auto-rotation step
// (turn, project, draw) with bonds 1 and 3 pixels wide, which must stay well
// under the fastest timer interval.
#include "lorvane/host.h"
#include "lorvane/model.h"
#include "lorvane/parse.h"
#include "lorvane/templates.h"
#include "lorvane/transform.h"
#include "lvxplatform/raster_canvas.h"

#include <QGuiApplication>

#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>

namespace {

// Ball-and-stick with labels and hydrogen bonds, as the viewer shows it.
struct Dna3Scene {
    std::unique_ptr<lvx::MoleculeModel> m = std::make_unique<lvx::MoleculeModel>();
    lvx::RasterCanvas canvas;
    lvx::CanvasHost host{canvas};

    Dna3Scene() {
        lvx::StoreTemplates(m->Templates);
        m->Text.MolText = m->Templates.TplDna3;
        m->Flags.DnaRule = 1;
        lvx::LoadMolecule(*m, host);
        m->Flags.BallsOn = 1;
        m->Flags.LabelsOn = 1;
        m->Flags.HBondsOn = 1;
    }
};

void BM_ProjectAndDrawDna3(benchmark::State& state) {
    Dna3Scene scene;
    for (auto _ : state) {
        lvx::ProjectAndDraw(*scene.m, scene.host);
        benchmark::DoNotOptimize(scene.canvas.Image().constBits());
    }
    state.counters["atoms"] = scene.m->Atoms.AtomCount;
    state.counters["bonds"] = scene.m->Bonds.BondCount;
    state.counters["hbonds"] = scene.m->HBonds.HBondCount;
}
BENCHMARK(BM_ProjectAndDrawDna3)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

void BM_AutoRotationStepDna3(benchmark::State& state) {
    Dna3Scene scene;
    scene.m->Display.LineWidth = static_cast<std::int16_t>(state.range(0));
    for (auto _ : state) {
        scene.m->View.RotAngle = 10.0;
        lvx::RotateMolecule(*scene.m, scene.host);
        benchmark::DoNotOptimize(scene.canvas.Image().constBits());
    }
}
BENCHMARK(BM_AutoRotationStepDna3)
    ->ArgName("width")
    ->Arg(1)
    ->Arg(3)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
        return 1;
    }
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
