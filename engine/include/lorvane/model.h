// The molecule state owned by the viewer's main window: plain structs, one
// instance each, grouped in MoleculeModel. Arrays are used from index 1.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

#include "lorvane/colour.h"
#include "lorvane/geometry.h"
#include "lorvane/templates.h"

namespace lvx {

inline constexpr int kAtomCapacity = 30000;

// Single-precision rounding, where a result is kept or compared in single
// precision (pick boxes, the rotation angle of a drag).
inline float toSingle(double v) {
    return static_cast<float>(v);
}

// One column of the atom table or of a bond list: entries 0 to kAtomCapacity,
// used from 1. It holds only what has been written, so a table costs what
// its molecule needs: an entry never written reads zero (or empty), and an
// entry keeps its value until it is written again, also past the count of a
// later, shorter molecule. Indices beyond the capacity are a programming
// error and throw std::out_of_range.
template <typename T>
class AtomArray {
public:
    T& operator[](std::size_t index) {
        if (index >= entries_.size()) {
            grow(index);
        }
        return entries_[index];
    }
    const T& operator[](std::size_t index) const {
        return index < entries_.size() ? entries_[index] : kUnwritten;
    }
    // How many entries, from 0, have room now.
    std::size_t Written() const { return entries_.size(); }

private:
    void grow(std::size_t index) {
        if (index > static_cast<std::size_t>(kAtomCapacity)) {
            throw std::out_of_range("atom table index past its capacity");
        }
        entries_.resize(index + 1);
    }

    static inline const T kUnwritten{};
    std::vector<T> entries_;
};

struct MoleculeText {
    std::string MolText;
    std::string CurRecord;
    std::string TitlePrefix;
    std::string NewRecord;
    std::string AtomCode;
    std::string ColourAtomName;
};

struct AtomTable {
    std::int16_t AtomCount = 0;
    AtomArray<double> ModelX{}, ModelY{}, ModelZ{};
    AtomArray<double> ViewX{}, ViewY{}, ViewZ{};
    AtomArray<double> ScreenX{}, ScreenY{};
    AtomArray<std::string> AtomName{};
    AtomArray<std::string> ResName{};
    AtomArray<std::int16_t> ResNum{};
    AtomArray<std::int16_t> RecordMap{};
};

// The atoms a loop over the table visits: 1 to AtomCount, within the capacity.
inline int AtomLoopBound(const AtomTable& at) {
    return at.AtomCount < kAtomCapacity ? at.AtomCount : kAtomCapacity;
}

struct Extents {
    double MaxX = 0.0, MaxY = 0.0, MaxZ = 0.0;
    double MinX = 0.0, MinY = 0.0, MinZ = 0.0;
};

struct BondList {
    AtomArray<std::int16_t> BondA{};
    AtomArray<std::int16_t> BondB{};
    AtomArray<std::int16_t> BondSeq{};
    std::int16_t BondCount = 0;
};

struct HBondList {
    AtomArray<std::int16_t> HBondA{};
    AtomArray<std::int16_t> HBondB{};
    std::int16_t HBondCount = 0;
};

struct PickState {
    Point3 WorkPt1, WorkPt2, WorkPt3, WorkPt4;
    std::int16_t PickAtom1 = 0, PickAtom2 = 0, PickAtom3 = 0, PickAtom4 = 0;
    std::int16_t PickCount = 0;
    float PressX = 0.0f, PressY = 0.0f;
    std::int16_t SavedAxisX = 0, SavedAxisY = 0, SavedAxisZ = 0;
};

struct MeasureState {
    double LastDistance = 0.0; // ångström
    double LastAngle = 0.0;    // degrees
    double LastTorsion = 0.0;  // degrees
    std::int16_t ReadoutOn = 0;
    std::array<double, 4> TorsionWorkX{}, TorsionWorkY{}, TorsionWorkZ{};
    // The rotations about x, y and z that set up the torsion's frame, in radians.
    double TorsionAngX = 0.0, TorsionAngY = 0.0, TorsionAngZ = 0.0;
    std::int16_t TorsionPtSel = 1;
};

struct ViewTransform {
    double RotAngle = 0.0; // degrees, about the axis the Axis flags pick
    std::array<std::array<double, 4>, 4> TransformMatrix{};
    double FitScale = 0.0;
    double ZoomFactor = 1.0;
    double SizeValue = 0.0, SizePrev = 0.0;
    std::int16_t AxisX = 0, AxisY = 1, AxisZ = 0;
    std::int16_t AutoRotate = 0;
    std::int16_t RotDirection = 0, RotDirectionPrev = 0;
    std::int16_t ShiftX = 0, ShiftXPrev = 0, ShiftY = 0, ShiftYPrev = 0;
    std::int16_t ShiftXTotal = 0, ShiftYTotal = 0;
    std::int16_t HalfWidth = 180, HalfHeight = 180;
    Point3 ViewCentre;
};

struct PlaceFrame {
    Point3 RefAtomA, RefAtomB, RefAtomC;
    Point3 PlacedAtom;
};

// What the picture area shows, as the three pair buttons (stereo, D/L and the
// D/L stereo button) leave it. Two of the single views differ from the first
// in what those buttons do next and in the captions they show, so each is a
// state of its own. It is the only state of the pair views: whether the
// stereo or the D/L pair is on is read from it (StereoOn, DLPairOn, DLStereo).
enum class PairMode : std::int16_t {
    Single,              // at start, and after the stereo pair
    StereoPair,          // the stereo button switched its pair on
    DLPair,              // the D/L button switched its pair on
    SingleAfterDL,       // the D/L button switched its pair off
    DLStereoPair,        // the D/L stereo button switched its arrangement on
    SingleAfterDLStereo, // the D/L stereo button switched it off
};

// The stereo pair is shown.
constexpr bool StereoOn(PairMode mode) {
    return mode == PairMode::StereoPair;
}
// A D/L pair is shown, in either arrangement.
constexpr bool DLPairOn(PairMode mode) {
    return mode == PairMode::DLPair || mode == PairMode::DLStereoPair;
}
// The D/L pair in the arrangement of the D/L stereo button, which copies no
// images.
constexpr bool DLStereo(PairMode mode) {
    return mode == PairMode::DLStereoPair;
}

// The flags the renderers read for the drawing style: a ball on every atom,
// the C-alpha family instead of the atoms and which of it, the peptide
// planes over the molecule or alone. They are written together
// (SetStyleFlags), from one drawing style, so no command can leave a mix of
// them that no style has.
struct StyleFlags {
    std::int16_t BallsOn = 0;
    std::int16_t CaTraceOn = 0;
    std::int16_t RibbonOn = 0;
    std::int16_t CartoonOn = 0;
    std::int16_t PlanesOn = 0;
    std::int16_t PlanesOnly = 0;

    friend bool operator==(const StyleFlags&, const StyleFlags&) = default;
};

class DisplayFlags {
public:
    std::int16_t MolReady = 0;
    std::int16_t HBondsOn = 0;
    std::int16_t LabelsOn = 0;
    std::int16_t DnaRule = 0;
    std::int16_t PlaneChain = 0;
    std::int16_t RedGreenOn = 0;
    std::int16_t RedGreenPass = 0;

    // The style flags, read-only: SetStyleFlags writes them all at once.
    std::int16_t BallsOn() const { return style_.BallsOn; }
    std::int16_t CaTraceOn() const { return style_.CaTraceOn; }
    std::int16_t RibbonOn() const { return style_.RibbonOn; }
    std::int16_t CartoonOn() const { return style_.CartoonOn; }
    std::int16_t PlanesOn() const { return style_.PlanesOn; }
    std::int16_t PlanesOnly() const { return style_.PlanesOnly; }
    const StyleFlags& Style() const { return style_; }

private:
    friend void SetStyleFlags(DisplayFlags& flags, const StyleFlags& style);
    StyleFlags style_{};
};

inline void SetStyleFlags(DisplayFlags& flags, const StyleFlags& style) {
    flags.style_ = style;
}

// What printing prints: the molecule picture, the pair panel or the
// Ramachandran window. The pair buttons set it as they switch a pair on or
// off (the D/L stereo button leaves it), the Ramachandran command sets the
// plot.
enum class ShownView : std::int16_t {
    Picture,
    Pair,
    Ramachandran,
};

struct MoleculeModel;

struct DisplayState {
    std::int16_t BallSize = 3;
    std::int16_t LineWidth = 1;
    std::int16_t PlaneWidth = 1;
    // The start widths, so that leaving a pair that was entered without a
    // save (the D/L stereo button saves nothing) keeps the widths within 1..6.
    std::int16_t SavedLineWidth = 1, SavedPlaneWidth = 1;
    std::int16_t BgrIndex = -1;
    ShownView ViewMode = ShownView::Picture;
    double AtomRadius = 0.0;

    // The pair view; SetPairMode changes it.
    PairMode Pair() const { return pair_; }

private:
    friend void SetPairMode(MoleculeModel& m, PairMode mode);
    PairMode pair_ = PairMode::Single;
};

struct ColourState {
    OleColour MolColour = rgbColour(192, 192, 192);
    std::int16_t ByElement = 1;
    std::int16_t SavedByElement = 0;
    OleColour LabelColour = rgbColour(255, 255, 255);
    OleColour PlaneColour = rgbColour(0, 128, 128);
    std::int16_t PaletteTarget = 0;
    double LineColour = 0.0;
};

// Whether the animated GIF export is recording the turns of the rotation.
enum class RecordingState : std::int16_t {
    Off,
    On,
};

struct AnimationState {
    RecordingState Recording = RecordingState::Off;
    std::int16_t FrameCount = 0;
    std::string FrameFileName;
};

// All molecule state of the main window; its tables grow with the molecule.
struct MoleculeModel {
    MoleculeText Text;
    AtomTable Atoms;
    Extents Ext;
    BondList Bonds;
    HBondList HBonds;
    PickState Pick;
    MeasureState Measure;
    ViewTransform View;
    PlaceFrame Place;
    DisplayFlags Flags;
    DisplayState Display;
    ColourState Colours;
    AnimationState Animation;
    TemplateSet Templates;
};

inline void SetPairMode(MoleculeModel& m, PairMode mode) {
    m.Display.pair_ = mode;
}

} // namespace lvx
