// Built by the compile tests once as it stands, which must compile, and once
// with each LVX_* macro, which must not: the pair, style, view and recording
// state is written only as a whole value, and a template only by its id.
#include "lorvane/model.h"
#include "lorvane/templates.h"

namespace lvx {

void Touch(MoleculeModel& m) {
#if defined(LVX_WRITE_PAIR_FLAG)
    m.Flags.StereoOn = 1;
#elif defined(LVX_WRITE_PAIR_MODE)
    m.Display.pair_ = PairMode::StereoPair;
#elif defined(LVX_WRITE_STYLE_FLAG)
    m.Flags.BallsOn = 1;
#elif defined(LVX_WRITE_STYLE_FIELD)
    m.Flags.style_.BallsOn = 1;
#elif defined(LVX_VIEW_MODE_NUMBER)
    m.Display.ViewMode = 7;
#elif defined(LVX_RECORDING_NUMBER)
    m.Animation.Recording = -1;
#elif defined(LVX_TEMPLATE_BY_NAME)
    m.Text.MolText = std::string(TemplateText(m.Templates, TemplateId::Alpha));
#else
    SetPairMode(m, PairMode::StereoPair);
    SetStyleFlags(m.Flags, {.BallsOn = 1, .PlanesOn = 1});
    m.Display.ViewMode = ShownView::Pair;
    m.Animation.Recording = RecordingState::On;
    m.Text.MolText = std::string(TemplateText(m.Templates, TemplateId::Alfa));
    static_cast<void>(StereoOn(m.Display.Pair()) && m.Flags.BallsOn() == 1);
#endif
}

} // namespace lvx
