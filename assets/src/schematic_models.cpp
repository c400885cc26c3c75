#include "assets/schematic_models.h"

#include "lorvane/parse.h"
#include "lorvane/render.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <limits>
#include <tuple>
#include <utility>

namespace lvx::assets {

namespace {

using geom::place;

// Ideal peptide geometry (angstrom, degrees).
constexpr double kBondNCa = 1.458;
constexpr double kBondCaC = 1.525;
constexpr double kBondCN = 1.329;
constexpr double kBondCO = 1.231;
constexpr double kBondNH = 1.01;
constexpr double kAngleNCaC = 111.2;
constexpr double kAngleCaCN = 116.2;
constexpr double kAngleCNCa = 121.7;
constexpr double kAngleCaCO = 120.5;
constexpr double kAngleCNH = 119.5;
constexpr double kOmega = 180.0;
constexpr double kBondCaCb = 1.53;
constexpr double kAngleCCaCb = 110.1;
// N-C-CA-CB: the side of the L-amino acids.
constexpr double kTorsionNCCaCb = 122.6;

// The disulfide bridge.
constexpr double kBondSS = 2.05;
constexpr double kBondCS = 1.81;
constexpr double kAngleCSS = 104.0;
constexpr double kAngleCaCbSg = 114.0;
constexpr double kTorsionCSSC = 90.0;

// Distances of the contacts the pictures teach.
constexpr double kSaltBridgeNO = 2.85;
constexpr double kRingStackRise = 3.6;
constexpr double kRingStackShift = 1.4;
constexpr double kStrandSpacing = 4.8;
constexpr double kCaSpacing = 3.8;

// One side-chain atom placed from three named atoms; the torsion is chi
// number ChiIndex plus Offset, or Offset alone when ChiIndex is -1.
struct SideChainRow {
    std::string_view Codes;
    std::string_view Atom;
    std::string_view RefA, RefB, RefC;
    double Length;
    double Angle;
    int ChiIndex;
    double Offset;
};

constexpr std::array<SideChainRow, 22> kSideChainRows{{
    {"SER", " OG ", " N  ", " CA ", " CB ", 1.417, 110.8, 0, 0.0},
    {"CYS", " SG ", " N  ", " CA ", " CB ", kBondCS, kAngleCaCbSg, 0, 0.0},
    {"ILE", " CG1", " N  ", " CA ", " CB ", 1.527, 110.4, 0, 0.0},
    {"ILE", " CG2", " N  ", " CA ", " CB ", 1.527, 110.5, 0, -122.6},
    {"ILE", " CD1", " CA ", " CB ", " CG1", 1.52, 113.97, 1, 0.0},
    {"GLU", " CG ", " N  ", " CA ", " CB ", 1.52, 113.8, 0, 0.0},
    {"GLU", " CD ", " CA ", " CB ", " CG ", 1.52, 113.3, 1, 0.0},
    {"GLU", " OE1", " CB ", " CG ", " CD ", 1.25, 119.0, 2, 0.0},
    {"GLU", " OE2", " CB ", " CG ", " CD ", 1.25, 118.0, 2, 180.0},
    {"ARG", " CG ", " N  ", " CA ", " CB ", 1.52, 113.8, 0, 0.0},
    {"ARG", " CD ", " CA ", " CB ", " CG ", 1.52, 111.8, 1, 0.0},
    {"ARG", " NE ", " CB ", " CG ", " CD ", 1.46, 111.7, 2, 0.0},
    {"ARG", " CZ ", " CG ", " CD ", " NE ", 1.33, 124.8, 3, 0.0},
    {"ARG", " NH1", " CD ", " NE ", " CZ ", 1.33, 120.5, -1, 0.0},
    {"ARG", " NH2", " CD ", " NE ", " CZ ", 1.33, 120.0, -1, 180.0},
    {"PHE TYR", " CG ", " N  ", " CA ", " CB ", 1.50, 113.8, 0, 0.0},
    {"PHE TYR", " CD1", " CA ", " CB ", " CG ", 1.39, 120.0, 1, 0.0},
    {"PHE TYR", " CD2", " CA ", " CB ", " CG ", 1.39, 120.0, 1, 180.0},
    {"PHE TYR", " CE1", " CB ", " CG ", " CD1", 1.39, 120.0, -1, 180.0},
    {"PHE TYR", " CE2", " CB ", " CG ", " CD2", 1.39, 120.0, -1, 180.0},
    {"PHE TYR", " CZ ", " CG ", " CD1", " CE1", 1.39, 120.0, -1, 0.0},
    {"TYR", " OH ", " CD1", " CE1", " CZ ", 1.36, 120.0, -1, 180.0},
}};

// The usual staggered chi values where a caller gives fewer.
constexpr std::array<double, 4> kDefaultChi{-60.0, 180.0, 180.0, 180.0};

constexpr std::array<std::string_view, 8> kSideChainCodes{"ALA", "SER", "CYS", "ILE",
                                                          "GLU", "ARG", "PHE", "TYR"};

bool codeListed(std::string_view codes, std::string_view code) {
    return codes.find(code) != std::string_view::npos;
}

// Colours of the pictures.
constexpr OleColour kHelixRed = rgbColour(230, 30, 30);
constexpr OleColour kHelixBlue = rgbColour(90, 140, 255);
constexpr OleColour kStrandYellow = rgbColour(240, 215, 0);
constexpr OleColour kLoopGrey = rgbColour(150, 150, 150);
constexpr OleColour kArrowColour = rgbColour(255, 170, 0);
constexpr OleColour kLabelColour = rgbColour(200, 200, 200);
constexpr std::array<OleColour, 4> kSubunitColours{
    rgbColour(230, 40, 40),  // alpha 1
    rgbColour(60, 120, 255), // beta 1
    rgbColour(245, 205, 30), // alpha 2
    rgbColour(40, 200, 90),  // beta 2
};

// Backbone atoms drawn thin and plain; featured residues in balls and sticks.
constexpr int kBackboneWidth = 2;
constexpr int kFeatureWidth = 3;
constexpr double kFeatureBall = 0.5;
constexpr int kTraceWidth = 4;

char elementOf(std::string_view name) {
    return name.size() > 1 ? name[1] : ' ';
}

OleColour elementColour(char element) {
    const ElementStyleRow* row = FindElementStyle(element);
    return row != nullptr ? row->BallFill : kLoopGrey;
}

Point3 centroid(const std::vector<Point3>& points) {
    Point3 sum;
    for (const Point3& p : points) {
        sum = sum + p;
    }
    return (1.0 / static_cast<double>(points.size())) * sum;
}

std::vector<Point3> caPositions(const PeptideChain& chain) {
    std::vector<Point3> out;
    out.reserve(chain.size());
    for (const ChainResidue& r : chain) {
        out.push_back(r.CA);
    }
    return out;
}

double closest(const std::vector<Point3>& a, const std::vector<Point3>& b) {
    double best = std::numeric_limits<double>::max();
    for (const Point3& p : a) {
        for (const Point3& q : b) {
            best = std::min(best, geom::distance(p, q));
        }
    }
    return best;
}

// The axis of an ideal helix from the cross products of consecutive bisectors,
// pointing from the first residue to the last.
Point3 helixAxis(const std::vector<Point3>& ca) {
    Point3 sum;
    for (std::size_t i = 1; i + 2 < ca.size(); ++i) {
        const Point3 b1 = ca[i - 1] + ca[i + 1] - 2.0 * ca[i];
        const Point3 b2 = ca[i] + ca[i + 2] - 2.0 * ca[i + 1];
        sum = sum + geom::unit(geom::cross(b1, b2));
    }
    Point3 axis = geom::unit(sum);
    if (geom::dot(axis, ca.back() - ca.front()) < 0.0) {
        axis = -1.0 * axis;
    }
    return axis;
}

// The rotation taking unit vector `from` onto unit vector `to`.
geom::Rigid turnOnto(Point3 from, Point3 to) {
    const Point3 axis = geom::cross(from, to);
    const double s = geom::length(axis);
    const double c = geom::dot(from, to);
    if (s < 1e-9) {
        if (c > 0.0) {
            return geom::Rigid{};
        }
        Point3 other = std::fabs(from.X) < 0.9 ? Point3{1, 0, 0} : Point3{0, 1, 0};
        return geom::rotation(geom::cross(from, other), 180.0);
    }
    return geom::rotationRad(axis, std::atan2(s, c));
}

// Puts a chain whose axis runs along `axis` through `centre` onto the line
// through `target` along `direction`, spun by `spinDegrees` about it.
geom::Rigid onto(Point3 centre, Point3 axis, Point3 target, Point3 direction, double spinDegrees) {
    const Point3 dir = geom::unit(direction);
    geom::Rigid motion = geom::translation(-1.0 * centre);
    motion = geom::compose(turnOnto(axis, dir), motion);
    motion = geom::compose(geom::rotation(dir, spinDegrees), motion);
    return geom::compose(geom::translation(target), motion);
}

// Rotation by `degrees` about the line through `point` along `axis`.
geom::Rigid turnAbout(Point3 point, Point3 axis, double degrees) {
    geom::Rigid motion = geom::translation(-1.0 * point);
    motion = geom::compose(geom::rotation(axis, degrees), motion);
    return geom::compose(geom::translation(point), motion);
}

std::string fourCharacters(std::string_view name) {
    std::string out(name.substr(0, std::min<std::size_t>(4, name.size())));
    out.resize(4, ' ');
    return out;
}

// Names may be given bare ("CB") or in their record columns (" CB ").
std::string atomKey(std::string_view name) {
    if (!name.empty() && name.front() != ' ' && name.size() < 4) {
        return fourCharacters(" " + std::string(name));
    }
    return fourCharacters(name);
}

std::string coordinate(double value) {
    std::array<char, 16> text{};
    std::snprintf(text.data(), text.size(), "%8.3f", value);
    return std::string(text.data()).substr(0, 8);
}

// --- Building a picture ------------------------------------------------------

// How one fragment's atoms are drawn.
struct Look {
    // A single colour for every atom, or element colours when 0.
    OleColour Colour = 0;
    bool ByElement = true;
    double BallRadius = 0.0;
};

class ModelBuilder {
public:
    // Adds the residue's atoms; the side chain (from CB) may look different.
    void AddResidue(const ChainResidue& r, char chain, const Look& backbone, const Look& sideChain,
                    bool withH = false) {
        add(" N  ", r, chain, r.N, backbone);
        add(" CA ", r, chain, r.CA, backbone);
        add(" C  ", r, chain, r.C, backbone);
        add(" O  ", r, chain, r.O, backbone);
        if (r.HasH && withH) {
            add(" H  ", r, chain, r.H, backbone);
        }
        for (const ChainAtom& a : r.SideChain) {
            add(a.Name, r, chain, a.Position, sideChain);
        }
    }

    void AddChain(const PeptideChain& c, char chain, const Look& backbone) {
        for (const ChainResidue& r : c) {
            AddResidue(r, chain, backbone, backbone, true);
        }
    }

    // C-alpha atoms only, each coloured as given.
    void AddTrace(const std::vector<Point3>& ca, const std::vector<OleColour>& colours, char chain,
                  std::string_view code) {
        const int first = static_cast<int>(model_.Atoms.size());
        for (std::size_t i = 0; i < ca.size(); ++i) {
            SchematicAtom a;
            a.Name = " CA ";
            a.Residue = std::string(code);
            a.ResidueNumber = static_cast<int>(i) + 1;
            a.Chain = chain;
            a.Position = ca[i];
            a.Colour = colours[i];
            model_.Atoms.push_back(a);
            if (i > 0) {
                model_.Bonds.push_back({first + static_cast<int>(i) - 1,
                                        first + static_cast<int>(i), kTraceWidth,
                                        LineStyle::Solid});
            }
        }
    }

    // Bonds between atoms closer than a covalent bond, each as wide as the
    // thinner of its atoms' widths.
    void BondByDistance() {
        const auto& atoms = model_.Atoms;
        for (std::size_t i = 0; i < atoms.size(); ++i) {
            for (std::size_t j = i + 1; j < atoms.size(); ++j) {
                if (elementOf(atoms[i].Name) == 'H' && elementOf(atoms[j].Name) == 'H') {
                    continue;
                }
                const double limit =
                    elementOf(atoms[i].Name) == 'H' || elementOf(atoms[j].Name) == 'H' ? 1.2 : 1.9;
                if (geom::distance(atoms[i].Position, atoms[j].Position) <= limit) {
                    const int width = std::min(widths_[i], widths_[j]);
                    model_.Bonds.push_back(
                        {static_cast<int>(i), static_cast<int>(j), width, LineStyle::Solid});
                }
            }
        }
    }

    void Bond(int a, int b, int width, LineStyle look) {
        if (a >= 0 && b >= 0) {
            model_.Bonds.push_back({a, b, width, look});
        }
    }

    int Find(char chain, int number, std::string_view name) const {
        return FindModelAtom(model_, chain, number, name);
    }

    void Arrow(Point3 tail, Point3 head, OleColour colour, int width) {
        model_.Arrows.push_back({tail, head, colour, width});
    }

    void Label(Point3 at, std::string text) {
        model_.Labels.push_back({at, std::move(text), kLabelColour});
    }

    Point3 Position(int index) const {
        return model_.Atoms[static_cast<std::size_t>(index)].Position;
    }

    SchematicModel Take() { return std::move(model_); }

private:
    void add(std::string_view name, const ChainResidue& r, char chain, Point3 p, const Look& look) {
        SchematicAtom a;
        a.Name = fourCharacters(name);
        a.Residue = r.Code;
        a.ResidueNumber = r.Number;
        a.Chain = chain;
        a.Position = p;
        const char element = elementOf(a.Name);
        a.Colour = look.ByElement ? elementColour(element) : look.Colour;
        a.BallRadius = look.BallRadius < 0.0 ? VanDerWaalsRadius(element) : look.BallRadius;
        model_.Atoms.push_back(a);
        widths_.push_back(look.BallRadius != 0.0 ? kFeatureWidth : kBackboneWidth);
    }

    SchematicModel model_;
    std::vector<int> widths_;
};

// Balls at the van der Waals radius.
constexpr double kSpaceFilling = -1.0;

Look plainBackbone() {
    return {0, true, 0.0};
}

Look featured(SchematicView view) {
    return {0, true, view == SchematicView::VanDerWaals ? kSpaceFilling : kFeatureBall};
}

// A segment of C-alpha positions from `from` to `to` (both excluded), bowed
// away from `away` so that loops bulge out of the fold.
std::vector<Point3> loopPath(Point3 from, Point3 to, Point3 away, double bow) {
    const Point3 mid = 0.5 * (from + to);
    Point3 out = mid - away;
    const double outLength = geom::length(out);
    out = outLength > 1e-9 ? (1.0 / outLength) * out : Point3{0, 0, 1};
    auto at = [&](double t, double b) {
        const double u = 1.0 - t;
        const Point3 control = mid + b * out;
        return (u * u) * from + (2.0 * u * t) * control + (t * t) * to;
    };
    constexpr int kSamples = 400;
    // Cumulative arc length at each sample of the curve.
    auto arcTable = [&](double b) {
        std::vector<double> arc(kSamples + 1, 0.0);
        Point3 prev = from;
        for (int k = 1; k <= kSamples; ++k) {
            const Point3 p = at(static_cast<double>(k) / kSamples, b);
            arc[static_cast<std::size_t>(k)] =
                arc[static_cast<std::size_t>(k - 1)] + geom::distance(prev, p);
            prev = p;
        }
        return arc;
    };
    // Points equally spaced along the arc, `steps` gaps in all.
    auto spaced = [&](double b, const std::vector<double>& arc, int steps) {
        std::vector<Point3> path;
        std::size_t sample = 0;
        for (int k = 1; k < steps; ++k) {
            const double wanted = arc.back() * k / steps;
            while (sample < arc.size() - 1 && arc[sample + 1] < wanted) {
                ++sample;
            }
            path.push_back(at(static_cast<double>(sample + 1) / kSamples, b));
        }
        return path;
    };
    // The worst distance of consecutive C-alpha atoms from 3.8 A.
    auto worst = [&](const std::vector<Point3>& path) {
        double error = 0.0;
        Point3 prev = from;
        for (const Point3& p : path) {
            error = std::max(error, std::fabs(geom::distance(prev, p) - kCaSpacing));
            prev = p;
        }
        return std::max(error, std::fabs(geom::distance(prev, to) - kCaSpacing));
    };
    // Bow the loop more until its C-alpha atoms sit about 3.8 A apart.
    std::vector<Point3> best;
    double bestError = std::numeric_limits<double>::max();
    for (double b = bow; b < bow + 30.0; b += 0.2) {
        const std::vector<double> arc = arcTable(b);
        const int steps = std::max(2, static_cast<int>(std::lround(arc.back() / kCaSpacing)));
        std::vector<Point3> path = spaced(b, arc, steps);
        const double error = worst(path);
        if (error < bestError) {
            bestError = error;
            best = std::move(path);
        }
        if (error < 0.25) {
            break;
        }
    }
    return best;
}

// One element of a C-alpha trace fold: an ideal helix or strand placed on a line.
enum class Element { Helix, Strand };

struct FoldElement {
    Element Kind;
    int Residues;
    Point3 Centre;
    Point3 Direction;
    double SpinDegrees;
};

struct Trace {
    std::vector<Point3> CA;
    std::vector<OleColour> Colours;
};

Trace buildFold(std::span<const FoldElement> elements, Point3 foldCentre, double bow,
                OleColour helix, OleColour strand, OleColour loop) {
    Trace trace;
    for (const FoldElement& e : elements) {
        const bool isHelix = e.Kind == Element::Helix;
        const PeptideChain chain = isHelix ? IdealHelix(e.Residues) : IdealStrand(e.Residues);
        std::vector<Point3> ca = caPositions(chain);
        const Point3 axis = isHelix ? helixAxis(ca) : geom::unit(ca.back() - ca.front());
        const geom::Rigid motion = onto(centroid(ca), axis, e.Centre, e.Direction, e.SpinDegrees);
        for (Point3& p : ca) {
            p = motion.apply(p);
        }
        if (!trace.CA.empty()) {
            for (const Point3& p : loopPath(trace.CA.back(), ca.front(), foldCentre, bow)) {
                trace.CA.push_back(p);
                trace.Colours.push_back(loop);
            }
        }
        for (const Point3& p : ca) {
            trace.CA.push_back(p);
            trace.Colours.push_back(isHelix ? helix : strand);
        }
    }
    return trace;
}

// Helices of one globin-like subunit: an up-and-down bundle on a ring, each
// helix tilted along the ring, lengths as in the two kinds of chain.
std::vector<FoldElement> globinHelices(std::span<const int> lengths, double ringRadius) {
    std::vector<FoldElement> out;
    const int n = static_cast<int>(lengths.size());
    for (int k = 0; k < n; ++k) {
        const double angle = 2.0 * geom::kPi * k / n;
        const Point3 radial{std::cos(angle), std::sin(angle), 0.0};
        const Point3 tangent{-std::sin(angle), std::cos(angle), 0.0};
        const double up = k % 2 == 0 ? 1.0 : -1.0;
        const Point3 dir = geom::unit(Point3{0, 0, up} + 0.35 * tangent);
        const double shift = (k % 3 - 1) * 2.0;
        out.push_back({Element::Helix, lengths[static_cast<std::size_t>(k)],
                       ringRadius * radial + Point3{0, 0, shift}, dir, 0.0});
    }
    return out;
}

} // namespace

// --- Chains ------------------------------------------------------------------

PeptideChain GrowChain(std::span<const Torsions> torsions, int firstNumber) {
    PeptideChain chain;
    if (torsions.empty()) {
        return chain;
    }
    const double a = kAngleNCaC * geom::kRadPerDeg;
    ChainResidue first;
    first.Number = firstNumber;
    first.N = {0.0, 0.0, 0.0};
    first.CA = {kBondNCa, 0.0, 0.0};
    first.C = first.CA + Point3{-kBondCaC * std::cos(a), kBondCaC * std::sin(a), 0.0};
    chain.push_back(first);
    for (std::size_t i = 0; i < torsions.size(); ++i) {
        ChainResidue& r = chain.back();
        const Point3 nextN = place(r.N, r.CA, r.C, kBondCN, kAngleCaCN, torsions[i].Psi);
        r.O = place(nextN, r.CA, r.C, kBondCO, kAngleCaCO, 180.0);
        if (i + 1 == torsions.size()) {
            break;
        }
        ChainResidue next;
        next.Number = r.Number + 1;
        next.N = nextN;
        next.CA = place(r.CA, r.C, next.N, kBondNCa, kAngleCNCa, kOmega);
        next.C = place(r.C, next.N, next.CA, kBondCaC, kAngleNCaC, torsions[i + 1].Phi);
        next.HasH = true;
        next.H = place(r.O, r.C, next.N, kBondNH, kAngleCNH, 180.0);
        chain.push_back(next);
    }
    return chain;
}

PeptideChain IdealHelix(int residues, int firstNumber) {
    const std::vector<Torsions> t(static_cast<std::size_t>(std::max(residues, 0)), kAlphaHelix);
    return GrowChain(t, firstNumber);
}

PeptideChain IdealStrand(int residues, int firstNumber) {
    const std::vector<Torsions> t(static_cast<std::size_t>(std::max(residues, 0)), kBetaStrand);
    return GrowChain(t, firstNumber);
}

const Point3* FindAtom(const ChainResidue& r, std::string_view name) {
    const std::string key = atomKey(name);
    if (key == " N  ") {
        return &r.N;
    }
    if (key == " CA ") {
        return &r.CA;
    }
    if (key == " C  ") {
        return &r.C;
    }
    if (key == " O  ") {
        return &r.O;
    }
    if (key == " H  ") {
        return r.HasH ? &r.H : nullptr;
    }
    for (const ChainAtom& a : r.SideChain) {
        if (a.Name == key) {
            return &a.Position;
        }
    }
    return nullptr;
}

void AddSideChain(ChainResidue& r, std::string_view code, const SideChainAngles& angles) {
    r.SideChain.clear();
    if (std::find(kSideChainCodes.begin(), kSideChainCodes.end(), code) == kSideChainCodes.end()) {
        r.Code = "GLY";
        return;
    }
    r.Code = std::string(code);
    r.SideChain.push_back({" CB ", place(r.N, r.C, r.CA, kBondCaCb, kAngleCCaCb, kTorsionNCCaCb)});
    for (const SideChainRow& row : kSideChainRows) {
        if (row.Atom.empty() || !codeListed(row.Codes, code)) {
            continue;
        }
        double torsion = row.Offset;
        if (row.ChiIndex >= 0) {
            const auto k = static_cast<std::size_t>(row.ChiIndex);
            torsion += k < angles.Chi.size() ? angles.Chi[k] : kDefaultChi[k];
        }
        const Point3* a = FindAtom(r, row.RefA);
        const Point3* b = FindAtom(r, row.RefB);
        const Point3* c = FindAtom(r, row.RefC);
        r.SideChain.push_back(
            {std::string(row.Atom), place(*a, *b, *c, row.Length, row.Angle, torsion)});
    }
}

void MoveChain(PeptideChain& chain, const geom::Rigid& motion) {
    for (ChainResidue& r : chain) {
        for (Point3* p : {&r.N, &r.CA, &r.C, &r.O, &r.H}) {
            *p = motion.apply(*p);
        }
        for (ChainAtom& a : r.SideChain) {
            a.Position = motion.apply(a.Position);
        }
    }
}

// --- Records -----------------------------------------------------------------

std::string AtomRecords(const SchematicModel& model) {
    std::string text;
    const std::size_t count = std::min<std::size_t>(model.Atoms.size(), kMaxRecords);
    text.reserve(count * kRecordStride);
    for (std::size_t i = 0; i < count; ++i) {
        const SchematicAtom& a = model.Atoms[i];
        std::array<char, 64> serial{};
        std::snprintf(serial.data(), serial.size(), "ATOM  %5d ", static_cast<int>(i + 1) % 100000);
        std::string rec(serial.data());
        rec += fourCharacters(a.Name);
        rec += ' ';
        rec += fourCharacters(a.Residue).substr(0, 3);
        rec += ' ';
        rec += a.Chain;
        std::array<char, 16> number{};
        std::snprintf(number.data(), number.size(), "%4d", a.ResidueNumber % 10000);
        rec += number.data();
        rec += "    ";
        rec += coordinate(a.Position.X);
        rec += coordinate(a.Position.Y);
        rec += coordinate(a.Position.Z);
        rec.resize(kRecordStride, ' ');
        text += rec;
    }
    return text;
}

StyledMolecule StyleOf(const SchematicModel& model) {
    StyledMolecule style;
    style.Atoms.reserve(model.Atoms.size());
    for (const SchematicAtom& a : model.Atoms) {
        style.Atoms.push_back({a.Colour, a.BallRadius});
    }
    style.Bonds = model.Bonds;
    style.Arrows = model.Arrows;
    style.Labels = model.Labels;
    return style;
}

int FindModelAtom(const SchematicModel& model, char chain, int residueNumber,
                  std::string_view name) {
    const std::string key = atomKey(name);
    for (std::size_t i = 0; i < model.Atoms.size(); ++i) {
        const SchematicAtom& a = model.Atoms[i];
        if (a.Chain == chain && a.ResidueNumber == residueNumber && a.Name == key) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

double VanDerWaalsRadius(char element) {
    switch (element) {
    case 'H':
        return 1.2;
    case 'N':
        return 1.55;
    case 'O':
        return 1.52;
    case 'S':
        return 1.8;
    default:
        return 1.7;
    }
}

// --- The models ----------------------------------------------------------------

SchematicModel HemoglobinModel() {
    // Seven helices in an alpha chain, eight in a beta chain.
    constexpr std::array<int, 7> kAlpha{16, 7, 19, 8, 19, 12, 21};
    constexpr std::array<int, 8> kBeta{15, 16, 7, 7, 19, 9, 19, 21};
    const std::vector<FoldElement> alpha = globinHelices(kAlpha, 11.0);
    const std::vector<FoldElement> beta = globinHelices(kBeta, 12.5);
    const Point3 origin{};
    const Trace alphaTrace = buildFold(alpha, origin, 5.0, 0, 0, 0);
    const Trace betaTrace = buildFold(beta, origin, 5.0, 0, 0, 0);

    // Subunit centres on a tetrahedron; beta 1 is alpha 1 turned about x, the
    // second pair the first turned about z. The tetramer is packed as close
    // as the subunits allow.
    const geom::Rigid aboutX = geom::rotation({1, 0, 0}, 180.0);
    const geom::Rigid aboutZ = geom::rotation({0, 0, 1}, 180.0);
    const geom::Rigid tilt = turnOnto({0, 0, 1}, geom::unit(Point3{1, 1, 1}));
    auto moved = [](const Trace& t, const geom::Rigid& motion) {
        std::vector<Point3> out = t.CA;
        for (Point3& p : out) {
            p = motion.apply(p);
        }
        return out;
    };
    geom::Rigid place1;
    for (double offset = 8.0; offset < 40.0; offset += 0.5) {
        place1 = geom::compose(geom::translation({offset, offset, offset}), tilt);
        const std::vector<Point3> a1 = moved(alphaTrace, place1);
        const std::vector<Point3> b1 = moved(betaTrace, geom::compose(aboutX, place1));
        const std::vector<Point3> a2 = moved(alphaTrace, geom::compose(aboutZ, place1));
        const std::vector<Point3> b2 =
            moved(betaTrace, geom::compose(aboutZ, geom::compose(aboutX, place1)));
        const double gap = std::min(
            {closest(a1, b1), closest(a1, a2), closest(a1, b2), closest(b1, a2), closest(b1, b2)});
        if (gap >= 5.0) {
            break;
        }
    }
    struct Subunit {
        const Trace* Fold;
        geom::Rigid Motion;
        char Chain;
    };
    const std::array<Subunit, 4> subunits{{
        {&alphaTrace, place1, 'A'},
        {&betaTrace, geom::compose(aboutX, place1), 'B'},
        {&alphaTrace, geom::compose(aboutZ, place1), 'C'},
        {&betaTrace, geom::compose(aboutZ, geom::compose(aboutX, place1)), 'D'},
    }};
    ModelBuilder builder;
    for (std::size_t s = 0; s < subunits.size(); ++s) {
        const Subunit& u = subunits[s];
        std::vector<Point3> ca = u.Fold->CA;
        for (Point3& p : ca) {
            p = u.Motion.apply(p);
        }
        const std::vector<OleColour> colours(ca.size(), kSubunitColours[s]);
        builder.AddTrace(ca, colours, u.Chain, u.Fold == &alphaTrace ? "HBA" : "HBB");
    }
    return builder.Take();
}

SchematicModel TertiaryModel() {
    // Strand slots across the sheet, 4.8 A apart, each turned a little more
    // about the sheet's cross axis for the usual twist.
    auto strand = [](double slot, double sense, int residues) {
        const double twist = (slot - 3.5) * -8.0 * geom::kRadPerDeg;
        const Point3 dir{sense * std::cos(twist), 0.0, sense * std::sin(twist)};
        return FoldElement{
            Element::Strand, residues, {0.0, kStrandSpacing * (slot - 3.5), 0.0}, dir, 90.0};
    };
    auto helix = [](double slot, double height, int residues) {
        const Point3 dir = geom::unit(Point3{-1.0, 0.25, 0.0});
        return FoldElement{
            Element::Helix, residues, {0.0, kStrandSpacing * (slot - 3.5), height}, dir, 0.0};
    };
    const std::array<FoldElement, 12> elements{{
        strand(3, 1, 7),
        helix(2.0, 10.0, 12),
        strand(2, 1, 6),
        helix(0.8, -10.0, 11),
        strand(1, 1, 6),
        strand(0, -1, 5),
        strand(4, 1, 7),
        helix(5.2, 10.0, 13),
        strand(5, 1, 6),
        helix(6.2, -10.0, 12),
        strand(6, 1, 6),
        strand(7, -1, 5),
    }};
    Trace trace = buildFold(elements, {}, 4.0, kHelixRed, kStrandYellow, kLoopGrey);
    // Strands stood upright and the sheet turned off its edge, so that the
    // first picture shows the sheet between its two layers of helices.
    const geom::Rigid tip =
        geom::compose(geom::rotation({0, 1, 0}, 60.0), geom::rotation({0, 0, 1}, 90.0));
    for (Point3& p : trace.CA) {
        p = tip.apply(p);
    }
    ModelBuilder builder;
    builder.AddTrace(trace.CA, trace.Colours, 'A', "ALA");
    return builder.Take();
}

namespace {

// Two fragments and how the second was put against the first.
struct Pair {
    PeptideChain First;
    PeptideChain Second;
};

// The closest heavy atoms of two fragments, leaving out the pairs in which
// both atoms belong to the contact: residue `atA` of `a` and `atB` of `b`,
// atoms named in `contactA` and `contactB`.
double clearance(const PeptideChain& a, const PeptideChain& b, int atA, int atB,
                 std::initializer_list<std::string_view> contactA = {},
                 std::initializer_list<std::string_view> contactB = {}) {
    struct Tagged {
        Point3 P;
        bool Contact;
    };
    auto collect = [](const PeptideChain& c, int at,
                      std::initializer_list<std::string_view> names) {
        std::vector<Tagged> out;
        for (std::size_t i = 0; i < c.size(); ++i) {
            const ChainResidue& r = c[i];
            for (const Point3& p : {r.N, r.CA, r.C, r.O}) {
                out.push_back({p, false});
            }
            for (const ChainAtom& x : r.SideChain) {
                bool tagged = false;
                for (std::string_view n : names) {
                    tagged = tagged || (static_cast<int>(i) == at && x.Name == atomKey(n));
                }
                out.push_back({x.Position, tagged});
            }
        }
        return out;
    };
    const std::vector<Tagged> ta = collect(a, atA, contactA);
    const std::vector<Tagged> tb = collect(b, atB, contactB);
    double best = std::numeric_limits<double>::max();
    for (const Tagged& p : ta) {
        for (const Tagged& q : tb) {
            if (!(p.Contact && q.Contact)) {
                best = std::min(best, geom::distance(p.P, q.P));
            }
        }
    }
    return best;
}

Pair disulfidePair() {
    constexpr int kCys = 5;
    constexpr std::array<double, 3> kChi1{-60.0, 180.0, 60.0};
    Pair best;
    double bestScore = std::numeric_limits<double>::max();
    for (double chi1a : kChi1) {
        PeptideChain first = IdealHelix(11, 20);
        AddSideChain(first[kCys], "CYS", {{chi1a}});
        const Point3 ca1 = first[kCys].CA;
        const Point3 cb1 = *FindAtom(first[kCys], "CB");
        const Point3 sg1 = *FindAtom(first[kCys], "SG");
        for (double chi1b : kChi1) {
            PeptideChain second = IdealHelix(11, 60);
            AddSideChain(second[kCys], "CYS", {{chi1b}});
            const std::vector<Point3> own{second[kCys].CA, *FindAtom(second[kCys], "CB"),
                                          *FindAtom(second[kCys], "SG")};
            for (double sense : {1.0, -1.0}) {
                for (int i = 0; i < 24; ++i) {
                    const Point3 sg2 = place(ca1, cb1, sg1, kBondSS, kAngleCSS, i * 15.0);
                    const Point3 cb2 =
                        place(cb1, sg1, sg2, kBondCS, kAngleCSS, sense * kTorsionCSSC);
                    for (int j = 0; j < 24; ++j) {
                        const Point3 ca2 = place(sg1, sg2, cb2, kBondCaCb, kAngleCaCbSg, j * 15.0);
                        const geom::Rigid motion = geom::superpose(own, {ca2, cb2, sg2});
                        PeptideChain moved = second;
                        MoveChain(moved, motion);
                        const double gap =
                            clearance(first, moved, kCys, kCys, {"CB", "SG"}, {"CB", "SG"});
                        if (gap < 3.4) {
                            continue;
                        }
                        const double score = -gap;
                        if (score < bestScore) {
                            bestScore = score;
                            best = {first, moved};
                        }
                    }
                }
            }
        }
    }
    return best;
}

Look tinted(OleColour colour) {
    return {colour, false, 0.0};
}

} // namespace

SchematicModel DisulfideModel(SchematicView view) {
    const Pair pair = disulfidePair();
    ModelBuilder builder;
    const Look side = featured(view);
    for (const auto& [chain, id, tint] :
         {std::tuple{&pair.First, 'A', kHelixRed}, std::tuple{&pair.Second, 'B', kHelixBlue}}) {
        for (const ChainResidue& r : *chain) {
            const bool cys = r.Code == "CYS";
            builder.AddResidue(r, id, tinted(tint), cys ? side : tinted(tint));
        }
    }
    builder.BondByDistance();
    builder.Bond(builder.Find('A', 25, "SG"), builder.Find('B', 65, "SG"), kFeatureWidth,
                 LineStyle::Solid);
    return builder.Take();
}

namespace {

Pair ionPair() {
    // An irregular loop around the glutamate.
    constexpr std::array<Torsions, 7> kLoop{
        {{-80, 150}, {-70, 140}, {-90, 10}, {-75, 145}, {60, 40}, {-100, 120}, {-70, 150}}};
    constexpr int kGlu = 3;
    constexpr int kArg = 5;
    Pair best;
    double bestScore = std::numeric_limits<double>::max();
    for (double g1 : {-60.0, 180.0, 60.0}) {
        for (double g2 : {180.0, -60.0, 60.0}) {
            for (double g3 : {0.0, 60.0, -60.0}) {
                PeptideChain loop = GrowChain(kLoop, 17);
                AddSideChain(loop[kGlu], "GLU", {{g1, g2, g3}});
                const Point3 cd = *FindAtom(loop[kGlu], "CD");
                const Point3 oe1 = *FindAtom(loop[kGlu], "OE1");
                const Point3 oe2 = *FindAtom(loop[kGlu], "OE2");
                const Point3 out = geom::unit(0.5 * (oe1 + oe2) - cd);
                const Point3 na = oe1 + kSaltBridgeNO * out;
                const Point3 nb = oe2 + kSaltBridgeNO * out;
                const Point3 cz = 0.5 * (na + nb) + 0.67 * out;
                for (double r1 : {-60.0, 180.0, 60.0}) {
                    for (double r2 : {180.0, -60.0, 60.0}) {
                        for (double r4 : {180.0, 90.0, -90.0}) {
                            PeptideChain helix = IdealHelix(11, 52);
                            AddSideChain(helix[kArg], "ARG", {{r1, r2, 180.0, r4}});
                            const std::vector<Point3> own{*FindAtom(helix[kArg], "NH1"),
                                                          *FindAtom(helix[kArg], "NH2"),
                                                          *FindAtom(helix[kArg], "CZ")};
                            const geom::Rigid fit = geom::superpose(own, {na, nb, cz});
                            for (int w = -4; w <= 4; ++w) {
                                PeptideChain moved = helix;
                                MoveChain(moved,
                                          geom::compose(turnAbout(oe1, oe2 - oe1, w * 20.0), fit));
                                const double gap =
                                    clearance(loop, moved, kGlu, kArg, {"CD", "OE1", "OE2"},
                                              {"NE", "CZ", "NH1", "NH2"});
                                if (gap < 3.5) {
                                    continue;
                                }
                                const double score = -gap;
                                if (score < bestScore) {
                                    bestScore = score;
                                    best = {loop, moved};
                                }
                            }
                        }
                    }
                }
            }
        }
    }
    return best;
}

} // namespace

namespace {

// Draws the contact between two atoms as a dotted line when both exist.
void contact(ModelBuilder& builder, int a, int b) {
    builder.Bond(a, b, 2, LineStyle::Dotted);
}

// A residue's name written beside its C-beta, on the side away from the point
// where the two residues meet.
void nameResidue(ModelBuilder& builder, const ChainResidue& r, Point3 contactPoint,
                 std::string text) {
    const Point3* cb = FindAtom(r, "CB");
    const Point3 from = cb != nullptr ? *cb : r.CA;
    const Point3 out = geom::unit(from - contactPoint);
    builder.Label(from + 2.5 * out, std::move(text));
}

// The middle of the two residues' side-chain tips.
Point3 meeting(const ChainResidue& a, const ChainResidue& b) {
    return 0.5 * (a.SideChain.back().Position + b.SideChain.back().Position);
}

} // namespace

SchematicModel IonPairModel(SchematicView view) {
    const Pair pair = ionPair();
    ModelBuilder builder;
    const Look side = featured(view);
    for (const ChainResidue& r : pair.First) {
        builder.AddResidue(r, 'A', tinted(kLoopGrey), r.Code == "GLU" ? side : tinted(kLoopGrey));
    }
    for (const ChainResidue& r : pair.Second) {
        builder.AddResidue(r, 'B', tinted(kHelixRed), r.Code == "ARG" ? side : tinted(kHelixRed));
    }
    builder.BondByDistance();
    if (view == SchematicView::Structure) {
        for (std::string_view o : {"OE1", "OE2"}) {
            for (std::string_view n : {"NH1", "NH2"}) {
                const int a = builder.Find('A', 20, o);
                const int b = builder.Find('B', 57, n);
                if (geom::distance(builder.Position(a), builder.Position(b)) < 3.2) {
                    contact(builder, a, b);
                }
            }
        }
    }
    const Point3 meet = meeting(pair.First[3], pair.Second[5]);
    nameResidue(builder, pair.First[3], meet, "Glu");
    nameResidue(builder, pair.Second[5], meet, "Arg");
    return builder.Take();
}

namespace {

// Two antiparallel strands, the second turned half a turn about the side-chain
// direction of residue `pairAt` and set one strand spacing away, so that the
// residues at `pairAt` face each other with their side chains on one face.
Pair antiparallelStrands(int residues, int pairAt, int firstA, int firstB) {
    PeptideChain a = IdealStrand(residues, firstA);
    PeptideChain b = IdealStrand(residues, firstB);
    const std::vector<Point3> ca = caPositions(a);
    const Point3 axis = geom::unit(ca.back() - ca.front());
    ChainResidue probe = a[static_cast<std::size_t>(pairAt)];
    AddSideChain(probe, "ALA", {});
    const Point3 cb = *FindAtom(probe, "CB") - probe.CA;
    const Point3 up = geom::unit(cb - geom::dot(cb, axis) * axis);
    const Point3 across = geom::cross(up, axis);
    const Point3 pivot = probe.CA;
    MoveChain(
        b, geom::compose(geom::translation(kStrandSpacing * across), turnAbout(pivot, up, 180.0)));
    return {a, b};
}

Pair serIlePair() {
    constexpr int kAt = 3;
    const Pair strands = antiparallelStrands(7, kAt, 3, 70);
    Pair best;
    double bestScore = std::numeric_limits<double>::max();
    for (double s1 : {-60.0, 180.0, 60.0}) {
        for (double i1 : {-60.0, 180.0, 60.0}) {
            for (double i2 : {180.0, -60.0, 60.0}) {
                Pair p = strands;
                AddSideChain(p.First[kAt], "SER", {{s1}});
                AddSideChain(p.Second[kAt], "ILE", {{i1, i2}});
                if (clearance(p.First, p.Second, -1, -1) < 3.2) {
                    continue;
                }
                const Point3 og = *FindAtom(p.First[kAt], "OG");
                double nearest = std::numeric_limits<double>::max();
                for (std::string_view c : {"CG1", "CG2", "CD1"}) {
                    nearest = std::min(nearest, geom::distance(og, *FindAtom(p.Second[kAt], c)));
                }
                const double score = std::fabs(nearest - 3.7);
                if (score < bestScore) {
                    bestScore = score;
                    best = p;
                }
            }
        }
    }
    return best;
}

// The six ring atoms of Phe or Tyr, CG first.
std::vector<Point3> ringOf(const ChainResidue& r) {
    std::vector<Point3> ring;
    for (std::string_view n : {"CG", "CD1", "CD2", "CE1", "CE2", "CZ"}) {
        ring.push_back(*FindAtom(r, n));
    }
    return ring;
}

Pair tyrPhePair() {
    constexpr int kTyr = 5;
    constexpr int kPhe = 3;
    Pair best;
    double bestScore = std::numeric_limits<double>::max();
    for (double t1 : {-60.0, 180.0, 60.0}) {
        for (double t2 : {60.0, 90.0, 120.0}) {
            PeptideChain helix = IdealHelix(11, 28);
            AddSideChain(helix[kTyr], "TYR", {{t1, t2}});
            const std::vector<Point3> ring = ringOf(helix[kTyr]);
            const Point3 c = centroid(ring);
            const Point3 normal = geom::unit(geom::cross(ring[1] - ring[0], ring[2] - ring[0]));
            const Point3 inPlane = geom::unit(ring[5] - ring[0]);
            for (double side : {1.0, -1.0}) {
                for (int shiftAt = 0; shiftAt < 6; ++shiftAt) {
                    const Point3 shift = geom::rotation(normal, shiftAt * 60.0).apply(inPlane);
                    const Point3 c2 =
                        c + (side * kRingStackRise) * normal + kRingStackShift * shift;
                    for (int spin = 0; spin < 12; ++spin) {
                        const geom::Rigid toTarget = geom::compose(
                            turnAbout(c2, normal, spin * 30.0), geom::translation(c2 - c));
                        std::vector<Point3> target = ring;
                        for (Point3& p : target) {
                            p = toTarget.apply(p);
                        }
                        for (double f1 : {-60.0, 180.0, 60.0}) {
                            for (double f2 : {60.0, 90.0, 120.0}) {
                                PeptideChain strand = IdealStrand(7, 176);
                                AddSideChain(strand[kPhe], "PHE", {{f1, f2}});
                                MoveChain(strand, geom::superpose(ringOf(strand[kPhe]), target));
                                const double gap =
                                    clearance(helix, strand, kTyr, kPhe,
                                              {"CG", "CD1", "CD2", "CE1", "CE2", "CZ", "OH"},
                                              {"CG", "CD1", "CD2", "CE1", "CE2", "CZ"});
                                if (gap < 3.3) {
                                    continue;
                                }
                                const double score = -gap;
                                if (score < bestScore) {
                                    bestScore = score;
                                    best = {helix, strand};
                                }
                            }
                        }
                    }
                }
            }
        }
    }
    return best;
}

} // namespace

SchematicModel SerIleModel(SchematicView view) {
    const Pair pair = serIlePair();
    ModelBuilder builder;
    const Look side = featured(view);
    for (const ChainResidue& r : pair.First) {
        builder.AddResidue(r, 'A', tinted(kStrandYellow),
                           r.Code == "SER" ? side : tinted(kStrandYellow));
    }
    for (const ChainResidue& r : pair.Second) {
        builder.AddResidue(r, 'B', tinted(kStrandYellow),
                           r.Code == "ILE" ? side : tinted(kStrandYellow));
    }
    builder.BondByDistance();
    if (view == SchematicView::Structure) {
        const int og = builder.Find('A', 6, "OG");
        int nearest = -1;
        for (std::string_view c : {"CG1", "CG2", "CD1"}) {
            const int k = builder.Find('B', 73, c);
            if (nearest < 0 ||
                geom::distance(builder.Position(og), builder.Position(k)) <
                    geom::distance(builder.Position(og), builder.Position(nearest))) {
                nearest = k;
            }
        }
        contact(builder, og, nearest);
    }
    const Point3 meet = meeting(pair.First[3], pair.Second[3]);
    nameResidue(builder, pair.First[3], meet, "Ser 6");
    nameResidue(builder, pair.Second[3], meet, "Ile 73");
    return builder.Take();
}

SchematicModel TyrPheModel(SchematicView view) {
    const Pair pair = tyrPhePair();
    ModelBuilder builder;
    const Look side = featured(view);
    for (const ChainResidue& r : pair.First) {
        builder.AddResidue(r, 'A', tinted(kHelixRed), r.Code == "TYR" ? side : tinted(kHelixRed));
    }
    for (const ChainResidue& r : pair.Second) {
        builder.AddResidue(r, 'B', tinted(kStrandYellow),
                           r.Code == "PHE" ? side : tinted(kStrandYellow));
    }
    builder.BondByDistance();
    const Point3 meet = meeting(pair.First[5], pair.Second[3]);
    nameResidue(builder, pair.First[5], meet, "Tyr 33");
    nameResidue(builder, pair.Second[3], meet, "Phe 179");
    return builder.Take();
}

SchematicModel HelixDipoleModel(SchematicView view) {
    constexpr int kResidues = 12;
    PeptideChain helix = IdealHelix(kResidues, 1);
    const std::vector<Point3> ca = caPositions(helix);
    // Stand the helix on the picture's vertical axis, N-terminus at the top
    // (picture rows grow downwards).
    MoveChain(helix, onto(centroid(ca), helixAxis(ca), {}, {0, 1, 0}, 0.0));
    ModelBuilder builder;
    const Look look =
        view == SchematicView::VanDerWaals ? Look{0, true, kSpaceFilling} : plainBackbone();
    builder.AddChain(helix, 'A', look);
    builder.BondByDistance();
    if (view == SchematicView::Structure) {
        for (std::size_t i = 0; i + 1 < helix.size(); ++i) {
            // Each peptide unit's dipole points from its O (negative) to its H.
            const Point3 o = helix[i].O;
            const Point3 h = helix[i + 1].H;
            builder.Arrow(o + 0.1 * (h - o), o + 0.9 * (h - o), kArrowColour, 3);
            if (i + 4 < helix.size()) {
                contact(builder, builder.Find('A', helix[i].Number, "O"),
                        builder.Find('A', helix[i + 4].Number, "H"));
            }
        }
        const std::vector<Point3> moved = caPositions(helix);
        const Point3 side{7.0, 0.0, 0.0};
        builder.Arrow(moved.back() + side, moved.front() + side, kArrowColour, 5);
        builder.Label(moved.front() + side + Point3{1.8, 0.0, 0.0}, "+");
        builder.Label(moved.back() + side + Point3{1.8, 0.0, 0.0}, "\u2212");
    }
    return builder.Take();
}

} // namespace lvx::assets
