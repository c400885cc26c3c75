// The viewer as a student uses it, driven through its real windows offscreen:
// the resident memory once started, after every molecule of every list has
// been chosen, and after each of them has been drawn in every style.
#include "support/bench_support.h"
#include "viewer/front_windows.h"
#include "viewer/lorvane.h"
#include "viewer/program.h"

#include <QApplication>

#include <benchmark/benchmark.h>

#include <chrono>

namespace {

using namespace lvx::viewer;

struct Viewer {
    lvx::bench::SilentDialogs dialogs;
    ViewerProgram program{dialogs, [] {}};
    Lorvane* main = nullptr;

    Viewer() {
        program.Start();
        main = &program.Main();
        // No wait between the atoms a residue grows by.
        main->SetPlacementPace(std::chrono::milliseconds(0));
        program.Front().Get_in_Click();
        program.WhatsNew().Get_in_Click();
        QApplication::processEvents();
    }

    // Every item of every molecule list, each drawn with `drawn` after it is
    // chosen.
    template <typename Each>
    void chooseEveryMolecule(Each drawn) {
        for (lvx::forms::ComboBox* list : main->Ui().Lists()) {
            for (int k = 0; k < list->count(); ++k) {
                list->setCurrentIndex(k);
                emit list->activated(k);
                settle();
                drawn();
            }
        }
    }
    // A residue grows one atom per timer step: let every step run.
    static void settle() {
        for (int k = 0; k < 40; ++k) {
            QApplication::processEvents();
        }
    }
    void everyStyle() {
        const MainMenu& menu = main->Menu();
        for (QAction* style : {menu.D_Wf, menu.M_Stk, menu.M_Rbn, menu.D_Ca, menu.D_StB, menu.Cartn,
                               menu.OPB, menu.PPB_SB}) {
            style->trigger();
            QApplication::processEvents();
        }
    }
};

void BM_ViewerResidentMemory(benchmark::State& state) {
    for (auto _ : state) {
        Viewer v;
        state.counters["start_MB"] = lvx::bench::ResidentMegabytes();
        int molecules = 0;
        v.chooseEveryMolecule([&molecules] { ++molecules; });
        state.counters["molecules"] = molecules;
        state.counters["molecules_MB"] = lvx::bench::ResidentMegabytes();
        v.chooseEveryMolecule([&v] { v.everyStyle(); });
        state.counters["styles_MB"] = lvx::bench::ResidentMegabytes();
        state.counters["peak_MB"] = lvx::bench::PeakResidentMegabytes();
    }
}
BENCHMARK(BM_ViewerResidentMemory)->Unit(benchmark::kSecond)->Iterations(1);

} // namespace

int main(int argc, char** argv) {
    return lvx::bench::RunWidgetBenchmarks(argc, argv, {});
}
