#include "assets/schematic_models.h"

#include "lorvane/atom_name.h"
#include "lorvane/ideal_geometry.h"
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
namespace ideal = lvx::ideal;

constexpr double kOmega = 180.0;
// The usual staggered side-chain torsions where a caller gives fewer.
constexpr std::array<double, 4> kStaggeredChi{-60.0, 180.0, 180.0, 180.0};
// The amide hydrogen stands in the peptide plane, on the bisector of the
// outer angle at N.
constexpr double kAngleCNH = (360.0 - ideal::kBackbone.CNCa) / 2.0;

// C-alpha traces: consecutive C-alpha atoms of trans peptides stand 3.8 A
// apart; any other two keep at least this far from each other, and a loop's
// virtual bond angles stay within what chains reach.
constexpr double kCaSpacing = 3.8;
constexpr double kTraceClearance = 4.0;
constexpr double kLoopTurnMinDegrees = 20.0;
constexpr double kLoopTurnMaxDegrees = 100.0;
// Where alpha 1's centre stands, in angstrom, so that the subunits rest
// against each other: side chains fill the space between two traces in
// contact, so their closest C-alpha atoms stand about 5 A apart. Found once
// by moving alpha 1 in from (40, 40, 40) along x, y and z in turn, in steps
// halved from 4 A to 1/8 A, as far as 5 A between subunits allowed.
constexpr Point3 kAlphaOneCentre{18.125, 14.75, 9.625};
// The spins of the hemoglobin subunits about their outward axes, chosen once
// for these folds: each alpha then meets both betas along several helices,
// and the two betas stay apart across the central cavity.
constexpr double kAlphaSpinDegrees = 90.0;
constexpr double kBetaSpinDegrees = 240.0;

// Distances of the contacts the pictures teach.
constexpr double kSaltBridgeNO = 2.85;
constexpr double kRingStackRise = 3.6;
constexpr double kRingStackShift = 1.4;
constexpr double kStrandSpacing = 4.9;
// An amide hydrogen this close to an oxygen is hydrogen-bonded to it.
constexpr double kHydrogenBondHO = 2.5;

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

// The record's five-character name field of a four-character atom name.
std::string nameField(std::string_view name) {
    return " " + std::string(name);
}

char elementOf(std::string_view name) {
    return ElementLetter(nameField(name));
}

OleColour elementColour(std::string_view name) {
    const ElementStyleRow* row = ElementStyleOf(nameField(name));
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

bool builtSideChain(std::string_view code) {
    return code == "ALA" ||
           std::any_of(ideal::kSideChainAtoms.begin(), ideal::kSideChainAtoms.end(),
                       [code](const ideal::SideChainAtom& a) { return a.Residue == code; });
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
        a.Colour = look.ByElement ? elementColour(a.Name) : look.Colour;
        a.BallRadius =
            look.BallRadius < 0.0 ? VanDerWaalsRadius(elementOf(a.Name)) : look.BallRadius;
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

Look tinted(OleColour colour) {
    return {colour, false, 0.0};
}

// --- C-alpha traces ----------------------------------------------------------

// A loop's C-alpha atoms between two ends (both excluded) on a circular arc
// whose chords are all 3.8 A long: the arc's plane holds the ends and the
// direction `bow` turned by spinDegrees about the line between them. Empty
// when the loop cannot span the gap with virtual bond angles chains reach.
std::vector<Point3> arcLoop(Point3 from, Point3 to, int residues, Point3 bow, double spinDegrees) {
    const int steps = residues + 1;
    const double chord = geom::distance(from, to);
    if (chord >= steps * kCaSpacing || chord < 1e-6) {
        return {};
    }
    // The turn phi from one chord to the next: the chords of one arc
    // spanning the gap, s sin(steps phi / 2) / sin(phi / 2) = chord.
    auto span = [&](double phi) {
        return kCaSpacing * std::sin(steps * phi / 2.0) / std::sin(phi / 2.0);
    };
    double lo = 1e-9;
    double hi = 2.0 * geom::kPi / steps;
    for (int k = 0; k < 60; ++k) {
        const double mid = 0.5 * (lo + hi);
        (span(mid) > chord ? lo : hi) = mid;
    }
    const double phi = 0.5 * (lo + hi);
    const double phiDegrees = phi / geom::kRadPerDeg;
    if (phiDegrees < kLoopTurnMinDegrees || phiDegrees > kLoopTurnMaxDegrees) {
        return {};
    }
    const double radius = kCaSpacing / (2.0 * std::sin(phi / 2.0));
    const Point3 u = geom::unit(to - from);
    Point3 w = bow - geom::dot(bow, u) * u;
    if (geom::length(w) < 1e-6) {
        w = geom::cross(u, std::fabs(u.X) < 0.9 ? Point3{1, 0, 0} : Point3{0, 1, 0});
    }
    w = geom::rotation(u, spinDegrees).apply(geom::unit(w));
    // The arc bulges towards w: its centre lies behind the chord for less
    // than half a circle, in front of it for more.
    const Point3 centre = 0.5 * (from + to) - (radius * std::cos(steps * phi / 2.0)) * w;
    const Point3 normal = geom::unit(geom::cross(from - centre, w));
    std::vector<Point3> out;
    for (int k = 1; k <= residues; ++k) {
        const geom::Rigid turn = turnAbout(centre, normal, k * phiDegrees);
        out.push_back(turn.apply(from));
    }
    return out;
}

// Whether each point keeps clear of every other atom of the trace but its
// neighbours: the points are trace atoms first to first + n - 1.
bool clearOfTrace(const std::vector<Point3>& trace, std::size_t first,
                  const std::vector<Point3>& points) {
    for (std::size_t k = 0; k < points.size(); ++k) {
        const std::size_t at = first + k;
        for (std::size_t j = 0; j < trace.size(); ++j) {
            if (j + 1 == at || j == at || j == at + 1) {
                continue;
            }
            if (geom::distance(points[k], trace[j]) < kTraceClearance) {
                return false;
            }
        }
    }
    return true;
}

// One element of a C-alpha trace fold: an ideal helix or strand placed on a line.
enum class Element { Helix, Strand };

// A strand's pleat (the side its second C-alpha leans to) faces along Face,
// the normal of its sheet; a helix ignores it.
struct FoldElement {
    Element Kind;
    int Residues;
    Point3 Centre;
    Point3 Direction;
    Point3 Face;
};

struct Trace {
    std::vector<Point3> CA;
    std::vector<OleColour> Colours;
};

// The elements joined in order by loops, each loop as short as will span
// its gap clear of the rest, bowed away from the fold's centre where it can.
Trace buildFold(std::span<const FoldElement> elements, Point3 foldCentre, OleColour helix,
                OleColour strand, OleColour loop) {
    std::vector<std::vector<Point3>> placed;
    for (const FoldElement& e : elements) {
        const bool isHelix = e.Kind == Element::Helix;
        const PeptideChain chain = isHelix ? IdealHelix(e.Residues) : IdealStrand(e.Residues);
        std::vector<Point3> ca = caPositions(chain);
        const Point3 axis = isHelix ? helixAxis(ca) : geom::unit(ca.back() - ca.front());
        const geom::Rigid motion = onto(centroid(ca), axis, e.Centre, e.Direction, 0.0);
        for (Point3& p : ca) {
            p = motion.apply(p);
        }
        if (!isHelix && ca.size() >= 3) {
            const Point3 dir = geom::unit(e.Direction);
            auto across = [&dir](Point3 v) { return geom::unit(v - geom::dot(v, dir) * dir); };
            const Point3 pleat = across(ca[1] - 0.5 * (ca[0] + ca[2]));
            const Point3 face = across(e.Face);
            const double turn =
                std::atan2(geom::dot(geom::cross(pleat, face), dir), geom::dot(pleat, face)) /
                geom::kRadPerDeg;
            const geom::Rigid spin = turnAbout(e.Centre, dir, turn);
            for (Point3& p : ca) {
                p = spin.apply(p);
            }
        }
        placed.push_back(std::move(ca));
    }
    Trace trace;
    for (std::size_t k = 0; k < elements.size(); ++k) {
        const OleColour colour = elements[k].Kind == Element::Helix ? helix : strand;
        if (k > 0) {
            // The trace as it will stand, with the loop's place left open.
            std::vector<Point3> rest = trace.CA;
            const Point3 from = rest.back();
            const Point3 to = placed[k].front();
            std::vector<Point3> later;
            for (std::size_t j = k; j < placed.size(); ++j) {
                later.insert(later.end(), placed[j].begin(), placed[j].end());
            }
            const Point3 bow = 0.5 * (from + to) - foldCentre;
            std::vector<Point3> found;
            const int shortest =
                std::max(1, static_cast<int>(geom::distance(from, to) / kCaSpacing));
            for (int residues = shortest; residues < shortest + 8 && found.empty(); ++residues) {
                for (int s = 0; s <= 18 && found.empty(); ++s) {
                    const double spin = (s % 2 == 1 ? 1.0 : -1.0) * 20.0 * ((s + 1) / 2);
                    std::vector<Point3> points = arcLoop(from, to, residues, bow, spin);
                    if (points.empty()) {
                        continue;
                    }
                    std::vector<Point3> all = rest;
                    all.insert(all.end(), points.begin(), points.end());
                    all.insert(all.end(), later.begin(), later.end());
                    if (clearOfTrace(all, rest.size(), points)) {
                        found = std::move(points);
                    }
                }
            }
            for (const Point3& p : found) {
                trace.CA.push_back(p);
                trace.Colours.push_back(loop);
            }
        }
        for (const Point3& p : placed[k]) {
            trace.CA.push_back(p);
            trace.Colours.push_back(colour);
        }
    }
    return trace;
}

// Helices of one globin-like subunit: an up-and-down bundle on a ring, each
// helix leaning out at the end where it finishes, lengths as in the two kinds
// of chain. Each helix starts at the height where the one before ends, so
// that short loops join them.
std::vector<FoldElement> globinHelices(std::span<const int> lengths, double ringRadius) {
    constexpr double kRisePerResidue = 1.5;
    std::vector<FoldElement> out;
    const int n = static_cast<int>(lengths.size());
    double start = 0.0;
    for (int k = 0; k < n; ++k) {
        const double angle = 2.0 * geom::kPi * k / n;
        const Point3 radial{std::cos(angle), std::sin(angle), 0.0};
        const double up = k % 2 == 0 ? 1.0 : -1.0;
        const Point3 dir = geom::unit(Point3{0, 0, up} + 0.25 * radial);
        const double rise = lengths[static_cast<std::size_t>(k)] * kRisePerResidue;
        const double centre = start + 0.5 * up * rise;
        out.push_back({Element::Helix,
                       lengths[static_cast<std::size_t>(k)],
                       ringRadius * radial + Point3{0, 0, centre},
                       dir,
                       {}});
        start += up * rise;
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
    const ideal::BackboneGeometry& bb = ideal::kBackbone;
    const double a = bb.NCaC * geom::kRadPerDeg;
    ChainResidue first;
    first.Number = firstNumber;
    first.N = {0.0, 0.0, 0.0};
    first.CA = {bb.NCa, 0.0, 0.0};
    first.C = first.CA + Point3{-bb.CaC * std::cos(a), bb.CaC * std::sin(a), 0.0};
    chain.push_back(first);
    for (std::size_t i = 0; i < torsions.size(); ++i) {
        ChainResidue& r = chain.back();
        const Point3 nextN = place(r.N, r.CA, r.C, bb.CN, bb.CaCN, torsions[i].Psi);
        r.O = place(nextN, r.CA, r.C, bb.CO, bb.CaCO, 180.0);
        if (i + 1 == torsions.size()) {
            break;
        }
        ChainResidue next;
        next.Number = r.Number + 1;
        next.N = nextN;
        next.CA = place(r.CA, r.C, next.N, bb.NCa, bb.CNCa, kOmega);
        next.C = place(r.C, next.N, next.CA, bb.CaC, bb.NCaC, torsions[i + 1].Phi);
        next.HasH = true;
        next.H = place(r.O, r.C, next.N, ideal::kBondXH, kAngleCNH, 180.0);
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
    if (!builtSideChain(code)) {
        r.Code = "GLY";
        return;
    }
    r.Code = std::string(code);
    const ideal::BetaCarbon& beta = ideal::BetaCarbonOf(code);
    // N-C-CA-CB positive: the hand of the L-amino acids.
    const double hand = geom::torsionForAnglesDeg(ideal::kBackbone.NCaC, beta.CCaCb, beta.NCaCb);
    r.SideChain.push_back({" CB ", place(r.N, r.C, r.CA, beta.CaCb, beta.CCaCb, hand)});
    for (const ideal::SideChainAtom& row : ideal::kSideChainAtoms) {
        if (row.Residue != code) {
            continue;
        }
        double torsion = row.Offset;
        if (row.Chi >= 0) {
            const auto k = static_cast<std::size_t>(row.Chi);
            torsion += k < angles.Chi.size() ? angles.Chi[k] : kStaggeredChi[k];
        }
        const Point3* a = FindAtom(r, row.Ref0);
        const Point3* b = FindAtom(r, row.Ref1);
        const Point3* c = FindAtom(r, row.Ref2);
        r.SideChain.push_back({atomKey(row.Atom), place(*a, *b, *c, row.Bond, row.Angle, torsion)});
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
    const std::vector<FoldElement> alpha = globinHelices(kAlpha, 11.5);
    const std::vector<FoldElement> beta = globinHelices(kBeta, 13.0);
    const Point3 origin{};
    const Trace alphaTrace = buildFold(alpha, origin, 0, 0, 0);
    const Trace betaTrace = buildFold(beta, origin, 0, 0, 0);

    // Subunit centres on a tetrahedron, each bundle's axis pointing out from
    // the middle and the bundle spun about it: beta 1 stands where alpha 1 is
    // turned half a turn about x, and the second pair is the first turned
    // about z.
    const geom::Rigid aboutX = geom::rotation({1, 0, 0}, 180.0);
    const geom::Rigid aboutZ = geom::rotation({0, 0, 1}, 180.0);
    const Point3 outwards = geom::unit(Point3{1, 1, 1});
    const geom::Rigid tilt = turnOnto({0, 0, 1}, outwards);
    auto centred = [&](const Trace& t, double spinDegrees) {
        const Point3 middle = centroid(t.CA);
        const geom::Rigid spin = geom::rotation(outwards, spinDegrees);
        std::vector<Point3> out = t.CA;
        for (Point3& p : out) {
            p = spin.apply(tilt.apply(p - middle));
        }
        return out;
    };
    const std::vector<Point3> alphaCA = centred(alphaTrace, kAlphaSpinDegrees);
    const std::vector<Point3> betaCA = centred(betaTrace, kBetaSpinDegrees);
    // Alpha 1, beta 1, alpha 2 and beta 2 with alpha 1's centre at `shift`.
    auto tetramer = [&](Point3 shift) {
        std::array<std::vector<Point3>, 4> out{alphaCA, betaCA, {}, {}};
        for (Point3& p : out[0]) {
            p = p + shift;
        }
        for (Point3& p : out[1]) {
            p = aboutX.apply(p + shift);
        }
        for (std::size_t s = 0; s < 2; ++s) {
            out[s + 2] = out[s];
            for (Point3& p : out[s + 2]) {
                p = aboutZ.apply(p);
            }
        }
        return out;
    };
    const auto subunits = tetramer(kAlphaOneCentre);
    constexpr std::array<char, 4> kChains{'A', 'B', 'C', 'D'};
    ModelBuilder builder;
    for (std::size_t s = 0; s < subunits.size(); ++s) {
        const std::vector<OleColour> colours(subunits[s].size(), kSubunitColours[s]);
        builder.AddTrace(subunits[s], colours, kChains[s], s % 2 == 0 ? "HBA" : "HBB");
    }
    return builder.Take();
}

SchematicModel TertiaryModel() {
    // Strand slots across the sheet, 4.8 A apart, each turned a little more
    // about the sheet's cross axis for the usual twist.
    auto strand = [](double slot, double sense, int residues) {
        const double twist = (slot - 3.5) * -8.0 * geom::kRadPerDeg;
        const Point3 dir{sense * std::cos(twist), 0.0, sense * std::sin(twist)};
        const Point3 face{-std::sin(twist), 0.0, std::cos(twist)};
        return FoldElement{
            Element::Strand, residues, {0.0, kStrandSpacing * (slot - 3.5), 0.0}, dir, face};
    };
    auto helix = [](double slot, double height, int residues) {
        const Point3 dir = geom::unit(Point3{-1.0, 0.25, 0.0});
        return FoldElement{
            Element::Helix, residues, {0.0, kStrandSpacing * (slot - 3.5), height}, dir, {}};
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
    Trace trace = buildFold(elements, {}, kHelixRed, kStrandYellow, kLoopGrey);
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

// Rotamers of the pictures, chi1, chi2, ... in degrees: common side-chain
// conformations that keep every atom clear of its neighbours, and the
// placements that join the fragments, chosen once for the geometry of the
// ideal table. The model tests check that each stays free of clashes.

// Two helices bridged by their cysteines in the left-handed spiral, the
// usual disulfide: chi1 -65 and chi2 -105 on both sides, chi3 -90.
constexpr int kBridgeCys = 5;
constexpr double kBridgeChi1 = -65.0;
constexpr double kBridgeChi2 = -105.0;
constexpr double kBridgeChi3 = -90.0;

Pair disulfidePair() {
    const ideal::BetaCarbon& beta = ideal::kMethyleneBeta;
    const ideal::SideChainAtom& sg = *ideal::FindSideChainAtom("CYS", "SG");
    PeptideChain first = IdealHelix(11, 20);
    AddSideChain(first[kBridgeCys], "CYS", {{kBridgeChi1}});
    PeptideChain second = IdealHelix(11, 60);
    AddSideChain(second[kBridgeCys], "CYS", {{kBridgeChi1}});
    const Point3 ca1 = first[kBridgeCys].CA;
    const Point3 cb1 = *FindAtom(first[kBridgeCys], "CB");
    const Point3 sg1 = *FindAtom(first[kBridgeCys], "SG");
    // The second cysteine's SG, CB and CA from the bridge's torsions, and the
    // second helix fitted onto them.
    const Point3 sg2 = place(ca1, cb1, sg1, ideal::kBondSS, ideal::kAngleCbSgSg, kBridgeChi2);
    const Point3 cb2 = place(cb1, sg1, sg2, sg.Bond, ideal::kAngleCbSgSg, kBridgeChi3);
    const Point3 ca2 = place(sg1, sg2, cb2, beta.CaCb, sg.Angle, kBridgeChi2);
    const std::vector<Point3> own{second[kBridgeCys].CA, *FindAtom(second[kBridgeCys], "CB"),
                                  *FindAtom(second[kBridgeCys], "SG")};
    MoveChain(second, geom::superpose(own, {ca2, cb2, sg2}));
    return {first, second};
}

// Glu on a loop (chi -65, 180, 0) and Arg on a helix (all-staggered, -65,
// 180, 180, 180), the guanidinium's two NH facing the carboxylate's two O.
constexpr int kGlu = 3;
constexpr int kArg = 5;
constexpr std::array<double, 3> kGluChi{-65.0, 180.0, 0.0};
constexpr std::array<double, 4> kArgChi{-65.0, 180.0, 180.0, 180.0};

Pair ionPair() {
    // An irregular loop around the glutamate.
    constexpr std::array<Torsions, 7> kLoop{
        {{-80, 150}, {-70, 140}, {-90, 10}, {-75, 145}, {60, 40}, {-100, 120}, {-70, 150}}};
    PeptideChain loop = GrowChain(kLoop, 17);
    AddSideChain(loop[kGlu], "GLU", {{kGluChi.begin(), kGluChi.end()}});
    PeptideChain helix = IdealHelix(11, 52);
    AddSideChain(helix[kArg], "ARG", {{kArgChi.begin(), kArgChi.end()}});
    // Each NH on the line out of its O, a salt-bridge distance away.
    const Point3 cd = *FindAtom(loop[kGlu], "CD");
    const Point3 oe1 = *FindAtom(loop[kGlu], "OE1");
    const Point3 oe2 = *FindAtom(loop[kGlu], "OE2");
    const Point3 out = geom::unit(0.5 * (oe1 + oe2) - cd);
    const Point3 na = oe1 + kSaltBridgeNO * out;
    const Point3 nb = oe2 + kSaltBridgeNO * out;
    const Point3 cz = 0.5 * (na + nb) + 0.67 * out;
    const std::vector<Point3> own{*FindAtom(helix[kArg], "NH1"), *FindAtom(helix[kArg], "NH2"),
                                  *FindAtom(helix[kArg], "CZ")};
    MoveChain(helix, geom::superpose(own, {na, nb, cz}));
    return {loop, helix};
}

// Draws the contact between two atoms as a dotted line when both exist.
void contact(ModelBuilder& builder, int a, int b) {
    builder.Bond(a, b, 2, LineStyle::Dotted);
}

// A residue's name written beside its C-beta, on the side away from the point
// where the two residues meet, far enough out to clear the side chain.
constexpr double kLabelOffset = 4.0;
void nameResidue(ModelBuilder& builder, const ChainResidue& r, Point3 contactPoint,
                 std::string text) {
    const Point3* cb = FindAtom(r, "CB");
    const Point3 from = cb != nullptr ? *cb : r.CA;
    const Point3 out = geom::unit(from - contactPoint);
    builder.Label(from + kLabelOffset * out, std::move(text));
}

// The middle of the two residues' side-chain tips.
Point3 meeting(const ChainResidue& a, const ChainResidue& b) {
    return 0.5 * (a.SideChain.back().Position + b.SideChain.back().Position);
}

// Two antiparallel strands of a sheet, related by a two-fold axis normal to
// the sheet: Ser 6 of the first and Ile 73 of the second face each other as a
// non-hydrogen-bonded pair, side chains on one face, while their neighbours
// pair by N-H...O=C bonds 2.9 A long. Ser stands at chi1 -65, Ile at 62, 170.
constexpr Torsions kPairedStrand{-130.0, 130.0};
constexpr int kSheetPair = 3;
constexpr double kSerChi1 = -65.0;
constexpr std::array<double, 2> kIleChi{62.0, 170.0};
// Where the two-fold axis crosses the sheet: from Ser's C-alpha, across away
// from the side its N-H points to, and along the strand.
constexpr double kTwoFoldAcross = 2.150;
constexpr double kTwoFoldAlong = 0.070;

Pair serIlePair() {
    const std::vector<Torsions> torsions(7, kPairedStrand);
    PeptideChain first = GrowChain(torsions, 3);
    const ChainResidue& at = first[kSheetPair];
    const Point3 axis = geom::unit(first.back().CA - first.front().CA);
    ChainResidue probe = at;
    AddSideChain(probe, "ALA", {});
    const Point3 cb = *FindAtom(probe, "CB") - probe.CA;
    const Point3 up = geom::unit(cb - geom::dot(cb, axis) * axis);
    Point3 across = geom::cross(up, axis);
    if (geom::dot(at.H - at.N, across) > 0.0) {
        across = -1.0 * across;
    }
    const Point3 pivot = at.CA + kTwoFoldAcross * across + kTwoFoldAlong * axis;
    PeptideChain second = first;
    MoveChain(second, turnAbout(pivot, up, 180.0));
    for (ChainResidue& r : second) {
        r.Number += 67;
    }
    AddSideChain(first[kSheetPair], "SER", {{kSerChi1}});
    AddSideChain(second[kSheetPair], "ILE", {{kIleChi.begin(), kIleChi.end()}});
    return {first, second};
}

// The six ring atoms of Phe or Tyr, CG first.
std::vector<Point3> ringOf(const ChainResidue& r) {
    std::vector<Point3> ring;
    for (std::string_view n : {"CG", "CD1", "CD2", "CE1", "CE2", "CZ"}) {
        ring.push_back(*FindAtom(r, n));
    }
    return ring;
}

// Tyr on a helix in the rotamer helices favour for it (chi1 -65, chi2 -30),
// Phe on a strand in its commonest (-65, 95); the Phe ring stacked on the
// Tyr ring, 3.6 A above its plane and shifted 1.4 A along it (a parallel
// displaced pair), turned 240 degrees about the normal.
constexpr int kTyr = 5;
constexpr int kPhe = 2;
constexpr std::array<double, 2> kTyrChi{-65.0, -30.0};
constexpr std::array<double, 2> kPheChi{-65.0, 95.0};
constexpr double kStackShiftTurnDegrees = 60.0;
constexpr double kStackSpinDegrees = 240.0;

Pair tyrPhePair() {
    PeptideChain helix = IdealHelix(11, 28);
    AddSideChain(helix[kTyr], "TYR", {{kTyrChi.begin(), kTyrChi.end()}});
    const std::vector<Point3> ring = ringOf(helix[kTyr]);
    const Point3 c = centroid(ring);
    const Point3 normal = geom::unit(geom::cross(ring[1] - ring[0], ring[2] - ring[0]));
    const Point3 shift =
        geom::rotation(normal, kStackShiftTurnDegrees).apply(geom::unit(ring[5] - ring[0]));
    const Point3 c2 = c + kRingStackRise * normal + kRingStackShift * shift;
    const geom::Rigid toTarget =
        geom::compose(turnAbout(c2, normal, kStackSpinDegrees), geom::translation(c2 - c));
    std::vector<Point3> target = ring;
    for (Point3& p : target) {
        p = toTarget.apply(p);
    }
    PeptideChain strand = IdealStrand(5, 177);
    AddSideChain(strand[kPhe], "PHE", {{kPheChi.begin(), kPheChi.end()}});
    MoveChain(strand, geom::superpose(ringOf(strand[kPhe]), target));
    return {helix, strand};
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
    const Point3 meet = meeting(pair.First[kGlu], pair.Second[kArg]);
    nameResidue(builder, pair.First[kGlu], meet, "Glu");
    nameResidue(builder, pair.Second[kArg], meet, "Arg");
    return builder.Take();
}

SchematicModel SerIleModel(SchematicView view) {
    const Pair pair = serIlePair();
    ModelBuilder builder;
    const Look side = featured(view);
    // With their amide hydrogens, which bond the strands into a sheet.
    for (const ChainResidue& r : pair.First) {
        builder.AddResidue(r, 'A', tinted(kStrandYellow),
                           r.Code == "SER" ? side : tinted(kStrandYellow), true);
    }
    for (const ChainResidue& r : pair.Second) {
        builder.AddResidue(r, 'B', tinted(kStrandYellow),
                           r.Code == "ILE" ? side : tinted(kStrandYellow), true);
    }
    builder.BondByDistance();
    if (view == SchematicView::Structure) {
        for (const auto& [donors, acceptors, d, a] :
             {std::tuple{&pair.First, &pair.Second, 'A', 'B'},
              std::tuple{&pair.Second, &pair.First, 'B', 'A'}}) {
            for (const ChainResidue& x : *donors) {
                for (const ChainResidue& y : *acceptors) {
                    if (x.HasH && geom::distance(x.H, y.O) < kHydrogenBondHO) {
                        builder.Bond(builder.Find(d, x.Number, "H"), builder.Find(a, y.Number, "O"),
                                     1, LineStyle::Dotted);
                    }
                }
            }
        }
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
    const Point3 meet = meeting(pair.First[kSheetPair], pair.Second[kSheetPair]);
    nameResidue(builder, pair.First[kSheetPair], meet, "Ser 6");
    nameResidue(builder, pair.Second[kSheetPair], meet, "Ile 73");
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
    const Point3 meet = meeting(pair.First[kTyr], pair.Second[kPhe]);
    nameResidue(builder, pair.First[kTyr], meet, "Tyr 33");
    nameResidue(builder, pair.Second[kPhe], meet, "Phe 179");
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
