#include "lorvane/render.h"

#include "lorvane/transform.h"

#include <cmath>
#include <cstdint>
#include <string_view>

namespace lvx {

namespace {

// The line colour a ball leaves behind for the next atom outside the table.
constexpr OleColour kAfterBallLineColour = rgbColour(192, 192, 192);
// The second line of a backbone carbonyl, down and right of the first.
constexpr double kCarbonylShiftPixels = 2.0;
// C-alpha atoms of consecutive residues lie about 3.8 A apart.
constexpr double kCaPairLimitAngstrom = 4.0;
constexpr int kTraceWidthPixels = 2;
constexpr int kCartoonWidthPixels = 10;
constexpr std::array<double, 5> kRibbonOffsetsPixels{-4.0, -2.0, 0.0, 2.0, 4.0};
constexpr std::array<double, 3> kCartoonOffsetsPixels{-4.0, 0.0, 4.0};
constexpr double kStereoTurnDegrees = 9.0;
constexpr double kMirrorTurnDegrees = 180.0;

OleColour CurrentLineColour(const MoleculeModel& m) {
    return static_cast<OleColour>(std::lrint(m.Colours.LineColour));
}

bool IsSkippedBond(const std::string& a, const std::string& b) {
    if (ElementLetter(a) == 'H' && ElementLetter(b) == 'H') {
        return true;
    }
    struct NamePair {
        std::string_view First;
        std::string_view Second;
    };
    // Entries of the bond list that are no chemical bonds in the built-in
    // molecules (methyl hydrogens near a neighbouring carbon).
    constexpr std::array<NamePair, 4> kSkipped{{
        {"H4 ", "CB "},
        {"H4 ", "C! "},
        {"C  ", "H4 "},
        {"H4 ", "C  "},
    }};
    const std::string_view codeA = AtomCode(a, 3);
    const std::string_view codeB = AtomCode(b, 3);
    for (const NamePair& pair : kSkipped) {
        if (codeA == pair.First && codeB == pair.Second) {
            return true;
        }
    }
    return false;
}

void DrawBond(MoleculeModel& m, ViewHost& host, int a, int b) {
    Canvas& canvas = host.Picture1();
    const AtomTable& atoms = m.Atoms;
    const int width = m.Display.LineWidth;
    const double ax = atoms.ScreenX[a];
    const double ay = atoms.ScreenY[a];
    const double bx = atoms.ScreenX[b];
    const double by = atoms.ScreenY[b];
    const double mx = (ax + bx) / 2.0;
    const double my = (ay + by) / 2.0;
    const double d = kCarbonylShiftPixels;

    m.Text.ColourAtomName = atoms.AtomName[a];
    SetAtomColour(m, host);
    canvas.Line(ax, ay, mx, my, CurrentLineColour(m), width, LineStyle::Solid);
    const bool carbonyl = AtomCode(atoms.AtomName[a], 2) == "O ";
    if (carbonyl) {
        canvas.Line(ax + d, ay + d, mx + d, my + d, CurrentLineColour(m), width, LineStyle::Solid);
    }

    m.Text.ColourAtomName = atoms.AtomName[b];
    SetAtomColour(m, host);
    canvas.Line(mx, my, bx, by, CurrentLineColour(m), width, LineStyle::Solid);
    if (carbonyl && ElementLetter(atoms.AtomName[b]) == 'C') {
        canvas.Line(mx + d, my + d, bx + d, by + d, CurrentLineColour(m), width, LineStyle::Solid);
    }
}

void DrawAtom(MoleculeModel& m, ViewHost& host, int i) {
    Canvas& canvas = host.Picture1();
    const AtomTable& atoms = m.Atoms;
    m.Text.ColourAtomName = atoms.AtomName[i];
    if (m.Flags.LabelsOn == 1) {
        canvas.Text(atoms.ScreenX[i], atoms.ScreenY[i], atoms.AtomName[i], m.Colours.LabelColour);
    }
    if (m.Flags.BallsOn() == 1) {
        SetBallStyle(m, host);
        const float radius = toSingle(m.Display.BallSize + m.Display.AtomRadius);
        canvas.Circle(atoms.ScreenX[i], atoms.ScreenY[i], radius, kBlack, 1, canvas.FillColour());
        m.Colours.LineColour = kAfterBallLineColour;
    }
}

double ModelDistance(const AtomTable& atoms, int a, int b) {
    const double dx = atoms.ModelX[a] - atoms.ModelX[b];
    const double dy = atoms.ModelY[a] - atoms.ModelY[b];
    const double dz = atoms.ModelZ[a] - atoms.ModelZ[b];
    return std::sqrt(dx * dx + dy * dy + dz * dz);
}

struct AxisSwitches {
    std::int16_t X, Y, Z;
};

AxisSwitches TurnAboutY(ViewTransform& view) {
    const AxisSwitches saved{view.AxisX, view.AxisY, view.AxisZ};
    view.AxisX = 0;
    view.AxisY = 1;
    view.AxisZ = 0;
    return saved;
}

void RestoreAxes(ViewTransform& view, const AxisSwitches& saved) {
    view.AxisX = saved.X;
    view.AxisY = saved.Y;
    view.AxisZ = saved.Z;
}

void Rotate(MoleculeModel& m, ViewHost& host, double angleDegrees) {
    m.View.RotAngle = angleDegrees;
    RotateMolecule(m, host);
}

} // namespace

const ElementStyleRow* FindElementStyle(char letter) {
    for (const ElementStyleRow& row : ElementStyle) {
        if (row.Letter == letter) {
            return &row;
        }
    }
    return nullptr;
}

const ElementStyleRow* ElementStyleOf(std::string_view nameField) {
    return FindElementStyle(ElementLetter(nameField));
}

void SetAtomColour(MoleculeModel& m, ViewHost& host) {
    if (m.Colours.ByElement != 1) {
        m.Colours.LineColour = m.Colours.MolColour;
        return;
    }
    const ElementStyleRow* row = ElementStyleOf(m.Text.ColourAtomName);
    if (row == nullptr) {
        return;
    }
    if (row->LineFollowsBackground) {
        m.Colours.LineColour = host.Picture1().BackColour() == kWhite ? kBlack : row->LineColour;
    } else {
        m.Colours.LineColour = row->LineColour;
    }
}

void SetBallStyle(MoleculeModel& m, ViewHost& host) {
    const ElementStyleRow* row = ElementStyleOf(m.Text.ColourAtomName);
    if (row == nullptr) {
        return;
    }
    host.Picture1().SetFillColour(m.Colours.ByElement == 1 ? row->BallFill : m.Colours.MolColour);
    m.Display.AtomRadius = row->RadiusPixels;
}

void DrawHBond(MoleculeModel& m, ViewHost& host, int k) {
    Canvas& canvas = host.Picture1();
    const AtomTable& atoms = m.Atoms;
    const int a = m.HBonds.HBondA[k];
    const int b = m.HBonds.HBondB[k];
    const double mx = (atoms.ScreenX[a] + atoms.ScreenX[b]) / 2.0;
    const double my = (atoms.ScreenY[a] + atoms.ScreenY[b]) / 2.0;

    m.Text.ColourAtomName = atoms.AtomName[a];
    SetAtomColour(m, host);
    canvas.Line(atoms.ScreenX[a], atoms.ScreenY[a], mx, my, CurrentLineColour(m), 1,
                LineStyle::Dotted);
    m.Text.ColourAtomName = atoms.AtomName[b];
    SetAtomColour(m, host);
    canvas.Line(mx, my, atoms.ScreenX[b], atoms.ScreenY[b], CurrentLineColour(m), 1,
                LineStyle::Dotted);
}

void DrawMolecule(MoleculeModel& m, ViewHost& host) {
    if (m.Flags.RedGreenPass != 1) {
        host.Picture1().ResetPicture(m.Display.BgrIndex);
    }
    // Twice the atom count exceeds 16 bits for a full table.
    const std::int32_t passes = 2 * static_cast<std::int32_t>(m.Atoms.AtomCount);
    for (std::int32_t i = 1; i <= passes; ++i) {
        if (i <= m.Bonds.BondCount) {
            const int a = m.Bonds.BondA[i];
            const int b = m.Bonds.BondB[i];
            if (!IsSkippedBond(m.Atoms.AtomName[a], m.Atoms.AtomName[b])) {
                DrawBond(m, host, a, b);
            }
            if (m.Flags.HBondsOn == 1 && i <= m.HBonds.HBondCount) {
                DrawHBond(m, host, i);
            }
        }
        if (i <= m.Atoms.AtomCount) {
            DrawAtom(m, host, i);
        }
    }
}

void DrawCaTrace(MoleculeModel& m, ViewHost& host) {
    Canvas& canvas = host.Picture1();
    if (m.Flags.RedGreenPass != 1) {
        canvas.ResetPicture(m.Display.BgrIndex);
    }
    const OleColour colour = m.Colours.MolColour;
    const int passes = m.Atoms.AtomCount;
    for (int i = 1; i <= passes; ++i) {
        if (m.Flags.HBondsOn == 1 && i <= m.HBonds.HBondCount) {
            DrawHBond(m, host, i);
        }
        if (i + 6 > m.Bonds.BondCount) {
            continue;
        }
        const int a = m.Bonds.BondA[i];
        const int b = m.Bonds.BondB[i + 6];
        if (AtomCode(m.Atoms.AtomName[a], 2) != "CA" || AtomCode(m.Atoms.AtomName[b], 2) != "CA" ||
            !(ModelDistance(m.Atoms, a, b) < kCaPairLimitAngstrom)) {
            continue;
        }
        const double px = m.Atoms.ScreenX[a];
        const double py = m.Atoms.ScreenY[a];
        const double qx = m.Atoms.ScreenX[b];
        const double qy = m.Atoms.ScreenY[b];
        if (m.Flags.RibbonOn() == 1) {
            for (double d : kRibbonOffsetsPixels) {
                canvas.Line(px + d, py + d, qx + d, qy + d, colour, kTraceWidthPixels,
                            LineStyle::Solid);
            }
        }
        if (m.Flags.CartoonOn() == 1) {
            for (double d : kCartoonOffsetsPixels) {
                canvas.Line(px + d, py + d, qx + d, qy + d, colour, kCartoonWidthPixels,
                            LineStyle::Solid);
            }
        } else {
            canvas.Line(px, py, qx, qy, colour, kTraceWidthPixels, LineStyle::Solid);
        }
    }
}

void DrawPeptidePlanes(MoleculeModel& m, ViewHost& host) {
    Canvas& canvas = host.Picture1();
    if (m.Flags.PlanesOnly() == 1) {
        canvas.ResetPicture(m.Display.BgrIndex);
    }
    const AtomTable& atoms = m.Atoms;
    const BondList& bonds = m.Bonds;
    const int width = m.Display.PlaneWidth;
    const OleColour colour = m.Colours.PlaneColour;
    const int atomCount = atoms.AtomCount;
    const int bondCount = bonds.BondCount;
    auto line = [&](int a, int b) {
        canvas.Line(atoms.ScreenX[a], atoms.ScreenY[a], atoms.ScreenX[b], atoms.ScreenY[b], colour,
                    width, LineStyle::Solid);
    };
    auto name = [&](int atom) -> const std::string& { return atoms.AtomName[atom]; };
    // Bond k's first atom and bond k + offset's second atom, when both bonds exist.
    auto bondRule = [&](int k, int offset, std::string_view first, std::string_view second) {
        if (k + offset > bondCount) {
            return;
        }
        const int a = bonds.BondA[k];
        const int b = bonds.BondB[k + offset];
        if (AtomCode(name(a), 2) == first && AtomCode(name(b), 2) == second) {
            line(a, b);
        }
    };

    int hMark = 0;
    int oMark = 0;
    int ca1 = 0;
    int ca2 = 0;
    const std::int32_t passes = 2 * static_cast<std::int32_t>(atomCount);
    for (std::int32_t k = 1; k <= passes; ++k) {
        if (m.Flags.PlaneChain == 1) {
            bondRule(k, 13, "C ", "N ");
            bondRule(k, 1, "O ", "CA");
            bondRule(k, 13, "O ", "CA");
            bondRule(k, 1, "H1", "CA");
            if (k + 14 <= atomCount && AtomCode(name(k), 2) == "CA" &&
                AtomCode(name(k + 14), 2) == "H1") {
                line(k, k + 14);
            }
        }
        if (k <= atomCount) {
            const std::string& n = name(k);
            if (AtomCode(n, 2) == "H!") {
                hMark = k;
            } else if (AtomCode(n, 2) == "O!") {
                oMark = k;
            } else if (AtomCode(n, 3) == "CA1") {
                ca1 = k;
            } else if (AtomCode(n, 3) == "CA2") {
                ca2 = k;
            }
        }
        bondRule(k, 12, "C!", "N!");
    }
    if (hMark != 0 && oMark != 0 && ca1 != 0 && ca2 != 0) {
        line(hMark, ca2);
        line(ca2, oMark);
        line(oMark, ca1);
        line(ca1, hMark);
    }
}

void DrawStereoPair(MoleculeModel& m, ViewHost& host) {
    ProjectAndDraw(m, host);
    host.CopyPictureToLeftImage();
    const AxisSwitches saved = TurnAboutY(m.View);
    Rotate(m, host, kStereoTurnDegrees);
    host.CopyPictureToRightImage();
    Rotate(m, host, -kStereoTurnDegrees);
    RestoreAxes(m.View, saved);
}

void DrawDLPair(MoleculeModel& m, ViewHost& host) {
    ProjectAndDraw(m, host);
    if (m.Flags.RedGreenOn == 1) {
        DrawRedGreenStereo(m, host);
    }
    const bool copyImages = !DLStereo(m.Display.Pair());
    if (copyImages) {
        host.CopyPictureToLeftImage();
    }
    const AxisSwitches saved = TurnAboutY(m.View);
    Rotate(m, host, kMirrorTurnDegrees);
    if (m.Flags.RedGreenOn == 1) {
        DrawRedGreenStereo(m, host);
    }
    if (copyImages) {
        host.CopyPictureToRightImage();
    }
    Rotate(m, host, -kMirrorTurnDegrees);
    RestoreAxes(m.View, saved);
}

void DrawRedGreenStereo(MoleculeModel& m, ViewHost& host) {
    m.Flags.RedGreenPass = 1;
    const AxisSwitches saved = TurnAboutY(m.View);
    if (m.Flags.CaTraceOn() == 1) {
        DrawCaTrace(m, host);
    }
    m.Colours.MolColour = host.RedSwatchColour();
    Rotate(m, host, kStereoTurnDegrees);
    if (m.Flags.CaTraceOn() == 1) {
        DrawCaTrace(m, host);
    }
    m.Colours.MolColour = host.GreenSwatchColour();
    Rotate(m, host, -kStereoTurnDegrees);
    m.Flags.RedGreenPass = 0;
    RestoreAxes(m.View, saved);
}

void RedGreenStereoClick(MoleculeModel& m, ViewHost& host, OleColour& keptMolColour) {
    if (m.Flags.RedGreenOn == 1) {
        m.Flags.RedGreenOn = 0;
        m.Flags.RedGreenPass = 0;
        m.Colours.MolColour = keptMolColour;
        m.Colours.ByElement = m.Colours.SavedByElement;
        DrawMolecule(m, host);
    } else {
        keptMolColour = m.Colours.MolColour;
        m.Colours.SavedByElement = m.Colours.ByElement;
        m.Colours.ByElement = 0;
        m.Flags.RedGreenOn = 1;
        DrawRedGreenStereo(m, host);
    }
    if (m.Display.Pair() == PairMode::DLPair) {
        DrawDLPair(m, host);
    }
}

} // namespace lvx
