// The layout table of the main window.
#pragma once

#include "lvxplatform/forms.h"

#include <span>

namespace lvx::viewer {

inline constexpr forms::WindowSpec kMainWindow{
    .caption = "Lorvane (LVX) V3.0",
    .clientWidthTwips = 8385,
    .clientHeightTwips = 6465,
    .backColour = forms::Rgb(192, 192, 192),
    .font = {"Times New Roman", 12},
    .titleBar = true,
    .maximiseButton = false,
};

// The window is held here whenever it is resized in the normal state.
inline constexpr int kMainLeftTwips = 525;
inline constexpr int kMainTopTwips = 15;

// The title of the program's message boxes.
inline constexpr const char* kProgramTitle = "Lorvane";

std::span<const forms::ControlSpec> MainLayout();

} // namespace lvx::viewer
