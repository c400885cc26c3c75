// Built by the compile tests once as it stands, which must compile, and once
// with LVX_WRITE_STYLE, which must not: the main window's drawing style
// changes only through SetDrawingStyle.
#include "viewer/lorvane.h"

namespace lvx::viewer {

void Touch(Lorvane& main) {
#if defined(LVX_WRITE_STYLE)
    main.Style().Atoms = AtomLook::Balls;
#else
    DrawingStyle style = main.Style();
    style.Atoms = AtomLook::Balls;
    main.SetDrawingStyle(style);
#endif
}

} // namespace lvx::viewer
