#include "tutorial/animation.h"
#include "tutorial/windows.h"

#include "../support/recording_dialogs.h"

#include <QColor>
#include <QImage>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace tutorial;
using lvx::assets::Frame;
using lvx::assets::Making;
using lvx::assets::PictureStores;

// Every picture is one pixel naming its store, frame and variant.
struct Tag {
    StoreId store;
    int frame;
    bool white;
    bool operator==(const Tag&) const = default;
};

QImage tagged(StoreId store, int frame, bool white) {
    QImage image(1, 1, QImage::Format_RGB32);
    image.fill(QColor(static_cast<int>(store), frame, white ? 1 : 0));
    return image;
}

Tag tagOf(const QImage& image) {
    const QColor c = image.pixelColor(0, 0);
    return {static_cast<StoreId>(c.red()), c.green(), c.blue() == 1};
}

PictureStores taggedStores() {
    return PictureStores(
        [](StoreId id) {
            return [id](int k) { return Frame{tagged(id, k, false), tagged(id, k, true)}; };
        },
        Making::WholeStore);
}

enum class Box { Card, Enlarged, Structure, Peptide, PairLeft, PairRight };

struct Shown {
    Box box;
    int card; // the card id for Card, -1 otherwise
    Tag tag;
    bool operator==(const Shown&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Shown& s) {
    return out << "box " << static_cast<int>(s.box) << " card " << s.card << " store "
               << static_cast<int>(s.tag.store) << " frame " << s.tag.frame
               << (s.tag.white ? " white" : " black");
}

class RecordingSink : public AnimationSink {
public:
    void ShowCardFrame(int cardId, const QImage& picture) override {
        cards[cardId] = picture;
        shown.push_back({Box::Card, cardId, tagOf(picture)});
    }
    void ShowStructureFrame(const QImage& picture) override {
        shown.push_back({Box::Structure, -1, tagOf(picture)});
    }
    void ShowPeptideFrame(const QImage& picture) override {
        shown.push_back({Box::Peptide, -1, tagOf(picture)});
    }
    void ShowPairFrames(const QImage& left, const QImage& right) override {
        shown.push_back({Box::PairLeft, -1, tagOf(left)});
        shown.push_back({Box::PairRight, -1, tagOf(right)});
    }
    void ShowEnlargedFrame(const QImage& picture) override {
        shown.push_back({Box::Enlarged, -1, tagOf(picture)});
    }
    void ShowBackgroundButton(bool whiteShown) override { buttonWhite.push_back(whiteShown); }
    bool CardVisible(int) const override { return cardVisible; }
    bool EnlargedVisible() const override { return enlargedVisible; }
    bool StructureVisible() const override { return structureVisible; }
    bool PeptideVisible() const override { return peptideVisible; }
    bool PairShown() const override { return pairShown; }
    int TimerInterval() const override { return interval; }
    void SetTimerInterval(int milliseconds) override { interval = milliseconds; }
    void Beep() override { ++beeps; }

    std::vector<Shown> take() {
        std::vector<Shown> out;
        out.swap(shown);
        return out;
    }

    std::array<QImage, kViewCount> cards;
    std::vector<Shown> shown;
    std::vector<bool> buttonWhite;
    bool cardVisible = true;
    bool enlargedVisible = false;
    bool structureVisible = false;
    bool peptideVisible = false;
    bool pairShown = false;
    int interval = 200;
    int beeps = 0;
};

struct Fixture {
    PictureStores stores = taggedStores();
    RecordingSink sink;
    AnimationEngine engine{stores, sink};
    Fixture() { engine.Init_State(); }

    // A card clicked: every still flag set, the card current and turning.
    void turnCard(int id) {
        engine.SetAllStill();
        engine.SetViewId(id);
        engine.Toggle_Animation();
    }
    // A structure view opened and clicked.
    void turnView(int id) {
        engine.SetViewId(id);
        engine.SetFrameNo(0);
        sink.structureVisible = RuleOf(id).box == ViewBox::Structure;
        sink.peptideVisible = RuleOf(id).box == ViewBox::Peptide;
        if (id == kPeptideView) {
            engine.IMG_PEPTIDE_Click();
        } else {
            engine.IMG_TET_Click();
        }
    }
    std::vector<int> tickFrames(int ticks) {
        std::vector<int> frames;
        for (int k = 0; k < ticks; ++k) {
            engine.Timer1_Timer();
            const std::vector<Shown> drawn = sink.take();
            frames.push_back(drawn.empty() ? -1 : drawn.front().tag.frame);
        }
        return frames;
    }
};

TEST(ViewRules, FollowTheTableOfViews) {
    struct Case {
        int id;
        ViewBox box;
        StoreId store;
        int turningAt3;
        int standingAt0;
    };
    constexpr Case kCases[] = {
        {0, ViewBox::Card, StoreId::PheAlanine_IMGs, 3, 0},
        {18, ViewBox::Card, StoreId::Proline_IMGs, 3, 0},
        {20, ViewBox::Card, StoreId::Methionine_IMGs, 3, 0},
        {21, ViewBox::Structure, StoreId::GenAmnCfr_IMGs, 3, 0},
        {22, ViewBox::Peptide, StoreId::Peptide_Bond_IMGs, 4, 1},
        {24, ViewBox::Structure, StoreId::Alpha_Helix, 3, 0},
        {25, ViewBox::Structure, StoreId::Beta_Strand_IMGs, 3, 0},
        {26, ViewBox::Structure, StoreId::Para_P_B_Strand_IMGs, 2, 0},
        {27, ViewBox::Structure, StoreId::Anti_P_B_Strand_IMGs, 2, 0},
        {28, ViewBox::Structure, StoreId::Tertiary_IMGs, 3, 0},
        {30, ViewBox::Structure, StoreId::Hemoglobin_IMGs, 2, 0},
        {32, ViewBox::Structure, StoreId::S_S_Bond_IMGs, 12, 10},
        {33, ViewBox::Structure, StoreId::Glu_Arg_IoIn_IMGs, 2, 0},
        {34, ViewBox::Structure, StoreId::Dip_Dip_2_IMGs, 2, 0},
        {35, ViewBox::Structure, StoreId::Glu_Arg_IoIn_IMGs, 12, 10},
        {36, ViewBox::Structure, StoreId::Dip_Dip_2_IMGs, 12, 10},
        {38, ViewBox::Structure, StoreId::Dip_Dip_1_IMGs, 2, 0},
        {40, ViewBox::Structure, StoreId::Dip_Dip_1_IMGs, 12, 10},
        {41, ViewBox::Structure, StoreId::Dip_Dip_4_IMGs, 12, 10},
        {42, ViewBox::Structure, StoreId::Dip_Dip_4_IMGs, 2, 0},
        {43, ViewBox::Structure, StoreId::Para_P_B_Strand_IMGs, 12, 10},
        {44, ViewBox::Structure, StoreId::Anti_P_B_Strand_IMGs, 12, 10},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.id);
        EXPECT_EQ(RuleOf(c.id).box, c.box);
        EXPECT_EQ(RuleOf(c.id).store, c.store);
        EXPECT_EQ(TurningFrame(c.id, 3), c.turningAt3);
        EXPECT_EQ(StandingFrame(c.id, 0), c.standingAt0);
        EXPECT_EQ(StandingFrame(c.id, 3), c.turningAt3);
    }
    for (const int id : {19, 23, 29, 31, 37, 39}) {
        SCOPED_TRACE(id);
        EXPECT_EQ(RuleOf(id).box, ViewBox::None);
        EXPECT_FALSE(IsCardView(id));
        EXPECT_FALSE(IsStructureView(id));
    }
}

TEST(Animation, CountingUpDrawsFramesOneToNineThenStartsAgainAtOne) {
    Fixture f;
    f.turnCard(7);
    EXPECT_EQ(f.tickFrames(11), (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 1, 2}));
    f.engine.AA_Frame(7);
    EXPECT_EQ(f.sink.take().front(), (Shown{Box::Card, 7, {StoreId::Alanine_IMGs, 2, false}}));
}

TEST(Animation, CountingDownReachesZeroDrawsNothingAndGoesOnWithEight) {
    Fixture f;
    f.turnCard(3);
    f.engine.SetFrameNo(1);
    f.engine.SetDirection(0);
    EXPECT_EQ(f.tickFrames(4), (std::vector<int>{-1, 8, 7, 6}));
    EXPECT_EQ(f.engine.State().FrameNo, 6);
}

TEST(Animation, FrameZeroIsShownOnlyAtRest) {
    Fixture f;
    f.turnCard(0);
    for (const int frame : f.tickFrames(30)) {
        EXPECT_NE(frame, 0);
    }
}

TEST(Animation, CardTurnsOnlyWhileEveryStillFlagIsSetAndItsPictureIsShown) {
    Fixture f;
    f.turnCard(12);
    f.engine.SetStill(kTertiaryView, false);
    EXPECT_EQ(f.tickFrames(1), std::vector<int>{-1});
    f.engine.SetAllStill();
    f.sink.cardVisible = false;
    EXPECT_EQ(f.tickFrames(1), std::vector<int>{-1});
    f.sink.cardVisible = true;
    EXPECT_EQ(f.tickFrames(1), std::vector<int>{3});
    // The counter ran on while nothing was drawn.
    EXPECT_EQ(f.engine.State().FrameNo, 3);
}

TEST(Animation, StoppedViewDrawsNothingAndKeepsTheCounter) {
    Fixture f;
    f.turnCard(5);
    f.tickFrames(2);
    f.engine.Toggle_Animation();
    EXPECT_EQ(f.tickFrames(3), (std::vector<int>{-1, -1, -1}));
    EXPECT_EQ(f.engine.State().FrameNo, 2);
}

// The enlarged card shows the card's frame of every drawn tick, whether or
// not the card's own box on its page is shown (its page is hidden while the
// card is enlarged, and a reload may empty it).
TEST(Animation, EnlargedCardReceivesTheCardsFrameEveryDrawnTick) {
    for (const bool cardShown : {true, false}) {
        SCOPED_TRACE(cardShown);
        Fixture f;
        f.turnCard(9);
        f.sink.enlargedVisible = true;
        f.sink.cardVisible = cardShown;
        f.engine.Timer1_Timer();
        std::vector<Shown> drawn = f.sink.take();
        const Shown enlarged{Box::Enlarged, -1, {StoreId::Leucine_IMGs, 1, false}};
        if (cardShown) {
            ASSERT_EQ(drawn.size(), 2u);
            EXPECT_EQ(drawn[0], (Shown{Box::Card, 9, {StoreId::Leucine_IMGs, 1, false}}));
            EXPECT_EQ(drawn[1], enlarged);
        } else {
            EXPECT_EQ(drawn, std::vector<Shown>{enlarged});
        }
    }
}

TEST(Animation, StructureViewsTurnThroughTheirFramesOfTheTable) {
    struct Case {
        int id;
        std::vector<int> frames;
    };
    const Case kCases[] = {
        {21, {1, 2, 3, 4, 5, 6, 7, 8, 9, 1}},
        {26, {0, 1, 2, 3, 4, 5, 6, 7, 8, 0}},
        {43, {10, 11, 12, 13, 14, 15, 16, 17, 18, 10}},
        {32, {10, 11, 12, 13, 14, 15, 16, 17, 18, 10}},
        {30, {0, 1, 2, 3, 4, 5, 6, 7, 8, 0}},
        {22, {2, 3, 4, 5, 6, 7, 8, 9, 10, 2}},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.id);
        Fixture f;
        f.turnView(c.id);
        EXPECT_EQ(f.tickFrames(10), c.frames);
    }
}

TEST(Animation, StructureViewWithItsStillFlagSetIsNotDrawn) {
    Fixture f;
    f.turnView(25);
    f.engine.SetStill(25, true);
    EXPECT_EQ(f.tickFrames(2), (std::vector<int>{-1, -1}));
}

TEST(Animation, StillPeptideBlinksFrameOneThenZeroWhateverItsRunFlag) {
    Fixture f;
    f.engine.SetViewId(kPeptideView);
    f.sink.peptideVisible = true;
    EXPECT_EQ(f.tickFrames(4), (std::vector<int>{1, 0, 1, 0}));
    f.engine.Toggle_Animation();
    f.engine.SetStill(kPeptideView, true);
    EXPECT_EQ(f.tickFrames(1), std::vector<int>{1});
    f.sink.peptideVisible = false;
    EXPECT_EQ(f.tickFrames(1), std::vector<int>{-1});
    // The alternation lives on while the box is hidden.
    f.sink.peptideVisible = true;
    EXPECT_EQ(f.tickFrames(1), std::vector<int>{0});
}

TEST(Animation, FasterButtonStopsAtFiftyMilliseconds) {
    struct Case {
        int from;
        int after;
    };
    constexpr Case kCases[] = {{200, 150}, {100, 50}, {50, 50}, {75, 50}, {40, 40}};
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.from);
        Fixture f;
        f.turnCard(0);
        f.sink.interval = c.from;
        f.engine.Image4_Click(4);
        EXPECT_EQ(f.sink.interval, c.after);
        EXPECT_EQ(f.sink.beeps, 0);
    }
}

TEST(Animation, SlowerButtonAddsOneHundredMillisecondsWithoutLimit) {
    Fixture f;
    f.turnCard(0);
    f.sink.interval = 400;
    for (int k = 0; k < 30; ++k) {
        f.engine.Image3_Click(4);
    }
    EXPECT_EQ(f.sink.interval, 3400);
}

TEST(Animation, DirectionAndSpeedButtonsOnlyBeepWhileTheViewStandsStill) {
    struct Case {
        const char* name;
        bool image4;
        int index;
    };
    constexpr Case kCases[] = {{"Image4(3)", true, 3}, {"Image3(3)", false, 3},
                               {"Image4(6)", true, 6}, {"Image3(6)", false, 6},
                               {"Image4(4)", true, 4}, {"Image3(4)", false, 4}};
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        Fixture f;
        f.engine.SetViewId(4);
        f.engine.SetDirection(1);
        if (c.image4) {
            f.engine.Image4_Click(c.index);
        } else {
            f.engine.Image3_Click(c.index);
        }
        EXPECT_EQ(f.sink.beeps, 1);
        EXPECT_EQ(f.sink.interval, 200);
        EXPECT_EQ(f.engine.State().Direction, 1);
    }
}

TEST(Animation, DirectionButtonsFollowTheButtonSense) {
    struct Case {
        std::int16_t sense;
        bool image4;
        std::int16_t direction;
    };
    constexpr Case kCases[] = {{1, true, 1}, {1, false, 0}, {0, true, 0}, {0, false, 1}};
    for (const Case& c : kCases) {
        SCOPED_TRACE(testing::Message() << "sense " << c.sense << " image4 " << c.image4);
        Fixture f;
        f.turnCard(2);
        f.engine.SetButtonSense(c.sense);
        f.engine.SetDirection(c.direction == 1 ? 0 : 1);
        if (c.image4) {
            f.engine.Image4_Click(3);
        } else {
            f.engine.Image3_Click(6);
        }
        EXPECT_EQ(f.engine.State().Direction, c.direction);
        EXPECT_EQ(f.sink.beeps, 0);
    }
}

TEST(Animation, ToggleChangesOnlyTheCurrentViewsRunFlag) {
    Fixture f;
    f.turnCard(6);
    f.engine.SetViewId(24);
    f.engine.Toggle_Animation();
    EXPECT_EQ(f.engine.State().RunFlag[6], 1);
    EXPECT_EQ(f.engine.State().RunFlag[24], 1);
    f.engine.Toggle_Animation();
    EXPECT_EQ(f.engine.State().RunFlag[24], 0);
    EXPECT_EQ(f.engine.State().RunFlag[6], 1);
}

TEST(Animation, BackgroundOfAStoppedPairViewAtZeroShowsItsFirstFrameOfTheOtherVariant) {
    struct Case {
        int id;
        int frame;
    };
    constexpr Case kCases[] = {{26, 0}, {43, 10}, {35, 10}, {41, 10}, {42, 0}, {32, 10}};
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.id);
        Fixture f;
        f.engine.SetViewId(c.id);
        f.engine.ClearAllStill();
        f.sink.structureVisible = true;
        f.engine.Image10_Click();
        const std::vector<Shown> drawn = f.sink.take();
        ASSERT_EQ(drawn.size(), 1u);
        EXPECT_EQ(drawn[0], (Shown{Box::Structure, -1, {RuleOf(c.id).store, c.frame, true}}));
        EXPECT_EQ(f.sink.buttonWhite, std::vector<bool>{true});
        EXPECT_EQ(f.sink.beeps, 0);
    }
}

TEST(Animation, BackgroundOfAStoppedCardShowsFrameFrameNoOfTheOtherVariant) {
    Fixture f;
    f.turnCard(15);
    f.tickFrames(4);
    f.engine.Toggle_Animation();
    f.engine.Image10_Click();
    EXPECT_EQ(f.sink.take(),
              (std::vector<Shown>{{Box::Card, 15, {StoreId::Cysteine_IMGs, 4, true}}}));
    f.engine.Image10_Click();
    EXPECT_EQ(f.sink.take(),
              (std::vector<Shown>{{Box::Card, 15, {StoreId::Cysteine_IMGs, 4, false}}}));
    EXPECT_EQ(f.sink.buttonWhite, (std::vector<bool>{true, false}));
}

TEST(Animation, TurningViewTakesTheNewBackgroundAtItsNextTick) {
    Fixture f;
    f.turnView(27);
    f.tickFrames(2);
    f.engine.Image10_Click();
    EXPECT_TRUE(f.sink.take().empty());
    f.engine.Timer1_Timer();
    EXPECT_EQ(f.sink.take(),
              (std::vector<Shown>{{Box::Structure, -1, {StoreId::Anti_P_B_Strand_IMGs, 2, true}}}));
}

TEST(Animation, BackgroundReRunsAPendingReset) {
    Fixture f;
    f.engine.SetViewId(kZwitterionView);
    f.sink.structureVisible = true;
    f.engine.SetZwitterionResetPending(1);
    f.engine.Image10_Click();
    const std::vector<Shown> drawn = f.sink.take();
    ASSERT_FALSE(drawn.empty());
    EXPECT_EQ(drawn[0], (Shown{Box::Structure, -1, {StoreId::GenAmnCfr_IMGs, 0, true}}));
    EXPECT_EQ(f.engine.State().ZwitterionResetPending, 1);
    EXPECT_EQ(f.engine.State().FrameNo, 0);
}

TEST(Animation, BackgroundSwapsTheEnantiomerPair) {
    Fixture f;
    f.sink.pairShown = true;
    f.engine.SetViewId(0);
    f.sink.cardVisible = false;
    f.engine.Image10_Click();
    std::vector<Shown> drawn = f.sink.take();
    ASSERT_GE(drawn.size(), 2u);
    drawn.erase(drawn.begin(), drawn.end() - 2);
    EXPECT_EQ(drawn,
              (std::vector<Shown>{{Box::PairLeft, -1, {StoreId::D_L_Anantiomers_IMGs, 0, true}},
                                  {Box::PairRight, -1, {StoreId::D_L_Anantiomers_IMGs, 1, true}}}));
}

TEST(Animation, ResetsStopTheViewAndShowItsFirstFrame) {
    struct Case {
        bool alpha;
        StoreId store;
        std::int16_t alphaPending;
        std::int16_t zwitterionPending;
    };
    constexpr Case kCases[] = {{false, StoreId::GenAmnCfr_IMGs, 0, 1},
                               {true, StoreId::Alpha_Helix, 1, 0}};
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.alpha);
        Fixture f;
        f.turnView(c.alpha ? kAlphaHelixView : kZwitterionView);
        f.tickFrames(3);
        f.engine.SetWhiteBackground(1);
        if (c.alpha) {
            f.engine.Reset_Alpha_Click();
        } else {
            f.engine.Reset_Zwitterion_Click();
        }
        EXPECT_EQ(f.sink.take(), (std::vector<Shown>{{Box::Structure, -1, {c.store, 0, true}}}));
        const AnimationState& s = f.engine.State();
        EXPECT_EQ(s.RunFlag[static_cast<std::size_t>(s.ViewId)], 0);
        EXPECT_EQ(s.FrameNo, 0);
        EXPECT_EQ(s.AlphaResetPending, c.alphaPending);
        EXPECT_EQ(s.ZwitterionResetPending, c.zwitterionPending);
    }
}

TEST(Animation, PictureClicksWriteTheStillFlags) {
    Fixture f;
    f.engine.SetViewId(kTertiaryView);
    f.engine.SetAlphaResetPending(1);
    f.engine.IMG_TET_Click();
    EXPECT_FALSE(f.engine.AllStill());
    EXPECT_FALSE(f.engine.State().StillFlag[kTertiaryView]);
    EXPECT_EQ(f.engine.State().AlphaResetPending, 0);
    EXPECT_EQ(f.engine.State().RunFlag[kTertiaryView], 1);

    f.engine.SetAllStill();
    f.engine.SetViewId(kPeptideView);
    f.engine.IMG_PEPTIDE_Click();
    EXPECT_TRUE(f.engine.State().StillFlag[kTertiaryView]);
    EXPECT_FALSE(f.engine.State().StillFlag[kPeptideView]);
    EXPECT_FALSE(f.engine.State().StillFlag[kZwitterionView]);
    EXPECT_EQ(f.engine.State().RunFlag[kPeptideView], 1);

    f.engine.Reset_Peptide_Click();
    EXPECT_EQ(f.engine.State().RunFlag[kPeptideView], 0);
    EXPECT_TRUE(f.engine.State().StillFlag[kPeptideView]);

    f.engine.ClearAllStill();
    f.engine.SetAllStillButPeptide();
    EXPECT_FALSE(f.engine.State().StillFlag[kPeptideView]);
    EXPECT_TRUE(f.engine.State().StillFlag[kAlphaHelixView]);
}

TEST(Animation, PairFrameSettersShowTheStandingFrameOfTheirViewsOnly) {
    Fixture f;
    f.engine.SetViewId(43);
    f.engine.SetFrameNo(0);
    f.engine.Pair_Frames();
    EXPECT_EQ(
        f.sink.take(),
        (std::vector<Shown>{{Box::Structure, -1, {StoreId::Para_P_B_Strand_IMGs, 10, false}}}));
    f.engine.SetFrameNo(4);
    f.engine.Frame_GluArg();
    EXPECT_TRUE(f.sink.take().empty());
    f.engine.Frame_ParallelSheet();
    EXPECT_EQ(
        f.sink.take(),
        (std::vector<Shown>{{Box::Structure, -1, {StoreId::Para_P_B_Strand_IMGs, 13, false}}}));
}

TEST(Animation, StoresAreMadeOnlyForThePicturesShown) {
    Fixture f;
    f.turnCard(1);
    f.tickFrames(3);
    for (const lvx::assets::StoreSpec& entry : lvx::assets::kStoreSpecs) {
        SCOPED_TRACE(std::string(entry.name));
        EXPECT_EQ(f.stores.Store(entry.id).MadeCount() > 0, entry.id == StoreId::Tyrosine_IMGs);
    }
}

TEST(MainWindowAnimation, StartsCountingUpWithEveryViewStillAndNoPictureMade) {
    lvx::testing::RecordingDialogs dialogs;
    Quarvel quarvel(dialogs, [] {});
    quarvel.Start();
    QV_main& main = quarvel.Main();
    const AnimationState& s = main.Animation();
    EXPECT_EQ(s.FrameNo, 0);
    EXPECT_EQ(s.WhiteBackground, 0);
    EXPECT_EQ(s.Direction, 1);
    EXPECT_EQ(s.ButtonSense, 1);
    EXPECT_TRUE(main.Engine().AllStill());
    EXPECT_TRUE(main.AnimationRunning());
    EXPECT_EQ(main.Timer1Interval(), 200);
    // A tick with nothing turning shows nothing and makes no store.
    main.Engine().Timer1_Timer();
    for (const lvx::assets::StoreSpec& entry : lvx::assets::kStoreSpecs) {
        EXPECT_EQ(main.Stores().Store(entry.id).MadeCount(), 0);
    }
}

} // namespace
