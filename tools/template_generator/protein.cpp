#include "protein.h"

#include "lorvane/ideal_geometry.h"

#include <algorithm>
#include <cstdio>

namespace tplgen {

namespace {

namespace ideal = lvx::ideal;

// Backbone and alanine side-chain geometry from the shared ideal table;
// hydrogens at 1.0 Å as in the given records, the methyl's tetrahedral.
struct PeptideGeometry {
    double nCa = ideal::kBackbone.NCa, caC = ideal::kBackbone.CaC, cN = ideal::kBackbone.CN,
           cO = ideal::kBackbone.CO, caCb = ideal::kMethylBeta.CaCb;
    double nCaC = ideal::kBackbone.NCaC, caCN = ideal::kBackbone.CaCN, cNCa = ideal::kBackbone.CNCa,
           caCO = ideal::kBackbone.CaCO;
    double nCaCb = ideal::kMethylBeta.NCaCb, cCaCb = ideal::kMethylBeta.CCaCb;
    double xH = ideal::kBondXH, tetrahedral = 109.47;
};
constexpr PeptideGeometry kPep{};

struct GivenAtom {
    const char* name;
    int resNum;
    double x, y, z;
};

// Residue 1 of the helices and the first atom of residue 2.
constexpr GivenAtom kHelixStart[] = {
    {"N", 1, 11.140, 8.020, 1.544},  {"CA", 1, 10.466, 6.872, 2.145},
    {"C", 1, 9.067, 6.719, 1.598},   {"O", 1, 8.656, 5.611, 1.222},
    {"CB", 1, 10.431, 6.904, 3.644}, {"H1", 1, 11.389, 8.666, 2.266},
    {"H4", 1, 10.921, 5.982, 2.132}, {"H5", 1, 9.945, 7.727, 3.941},
    {"H6", 1, 11.368, 6.918, 3.992}, {"H7", 1, 9.956, 6.089, 3.976},
    {"N", 2, 8.334, 7.828, 1.553},
};
constexpr GivenAtom kAlfaLast = {"CB", 12, 1.195, -5.263, -3.780};
constexpr GivenAtom kAlfbLast = {"H7", 6, 3.174, 5.357, -4.372};

// N, CA, C, O and R of the generic amino acid.
constexpr GivenAtom kGenericStart[] = {
    {"N", 1, 11.140, 8.020, 1.544}, {"CA", 1, 10.466, 6.872, 2.145}, {"C", 1, 9.242, 7.306, 2.915},
    {"O", 1, 9.355, 7.987, 3.944},  {"CB", 1, 11.292, 5.937, 2.978},
};
constexpr GivenAtom kBetaLast = {"CB", 6, -4.484, 4.062, 9.081};

// The dipeptide's N, CA1, C!, O!, R, H1, H4 and N!, CA2, C, O, R', H!, H4.
constexpr GivenAtom kDipeptideStart[] = {
    {"N", 1, 11.140, 8.020, 1.544},  {"CA", 1, 10.466, 6.872, 2.145},
    {"C", 1, 9.485, 7.220, 2.762},   {"O", 1, 9.598, 7.901, 3.791},
    {"CB", 1, 11.292, 5.937, 2.978}, {"H1", 1, 11.418, 8.650, 2.269},
    {"H4", 1, 10.179, 6.335, 1.351}, {"N", 2, 8.315, 6.826, 2.266},
    {"CA", 2, 7.049, 7.171, 2.906},  {"C", 2, 6.450, 6.177, 3.246},
    {"O", 2, 5.998, 5.393, 2.398},   {"CB", 2, 6.127, 8.099, 2.170},
    {"H1", 2, 8.130, 6.266, 1.459},  {"H4", 2, 7.335, 7.674, 3.721},
};
constexpr GivenAtom kBetbLast = {"H7", 6, -4.257, 4.437, 9.035};

constexpr GivenAtom kPbsFirst = {"N", 47, -13.508, 7.692, 1.316};
constexpr GivenAtom kPbsLast = {"O", 116, 4.836, 1.040, 3.868};
constexpr GivenAtom kApbsFirst = {"N", 112, -4.324, -7.704, 5.496};
constexpr GivenAtom kApbsLast = {"CB", 158, -9.120, -8.756, 0.760};

enum class Slot { N, CA, C, O, CB, H1, H4, H5, H6, H7, Count };
constexpr int kSlots = static_cast<int>(Slot::Count);
constexpr const char* kSlotName[kSlots] = {"N", "CA", "C", "O", "CB", "H1", "H4", "H5", "H6", "H7"};

struct Residue {
    int number = 1;
    std::string name = "ALA";
    bool glycine = false;
    std::array<Point3, kSlots> p{};
    std::array<bool, kSlots> given{};
};

// Which close contact the alpha hydrogen makes: the beta carbon (helix) or
// the carbonyl carbon (strand), as the viewer's bond order expects.
enum class AlphaHContact { BetaCarbon, CarbonylCarbon };

Point3 betaCarbon(Point3 n, Point3 ca, Point3 c) {
    // Both angles at CA fixed; the side of the L-amino acid.
    const Point3 un = unit(n - ca);
    const Point3 uc = unit(c - ca);
    const double g = dot(un, uc);
    const double cn = std::cos(kPep.nCaCb * kRadPerDeg);
    const double cc = std::cos(kPep.cCaCb * kRadPerDeg);
    const double a = (cn - g * cc) / (1.0 - g * g);
    const double b = (cc - g * cn) / (1.0 - g * g);
    const double rest = std::sqrt(std::max(0.0, 1.0 - a * a - b * b - 2.0 * a * b * g));
    const Point3 perp = unit(cross(uc, un));
    Point3 cb = ca + kPep.caCb * (a * un + b * uc + rest * perp);
    if (torsionDeg(n, c, ca, cb) < 0.0) {
        cb = ca + kPep.caCb * (a * un + b * uc - rest * perp);
    }
    return cb;
}

// The point at distance r1 from a and r2 from b farthest from the others.
Point3 circlePoint(Point3 a, double r1, Point3 b, double r2, const std::vector<Point3>& avoid) {
    const double d = distance(a, b);
    const double along = (r1 * r1 - r2 * r2 + d * d) / (2.0 * d);
    const double radius = std::sqrt(std::max(0.0, r1 * r1 - along * along));
    const Point3 axis = unit(b - a);
    const Point3 centre = a + along * axis;
    Point3 e1 = cross(axis, Point3{1, 0, 0});
    if (length(e1) < 0.1) {
        e1 = cross(axis, Point3{0, 1, 0});
    }
    e1 = unit(e1);
    const Point3 e2 = cross(axis, e1);
    Point3 best = centre;
    double bestScore = -1.0;
    for (int k = 0; k < 3600; ++k) {
        const double t = k * 0.1 * kRadPerDeg;
        const Point3 p = centre + (radius * std::cos(t)) * e1 + (radius * std::sin(t)) * e2;
        double score = 1e9;
        for (const Point3& q : avoid) {
            score = std::min(score, distance(p, q));
        }
        if (score > bestScore) {
            bestScore = score;
            best = p;
        }
    }
    return best;
}

struct ChainSpec {
    double phi = -57.0, psi = -47.0, omega = 180.0;
    AlphaHContact contact = AlphaHContact::BetaCarbon;
    double alphaHContactA = 1.80;
    std::array<double, 3> methylTorsions{{60.0, 180.0, -60.0}}; // N-CA-CB-H5/H6/H7
};

// Fills the atoms of residue i that are not given, from the residue before.
void completeResidue(std::vector<Residue>& chain, std::size_t i, const ChainSpec& s, double phi,
                     double psi) {
    Residue& r = chain[i];
    auto put = [&](Slot slot, Point3 v) {
        if (!r.given[static_cast<int>(slot)]) {
            r.p[static_cast<int>(slot)] = v;
        }
    };
    auto at = [&](Slot slot) { return r.p[static_cast<int>(slot)]; };
    if (i > 0) {
        const Residue& q = chain[i - 1];
        const Point3 qn = q.p[0], qca = q.p[1], qc = q.p[2], qo = q.p[3];
        // The next nitrogen lies in the carbonyl plane, opposite O.
        put(Slot::N, place(qo, qca, qc, kPep.cN, kPep.caCN, 180.0));
        (void)qn;
        put(Slot::CA, place(qca, qc, at(Slot::N), kPep.nCa, kPep.cNCa, s.omega));
        put(Slot::C, place(qc, at(Slot::N), at(Slot::CA), kPep.caC, kPep.nCaC, phi));
        put(Slot::H1, at(Slot::N) + kPep.xH * unit(unit(at(Slot::N) - qc) +
                                                   unit(at(Slot::N) - at(Slot::CA))));
    }
    put(Slot::O, place(at(Slot::N), at(Slot::CA), at(Slot::C), kPep.cO, kPep.caCO, psi + 180.0));
    put(Slot::CB, betaCarbon(at(Slot::N), at(Slot::CA), at(Slot::C)));
    const Slot methyl[3] = {Slot::H5, Slot::H6, Slot::H7};
    for (int k = 0; k < 3; ++k) {
        put(methyl[k], place(at(Slot::N), at(Slot::CA), at(Slot::CB), kPep.xH, kPep.tetrahedral,
                             s.methylTorsions[k]));
    }
}

// The alpha hydrogen, once the next residue stands: clear of every neighbour
// but its one close contact.
void placeAlphaHydrogens(std::vector<Residue>& chain, const ChainSpec& s) {
    for (std::size_t i = 0; i < chain.size(); ++i) {
        Residue& r = chain[i];
        if (r.given[static_cast<int>(Slot::H4)]) {
            continue;
        }
        auto at = [&](Slot slot) { return r.p[static_cast<int>(slot)]; };
        const Point3 contact = s.contact == AlphaHContact::BetaCarbon ? at(Slot::CB) : at(Slot::C);
        const Point3 other = s.contact == AlphaHContact::BetaCarbon ? at(Slot::C) : at(Slot::CB);
        std::vector<Point3> avoid = {at(Slot::N),  other,        at(Slot::O), at(Slot::H1),
                                     at(Slot::H5), at(Slot::H6), at(Slot::H7)};
        if (i + 1 < chain.size()) {
            avoid.push_back(chain[i + 1].p[static_cast<int>(Slot::N)]);
            avoid.push_back(chain[i + 1].p[static_cast<int>(Slot::H1)]);
        }
        r.p[static_cast<int>(Slot::H4)] =
            circlePoint(at(Slot::CA), kPep.xH, contact, s.alphaHContactA, avoid);
    }
}

Slot slotOf(const std::string& name) {
    for (int k = 0; k < kSlots; ++k) {
        if (name == kSlotName[k]) {
            return static_cast<Slot>(k);
        }
    }
    return Slot::Count;
}

void setGiven(std::vector<Residue>& chain, const GivenAtom& g) {
    for (auto& r : chain) {
        if (r.number == g.resNum) {
            const int k = static_cast<int>(slotOf(g.name));
            r.p[k] = {g.x, g.y, g.z};
            r.given[k] = true;
        }
    }
}

struct ChainModel {
    Molecule mol;
    std::vector<std::array<int, kSlots>> index; // atom index per residue and slot, -1 if absent
    std::vector<std::pair<int, int>> extra;
};

// Atoms in record order N CA C O CB [H1 H4 H5 H6 H7]; strands break the chain.
ChainModel toMolecule(const std::vector<std::vector<Residue>>& strands, bool hydrogens,
                      AlphaHContact contact, const char* sideName) {
    ChainModel cm;
    for (const auto& strand : strands) {
        int prevC = -1;
        for (const auto& r : strand) {
            std::array<int, kSlots> idx;
            idx.fill(-1);
            const int last = hydrogens ? kSlots : static_cast<int>(Slot::H1);
            for (int k = 0; k < last; ++k) {
                if (r.glycine && k == static_cast<int>(Slot::CB)) {
                    continue;
                }
                Atom a;
                a.name = k == static_cast<int>(Slot::CB) && !hydrogens ? sideName : kSlotName[k];
                a.resName = r.name;
                a.resNum = r.number;
                a.p = r.p[k];
                a.fixed = r.given[k];
                idx[k] = cm.mol.add(a);
            }
            auto b = [&](Slot x, Slot y) {
                if (idx[static_cast<int>(x)] >= 0 && idx[static_cast<int>(y)] >= 0) {
                    cm.mol.bond(idx[static_cast<int>(x)], idx[static_cast<int>(y)]);
                }
            };
            if (prevC >= 0) {
                cm.mol.bond(prevC, idx[0]);
            }
            b(Slot::N, Slot::CA);
            b(Slot::CA, Slot::C);
            b(Slot::C, Slot::O);
            b(Slot::CA, Slot::CB);
            if (hydrogens) {
                b(Slot::N, Slot::H1);
                b(Slot::CA, Slot::H4);
                b(Slot::CB, Slot::H5);
                b(Slot::CB, Slot::H6);
                b(Slot::CB, Slot::H7);
                const int h4 = idx[static_cast<int>(Slot::H4)];
                const int partner = idx[static_cast<int>(
                    contact == AlphaHContact::BetaCarbon ? Slot::CB : Slot::C)];
                cm.extra.emplace_back(h4, partner);
                const int h5 = idx[static_cast<int>(Slot::H5)];
                const int h6 = idx[static_cast<int>(Slot::H6)];
                const int h7 = idx[static_cast<int>(Slot::H7)];
                cm.extra.emplace_back(h5, h6);
                cm.extra.emplace_back(h5, h7);
                cm.extra.emplace_back(h6, h7);
            }
            prevC = idx[static_cast<int>(Slot::C)];
            cm.index.push_back(idx);
        }
    }
    return cm;
}

std::string fmt(const char* f, double a, double b = 0.0, double c = 0.0, double d = 0.0) {
    char buf[256];
    std::snprintf(buf, sizeof buf, f, a, b, c, d);
    return buf;
}

// phi and psi of every residue that has both neighbours in the same strand.
void torsionRange(const ChainModel& cm, std::size_t first, std::size_t count, double& phiMin,
                  double& phiMax, double& psiMin, double& psiMax) {
    phiMin = psiMin = 1e9;
    phiMax = psiMax = -1e9;
    const auto& a = cm.mol.atoms;
    for (std::size_t r = first + 1; r + 1 < first + count; ++r) {
        const auto& p = cm.index[r - 1];
        const auto& c = cm.index[r];
        const auto& n = cm.index[r + 1];
        const double phi = torsionDeg(a[p[2]].p, a[c[0]].p, a[c[1]].p, a[c[2]].p);
        const double psi = torsionDeg(a[c[0]].p, a[c[1]].p, a[c[2]].p, a[n[0]].p);
        phiMin = std::min(phiMin, phi);
        phiMax = std::max(phiMax, phi);
        psiMin = std::min(psiMin, psi);
        psiMax = std::max(psiMax, psi);
    }
}

// Peptide planes and the tetrahedral centres stay rigid; the torsions take the strain.
std::vector<Restraint> chainRestraints(const ChainModel& cm) {
    RestraintWeights w;
    std::vector<Restraint> rs = covalentRestraints(cm.mol, w);
    const double rigid = 1.0 / (0.01 * 0.01);
    for (std::size_t r = 0; r + 1 < cm.index.size(); ++r) {
        const auto& a = cm.index[r];
        const auto& b = cm.index[r + 1];
        if (b[0] < 0 || a[2] < 0 || !cm.mol.atoms.empty()) {
            // consecutive only when bonded
        }
        bool bonded = false;
        for (const auto& [x, y] : cm.mol.bonds) {
            if ((x == a[2] && y == b[0]) || (x == b[0] && y == a[2])) {
                bonded = true;
            }
        }
        if (!bonded) {
            continue;
        }
        std::vector<int> plane = {a[1], a[2], a[3], b[0], b[1]};
        if (b[5] >= 0) {
            plane.push_back(b[5]);
        }
        addGroup(rs, cm.mol, plane, rigid);
    }
    return rs;
}

void copyBack(const ChainModel& cm, std::vector<std::vector<Residue>>& strands) {
    std::size_t r = 0;
    for (auto& strand : strands) {
        for (auto& res : strand) {
            for (int k = 0; k < kSlots; ++k) {
                if (cm.index[r][k] >= 0) {
                    res.p[k] = cm.mol.atoms[cm.index[r][k]].p;
                }
            }
            ++r;
        }
    }
}

// Rotates the methyl group of a residue about CA-CB so that one hydrogen
// comes nearest a given point.
void turnMethylToward(Residue& r, Slot h, Point3 target) {
    const Point3 n = r.p[0], ca = r.p[1], cb = r.p[4];
    const int k = static_cast<int>(h);
    const double base = torsionDeg(n, ca, cb, r.p[k]);
    double best = 0.0, bestD = 1e9;
    for (int step = 0; step < 3600; ++step) {
        const double t = step * 0.1;
        const double d = distance(place(n, ca, cb, kPep.xH, kPep.tetrahedral, base + t), target);
        if (d < bestD) {
            bestD = d;
            best = t;
        }
    }
    for (Slot m : {Slot::H5, Slot::H6, Slot::H7}) {
        const int j = static_cast<int>(m);
        const double tor = torsionDeg(n, ca, cb, r.p[j]);
        r.p[j] = place(n, ca, cb, kPep.xH, kPep.tetrahedral, tor + best);
    }
}

struct FitReport {
    Deviation dev;
    double phiMin, phiMax, psiMin, psiMax;
    double endMiss; // distance of the ideal model from the given end records
};

// A distance the fit should reach between two atoms (hydrogen bonds).
struct PairTarget {
    int resA;
    Slot a;
    int resB;
    Slot b;
    double targetA;
};

FitReport fitChain(std::vector<std::vector<Residue>>& strands, bool hydrogens,
                   AlphaHContact contact, const std::vector<GivenAtom>& ends,
                   const std::vector<PairTarget>& pairs = {}) {
    FitReport rep{};
    for (const auto& g : ends) {
        for (auto& strand : strands) {
            for (auto& r : strand) {
                if (r.number == g.resNum) {
                    const int k = static_cast<int>(slotOf(g.name));
                    rep.endMiss = std::max(rep.endMiss, distance(r.p[k], Point3{g.x, g.y, g.z}));
                }
            }
        }
    }
    ChainModel ideal = toMolecule(strands, hydrogens, contact, "R");
    for (const auto& g : ends) {
        for (auto& strand : strands) {
            setGiven(strand, g);
        }
    }
    ChainModel work = toMolecule(strands, hydrogens, contact, "R");
    std::vector<Restraint> rs = chainRestraints(ideal);
    auto indexOf = [&](int resNum, Slot slot) {
        std::size_t r = 0;
        for (const auto& strand : strands) {
            for (const auto& res : strand) {
                if (res.number == resNum) {
                    return work.index[r][static_cast<int>(slot)];
                }
                ++r;
            }
        }
        return -1;
    };
    for (const auto& t : pairs) {
        rs.push_back({indexOf(t.resA, t.a), indexOf(t.resB, t.b), t.targetA, 1.0 / (0.02 * 0.02)});
    }
    fit(work.mol, rs, 20000);
    copyBack(work, strands);
    rep.dev = deviations(work.mol, ideal.mol);
    torsionRange(work, 0, work.index.size(), rep.phiMin, rep.phiMax, rep.psiMin, rep.psiMax);
    return rep;
}

std::string describe(const char* what, const FitReport& r) {
    return std::string(what) +
           fmt(": ideal model %.3f A from the given records; largest deviations %.4f A, ",
               r.endMiss, r.dev.bondA) +
           fmt("%.2f deg; phi %.1f to %.1f, ", r.dev.angleDeg, r.phiMin, r.phiMax) +
           fmt("psi %.1f to %.1f", r.psiMin, r.psiMax);
}

struct StrandSpec {
    std::vector<std::pair<const char*, int>> residues; // name and number
};

// A straight strand with repeating phi and psi, started in a fixed frame.
std::vector<Residue> canonicalStrand(const StrandSpec& desc, double phi, double psi) {
    ChainSpec cs;
    cs.phi = phi;
    cs.psi = psi;
    std::vector<Residue> chain(desc.residues.size());
    for (std::size_t i = 0; i < chain.size(); ++i) {
        chain[i].name = desc.residues[i].first;
        chain[i].number = desc.residues[i].second;
        chain[i].glycine = chain[i].name == "GLY";
    }
    Residue& r0 = chain[0];
    r0.p[0] = {0.0, 0.0, 0.0};
    r0.p[1] = {kPep.nCa, 0.0, 0.0};
    r0.p[2] = place(Point3{0.0, 1.0, 0.0}, r0.p[0], r0.p[1], kPep.caC, kPep.nCaC, 180.0);
    r0.given[0] = r0.given[1] = r0.given[2] = true;
    for (std::size_t i = 0; i < chain.size(); ++i) {
        completeResidue(chain, i, cs, phi, psi);
    }
    for (auto& r : chain) {
        r.given.fill(false);
    }
    return chain;
}

struct StrandFrame {
    Point3 centre, u, v, w; // along the strand, towards the neighbour, normal to the sheet
};

StrandFrame frameOf(const std::vector<Residue>& s) {
    StrandFrame f;
    Point3 axis, side;
    for (std::size_t i = 0; i < s.size(); ++i) {
        f.centre = f.centre + s[i].p[1];
        if (i + 2 < s.size()) {
            axis = axis + (s[i + 2].p[1] - s[i].p[1]);
        }
        const Point3 co = s[i].p[3] - s[i].p[2];
        side = side + ((i % 2 == 0) ? 1.0 : -1.0) * co;
    }
    f.centre = (1.0 / static_cast<double>(s.size())) * f.centre;
    f.u = unit(axis);
    f.v = unit(side - dot(side, f.u) * f.u);
    f.w = cross(f.u, f.v);
    return f;
}

std::vector<Residue> moved(const std::vector<Residue>& s, const Rigid& g) {
    std::vector<Residue> out = s;
    for (auto& r : out) {
        for (auto& q : r.p) {
            q = g.apply(q);
        }
    }
    return out;
}

// A strand placed beside the canonical frame: flipped for an antiparallel
// neighbour, twisted about the line joining the strands, offset and shifted.
Rigid strandPlacement(const StrandFrame& f, bool flip, double offsetA, double shiftA,
                      double twistDeg) {
    Rigid g = translation((-1.0) * f.centre);
    if (flip) {
        g = compose(rotation(f.w, 180.0), g);
    }
    g = compose(rotation(f.v, twistDeg), g);
    return compose(translation(offsetA * f.v + shiftA * f.u), g);
}

struct PairScore {
    int count = 0;
    double margin = 0.0; // nearest approach of any N-O pair to a window edge
};

PairScore scoreInterface(const std::vector<Residue>& a, const std::vector<Residue>& b, int wanted) {
    PairScore s;
    s.margin = 1e9;
    auto test = [&](Point3 n, Point3 o) {
        const double d = distance(n, o);
        if (d > 2.7 && d <= 3.1) {
            ++s.count;
        }
        s.margin = std::min({s.margin, std::fabs(d - 2.7), std::fabs(d - 3.1)});
    };
    for (const auto& x : a) {
        for (const auto& y : b) {
            test(x.p[0], y.p[3]);
            test(y.p[0], x.p[3]);
        }
    }
    if (s.count != wanted) {
        return s;
    }
    for (const auto& x : a) {
        for (const auto& y : b) {
            for (int i = 0; i < 5; ++i) {
                for (int j = 0; j < 5; ++j) {
                    if (distance(x.p[i], y.p[j]) < 2.6) {
                        s.margin = -1.0; // a clash
                    }
                }
            }
        }
    }
    return s;
}

struct SheetDesign {
    std::vector<std::vector<Residue>> strands;
    std::vector<double> spacingA;
    double endMissA = 1e9;
    int imbalance = 0;
};

// The two given records of a sheet: atom slot of the first residue of one
// strand and of the last residue of another.
struct SheetEnds {
    std::size_t firstStrand;
    Slot firstSlot;
    std::size_t lastStrand;
    Slot lastSlot;
    double distanceA;
};

// Places the strands side by side in the spatial order given, each beside the
// one before it so that the pair makes exactly the wanted number of N-O
// hydrogen bonds with a safe margin; the last pair is also chosen to bring the
// two given records as near their given distance as it can.
SheetDesign designSheet(const std::vector<StrandSpec>& specs, const std::vector<std::size_t>& order,
                        double phi, double psi, bool antiparallel,
                        const std::vector<int>& wantedPerInterface, const SheetEnds& ends) {
    SheetDesign d;
    d.strands.resize(specs.size());
    std::vector<Residue> prev = canonicalStrand(specs[order[0]], phi, psi);
    prev = moved(prev, strandPlacement(frameOf(prev), false, 0.0, 0.0, 0.0));
    d.strands[order[0]] = prev;
    for (std::size_t k = 1; k < order.size(); ++k) {
        const std::vector<Residue> canon = canonicalStrand(specs[order[k]], phi, psi);
        const StrandFrame fc = frameOf(canon);
        const bool lastPair =
            (order[k] == ends.firstStrand || order[k] == ends.lastStrand) &&
            std::find(order.begin(), order.begin() + static_cast<long>(k),
                      order[k] == ends.firstStrand ? ends.lastStrand : ends.firstStrand) !=
                order.begin() + static_cast<long>(k);
        double bestScore = -1e9;
        std::vector<Residue> best;
        double bestSpacing = 0.0;
        for (int is = 0; is <= 16; ++is) {
            const double spacing = 4.6 + 0.025 * is;
            for (int ish = -120; ish <= 120; ++ish) {
                const double shift = 0.05 * ish;
                for (int it = 0; it <= 15; ++it) {
                    const double twist = -2.0 * it;
                    const bool flip = antiparallel && (k % 2 == 1);
                    std::vector<Residue> cand =
                        moved(canon, strandPlacement(fc, flip, spacing * static_cast<double>(k),
                                                     shift, twist * static_cast<double>(k)));
                    const PairScore sc = scoreInterface(prev, cand, wantedPerInterface[k - 1]);
                    if (sc.count != wantedPerInterface[k - 1] || sc.margin < 0.0) {
                        continue;
                    }
                    double score = std::min(sc.margin, 0.08) - 0.01 * std::fabs(spacing - 4.8) -
                                   0.001 * std::fabs(twist + 15.0);
                    if (lastPair) {
                        if (sc.margin < 0.02) {
                            continue;
                        }
                        d.strands[order[k]] = cand;
                        const double got = distance(
                            d.strands[ends.firstStrand].front().p[static_cast<int>(ends.firstSlot)],
                            d.strands[ends.lastStrand].back().p[static_cast<int>(ends.lastSlot)]);
                        score = -std::fabs(got - ends.distanceA) + 0.1 * score;
                    }
                    if (score > bestScore) {
                        bestScore = score;
                        best = cand;
                        bestSpacing = spacing;
                    }
                }
            }
        }
        if (lastPair) {
            d.endMissA = -bestScore;
        }
        d.spacingA.push_back(bestSpacing);
        d.strands[order[k]] = best;
        prev = best;
    }
    return d;
}

// Carries the sheet onto its two given records and lets a stiff network of
// all short distances absorb what is left of the mismatch.
FitReport placeSheet(SheetDesign& d, const SheetEnds& ends, const GivenAtom& first,
                     const GivenAtom& last) {
    const Point3 a = d.strands[ends.firstStrand].front().p[static_cast<int>(ends.firstSlot)];
    const Point3 b = d.strands[ends.lastStrand].back().p[static_cast<int>(ends.lastSlot)];
    const Point3 ga{first.x, first.y, first.z};
    const Point3 gb{last.x, last.y, last.z};
    // Align the midpoints and the joining lines; the sheet normal then points
    // as far along +z as the turn about that line allows.
    const Point3 from = unit(b - a);
    const Point3 to = unit(gb - ga);
    const Point3 axis = cross(from, to);
    Rigid g = translation((-0.5) * (a + b));
    if (length(axis) > 1e-9) {
        g = compose(rotation(axis, std::atan2(length(axis), dot(from, to)) / kRadPerDeg), g);
    }
    const StrandFrame f = frameOf(d.strands[ends.firstStrand]);
    Rigid probe = compose(g, translation(Point3{}));
    double bestTurn = 0.0, bestZ = -2.0;
    for (int k = 0; k < 3600; ++k) {
        const Rigid r = rotation(to, 0.1 * k);
        const Point3 nrm = r.apply(probe.apply(f.centre + f.w) - probe.apply(f.centre));
        if (nrm.Z > bestZ) {
            bestZ = nrm.Z;
            bestTurn = 0.1 * k;
        }
    }
    g = compose(translation(0.5 * (ga + gb)), compose(rotation(to, bestTurn), g));
    for (auto& strand : d.strands) {
        strand = moved(strand, g);
    }
    FitReport rep{};
    rep.endMiss = std::max(
        distance(d.strands[ends.firstStrand].front().p[static_cast<int>(ends.firstSlot)], ga),
        distance(d.strands[ends.lastStrand].back().p[static_cast<int>(ends.lastSlot)], gb));
    ChainModel ideal = toMolecule(d.strands, false, AlphaHContact::CarbonylCarbon, "R");
    d.strands[ends.firstStrand].front().p[static_cast<int>(ends.firstSlot)] = ga;
    d.strands[ends.firstStrand].front().given[static_cast<int>(ends.firstSlot)] = true;
    d.strands[ends.lastStrand].back().p[static_cast<int>(ends.lastSlot)] = gb;
    d.strands[ends.lastStrand].back().given[static_cast<int>(ends.lastSlot)] = true;
    ChainModel work = toMolecule(d.strands, false, AlphaHContact::CarbonylCarbon, "R");
    std::vector<Restraint> rs = chainRestraints(ideal);
    addNetwork(rs, ideal.mol, 6.0, 1.0 / (0.05 * 0.05));
    fit(work.mol, rs, 20000);
    copyBack(work, d.strands);
    rep.dev = deviations(work.mol, ideal.mol);
    return rep;
}

// Serial numbers: one after another, each strand starting afresh at the
// serial listed for it (a jump in residue numbers starts a strand).
void numberRecords(Molecule& m, const std::vector<int>& strandStarts) {
    std::size_t strand = 0;
    int serial = strandStarts[0];
    for (std::size_t i = 0; i < m.atoms.size(); ++i) {
        if (i > 0 && m.atoms[i].resNum > m.atoms[i - 1].resNum + 1) {
            serial = strandStarts[++strand];
        }
        m.atoms[i].serial = serial++;
    }
}

// Serial numbers of the polyalanine strand: thirteen to a residue, each atom
// in the place the dipeptide gives it (N 1, CA 2, C 3, O 4, CB 5, H1 6,
// H4 9, then H5 to H7 at 10 to 12).
void numberByResidueSlots(Molecule& m) {
    const std::pair<const char*, int> kSlotSerial[] = {{"N", 1},   {"CA", 2}, {"C", 3},  {"O", 4},
                                                       {"CB", 5},  {"H1", 6}, {"H4", 9}, {"H5", 10},
                                                       {"H6", 11}, {"H7", 12}};
    for (auto& a : m.atoms) {
        for (const auto& [name, slot] : kSlotSerial) {
            if (a.name == name) {
                a.serial = 13 * (a.resNum - 1) + slot;
            }
        }
    }
}

// Strand torsions, the spacing of neighbouring strand axes and the span of
// the inter-strand N-O distances the viewer counts, for the fit report.
std::string sheetReport(const SheetDesign& d) {
    double phiMin = 1e9, phiMax = -1e9, psiMin = 1e9, psiMax = -1e9;
    for (const auto& s : d.strands) {
        for (std::size_t r = 1; r + 1 < s.size(); ++r) {
            const double phi = torsionDeg(s[r - 1].p[2], s[r].p[0], s[r].p[1], s[r].p[2]);
            const double psi = torsionDeg(s[r].p[0], s[r].p[1], s[r].p[2], s[r + 1].p[0]);
            phiMin = std::min(phiMin, phi);
            phiMax = std::max(phiMax, phi);
            psiMin = std::min(psiMin, psi);
            psiMax = std::max(psiMax, psi);
        }
    }
    double nearest = 1e9, farthest = 0.0;
    for (std::size_t a = 0; a < d.strands.size(); ++a) {
        for (std::size_t b = 0; b < d.strands.size(); ++b) {
            if (a == b) {
                continue;
            }
            for (const auto& x : d.strands[a]) {
                for (const auto& y : d.strands[b]) {
                    const double dist = distance(x.p[0], y.p[3]);
                    if (dist > 2.7 && dist <= 3.1) {
                        nearest = std::min(nearest, dist);
                        farthest = std::max(farthest, dist);
                    }
                }
            }
        }
    }
    std::string out = fmt("strands phi %.1f to %.1f, psi %.1f to %.1f; axis spacing", phiMin,
                          phiMax, psiMin, psiMax);
    for (double sp : d.spacingA) {
        out += fmt(" %.2f", sp);
    }
    return out + fmt(" A; counted inter-strand N-O %.2f to %.2f A", nearest, farthest);
}

// Tries every split of the inter-strand hydrogen bonds between the two pairs
// and keeps the design that comes nearest the given records.
SheetDesign bestSheet(const std::vector<StrandSpec>& specs, double phi, double psi,
                      bool antiparallel, int interStrandBonds, const SheetEnds& ends) {
    SheetDesign best;
    const std::vector<std::vector<std::size_t>> orders = {
        {1, 0, 2}, {2, 0, 1}, {0, 2, 1}, {1, 2, 0}};
    for (const auto& order : orders) {
        for (int a = 1; a < interStrandBonds; ++a) {
            SheetDesign d =
                designSheet(specs, order, phi, psi, antiparallel, {interStrandBonds - a, a}, ends);
            // Near enough is what the final fit can absorb; then the more even split wins.
            d.endMissA = std::max(d.endMissA, 0.0);
            d.imbalance = std::abs(2 * a - interStrandBonds);
            const bool better = best.strands.empty() || (d.endMissA < 0.02 && best.endMissA < 0.02
                                                             ? d.imbalance < best.imbalance
                                                             : d.endMissA < best.endMissA);
            if (better) {
                best = d;
            }
        }
    }
    return best;
}

} // namespace

ProteinSet buildProteins() {
    ProteinSet out;
    // Helix: twelve residues carrying hydrogens, fitted once; ALFB keeps six
    // of them, ALFA keeps the heavy atoms of all twelve. The fit holds every
    // i+4 N-O pair near 2.98 A and every i+3 pair near 3.28 A.
    {
        ChainSpec desc;
        std::vector<Residue> chain(12);
        for (int i = 0; i < 12; ++i) {
            chain[i].number = i + 1;
        }
        for (const auto& g : kHelixStart) {
            setGiven(chain, g);
        }
        const Residue& r1 = chain[0];
        for (int k = 0; k < 3; ++k) {
            desc.methylTorsions[k] = torsionDeg(r1.p[0], r1.p[1], r1.p[4], r1.p[7 + k]);
        }
        for (std::size_t i = 0; i < chain.size(); ++i) {
            completeResidue(chain, i, desc, desc.phi, desc.psi);
        }
        placeAlphaHydrogens(chain, desc);
        turnMethylToward(chain[5], Slot::H7, {kAlfbLast.x, kAlfbLast.y, kAlfbLast.z});
        std::vector<std::vector<Residue>> strands{chain};
        std::vector<PairTarget> hbonds;
        for (int i = 1; i + 4 <= 12; ++i) {
            hbonds.push_back({i, Slot::O, i + 4, Slot::N, 2.98});
            hbonds.push_back({i, Slot::O, i + 3, Slot::N, 3.28});
        }
        const FitReport rep =
            fitChain(strands, true, AlphaHContact::BetaCarbon, {kAlfaLast, kAlfbLast}, hbonds);
        std::fprintf(stderr, "%s\n", describe("helix", rep).c_str());
        ChainModel alfb =
            toMolecule({std::vector<Residue>(strands[0].begin(), strands[0].begin() + 6)}, true,
                       AlphaHContact::BetaCarbon, "R");
        ChainModel alfa = toMolecule(strands, false, AlphaHContact::BetaCarbon, "R");
        out.alfb.mol = alfb.mol;
        numberRecords(out.alfb.mol, {1});
        out.alfb.extraBonds = alfb.extra;
        out.alfb.expectedHBonds = 2;
        out.alfa.mol = alfa.mol;
        numberRecords(out.alfa.mol, {1});
        out.alfa.expectedHBonds = 8;
    }
    {
        ChainSpec desc;
        desc.phi = -119.0;
        desc.psi = 113.0;
        std::vector<Residue> chain(6);
        for (int i = 0; i < 6; ++i) {
            chain[i].number = i + 1;
        }
        for (const auto& g : kGenericStart) {
            setGiven(chain, g);
        }
        for (std::size_t i = 0; i < chain.size(); ++i) {
            completeResidue(chain, i, desc, desc.phi, desc.psi);
        }
        placeAlphaHydrogens(chain, desc);
        std::vector<std::vector<Residue>> strands{chain};
        const FitReport rep = fitChain(strands, false, AlphaHContact::CarbonylCarbon, {kBetaLast});
        std::fprintf(stderr, "%s\n", describe("beta", rep).c_str());
        out.beta.mol = toMolecule(strands, false, AlphaHContact::CarbonylCarbon, "R").mol;
        numberRecords(out.beta.mol, {1});
        out.beta.expectedHBonds = 6;
    }
    {
        ChainSpec desc;
        desc.phi = -119.0;
        desc.psi = 113.0;
        desc.contact = AlphaHContact::CarbonylCarbon;
        std::vector<Residue> chain(6);
        for (int i = 0; i < 6; ++i) {
            chain[i].number = i + 1;
        }
        for (const auto& g : kDipeptideStart) {
            setGiven(chain, g);
        }
        for (std::size_t i = 0; i < chain.size(); ++i) {
            completeResidue(chain, i, desc, desc.phi, desc.psi);
        }
        placeAlphaHydrogens(chain, desc);
        turnMethylToward(chain[5], Slot::H7, {kBetbLast.x, kBetbLast.y, kBetbLast.z});
        std::vector<std::vector<Residue>> strands{chain};
        const FitReport rep = fitChain(strands, true, AlphaHContact::CarbonylCarbon, {kBetbLast});
        std::fprintf(stderr, "%s\n", describe("betb", rep).c_str());
        ChainModel m = toMolecule(strands, true, AlphaHContact::CarbonylCarbon, "R");
        out.betb.mol = m.mol;
        numberByResidueSlots(out.betb.mol);
        out.betb.extraBonds = m.extra;
        out.betb.expectedHBonds = 6;
    }
    {
        const std::vector<StrandSpec> specs = {
            {{{"ALA", 47},
              {"ALA", 48},
              {"ALA", 49},
              {"VAL", 50},
              {"ILE", 51},
              {"MET", 52},
              {"GLY", 53}}},
            {{{"ARG", 70}, {"ILE", 71}, {"ASN", 72}, {"ILE", 73}, {"VAL", 74}, {"LEU", 75}}},
            {{{"ASP", 110},
              {"MET", 111},
              {"VAL", 112},
              {"TRP", 113},
              {"ILE", 114},
              {"VAL", 115},
              {"GLY", 116}}}};
        const Point3 first{kPbsFirst.x, kPbsFirst.y, kPbsFirst.z};
        const Point3 last{kPbsLast.x, kPbsLast.y, kPbsLast.z};
        SheetDesign d = bestSheet(specs, -119.0, 113.0, false, 4,
                                  {0, Slot::N, 2, Slot::O, distance(first, last)});
        const FitReport rep = placeSheet(d, {0, Slot::N, 2, Slot::O, 0.0}, kPbsFirst, kPbsLast);
        std::fprintf(stderr, "%s\n", describe("pbs", rep).c_str());
        std::fprintf(stderr, "pbs: %s\n", sheetReport(d).c_str());
        out.pbs.mol = toMolecule(d.strands, false, AlphaHContact::CarbonylCarbon, "R").mol;
        numberRecords(out.pbs.mol, {1, 64, 128});
        out.pbs.expectedHBonds = 24;
    }
    {
        const std::vector<StrandSpec> specs = {{{{"THR", 112},
                                                 {"LEU", 113},
                                                 {"LEU", 114},
                                                 {"VAL", 115},
                                                 {"THR", 116},
                                                 {"ARG", 117},
                                                 {"LEU", 118}}},
                                               {{{"VAL", 139},
                                                 {"SER", 140},
                                                 {"SER", 141},
                                                 {"ARG", 142},
                                                 {"THR", 143},
                                                 {"VAL", 144},
                                                 {"GLU", 145}}},
                                               {{{"THR", 152},
                                                 {"HIS", 153},
                                                 {"THR", 154},
                                                 {"TYR", 155},
                                                 {"GLU", 156},
                                                 {"VAL", 157},
                                                 {"TRP", 158}}}};
        const Point3 first{kApbsFirst.x, kApbsFirst.y, kApbsFirst.z};
        const Point3 last{kApbsLast.x, kApbsLast.y, kApbsLast.z};
        SheetDesign d = bestSheet(specs, -139.0, 135.0, true, 6,
                                  {0, Slot::N, 2, Slot::CB, distance(first, last)});
        const FitReport rep = placeSheet(d, {0, Slot::N, 2, Slot::CB, 0.0}, kApbsFirst, kApbsLast);
        std::fprintf(stderr, "%s\n", describe("apbs", rep).c_str());
        std::fprintf(stderr, "apbs: %s\n", sheetReport(d).c_str());
        out.apbs.mol = toMolecule(d.strands, false, AlphaHContact::CarbonylCarbon, "R").mol;
        numberRecords(out.apbs.mol, {1, 66, 132});
        out.apbs.expectedHBonds = 27;
    }
    return out;
}

} // namespace tplgen
