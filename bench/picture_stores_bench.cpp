// The tutorial's picture stores: making a whole store on its first picture
// (the largest, a beta sheet of twenty frames in both variants, and one
// amino acid), and the first picture of a store that makes each frame on
// its own first request; and the first picture of each schematic store,
// which builds its models before it draws.
#include "assets/picture_stores.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

using lvx::assets::Making;
using lvx::assets::PictureStores;
using lvx::assets::StoreId;

void makeWholeStore(benchmark::State& state, StoreId id) {
    for (auto _ : state) {
        PictureStores stores(Making::WholeStore);
        benchmark::DoNotOptimize(stores.ImageA(id, 0).constBits());
    }
}

void BM_WholeSheetStore(benchmark::State& state) {
    makeWholeStore(state, StoreId::Para_P_B_Strand_IMGs);
}
BENCHMARK(BM_WholeSheetStore)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(3)
    ->ReportAggregatesOnly(true);

void BM_WholeAminoAcidStore(benchmark::State& state) {
    makeWholeStore(state, StoreId::Triptophane_IMGs);
}
BENCHMARK(BM_WholeAminoAcidStore)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(3)
    ->ReportAggregatesOnly(true);

void BM_FirstFrameOfSheetStore(benchmark::State& state) {
    for (auto _ : state) {
        PictureStores stores(Making::PerFrame);
        benchmark::DoNotOptimize(stores.ImageA(StoreId::Para_P_B_Strand_IMGs, 0).constBits());
    }
}
BENCHMARK(BM_FirstFrameOfSheetStore)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(3)
    ->ReportAggregatesOnly(true);

void BM_FirstFrameOfSchematicStore(benchmark::State& state) {
    const auto id = static_cast<StoreId>(state.range(0));
    state.SetLabel(std::string(lvx::assets::SpecOf(id).name));
    for (auto _ : state) {
        PictureStores stores(Making::PerFrame);
        benchmark::DoNotOptimize(stores.ImageA(id, 0).constBits());
    }
}
BENCHMARK(BM_FirstFrameOfSchematicStore)
    ->DenseRange(static_cast<int>(StoreId::Hemoglobin_IMGs),
                 static_cast<int>(StoreId::Dip_Dip_4_IMGs))
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(3)
    ->ReportAggregatesOnly(true);

} // namespace
