#include "lorvane/ramachandran_regions.h"

#include <cmath>

namespace lvx {

namespace {

using A = DipeptideAtom;

// The standard peptide unit of the classic contact analysis, in ångström and
// degrees (Pauling, Corey and Branson (1951), Proc. Natl. Acad. Sci. USA 37,
// 205-211): planar trans peptides with the N-H in the plane. CA is
// tetrahedral with the N-CA-C angle at 110 degrees, as in the classic maps;
// CA-CB is a plain C-C single bond and CA-H is taken like N-H. The acetyl
// methyl takes the place of the preceding CA, the amide methyl that of the
// following CA.
constexpr double kNCA = 1.47;
constexpr double kCAC = 1.53;
constexpr double kCO = 1.24;
constexpr double kCN = 1.32;
constexpr double kNH = 1.0;
constexpr double kCACB = 1.53;
constexpr double kCAHA = 1.0;
constexpr double kNCAC = 110.0;
constexpr double kNCACB = 109.5;
constexpr double kCCACB = 109.5;
constexpr double kCACN = 114.0;
constexpr double kCACO = 121.0;
constexpr double kOCN = 125.0;
constexpr double kCNCA = 123.0;
constexpr double kCNH = 123.0;
constexpr double kTrans = 180.0;

constexpr std::size_t index(A a) {
    return static_cast<std::size_t>(a);
}

struct AtomInfo {
    ContactKind Kind;
    // Rigid groups holding the atom: bit 0 the peptide plane before CA (with
    // CA), bit 1 the tetrahedral centre CA with its four neighbours, bit 2
    // the peptide plane after CA (with CA). Two atoms sharing a group keep
    // their distance whatever phi and psi.
    std::uint8_t Groups;
};

constexpr std::array<AtomInfo, kDipeptideAtoms> kAtomInfo{{
    {ContactKind::Methyl, 0b001}, // AcetylMethyl
    {ContactKind::C, 0b001},      // AcetylC
    {ContactKind::O, 0b001},      // AcetylO
    {ContactKind::N, 0b011},      // N
    {ContactKind::H, 0b001},      // H
    {ContactKind::C, 0b111},      // CA
    {ContactKind::H, 0b010},      // HA
    {ContactKind::Methyl, 0b010}, // CB
    {ContactKind::C, 0b110},      // C
    {ContactKind::O, 0b100},      // O
    {ContactKind::N, 0b100},      // AmideN
    {ContactKind::H, 0b100},      // AmideH
    {ContactKind::Methyl, 0b100}, // AmideMethyl
}};

constexpr std::array<ContactPair, 12> kBonds{{
    {A::AcetylMethyl, A::AcetylC},
    {A::AcetylC, A::AcetylO},
    {A::AcetylC, A::N},
    {A::N, A::H},
    {A::N, A::CA},
    {A::CA, A::HA},
    {A::CA, A::CB},
    {A::CA, A::C},
    {A::C, A::O},
    {A::C, A::AmideN},
    {A::AmideN, A::AmideH},
    {A::AmideN, A::AmideMethyl},
}};

using SeparationTable = std::array<std::array<int, kDipeptideAtoms>, kDipeptideAtoms>;

constexpr SeparationTable buildSeparations() {
    constexpr int kFar = 100;
    SeparationTable d{};
    for (std::size_t i = 0; i < kDipeptideAtoms; ++i) {
        for (std::size_t j = 0; j < kDipeptideAtoms; ++j) {
            d[i][j] = i == j ? 0 : kFar;
        }
    }
    for (const ContactPair& b : kBonds) {
        d[index(b.A)][index(b.B)] = 1;
        d[index(b.B)][index(b.A)] = 1;
    }
    for (std::size_t k = 0; k < kDipeptideAtoms; ++k) {
        for (std::size_t i = 0; i < kDipeptideAtoms; ++i) {
            for (std::size_t j = 0; j < kDipeptideAtoms; ++j) {
                if (d[i][k] + d[k][j] < d[i][j]) {
                    d[i][j] = d[i][k] + d[k][j];
                }
            }
        }
    }
    return d;
}

constexpr SeparationTable kSeparations = buildSeparations();

struct CheckedPair {
    std::size_t I;
    std::size_t J;
    double NormalSquared;
    double OuterSquared;
};

constexpr ContactLimit limitFor(ContactKind a, ContactKind b) {
    for (const ContactLimit& l : kContactLimits) {
        if ((l.A == a && l.B == b) || (l.A == b && l.B == a)) {
            return l;
        }
    }
    return {a, b, 0.0, 0.0};
}

// The contacts of the classic hard-sphere maps (Ramachandran, Ramakrishnan and
// Sasisekharan (1963), J. Mol. Biol. 7, 95-99; Ramachandran and Sasisekharan
// (1968), Adv. Protein Chem. 23, 283-438): the atoms of the two peptide units
// against each other and against CB. Every backbone pair they limit the map
// by is four or more bonds apart (O(i-1)...O(i), O(i-1)...N(i+1),
// N(i)...H(i+1), O(i-1)...C(i), O(i-1)...CB); of the pairs three bonds apart
// only those of CB count (CB...O(i), CB...N(i+1) and, across N-CA,
// CB...C(i-1) and CB...H(i)), as the list of the standard map's clashes in Ho
// and Brasseur (2003), Protein Sci. 12, 2508-2522, shows. A backbone pair
// three bonds apart (C(i-1)...C(i), N(i)...O(i), H(i)...HA) turns about one
// bond only; counting it would move the right-handed helix to the outer limit
// and cut a strip out of the beta region near psi 180, which the classic maps
// show fully allowed.
constexpr bool isChecked(std::size_t i, std::size_t j) {
    const int bonds = kSeparations[i][j];
    const bool sideChain = i == index(A::CB) || j == index(A::CB);
    return (bonds >= 4 || (bonds == 3 && sideChain)) &&
           (kAtomInfo[i].Groups & kAtomInfo[j].Groups) == 0;
}

constexpr std::size_t countChecked() {
    std::size_t n = 0;
    for (std::size_t i = 0; i < kDipeptideAtoms; ++i) {
        for (std::size_t j = i + 1; j < kDipeptideAtoms; ++j) {
            n += isChecked(i, j) ? 1 : 0;
        }
    }
    return n;
}

constexpr std::size_t kCheckedCount = countChecked();

constexpr std::array<CheckedPair, kCheckedCount> buildCheckedPairs() {
    std::array<CheckedPair, kCheckedCount> pairs{};
    std::size_t n = 0;
    for (std::size_t i = 0; i < kDipeptideAtoms; ++i) {
        for (std::size_t j = i + 1; j < kDipeptideAtoms; ++j) {
            if (isChecked(i, j)) {
                const ContactLimit l = limitFor(kAtomInfo[i].Kind, kAtomInfo[j].Kind);
                pairs[n++] = {i, j, l.NormalAngstrom * l.NormalAngstrom,
                              l.OuterAngstrom * l.OuterAngstrom};
            }
        }
    }
    return pairs;
}

constexpr std::array<CheckedPair, kCheckedCount> kCheckedPairs = buildCheckedPairs();

// The residue's own atoms, which neither torsion moves: N at the origin, CA
// on the x axis, C in the xy plane.
struct Centre {
    Point3 N, CA, C, CB, HA;
};

Centre buildCentre() {
    Centre c;
    c.N = {0.0, 0.0, 0.0};
    c.CA = {kNCA, 0.0, 0.0};
    const double tau = kNCAC * geom::kRadPerDeg;
    c.C = c.CA + kCAC * Point3{-std::cos(tau), std::sin(tau), 0.0};
    // The torsion C-N-CA-CB that gives the standard C-CA-CB angle; its sign
    // makes the L configuration (CO, R, N clockwise seen from HA).
    const double ct = std::cos(tau);
    const double st = std::sin(tau);
    const double ca = std::cos(kNCACB * geom::kRadPerDeg);
    const double sa = std::sin(kNCACB * geom::kRadPerDeg);
    const double cosTorsion = (std::cos(kCCACB * geom::kRadPerDeg) - ct * ca) / (st * sa);
    const double cbTorsion = -std::acos(cosTorsion) / geom::kRadPerDeg;
    c.CB = geom::place(c.C, c.N, c.CA, kCACB, kNCACB, cbTorsion);
    const Point3 sum = geom::unit(c.N - c.CA) + geom::unit(c.C - c.CA) + geom::unit(c.CB - c.CA);
    c.HA = c.CA - kCAHA * geom::unit(sum);
    return c;
}

// The peptide plane before CA, which phi turns about N-CA.
struct Before {
    Point3 AcetylMethyl, AcetylC, AcetylO, H;
};

Before buildBefore(const Centre& c, double phi) {
    Before b;
    b.AcetylC = geom::place(c.C, c.CA, c.N, kCN, kCNCA, phi);
    b.AcetylMethyl = geom::place(c.CA, c.N, b.AcetylC, kCAC, kCACN, kTrans);
    b.AcetylO = geom::place(c.CA, c.N, b.AcetylC, kCO, kOCN, 0.0);
    b.H = geom::place(b.AcetylMethyl, b.AcetylC, c.N, kNH, kCNH, 0.0);
    return b;
}

// The peptide plane after CA, which psi turns about CA-C.
struct After {
    Point3 O, AmideN, AmideH, AmideMethyl;
};

After buildAfter(const Centre& c, double psi) {
    After a;
    a.AmideN = geom::place(c.N, c.CA, c.C, kCN, kCACN, psi);
    a.O = geom::place(c.N, c.CA, c.C, kCO, kCACO, psi + 180.0);
    a.AmideH = geom::place(c.CA, c.C, a.AmideN, kNH, kCNH, 0.0);
    a.AmideMethyl = geom::place(c.CA, c.C, a.AmideN, kNCA, kCNCA, kTrans);
    return a;
}

AlanineDipeptide assemble(const Centre& c, const Before& b, const After& a) {
    AlanineDipeptide d;
    d.Atoms[index(A::AcetylMethyl)] = b.AcetylMethyl;
    d.Atoms[index(A::AcetylC)] = b.AcetylC;
    d.Atoms[index(A::AcetylO)] = b.AcetylO;
    d.Atoms[index(A::N)] = c.N;
    d.Atoms[index(A::H)] = b.H;
    d.Atoms[index(A::CA)] = c.CA;
    d.Atoms[index(A::HA)] = c.HA;
    d.Atoms[index(A::CB)] = c.CB;
    d.Atoms[index(A::C)] = c.C;
    d.Atoms[index(A::O)] = a.O;
    d.Atoms[index(A::AmideN)] = a.AmideN;
    d.Atoms[index(A::AmideH)] = a.AmideH;
    d.Atoms[index(A::AmideMethyl)] = a.AmideMethyl;
    return d;
}

double distanceSquared(Point3 p, Point3 q) {
    const Point3 d = p - q;
    return geom::dot(d, d);
}

RamachandranRegion classify(const AlanineDipeptide& d) {
    RamachandranRegion region = RamachandranRegion::Allowed;
    for (const CheckedPair& p : kCheckedPairs) {
        const double r2 = distanceSquared(d.Atoms[p.I], d.Atoms[p.J]);
        if (r2 < p.OuterSquared) {
            return RamachandranRegion::Forbidden;
        }
        if (r2 < p.NormalSquared) {
            region = RamachandranRegion::OuterLimit;
        }
    }
    return region;
}

} // namespace

ContactLimit ContactLimitFor(ContactKind a, ContactKind b) {
    return limitFor(a, b);
}

ContactKind ContactKindOf(DipeptideAtom atom) {
    return kAtomInfo[index(atom)].Kind;
}

int BondSeparation(DipeptideAtom a, DipeptideAtom b) {
    return kSeparations[index(a)][index(b)];
}

std::vector<ContactPair> CheckedContactPairs() {
    std::vector<ContactPair> pairs;
    pairs.reserve(kCheckedPairs.size());
    for (const CheckedPair& p : kCheckedPairs) {
        pairs.push_back({static_cast<A>(p.I), static_cast<A>(p.J)});
    }
    return pairs;
}

AlanineDipeptide BuildAlanineDipeptide(double phiDegrees, double psiDegrees) {
    const Centre c = buildCentre();
    return assemble(c, buildBefore(c, phiDegrees), buildAfter(c, psiDegrees));
}

RamachandranRegion ClassifyPhiPsi(double phiDegrees, double psiDegrees) {
    return classify(BuildAlanineDipeptide(phiDegrees, psiDegrees));
}

double RegionMapPhi(const RamachandranQuadrant& quadrant, int width, int column) {
    return quadrant.PhiMin + (column + 0.5) * (quadrant.PhiMax - quadrant.PhiMin) / width;
}

double RegionMapPsi(const RamachandranQuadrant& quadrant, int height, int row) {
    return quadrant.PsiMax - (row + 0.5) * (quadrant.PsiMax - quadrant.PsiMin) / height;
}

RegionMap MakeRegionMap(const RamachandranQuadrant& quadrant, int width, int height) {
    RegionMap map;
    map.Width = width;
    map.Height = height;
    map.Cells.resize(static_cast<std::size_t>(width) * static_cast<std::size_t>(height));
    // phi moves only the plane before CA and psi only the plane after it, so
    // each column's and each row's atoms are placed once.
    const Centre c = buildCentre();
    std::vector<Before> columns;
    columns.reserve(static_cast<std::size_t>(width));
    for (int x = 0; x < width; ++x) {
        columns.push_back(buildBefore(c, RegionMapPhi(quadrant, width, x)));
    }
    for (int y = 0; y < height; ++y) {
        const After a = buildAfter(c, RegionMapPsi(quadrant, height, y));
        for (int x = 0; x < width; ++x) {
            map.Cells[static_cast<std::size_t>(y * width + x)] =
                classify(assemble(c, columns[static_cast<std::size_t>(x)], a));
        }
    }
    return map;
}

std::array<RegionMap, 3> MakeRegionMaps(int size) {
    return {MakeRegionMap(kRegionMapQuadrants[0], size, size),
            MakeRegionMap(kRegionMapQuadrants[1], size, size),
            MakeRegionMap(kRegionMapQuadrants[2], size, size)};
}

std::vector<std::uint8_t> RegionMapRgb(const RegionMap& map) {
    std::vector<std::uint8_t> pixels;
    pixels.reserve(map.Cells.size() * 3);
    for (RamachandranRegion r : map.Cells) {
        const RegionRgb c = RegionColour(r);
        pixels.push_back(c.R);
        pixels.push_back(c.G);
        pixels.push_back(c.B);
    }
    return pixels;
}

} // namespace lvx
