#include "lorvane/measure.h"

#include "lorvane/atom_name.h"
#include "lorvane/geometry.h"
#include "lorvane/render.h"
#include "lorvane/view_control.h"

#include <charconv>
#include <clocale>
#include <cmath>
#include <cuchar>
#include <cwchar>
#include <string>
#include <string_view>

namespace lvx {

namespace {

// Relative size below which a torsion arm counts as lying on the central
// bond's line, where the torsion has no direction.
constexpr double kAxisTolerance = 1e-9;

int atomIndex(std::int16_t atom) {
    return atom >= 0 && atom <= kAtomCapacity ? atom : 0;
}

const std::string& nameOf(const MoleculeModel& m, std::int16_t atom) {
    return m.Atoms.AtomName[atomIndex(atom)];
}

std::string residueOf(const MoleculeModel& m, std::int16_t atom) {
    const int k = atomIndex(atom);
    return m.Atoms.ResName[k] + " " + std::to_string(m.Atoms.ResNum[k]);
}

// The two-character atom code of a picked atom.
bool codeIs(const MoleculeModel& m, std::int16_t atom, std::string_view code) {
    return AtomCode(nameOf(m, atom), 2) == code;
}

void appendUtf8(std::string& out, char32_t c) {
    if (c < 0x80) {
        out.push_back(static_cast<char>(c));
    } else if (c < 0x800) {
        out.push_back(static_cast<char>(0xC0 | (c >> 6)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else if (c < 0x10000) {
        out.push_back(static_cast<char>(0xE0 | (c >> 12)));
        out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xF0 | (c >> 18)));
        out.push_back(static_cast<char>(0x80 | ((c >> 12) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    }
}

// The locale's whole decimal separator as UTF-8, the readout's encoding: some
// locales use more than one byte (U+066B in ps_AF). A separator that cannot
// be read in the locale's character set gives ".".
std::string localeSeparator() {
    const std::lconv* lc = std::localeconv();
    if (lc == nullptr || lc->decimal_point == nullptr || lc->decimal_point[0] == '\0') {
        return ".";
    }
    std::string_view rest(lc->decimal_point);
    std::string out;
    std::mbstate_t state{};
    while (!rest.empty()) {
        char32_t c = 0;
        const std::size_t used = std::mbrtoc32(&c, rest.data(), rest.size(), &state);
        if (used == 0 || used > rest.size()) {
            return ".";
        }
        appendUtf8(out, c);
        rest.remove_prefix(used);
    }
    return out;
}

std::string readoutNumber(double value) {
    return FormatReadoutNumber(value, localeSeparator());
}

template <typename Measure>
void measurementButton(MoleculeModel& m, ViewHost& host, Measure measure) {
    host.ClosePanels();
    if (m.Flags.MolReady != 1) {
        host.Beep();
        return;
    }
    m.Flags.LabelsOn = 0;
    DrawCurrentStyle(m, host);
    m.Measure.ReadoutOn = -1;
    measure(m, host);
    m.Measure.ReadoutOn = 0;
    m.Pick.PickCount = 0;
}

} // namespace

std::string FormatReadoutNumber(double value, std::string_view separator) {
    const double v = toSingle(value);
    const double scaled = std::fabs(v) * 100.0;
    std::string out;
    if (!std::isfinite(v) || scaled > 9.0e15) {
        char buf[64];
        const auto res = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::fixed, 2);
        for (const char* c = buf; c != res.ptr; ++c) {
            if (*c == '.') {
                out += separator;
            } else {
                out.push_back(*c);
            }
        }
        return out;
    }
    // A single-precision value times 100 is exact in double, so this rounds
    // halves away from zero on the value itself.
    const auto cents = static_cast<long long>(std::round(scaled));
    if (v < 0.0 && cents != 0) {
        out.push_back('-');
    }
    std::string whole = std::to_string(cents / 100);
    if (whole.size() < 2) {
        whole.insert(0, 2 - whole.size(), '0');
    }
    const long long frac = cents % 100;
    out += whole;
    out += separator;
    out.push_back(static_cast<char>('0' + frac / 10));
    out.push_back(static_cast<char>('0' + frac % 10));
    return out;
}

void MeasureDistance(MoleculeModel& m, ViewHost& host) {
    host.SetReadout(std::string());
    const PickState& p = m.Pick;
    m.Measure.LastDistance = geom::distance(p.WorkPt1, p.WorkPt2);
    if (m.Measure.ReadoutOn == 0) {
        return;
    }
    std::string text = nameOf(m, p.PickAtom1) + " -" + nameOf(m, p.PickAtom2) + ": " +
                       readoutNumber(m.Measure.LastDistance) + " Angs " + "\n";
    text += "   " + residueOf(m, p.PickAtom1) + " - " + residueOf(m, p.PickAtom2);
    host.SetReadout(text);
}

void MeasureAngle(MoleculeModel& m, ViewHost& host) {
    host.SetReadout(std::string());
    const PickState& p = m.Pick;
    const double d13 = geom::distance(p.WorkPt1, p.WorkPt3);
    const double d12 = geom::distance(p.WorkPt1, p.WorkPt2);
    const double d23 = geom::distance(p.WorkPt2, p.WorkPt3);
    double angle = 0.0;
    // The same atom twice has no angle: report 0. Three points in a line give
    // the straight angle or none, the limits of the formula.
    if (d12 > 0.0 && d23 > 0.0) {
        const double c = (d12 * d12 + d23 * d23 - d13 * d13) / ((d12 + d12) * d23);
        if (c * c < 1.0) {
            angle = (std::atan(-c / std::sqrt(1.0 - c * c)) + geom::kReadoutQuarterTurnRad) *
                    geom::kReadoutDegPerRad;
        } else {
            angle = c < 0.0 ? 180.0 : 0.0;
        }
    }
    m.Measure.LastAngle = angle;
    if (m.Measure.ReadoutOn == 0) {
        return;
    }
    std::string text = nameOf(m, p.PickAtom1) + " -" + nameOf(m, p.PickAtom2) + " -" +
                       nameOf(m, p.PickAtom3) + ": " + readoutNumber(angle) + " Deg " + "\n";
    text += "   " + residueOf(m, p.PickAtom1) + " - " + residueOf(m, p.PickAtom2) + " - " +
            residueOf(m, p.PickAtom3);
    host.SetReadout(text);
}

void RotateTorsionPointX(MeasureState& s) {
    const int k = s.TorsionPtSel >= 1 && s.TorsionPtSel <= 3 ? s.TorsionPtSel : 1;
    const double a = s.TorsionAngX;
    const double y = s.TorsionWorkY[k];
    const double z = s.TorsionWorkZ[k];
    s.TorsionWorkY[k] = y * std::cos(a) - z * std::sin(a);
    s.TorsionWorkZ[k] = y * std::sin(a) + z * std::cos(a);
}

void RotateTorsionPointY(MeasureState& s) {
    const int k = s.TorsionPtSel == 2 ? 3 : 1;
    const double b = s.TorsionAngY;
    const double x = s.TorsionWorkX[k];
    const double z = s.TorsionWorkZ[k];
    s.TorsionWorkX[k] = x * std::cos(b) + z * std::sin(b);
    s.TorsionWorkZ[k] = -x * std::sin(b) + z * std::cos(b);
}

void RotateTorsionPointZ(MeasureState& s) {
    const double g = s.TorsionAngZ;
    const double x = s.TorsionWorkX[3];
    const double y = s.TorsionWorkY[3];
    s.TorsionWorkX[3] = x * std::cos(g) - y * std::sin(g);
    s.TorsionWorkY[3] = x * std::sin(g) + y * std::cos(g);
}

std::string TorsionLabel(const MoleculeModel& m) {
    const PickState& p = m.Pick;
    if (codeIs(m, p.PickAtom1, "C ") && codeIs(m, p.PickAtom2, "N ") &&
        codeIs(m, p.PickAtom3, "CA") && codeIs(m, p.PickAtom4, "C ")) {
        return "PHI > ";
    }
    if (codeIs(m, p.PickAtom1, "N ") && codeIs(m, p.PickAtom2, "CA") &&
        codeIs(m, p.PickAtom3, "C ") && codeIs(m, p.PickAtom4, "N ")) {
        return "PSI > ";
    }
    return "Tor > ";
}

void MeasureTorsion(MoleculeModel& m, ViewHost& host) {
    host.SetReadout(std::string());
    const PickState& p = m.Pick;
    MeasureState& s = m.Measure;
    const Point3* points[4] = {nullptr, &p.WorkPt1, &p.WorkPt3, &p.WorkPt4};
    for (int k = 1; k <= 3; ++k) {
        s.TorsionWorkX[k] = points[k]->X - p.WorkPt2.X;
        s.TorsionWorkY[k] = points[k]->Y - p.WorkPt2.Y;
        s.TorsionWorkZ[k] = points[k]->Z - p.WorkPt2.Z;
    }

    s.TorsionAngX = std::atan2(s.TorsionWorkY[2], s.TorsionWorkZ[2]);
    for (std::int16_t k = 1; k <= 3; ++k) {
        s.TorsionPtSel = k;
        RotateTorsionPointX(s);
    }
    s.TorsionAngY = std::atan2(-s.TorsionWorkX[2], s.TorsionWorkZ[2]);
    for (std::int16_t k = 1; k <= 2; ++k) {
        s.TorsionPtSel = k;
        RotateTorsionPointY(s);
    }
    s.TorsionAngZ = std::atan2(-s.TorsionWorkY[1], s.TorsionWorkX[1]);
    RotateTorsionPointZ(s);

    const double bond = geom::distance(p.WorkPt2, p.WorkPt3);
    const double arm1 = std::hypot(s.TorsionWorkX[1], s.TorsionWorkY[1]);
    const double len1 = geom::distance(p.WorkPt1, p.WorkPt2);
    const double arm3 = std::hypot(s.TorsionWorkX[3], s.TorsionWorkY[3]);
    const double len3 = geom::distance(p.WorkPt4, p.WorkPt2);
    // Coinciding central atoms or an end atom on the central line leave the
    // torsion undefined: report 0 rather than the direction of rounding noise.
    if (bond == 0.0 || arm1 <= kAxisTolerance * len1 || arm3 <= kAxisTolerance * len3) {
        s.LastTorsion = 0.0;
    } else {
        // +0.0 for a negative zero keeps the range above -180.
        const double y3 = s.TorsionWorkY[3] == 0.0 ? 0.0 : s.TorsionWorkY[3];
        s.LastTorsion = std::atan2(y3, s.TorsionWorkX[3]) * geom::kReadoutDegPerRad;
    }

    const std::string label = TorsionLabel(m);
    if (label == "PHI > ") {
        FixPhiPsiSign(m, 0);
    } else if (label == "PSI > ") {
        FixPhiPsiSign(m, 1);
    }
    if (s.ReadoutOn == 0) {
        return;
    }
    std::string text = label + nameOf(m, p.PickAtom1) + " -" + nameOf(m, p.PickAtom2) + " -" +
                       nameOf(m, p.PickAtom3) + " -" + nameOf(m, p.PickAtom4) + ": " +
                       readoutNumber(s.LastTorsion) + " Deg " + "\n";
    text += "   " + residueOf(m, p.PickAtom1) + " - " + residueOf(m, p.PickAtom2) + " - " +
            residueOf(m, p.PickAtom3) + " - " + residueOf(m, p.PickAtom4);
    host.SetReadout(text);
}

void FixPhiPsiSign(MoleculeModel& m, std::int16_t kind) {
    const std::string& text = m.Text.MolText;
    const TemplateSet& t = m.Templates;
    // An empty text is no template, even before the templates are stored.
    if (text.empty()) {
        return;
    }
    const bool helix = text == t.TplAlfa || text == t.TplAlfb;
    const bool strand =
        text == t.TplBeta || text == t.TplBetb || text == t.TplPbs || text == t.TplApbs;
    double& torsion = m.Measure.LastTorsion;
    if (kind == 0 && (helix || strand) && torsion > 0.0) {
        torsion = torsion * -1.0;
    } else if (kind == 1 && ((helix && torsion > 0.0) || (strand && torsion < 0.0))) {
        torsion = torsion * -1.0;
    }
}

void Bt3_Dts_Click(MoleculeModel& m, ViewHost& host) {
    measurementButton(m, host, MeasureDistance);
}

void Bt3_Ang_Click(MoleculeModel& m, ViewHost& host) {
    measurementButton(m, host, MeasureAngle);
}

void Bt3_Trg_Click(MoleculeModel& m, ViewHost& host) {
    measurementButton(m, host, MeasureTorsion);
}

} // namespace lvx
