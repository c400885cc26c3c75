// One full reload of a 123-atom text: parse, bond and hydrogen-bond
// perception, fit and projection into a recording canvas.
#include "lorvane/parse.h"
#include "lorvane/templates.h"

#include "../tests/support/recording_canvas.h"

#include <benchmark/benchmark.h>

#include <charconv>
#include <memory>
#include <string>

namespace {

std::string coordinateField(double v) {
    char buf[32];
    const auto res = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::fixed, 3);
    std::string s(buf, res.ptr);
    s.insert(0, 8 - s.size(), ' ');
    return s;
}

// Until the 123-atom double strand is in the tree, the text is seven copies
// of the dipeptide plus four more records, each copy 12 A further along x so
// that copies do not bond to each other.
std::string text123() {
    const std::string_view dipeptide = lvx::TplDipeptide;
    constexpr int kRecords = 17;
    std::string text;
    for (int n = 0; n < 123; ++n) {
        const int copy = n / kRecords;
        const std::string_view rec =
            dipeptide.substr(static_cast<std::size_t>(n % kRecords) * 55, 54);
        std::string r(rec.substr(0, 30));
        const double x = lvx::ReadCoordinate(rec.substr(30, 8)) + 12.0 * copy;
        r += coordinateField(x);
        r += rec.substr(38, 16);
        if (!text.empty()) {
            text.push_back(' ');
        }
        text += r;
    }
    return text;
}

void BM_Reload123Atoms(benchmark::State& state) {
    auto m = std::make_unique<lvx::MoleculeModel>();
    lvx::test::RecordingHost host;
    m->Text.MolText = text123();
    m->Flags.DnaRule = static_cast<std::int16_t>(state.range(0));
    for (auto _ : state) {
        host.Picture.Calls.clear();
        lvx::LoadMolecule(*m, host);
        benchmark::DoNotOptimize(m->Atoms.ScreenX[123]);
    }
    if (m->Atoms.AtomCount != 123) {
        state.SkipWithError("the text did not parse to 123 atoms");
    }
    state.counters["bonds"] = m->Bonds.BondCount;
    state.counters["hbonds"] = m->HBonds.HBondCount;
}
BENCHMARK(BM_Reload123Atoms)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

} // namespace
