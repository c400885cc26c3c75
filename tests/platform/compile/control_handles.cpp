// Built by the compile test twice: as it stands it must compile; with
// LVX_MISTYPED_NAME or LVX_WRONG_CLASS defined it must not.
#include "lvxplatform/forms.h"

namespace lvx::forms {

constexpr ControlSpec kRows[] = {
    {.kind = ControlKind::Picture, .name = "Picture1"},
    {.kind = ControlKind::Panel, .name = "X_Tag", .index = 0},
};

#if defined(LVX_MISTYPED_NAME)
constexpr auto kHandle = RowOf<PictureBox>(kRows, "Pictrue1");
#elif defined(LVX_MISSING_MEMBER)
constexpr auto kHandle = RowOf<ThreedPanel>(kRows, "X_Tag", 1);
#elif defined(LVX_WRONG_CLASS)
constexpr auto kHandle = RowOf<ScrollBar>(kRows, "Picture1");
#else
constexpr auto kHandle = RowOf<PictureBox>(kRows, "Picture1");
#endif

PictureBox& Bound(const Controls& controls) {
    return controls.Get(kHandle);
}

} // namespace lvx::forms
