// How the molecule picture draws the molecule, as one value: the atoms with
// or without balls, the C-alpha family in their place, and the peptide planes.
// The Draw-in styles and the two hidden style buttons each set part of it;
// Lorvane::SetDrawingStyle derives from it the flags the renderers read.
#pragma once

#include "lorvane/model.h"
#include "viewer/redraw.h"

#include <cstddef>
#include <cstdint>
#include <optional>

namespace lvx::viewer {

enum class AtomLook : std::uint8_t {
    Lines, // bonds only: the wire-frame and the sticks, which differ in width
    Balls, // a ball on every atom
};

// The C-alpha family's look. It is kept while the atoms are shown instead,
// so that the trace button brings back the trace that was hidden.
enum class TraceLook : std::uint8_t {
    Plain,
    Ribbon,
    Cartoon,
};

enum class PlaneLook : std::uint8_t {
    None,
    OverMolecule, // drawn after the molecule
    Alone,        // the picture is cleared under them
};

struct DrawingStyle {
    AtomLook Atoms = AtomLook::Lines;
    bool TraceShown = false;
    TraceLook Trace = TraceLook::Plain;
    PlaneLook Planes = PlaneLook::None;

    friend bool operator==(const DrawingStyle&, const DrawingStyle&) = default;
};

constexpr StyleFlags RendererFlags(const DrawingStyle& s) {
    auto flag = [](bool on) { return static_cast<std::int16_t>(on ? 1 : 0); };
    return {
        .BallsOn = flag(s.Atoms == AtomLook::Balls),
        .CaTraceOn = flag(s.TraceShown),
        .RibbonOn = flag(s.Trace == TraceLook::Ribbon),
        .CartoonOn = flag(s.Trace == TraceLook::Cartoon),
        .PlanesOn = flag(s.Planes != PlaneLook::None),
        .PlanesOnly = flag(s.Planes == PlaneLook::Alone),
    };
}

// The styles of the Draw-in menu, in its order.
enum class DrawStyle : std::uint8_t {
    Wireframe,
    Sticks,
    Ribbon,
    CaTrace,
    BallStick,
    Cartoon,
    PlanesOnly,
    PlanesBallStick,
};

// What a style does to the trace's look. The sticks and the ball-and-stick
// leave a ribbon as it was (it is hidden with the trace) but not a cartoon.
enum class TraceChange : std::uint8_t {
    Plain,
    Ribbon,
    Cartoon,
    KeepRibbon,
};

// One row a style: what it sets (nullopt keeps the part as it was), then what
// it draws and the overlays it draws again.
struct DrawStyleRow {
    DrawStyle style;
    bool needsMolecule;
    std::optional<AtomLook> atoms;
    bool traceShown;
    TraceChange trace;
    PlaneLook planes;
    std::optional<std::int16_t> lineWidth;
    Repaint repaint;
    Overlays overlays;
};

inline constexpr DrawStyleRow kDrawStyles[] = {
    {DrawStyle::Wireframe, true, AtomLook::Lines, false, TraceChange::Plain, PlaneLook::None, 1,
     Repaint::Style, kAllOverlays},
    {DrawStyle::Sticks, true, AtomLook::Lines, false, TraceChange::KeepRibbon, PlaneLook::None, 3,
     Repaint::Style, kAllOverlays},
    {DrawStyle::Ribbon, false, std::nullopt, true, TraceChange::Ribbon, PlaneLook::None,
     std::nullopt, Repaint::Style, kPairOverlays},
    {DrawStyle::CaTrace, false, std::nullopt, true, TraceChange::Plain, PlaneLook::None,
     std::nullopt, Repaint::Style, kAllOverlays},
    {DrawStyle::BallStick, true, AtomLook::Balls, false, TraceChange::KeepRibbon, PlaneLook::None,
     std::nullopt, Repaint::Style, kAllOverlays},
    {DrawStyle::Cartoon, false, std::nullopt, true, TraceChange::Cartoon, PlaneLook::None,
     std::nullopt, Repaint::Style, kNoOverlays},
    // The planes alone: the molecule is not drawn under them.
    {DrawStyle::PlanesOnly, false, std::nullopt, false, TraceChange::Plain, PlaneLook::Alone,
     std::nullopt, Repaint::Planes, kAllOverlays},
    {DrawStyle::PlanesBallStick, false, AtomLook::Balls, false, TraceChange::Plain,
     PlaneLook::OverMolecule, std::nullopt, Repaint::Style, kAllOverlays},
};

// The rows stand in the order of the styles, so a style finds its row by
// its value.
constexpr bool RowsInStyleOrder() {
    std::size_t index = 0;
    for (const DrawStyleRow& row : kDrawStyles) {
        if (static_cast<std::size_t>(row.style) != index++) {
            return false;
        }
    }
    return index == static_cast<std::size_t>(DrawStyle::PlanesBallStick) + 1;
}
static_assert(RowsInStyleOrder());

constexpr const DrawStyleRow& RowOf(DrawStyle style) {
    return kDrawStyles[static_cast<std::size_t>(style)];
}

// The style a Draw-in row leads to from `now`.
constexpr DrawingStyle Apply(const DrawStyleRow& row, DrawingStyle now) {
    if (row.atoms) {
        now.Atoms = *row.atoms;
    }
    now.TraceShown = row.traceShown;
    switch (row.trace) {
    case TraceChange::Plain:
        now.Trace = TraceLook::Plain;
        break;
    case TraceChange::Ribbon:
        now.Trace = TraceLook::Ribbon;
        break;
    case TraceChange::Cartoon:
        now.Trace = TraceLook::Cartoon;
        break;
    case TraceChange::KeepRibbon:
        if (now.Trace == TraceLook::Cartoon) {
            now.Trace = TraceLook::Plain;
        }
        break;
    }
    now.Planes = row.planes;
    return now;
}

} // namespace lvx::viewer
