// The tutorial as a student uses it, driven through its real windows
// offscreen: the resident memory after each phase of use (started, every link
// opened and turned, every card turned and enlarged, every two-view structure
// switched to its partner, and all of it once more), and the time from a click
// on a linked word, or on the arrow to an amino-acid page, to its first frames
// on the screen.
#include "support/bench_support.h"
#include "tutorial/animation.h"
#include "tutorial/links.h"
#include "tutorial/viewers.h"
#include "tutorial/windows.h"

#include <QApplication>
#include <QTest>

#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <string>
#include <vector>

namespace {

using namespace tutorial;

// Ticks enough for a view to go once round in both directions of its counter.
constexpr int kTurnTicks = 24;

struct Tutorial {
    lvx::bench::SilentDialogs dialogs;
    Quarvel quarvel{dialogs, [] {}};

    // Through the front and contents windows to the first page.
    Tutorial() {
        quarvel.Start();
        QApplication::processEvents();
        QTest::mouseClick(quarvel.Front->Controls().Get_in, Qt::LeftButton);
        QTest::mouseClick(quarvel.Contents().Controls().Panel3D3.caption, Qt::LeftButton);
        QApplication::processEvents();
    }
    QV_main& main() { return quarvel.Main(); }
    const MainControls& c() { return main().Controls(); }

    // The click handled and the window painted at once, without the work
    // that waits for idle time.
    void clickAndPaint(QWidget& control) {
        QTest::mouseClick(&control, Qt::LeftButton, {}, QPoint(2, 2));
        main().repaint();
    }
    static void click(QWidget& control) {
        QTest::mouseClick(&control, Qt::LeftButton, {}, QPoint(2, 2));
        QApplication::processEvents();
    }
    void goToPage(int page) {
        quarvel.State.CurrentPage = static_cast<std::int16_t>(page - 1);
        main().Show_Page();
        QApplication::processEvents();
    }
    QWidget& linkWord(const LinkSpec& link) { return c().Overlays.Of(link.array, link.index); }
    void open(const LinkSpec& link) {
        goToPage(link.page);
        click(linkWord(link));
    }
    void back() { click(*c().Go_Back); }
    // A click on the shown structure or peptide picture starts it turning.
    void startTurning() {
        for (forms::ImageBox* picture : {c().IMG_TET, c().IMG_PEPTIDE}) {
            if (picture->isVisible()) {
                click(*picture);
            }
        }
    }
    void turn(int ticks = kTurnTicks) {
        for (int k = 0; k < ticks; ++k) {
            main().Engine().Timer1_Timer();
            QApplication::processEvents();
        }
    }
    // The amino-acid page k shown, by the key panel's arrow.
    void goToAAPage(int k) {
        for (int guard = 0; quarvel.State.CurrentAAPage != k && guard <= kAAPageCount; ++guard) {
            click(c().Image2[0]);
        }
    }
    // The filled cards of the amino-acid page shown.
    std::vector<int> shownCards() {
        std::vector<int> ids;
        for (int id = 0; id < kCardSlots; ++id) {
            if (id != kUnusedCardSlot && c().Image1[id].isVisible() &&
                !c().Label1[id].Caption().isEmpty()) {
                ids.push_back(id);
            }
        }
        return ids;
    }
};

void openEveryLink(Tutorial& t) {
    for (const LinkSpec& link : AllLinks()) {
        t.open(link);
        t.startTurning();
        t.turn();
        t.back();
    }
}

void turnEveryCard(Tutorial& t) {
    t.goToPage(1);
    for (int page = 0; page < kAAPageCount; ++page) {
        t.goToAAPage(page);
        for (const int id : t.shownCards()) {
            t.click(t.c().Image1[id]);
            t.turn();
            t.click(t.c().Image6[4]);
            t.turn();
            t.back();
        }
    }
}

void switchEveryPartner(Tutorial& t) {
    for (const LinkSpec& link : AllLinks()) {
        if (link.extra != LinkExtra::Partner) {
            continue;
        }
        t.open(link);
        t.startTurning();
        t.turn();
        t.click(*t.c().P_Waals);
        t.turn();
        t.back();
    }
}

void BM_TutorialResidentMemory(benchmark::State& state) {
    for (auto _ : state) {
        Tutorial t;
        state.counters["start_MB"] = lvx::bench::ResidentMegabytes();
        openEveryLink(t);
        state.counters["links_MB"] = lvx::bench::ResidentMegabytes();
        turnEveryCard(t);
        state.counters["cards_MB"] = lvx::bench::ResidentMegabytes();
        switchEveryPartner(t);
        state.counters["partners_MB"] = lvx::bench::ResidentMegabytes();
        openEveryLink(t);
        turnEveryCard(t);
        switchEveryPartner(t);
        state.counters["again_MB"] = lvx::bench::ResidentMegabytes();
        state.counters["peak_MB"] = lvx::bench::PeakResidentMegabytes();
    }
}
BENCHMARK(BM_TutorialResidentMemory)->Unit(benchmark::kSecond)->Iterations(1);

// From the click on a linked word, on a program that has not shown it yet,
// to the click handled and the window painted with its first frame.
void linkFirstFrame(benchmark::State& state, std::size_t linkIndex) {
    const LinkSpec& link = AllLinks()[linkIndex];
    for (auto _ : state) {
        Tutorial t;
        t.goToPage(link.page);
        QWidget& word = t.linkWord(link);
        const auto start = std::chrono::steady_clock::now();
        t.clickAndPaint(word);
        const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
        state.SetIterationTime(took.count());
    }
}

// From the click on the key panel's arrow that turns to an amino-acid page,
// not shown before, to the window painted with the first frame of each of
// its cards (the first page's cards come with the main window).
void cardPageFirstFrames(benchmark::State& state, int page) {
    for (auto _ : state) {
        Tutorial t;
        t.goToPage(1);
        t.goToAAPage(page - 1);
        const auto start = std::chrono::steady_clock::now();
        t.clickAndPaint(t.c().Image2[0]);
        const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
        state.SetIterationTime(took.count());
        state.counters["cards"] = static_cast<double>(t.shownCards().size());
    }
}

void registerFirstFrames() {
    const auto links = AllLinks();
    for (std::size_t k = 0; k < links.size(); ++k) {
        const std::string name = "BM_LinkFirstFrame/p" + std::to_string(links[k].page) + "/" +
                                 std::string(links[k].caption);
        benchmark::RegisterBenchmark(name.c_str(), linkFirstFrame, k)
            ->Unit(benchmark::kMillisecond)
            ->UseManualTime()
            ->Iterations(1);
    }
    for (int page = 1; page < kAAPageCount; ++page) {
        const std::string name = "BM_CardPageFirstFrames/" + std::to_string(page);
        benchmark::RegisterBenchmark(name.c_str(), cardPageFirstFrames, page)
            ->Unit(benchmark::kMillisecond)
            ->UseManualTime()
            ->Iterations(1);
    }
}

} // namespace

int main(int argc, char** argv) {
    return lvx::bench::RunWidgetBenchmarks(argc, argv, registerFirstFrames);
}
