// libFuzzer target: any bytes as a molecule text through the whole reload,
// into one model kept for the run as the viewer keeps its one model; then the
// parsed molecule in every drawing style and pair view through the recording
// canvas, the three measurements, a rotation, and the residue builder. Every
// screen point must be finite and every recorded drawing call inside the
// range a picture of this size can use.
//
// The first byte holds the options (bit 0 the hydrogen-bond rule, bits 1 to 5
// the residue the builder completes, 20 and above none); the next four pick
// the measured atoms; the rest is the molecule text.
#include "lorvane/builder.h"
#include "lorvane/measure.h"
#include "lorvane/parse.h"
#include "lorvane/render.h"
#include "lorvane/transform.h"

#include "../support/recording_canvas.h"

#include <array>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string_view>

namespace {

using lvx::test::CallKind;
using lvx::test::DrawCall;

constexpr std::size_t kHeaderBytes = 5;

// A picture is 360 pixels square; a fitted molecule turned any way, with its
// labels, balls and ribbon offsets, stays well inside ten picture widths.
constexpr double kScreenLimitPixels = 3600.0;
constexpr double kRadiusLimitPixels = 360.0;
constexpr int kWidthLimitPixels = 16;
constexpr std::size_t kLabelLimit = 64;

constexpr std::array<std::string_view, 20> kResidueCodes{
    "GLY", "ALA", "VAL", "ILE", "LEU", "ASP", "ASN", "GLU", "GLN", "ARG",
    "LYS", "TRP", "CYS", "THR", "MET", "SER", "HIS", "PRO", "TYR", "PHE",
};

// The "Draw in" styles as their menu commands set the flags.
struct Style {
    const char* Name;
    std::int16_t BallsOn, LineWidth, CaTraceOn, RibbonOn, CartoonOn, PlanesOn, PlanesOnly;
};
constexpr Style kStyles[] = {
    {"wire-frame", 0, 1, 0, 0, 0, 0, 0},
    {"sticks", 0, 3, 0, 0, 0, 0, 0},
    {"ball and stick", 1, 1, 0, 0, 0, 0, 0},
    {"C-alpha trace", 0, 1, 1, 0, 0, 0, 0},
    {"ribbon", 0, 1, 1, 1, 0, 0, 0},
    {"cartoon", 0, 1, 1, 0, 1, 0, 0},
    {"peptide planes only", 0, 1, 0, 0, 0, 1, 1},
    {"peptide planes over ball and stick", 1, 1, 0, 0, 0, 1, 0},
};

// The pair views' image copies are the recorded calls so far; they are checked
// with the rest, so a copy is only counted.
class FuzzHost : public lvx::test::RecordingHost {
public:
    void CopyPictureToLeftImage() override { ++LeftImageCopies; }
    void CopyPictureToRightImage() override { ++RightImageCopies; }
};

// libFuzzer's entry point takes no context: the one model lives here, made
// once in LLVMFuzzerInitialize, because a fresh 4 MB model per input costs
// more than the work under test.
struct Run {
    std::unique_ptr<lvx::MoleculeModel> Model = std::make_unique<lvx::MoleculeModel>();
    FuzzHost Host;
};
Run* run = nullptr;

[[noreturn]] void fail(const char* step, const char* what, double value) {
    std::fprintf(stderr, "parser_fuzz: %s: %s (%g)\n", step, what, value);
    std::abort();
}

void checkScreenPoints(const lvx::MoleculeModel& m, const char* step) {
    const lvx::AtomTable& at = m.Atoms;
    if (at.AtomCount < 0 || at.AtomCount > lvx::kAtomCapacity) {
        fail(step, "atom count out of range", at.AtomCount);
    }
    for (int i = 1; i <= at.AtomCount; ++i) {
        if (!std::isfinite(at.ScreenX[i]) || !std::isfinite(at.ScreenY[i])) {
            fail(step, "screen point not finite", i);
        }
    }
}

void checkCoordinate(const char* step, double v) {
    if (!std::isfinite(v) || std::fabs(v) > kScreenLimitPixels) {
        fail(step, "drawing call outside the picture's range", v);
    }
}

// Checks the calls recorded since the last check and forgets them.
void checkCalls(lvx::test::RecordingCanvas& canvas, const char* step) {
    for (const DrawCall& c : canvas.Calls) {
        if (c.Colour > 0xFFFFFFu || (c.Fill && *c.Fill > 0xFFFFFFu)) {
            fail(step, "colour beyond 24 bits", c.Colour);
        }
        switch (c.Kind) {
        case CallKind::Line:
            checkCoordinate(step, c.X1);
            checkCoordinate(step, c.Y1);
            checkCoordinate(step, c.X2);
            checkCoordinate(step, c.Y2);
            if (c.Width < 1 || c.Width > kWidthLimitPixels) {
                fail(step, "line width out of range", c.Width);
            }
            break;
        case CallKind::Circle:
            checkCoordinate(step, c.X1);
            checkCoordinate(step, c.Y1);
            if (!std::isfinite(c.Radius) || c.Radius < 0.0 || c.Radius > kRadiusLimitPixels) {
                fail(step, "circle radius out of range", c.Radius);
            }
            if (c.Width < 1 || c.Width > kWidthLimitPixels) {
                fail(step, "outline width out of range", c.Width);
            }
            break;
        case CallKind::Text:
            checkCoordinate(step, c.X1);
            checkCoordinate(step, c.Y1);
            if (c.Label.size() > kLabelLimit) {
                fail(step, "label too long", static_cast<double>(c.Label.size()));
            }
            break;
        case CallKind::Clear:
        case CallKind::ResetPicture:
            break;
        }
    }
    canvas.Calls.clear();
}

void checkStep(Run& r, const char* step) {
    checkScreenPoints(*r.Model, step);
    checkCalls(r.Host.Picture, step);
}

// The state a molecule choice starts from; the atom table keeps what earlier
// inputs left above the new count, as in the viewer.
void resetSmallState(lvx::MoleculeModel& m) {
    m.Pick = {};
    m.Measure = {};
    m.View = {};
    m.Flags = {};
    m.Display = {};
    m.Colours = {};
}

void drawEveryStyle(Run& r) {
    lvx::MoleculeModel& m = *r.Model;
    for (const Style& s : kStyles) {
        lvx::DisplayFlags& f = m.Flags;
        lvx::SetStyleFlags(f, {.BallsOn = s.BallsOn,
                               .CaTraceOn = s.CaTraceOn,
                               .RibbonOn = s.RibbonOn,
                               .CartoonOn = s.CartoonOn,
                               .PlanesOn = s.PlanesOn,
                               .PlanesOnly = s.PlanesOnly});
        f.HBondsOn = 1;
        f.LabelsOn = 1;
        m.Display.LineWidth = s.LineWidth;
        lvx::ProjectAndDraw(m, r.Host);
        checkStep(r, s.Name);
    }
    m.Display.LineWidth = 2;
    lvx::DrawStereoPair(m, r.Host);
    checkStep(r, "stereo pair");
    lvx::DrawDLPair(m, r.Host);
    checkStep(r, "D/L pair");
    lvx::DrawRedGreenStereo(m, r.Host);
    checkStep(r, "red-green image");
}

void loadPick(lvx::MoleculeModel& m, lvx::Point3& point, std::int16_t& atom, std::uint8_t byte) {
    const int count = m.Atoms.AtomCount;
    atom = static_cast<std::int16_t>(count > 0 ? 1 + byte % count : 0);
    point = {m.Atoms.ModelX[atom], m.Atoms.ModelY[atom], m.Atoms.ModelZ[atom]};
}

void measure(Run& r, const std::uint8_t* picks) {
    lvx::MoleculeModel& m = *r.Model;
    lvx::PickState& p = m.Pick;
    loadPick(m, p.WorkPt1, p.PickAtom1, picks[0]);
    loadPick(m, p.WorkPt2, p.PickAtom2, picks[1]);
    loadPick(m, p.WorkPt3, p.PickAtom3, picks[2]);
    loadPick(m, p.WorkPt4, p.PickAtom4, picks[3]);
    m.Flags.MolReady = 1;
    lvx::Bt3_Dts_Click(m, r.Host);
    lvx::Bt3_Ang_Click(m, r.Host);
    lvx::Bt3_Trg_Click(m, r.Host);
    checkStep(r, "measurements");
    if (!std::isfinite(m.Measure.LastDistance) || !std::isfinite(m.Measure.LastAngle) ||
        !std::isfinite(m.Measure.LastTorsion)) {
        fail("measurements", "result not finite", m.Measure.LastAngle);
    }
}

} // namespace

// A smaller quarantine than the 256 MB default: one input allocates far less,
// so a use after free within an input is still caught, and the run touches
// fewer fresh pages. ASAN_OPTIONS still overrides it.
extern "C" const char* __asan_default_options();
extern "C" const char* __asan_default_options() {
    return "quarantine_size_mb=16";
}

extern "C" int LLVMFuzzerInitialize(int* /*argc*/, char*** /*argv*/) {
    run = new Run;
    lvx::StoreTemplates(run->Model->Templates);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::array<std::uint8_t, kHeaderBytes> header{};
    const std::size_t headerSize = size < kHeaderBytes ? size : kHeaderBytes;
    for (std::size_t i = 0; i < headerSize; ++i) {
        header[i] = data[i];
    }
    Run& r = *run;
    lvx::MoleculeModel& m = *r.Model;
    resetSmallState(m);
    r.Host.Picture.Calls.clear();

    lvx::PrepareNewMolecule(m, r.Host);
    m.Flags.DnaRule = static_cast<std::int16_t>(header[0] & 1);
    m.Text.MolText.assign(reinterpret_cast<const char*>(data + headerSize), size - headerSize);
    lvx::LoadMolecule(m, r.Host);
    if (m.Bonds.BondCount < 0 || m.HBonds.HBondCount < 0) {
        fail("load", "negative bond count", m.Bonds.BondCount);
    }
    checkStep(r, "load");

    drawEveryStyle(r);
    measure(r, header.data() + 1);

    m.View.RotAngle = 10.0;
    lvx::RotateMolecule(m, r.Host);
    checkStep(r, "rotation");
    lvx::ResetView(m, r.Host);
    checkStep(r, "reset");

    const std::size_t residue = (header[0] >> 1) & 0x1F;
    if (residue < kResidueCodes.size()) {
        lvx::BuildResidue(m, r.Host, kResidueCodes[residue]);
        checkStep(r, "residue builder");
    }
    return 0;
}
