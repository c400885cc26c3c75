// Drawing a built-in molecule into the real picture: one full projection and
// drawing, and one auto-rotation step (turn, project, draw).
#include "lorvane/host.h"
#include "lorvane/model.h"
#include "lorvane/parse.h"
#include "lorvane/templates.h"
#include "lorvane/transform.h"
#include "lvxplatform/raster_canvas.h"

#include <QGuiApplication>

#include <benchmark/benchmark.h>

#include <memory>

namespace {

// The dipeptide in ball-and-stick with labels, as the viewer shows it after a choice.
struct BallStickScene {
    std::unique_ptr<lvx::MoleculeModel> m = std::make_unique<lvx::MoleculeModel>();
    lvx::RasterCanvas canvas;
    lvx::CanvasHost host{canvas};

    BallStickScene() {
        m->Text.MolText = lvx::TplDipeptide;
        lvx::LoadMolecule(*m, host);
        m->Flags.BallsOn = 1;
        m->Flags.LabelsOn = 1;
        m->Flags.HBondsOn = 1;
    }
};

void BM_ProjectAndDraw(benchmark::State& state) {
    BallStickScene scene;
    for (auto _ : state) {
        lvx::ProjectAndDraw(*scene.m, scene.host);
        benchmark::DoNotOptimize(scene.canvas.Image().constBits());
    }
    state.counters["atoms"] = scene.m->Atoms.AtomCount;
    state.counters["bonds"] = scene.m->Bonds.BondCount;
}
BENCHMARK(BM_ProjectAndDraw)->Unit(benchmark::kMicrosecond);

void BM_AutoRotationStep(benchmark::State& state) {
    BallStickScene scene;
    for (auto _ : state) {
        scene.m->View.RotAngle = 10.0;
        lvx::RotateMolecule(*scene.m, scene.host);
        benchmark::DoNotOptimize(scene.canvas.Image().constBits());
    }
}
BENCHMARK(BM_AutoRotationStep)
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
