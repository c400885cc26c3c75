// The tutorial's animation engine: one frame counter, stepped by the main
// window's timer, decides which frame of which picture store goes into which
// picture box. The engine draws nothing itself: it hands existing pictures to
// the window through AnimationSink.
#pragma once

#include "assets/picture_stores.h"

#include <QImage>

#include <array>
#include <cstdint>

namespace tutorial {

using lvx::assets::StoreId;

inline constexpr int kViewCount = 45;
inline constexpr int kLastCardId = 20;
inline constexpr int kZwitterionView = 21;
inline constexpr int kPeptideView = 22;
inline constexpr int kAlphaHelixView = 24;
inline constexpr int kTertiaryView = 28;

// The picture box a view shows in.
enum class ViewBox {
    None,      // no view has this id
    Card,      // Image1(id)
    Structure, // IMG_TET
    Peptide,   // IMG_PEPTIDE
};

// The frame rule of one view: while it turns it shows frame FrameNo + Offset
// of its store; it opens (and resets) on frame First.
struct ViewRule {
    ViewBox box;
    StoreId store;
    int offset;
    // -1: no first frame (the peptide view blinks instead).
    int first;
};

// Indexed by view id.
inline constexpr std::array<ViewRule, kViewCount> kViewRules{{
    {ViewBox::Card, StoreId::PheAlanine_IMGs, 0, 0},
    {ViewBox::Card, StoreId::Tyrosine_IMGs, 0, 0},
    {ViewBox::Card, StoreId::Triptophane_IMGs, 0, 0},
    {ViewBox::Card, StoreId::Histidine_IMGs, 0, 0},
    {ViewBox::Card, StoreId::Lysine_IMGs, 0, 0},
    {ViewBox::Card, StoreId::Argenine_IMGs, 0, 0},
    {ViewBox::Card, StoreId::Glycine_IMGs, 0, 0},
    {ViewBox::Card, StoreId::Alanine_IMGs, 0, 0},
    {ViewBox::Card, StoreId::Valine_IMGs, 0, 0},
    {ViewBox::Card, StoreId::Leucine_IMGs, 0, 0},
    {ViewBox::Card, StoreId::Isoleucine_IMGs, 0, 0},
    {ViewBox::Card, StoreId::Aspartic_IMGs, 0, 0},
    {ViewBox::Card, StoreId::Glutamic_IMGs, 0, 0},
    {ViewBox::Card, StoreId::Asparagine_IMGs, 0, 0},
    {ViewBox::Card, StoreId::Glutamine_IMGs, 0, 0},
    {ViewBox::Card, StoreId::Cysteine_IMGs, 0, 0},
    {ViewBox::Card, StoreId::Serine_IMGs, 0, 0},
    {ViewBox::Card, StoreId::Threonine_IMGs, 0, 0},
    {ViewBox::Card, StoreId::Proline_IMGs, 0, 0},
    {ViewBox::None, StoreId::PheAlanine_IMGs, 0, 0},
    {ViewBox::Card, StoreId::Methionine_IMGs, 0, 0},
    {ViewBox::Structure, StoreId::GenAmnCfr_IMGs, 0, 0},
    {ViewBox::Peptide, StoreId::Peptide_Bond_IMGs, 1, -1},
    {ViewBox::None, StoreId::PheAlanine_IMGs, 0, 0},
    {ViewBox::Structure, StoreId::Alpha_Helix, 0, 0},
    {ViewBox::Structure, StoreId::Beta_Strand_IMGs, 0, 0},
    {ViewBox::Structure, StoreId::Para_P_B_Strand_IMGs, -1, 0},
    {ViewBox::Structure, StoreId::Anti_P_B_Strand_IMGs, -1, 0},
    {ViewBox::Structure, StoreId::Tertiary_IMGs, 0, 0},
    {ViewBox::None, StoreId::PheAlanine_IMGs, 0, 0},
    {ViewBox::Structure, StoreId::Hemoglobin_IMGs, -1, 0},
    {ViewBox::None, StoreId::PheAlanine_IMGs, 0, 0},
    {ViewBox::Structure, StoreId::S_S_Bond_IMGs, 9, 10},
    {ViewBox::Structure, StoreId::Glu_Arg_IoIn_IMGs, -1, 0},
    {ViewBox::Structure, StoreId::Dip_Dip_2_IMGs, -1, 0},
    {ViewBox::Structure, StoreId::Glu_Arg_IoIn_IMGs, 9, 10},
    {ViewBox::Structure, StoreId::Dip_Dip_2_IMGs, 9, 10},
    {ViewBox::None, StoreId::PheAlanine_IMGs, 0, 0},
    {ViewBox::Structure, StoreId::Dip_Dip_1_IMGs, -1, 0},
    {ViewBox::None, StoreId::PheAlanine_IMGs, 0, 0},
    {ViewBox::Structure, StoreId::Dip_Dip_1_IMGs, 9, 10},
    {ViewBox::Structure, StoreId::Dip_Dip_4_IMGs, 9, 10},
    {ViewBox::Structure, StoreId::Dip_Dip_4_IMGs, -1, 0},
    {ViewBox::Structure, StoreId::Para_P_B_Strand_IMGs, 9, 10},
    {ViewBox::Structure, StoreId::Anti_P_B_Strand_IMGs, 9, 10},
}};

constexpr const ViewRule& RuleOf(int viewId) {
    return kViewRules[static_cast<std::size_t>(viewId)];
}
constexpr bool IsCardView(int viewId) {
    return viewId >= 0 && viewId < kViewCount && RuleOf(viewId).box == ViewBox::Card;
}
// The views with a still flag: every view of IMG_TET or IMG_PEPTIDE.
constexpr bool IsStructureView(int viewId) {
    return viewId >= 0 && viewId < kViewCount &&
           (RuleOf(viewId).box == ViewBox::Structure || RuleOf(viewId).box == ViewBox::Peptide);
}
// The frame a view shows while it turns, at counter value frameNo.
constexpr int TurningFrame(int viewId, int frameNo) {
    return frameNo + RuleOf(viewId).offset;
}
// The frame a view shows standing still at frameNo: its first frame at 0,
// its turning frame after. The zwitterion and alpha-helix views show frame
// frameNo and the peptide view frameNo + 1 in any case.
constexpr int StandingFrame(int viewId, int frameNo) {
    if (viewId == kZwitterionView || viewId == kAlphaHelixView || viewId == kPeptideView ||
        IsCardView(viewId)) {
        return TurningFrame(viewId, frameNo);
    }
    return frameNo < 1 ? RuleOf(viewId).first : TurningFrame(viewId, frameNo);
}

// The picture boxes and the few window controls the engine works through; the
// main window implements it. A box's visibility is its own visible flag,
// whatever its containers show.
class AnimationSink {
public:
    virtual ~AnimationSink() = default;
    // Image1(cardId).
    virtual void ShowCardFrame(int cardId, const QImage& picture) = 0;
    // IMG_TET.
    virtual void ShowStructureFrame(const QImage& picture) = 0;
    // IMG_PEPTIDE.
    virtual void ShowPeptideFrame(const QImage& picture) = 0;
    // IMG_str(0) and IMG_str(1).
    virtual void ShowPairFrames(const QImage& left, const QImage& right) = 0;
    // Image5, the enlarged card: the card's own frame, also while the card's
    // box on its page is hidden or emptied.
    virtual void ShowEnlargedFrame(const QImage& picture) = 0;
    // Image10 shows W_bg while the black variant is shown, B_bg while the
    // white one is.
    virtual void ShowBackgroundButton(bool whiteShown) = 0;

    virtual bool CardVisible(int cardId) const = 0;
    virtual bool EnlargedVisible() const = 0;
    virtual bool StructureVisible() const = 0;
    virtual bool PeptideVisible() const = 0;
    // The L/D pair is shown.
    virtual bool PairShown() const = 0;

    // Timer1's interval in milliseconds.
    virtual int TimerInterval() const = 0;
    virtual void SetTimerInterval(int milliseconds) = 0;
    virtual void Beep() = 0;
};

struct AnimationState {
    std::int16_t ViewId = 0;
    std::array<std::int16_t, kViewCount> RunFlag{};
    std::int16_t FrameNo = 0;
    // 1: counting up; any other value: down.
    std::int16_t Direction = 1;
    // 1: Image4 counts up and Image3 down; 0: the other way round.
    std::int16_t ButtonSense = 1;
    std::int16_t WhiteBackground = 0;
    // Meaningful for the structure views only (IsStructureView).
    std::array<bool, kViewCount> StillFlag{};
    std::int16_t AlphaResetPending = 0;
    std::int16_t ZwitterionResetPending = 0;
};

inline constexpr int kFastestIntervalMs = 50;
inline constexpr int kFasterStepMs = 50;
inline constexpr int kSlowerStepMs = 100;

class AnimationEngine {
public:
    AnimationEngine(lvx::assets::PictureStores& stores, AnimationSink& sink);

    const AnimationState& State() const { return state_; }
    lvx::assets::PictureStores& Stores() { return stores_; }
    // Frame k of a store in the variant now shown.
    const QImage& Picture(StoreId store, int k);
    // The first picture of a view from the variant asked for (null for the
    // peptide view).
    const QImage& FirstPicture(int viewId, bool white);

    // Direction 1, ButtonSense 1, every still flag set.
    void Init_State();

    // Writers of the state the other routines of the window change.
    void SetViewId(int viewId);
    void SetFrameNo(std::int16_t frameNo) { state_.FrameNo = frameNo; }
    void SetRunFlag(int viewId, std::int16_t flag);
    void SetDirection(std::int16_t direction) { state_.Direction = direction; }
    void SetButtonSense(std::int16_t sense) { state_.ButtonSense = sense; }
    void SetWhiteBackground(std::int16_t white) { state_.WhiteBackground = white; }
    void SetAlphaResetPending(std::int16_t pending) { state_.AlphaResetPending = pending; }
    void SetZwitterionResetPending(std::int16_t pending) {
        state_.ZwitterionResetPending = pending;
    }

    // The still flags, written only through these.
    void SetAllStill();
    void ClearAllStill();
    void ClearAllStillButTertiary();
    void SetAllStillButPeptide();
    void SetStill(int viewId, bool still);
    bool AllStill() const;

    void Toggle_Animation();
    // One tick of Timer1.
    void Timer1_Timer();

    // Each sets Image1(ViewId) to frame FrameNo of its card's store when
    // ViewId is its card; AA_Frames calls all twenty.
    void AA_Frame(int cardId);
    void AA_Frames();
    // The six two-view stores: IMG_TET receives the current view's standing
    // frame when ViewId is one of the pair's views.
    void Frame_GluArg();
    void Frame_TyrPhe();
    void Frame_SerIle();
    void Frame_DipoleHelix();
    void Frame_ParallelSheet();
    void Frame_AntiParallelSheet();
    void Pair_Frames();

    void Reset_Zwitterion_View();
    void Reset_Alpha_View();

    // The buttons. Index 3 and 6 are the direction buttons, index 4 the speed
    // buttons (Image4(4) faster, Image3(4) slower).
    void Image4_Click(int index);
    void Image3_Click(int index);
    void IMG_TET_Click();
    void IMG_PEPTIDE_Click();
    void Image5_Click();
    void Reset_Zwitterion_Click() { Reset_Zwitterion_View(); }
    void Reset_Alpha_Click() { Reset_Alpha_View(); }
    void Reset_Peptide_Click();
    // The background change.
    void Image10_Click();

private:
    bool white() const { return state_.WhiteBackground == 1; }
    bool running() const;
    void stepCounter();
    void pairFrame(int first, int second);
    void showStructureView(int viewId, int frame);

    lvx::assets::PictureStores& stores_;
    AnimationSink& sink_;
    AnimationState state_;
    // The peptide's blink: frame 1 and frame 0 on alternate ticks.
    bool blinkShowsZero_ = false;
};

} // namespace tutorial
