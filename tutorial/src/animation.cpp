#include "tutorial/animation.h"

#include <algorithm>

namespace tutorial {

namespace {

constexpr std::int16_t kLastFrameNo = 9;

bool validView(int viewId) {
    return viewId >= 0 && viewId < kViewCount;
}

std::size_t at(int viewId) {
    return static_cast<std::size_t>(viewId);
}

} // namespace

AnimationEngine::AnimationEngine(lvx::assets::PictureStores& stores, AnimationSink& sink)
    : stores_(stores), sink_(sink) {}

const QImage& AnimationEngine::Picture(StoreId store, int k) {
    return stores_.Image(store, k, white());
}

const QImage& AnimationEngine::FirstPicture(int viewId, bool whiteVariant) {
    const ViewRule& rule = RuleOf(std::clamp(viewId, 0, kViewCount - 1));
    // The store's own null picture stands for "no first frame".
    return stores_.Image(rule.store, rule.first, whiteVariant);
}

void AnimationEngine::Init_State() {
    state_.Direction = 1;
    state_.ButtonSense = 1;
    SetAllStill();
}

void AnimationEngine::SetViewId(int viewId) {
    if (validView(viewId)) {
        state_.ViewId = static_cast<std::int16_t>(viewId);
    }
}

void AnimationEngine::SetRunFlag(int viewId, std::int16_t flag) {
    if (validView(viewId)) {
        state_.RunFlag[at(viewId)] = flag;
    }
}

void AnimationEngine::SetAllStill() {
    state_.StillFlag.fill(true);
}

void AnimationEngine::ClearAllStill() {
    state_.StillFlag.fill(false);
}

void AnimationEngine::ClearAllStillButTertiary() {
    const bool tertiary = state_.StillFlag[at(kTertiaryView)];
    state_.StillFlag.fill(false);
    state_.StillFlag[at(kTertiaryView)] = tertiary;
}

void AnimationEngine::SetAllStillButPeptide() {
    const bool peptide = state_.StillFlag[at(kPeptideView)];
    state_.StillFlag.fill(true);
    state_.StillFlag[at(kPeptideView)] = peptide;
}

void AnimationEngine::SetStill(int viewId, bool still) {
    if (validView(viewId)) {
        state_.StillFlag[at(viewId)] = still;
    }
}

bool AnimationEngine::AllStill() const {
    for (int id = 0; id < kViewCount; ++id) {
        if (IsStructureView(id) && !state_.StillFlag[at(id)]) {
            return false;
        }
    }
    return true;
}

bool AnimationEngine::running() const {
    return state_.RunFlag[at(state_.ViewId)] != 0;
}

void AnimationEngine::Toggle_Animation() {
    std::int16_t& flag = state_.RunFlag[at(state_.ViewId)];
    flag = flag == 0 ? 1 : 0;
}

void AnimationEngine::stepCounter() {
    std::int16_t& n = state_.FrameNo;
    if (state_.Direction == 1) {
        if (n == kLastFrameNo) {
            n = 0;
        }
        ++n;
    } else {
        if (n == 0) {
            n = kLastFrameNo;
        }
        --n;
    }
}

void AnimationEngine::showStructureView(int viewId, int frame) {
    const ViewRule& rule = RuleOf(viewId);
    const QImage& picture = Picture(rule.store, frame);
    if (rule.box == ViewBox::Peptide) {
        sink_.ShowPeptideFrame(picture);
    } else if (rule.box == ViewBox::Structure) {
        sink_.ShowStructureFrame(picture);
    }
}

void AnimationEngine::Timer1_Timer() {
    const int v = state_.ViewId;
    if (running()) {
        stepCounter();
        if (state_.FrameNo != 0) {
            if (IsCardView(v) && AllStill() && sink_.CardVisible(v)) {
                AA_Frames();
            }
            if (IsCardView(v) && sink_.EnlargedVisible()) {
                sink_.ShowEnlargedFrame(Picture(RuleOf(v).store, state_.FrameNo));
            }
            if (IsStructureView(v) && !state_.StillFlag[at(v)]) {
                showStructureView(v, TurningFrame(v, state_.FrameNo));
            }
        }
    }
    if (state_.StillFlag[at(kPeptideView)] && sink_.PeptideVisible()) {
        sink_.ShowPeptideFrame(Picture(StoreId::Peptide_Bond_IMGs, blinkShowsZero_ ? 0 : 1));
        blinkShowsZero_ = !blinkShowsZero_;
    }
}

void AnimationEngine::AA_Frame(int cardId) {
    if (state_.ViewId == cardId && IsCardView(cardId)) {
        sink_.ShowCardFrame(cardId, Picture(RuleOf(cardId).store, state_.FrameNo));
    }
}

void AnimationEngine::AA_Frames() {
    for (int id = 0; id <= kLastCardId; ++id) {
        if (IsCardView(id)) {
            AA_Frame(id);
        }
    }
}

void AnimationEngine::pairFrame(int first, int second) {
    const int v = state_.ViewId;
    if (v == first || v == second) {
        showStructureView(v, StandingFrame(v, state_.FrameNo));
    }
}

void AnimationEngine::Frame_GluArg() {
    pairFrame(33, 35);
}

void AnimationEngine::Frame_TyrPhe() {
    pairFrame(34, 36);
}

void AnimationEngine::Frame_SerIle() {
    pairFrame(38, 40);
}

void AnimationEngine::Frame_DipoleHelix() {
    pairFrame(41, 42);
}

void AnimationEngine::Frame_ParallelSheet() {
    pairFrame(26, 43);
}

void AnimationEngine::Frame_AntiParallelSheet() {
    pairFrame(27, 44);
}

void AnimationEngine::Pair_Frames() {
    Frame_GluArg();
    Frame_TyrPhe();
    Frame_SerIle();
    Frame_DipoleHelix();
    Frame_ParallelSheet();
    Frame_AntiParallelSheet();
}

void AnimationEngine::Reset_Zwitterion_View() {
    state_.AlphaResetPending = 0;
    state_.ZwitterionResetPending = 1;
    state_.RunFlag[at(state_.ViewId)] = 0;
    sink_.ShowStructureFrame(Picture(StoreId::GenAmnCfr_IMGs, 0));
    state_.FrameNo = 0;
}

void AnimationEngine::Reset_Alpha_View() {
    state_.AlphaResetPending = 1;
    state_.ZwitterionResetPending = 0;
    state_.RunFlag[at(state_.ViewId)] = 0;
    sink_.ShowStructureFrame(Picture(StoreId::Alpha_Helix, 0));
    state_.FrameNo = 0;
}

void AnimationEngine::Image4_Click(int index) {
    if (!running()) {
        sink_.Beep();
        return;
    }
    if (index == 4) {
        // Faster, down to the fastest interval and never past it.
        const int interval = sink_.TimerInterval();
        if (interval > kFastestIntervalMs) {
            sink_.SetTimerInterval(std::max(kFastestIntervalMs, interval - kFasterStepMs));
        }
        return;
    }
    state_.Direction = state_.ButtonSense == 1 ? 1 : 0;
}

void AnimationEngine::Image3_Click(int index) {
    if (!running()) {
        sink_.Beep();
        return;
    }
    if (index == 4) {
        sink_.SetTimerInterval(sink_.TimerInterval() + kSlowerStepMs);
        return;
    }
    state_.Direction = state_.ButtonSense == 1 ? 0 : 1;
}

void AnimationEngine::IMG_TET_Click() {
    ClearAllStill();
    state_.AlphaResetPending = 0;
    state_.ZwitterionResetPending = 0;
    Toggle_Animation();
}

void AnimationEngine::IMG_PEPTIDE_Click() {
    Toggle_Animation();
    ClearAllStillButTertiary();
}

void AnimationEngine::Image5_Click() {
    Toggle_Animation();
}

void AnimationEngine::Reset_Peptide_Click() {
    state_.RunFlag[at(state_.ViewId)] = 0;
    SetStill(kPeptideView, true);
}

void AnimationEngine::Image10_Click() {
    if (state_.WhiteBackground == 1) {
        state_.WhiteBackground = 0;
        sink_.ShowBackgroundButton(false);
    } else {
        state_.WhiteBackground = 1;
        sink_.ShowBackgroundButton(true);
    }
    if (sink_.StructureVisible()) {
        if (state_.ZwitterionResetPending == 1) {
            Reset_Zwitterion_View();
        }
        if (state_.AlphaResetPending == 1) {
            Reset_Alpha_View();
        }
    }
    const int v = state_.ViewId;
    if (!running()) {
        AA_Frames();
        if (IsStructureView(v) && !state_.StillFlag[at(v)]) {
            showStructureView(v, StandingFrame(v, state_.FrameNo));
        }
        if (IsCardView(v) && sink_.EnlargedVisible()) {
            sink_.ShowEnlargedFrame(Picture(RuleOf(v).store, state_.FrameNo));
        }
    }
    if (sink_.PairShown()) {
        sink_.ShowPairFrames(Picture(StoreId::D_L_Anantiomers_IMGs, 0),
                             Picture(StoreId::D_L_Anantiomers_IMGs, 1));
    }
}

} // namespace tutorial
