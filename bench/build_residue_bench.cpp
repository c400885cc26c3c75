#include "lorvane/builder.h"
#include "lorvane/parse.h"
#include "lorvane/templates.h"

#include "../tests/support/recording_canvas.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

namespace {

// A whole tryptophan: the backbone, then 14 placements, each a full reload
// (parse, perception, fit, projection and drawing into the recording canvas).
void BM_BuildResidueTrp(benchmark::State& state) {
    auto m = std::make_unique<lvx::MoleculeModel>();
    lvx::test::RecordingCanvas canvas;
    lvx::CanvasHost host(canvas);
    for (auto _ : state) {
        canvas.Calls.clear();
        m->Text.MolText = std::string(lvx::TplBackbone);
        lvx::LoadMolecule(*m, host);
        lvx::BuildResidue(*m, host, "TRP");
        benchmark::DoNotOptimize(m->Atoms.AtomCount);
    }
}
BENCHMARK(BM_BuildResidueTrp)->Unit(benchmark::kMicrosecond);

} // namespace
