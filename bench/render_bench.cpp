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

#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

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
        lvx::SetStyleFlags(m->Flags, {.BallsOn = 1});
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

// The most atoms a molecule text can hold: copies of DNA3 side by side, 40 Å
// apart, cut at 595 records. The step must stay linear in the atoms.
std::string FullText(const std::string& dna3) {
    constexpr std::size_t kRecord = 55;
    constexpr int kMostRecords = 595;
    std::string text;
    for (int copy = 0; static_cast<int>(text.size() / kRecord) < kMostRecords; ++copy) {
        for (std::size_t at = 0; at + 54 <= dna3.size(); at += kRecord) {
            std::string record = dna3.substr(at, 54);
            char x[16];
            std::snprintf(x, sizeof x, "%8.3f",
                          std::atof(record.substr(30, 8).c_str()) + 40.0 * copy);
            record.replace(30, 8, x, 8);
            text += record + ' ';
            if (static_cast<int>(text.size() / kRecord) == kMostRecords) {
                break;
            }
        }
    }
    return text;
}

void BM_AutoRotationStep595Atoms(benchmark::State& state) {
    Dna3Scene scene;
    scene.m->Text.MolText = FullText(scene.m->Templates.TplDna3);
    lvx::LoadMolecule(*scene.m, scene.host);
    for (auto _ : state) {
        scene.m->View.RotAngle = 10.0;
        lvx::RotateMolecule(*scene.m, scene.host);
        benchmark::DoNotOptimize(scene.canvas.Image().constBits());
    }
    state.counters["atoms"] = scene.m->Atoms.AtomCount;
    state.counters["bonds"] = scene.m->Bonds.BondCount;
}
BENCHMARK(BM_AutoRotationStep595Atoms)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

} // namespace
