#include "nucleic.h"

#include <algorithm>
#include <cstdio>
#include <map>

namespace tplgen {

namespace {

// B-DNA fibre model, cylindrical coordinates (radius A, angle deg, height A)
// of one nucleotide: Arnott, S. & Hukins, D. W. L. (1972), Biochem. Biophys.
// Res. Commun. 47, 1504-1509, table 5. The next nucleotide towards the 5' end
// lies 36 deg and 3.38 A further on; the paired nucleotide is the image with
// angle and height negated. "O3*" here is the 3' oxygen of this nucleotide.
struct Cylindrical {
    const char* name;
    double r, thetaDeg, z;
};
constexpr Cylindrical kBackbone[] = {
    {"P", 8.91, 95.2, 2.08},    {"O1P", 10.20, 91.1, 1.86}, {"O2P", 8.82, 103.3, 1.29},
    {"O5*", 7.73, 88.0, 1.83},  {"C5*", 7.70, 79.8, 2.77},  {"C4*", 7.59, 69.9, 2.04},
    {"O4*", 6.22, 66.0, 1.83},  {"C3*", 8.20, 69.9, 0.64},  {"O3*", 8.75, 61.4, 0.25},
    {"C2*", 7.04, 73.2, -0.24}, {"C1*", 5.86, 67.4, 0.47},
};
constexpr Cylindrical kAdenine[] = {
    {"N9", 4.63, 76.6, 0.42}, {"C8", 4.84, 93.0, 0.50},  {"N7", 3.95, 105.4, 0.43},
    {"C5", 2.74, 94.0, 0.28}, {"N6", 1.83, 154.0, 0.14}, {"C6", 1.41, 107.2, 0.15},
    {"N1", 0.86, 40.1, 0.03}, {"C2", 2.17, 30.6, 0.04},  {"N3", 3.24, 47.0, 0.16},
    {"C4", 3.33, 70.5, 0.28},
};
constexpr Cylindrical kGuanine[] = {
    {"N9", 4.63, 76.6, 0.42}, {"C8", 4.82, 93.2, 0.50},  {"N7", 3.92, 105.7, 0.42},
    {"C5", 2.70, 94.0, 0.28}, {"O6", 1.71, 154.6, 0.13}, {"C6", 1.39, 109.3, 0.15},
    {"N1", 0.92, 37.9, 0.03}, {"N2", 3.01, 4.2, -0.10},  {"C2", 2.28, 28.7, 0.03},
    {"N3", 3.29, 46.7, 0.16}, {"C4", 3.33, 70.3, 0.28},
};
constexpr Cylindrical kCytosine[] = {
    {"N1", 4.63, 76.6, 0.42},  {"C6", 4.99, 92.2, 0.52},  {"C5", 4.35, 107.0, 0.47},
    {"N4", 2.76, 136.6, 0.27}, {"C4", 2.94, 110.0, 0.32}, {"N3", 2.31, 83.9, 0.22},
    {"O2", 3.69, 47.9, 0.18},  {"C2", 3.40, 67.4, 0.27},
};
constexpr Cylindrical kThymine[] = {
    {"N1", 4.63, 76.6, 0.42},  {"C6", 5.01, 92.3, 0.52},  {"C5M", 5.40, 119.8, 0.58},
    {"C5", 4.38, 106.9, 0.47}, {"O4", 2.82, 136.3, 0.27}, {"C4", 2.98, 111.9, 0.32},
    {"N3", 2.36, 85.2, 0.23},  {"O2", 3.64, 47.8, 0.18},  {"C2", 3.42, 67.3, 0.27},
};

// Standard base geometry in the base reference frame: Olson, W. K. et al.
// (2001), J. Mol. Biol. 313, 229-237, after Clowney, L. et al. (1996), J. Am.
// Chem. Soc. 118, 509-518. The fibre model places each base; these fix its shape.
struct Planar {
    const char* name;
    double x, y;
};
constexpr Planar kStdAdenine[] = {
    {"N9", -1.291, 4.498}, {"C8", 0.024, 4.897},  {"N7", 0.877, 3.902},  {"C5", 0.071, 2.771},
    {"C6", 0.369, 1.398},  {"N6", 1.611, 0.909},  {"N1", -0.668, 0.532}, {"C2", -1.912, 1.023},
    {"N3", -2.320, 2.290}, {"C4", -1.267, 3.124},
};
constexpr Planar kStdGuanine[] = {
    {"N9", -1.289, 4.551}, {"C8", 0.023, 4.962},  {"N7", 0.870, 3.969},  {"C5", 0.071, 2.833},
    {"C6", 0.424, 1.460},  {"O6", 1.554, 0.955},  {"N1", -0.700, 0.641}, {"C2", -1.999, 1.087},
    {"N2", -2.949, 0.139}, {"N3", -2.342, 2.364}, {"C4", -1.265, 3.177},
};
constexpr Planar kStdCytosine[] = {
    {"N1", -1.285, 4.542}, {"C2", -1.472, 3.158}, {"O2", -2.628, 2.709}, {"N3", -0.391, 2.344},
    {"C4", 0.837, 2.868},  {"N4", 1.875, 2.027},  {"C5", 1.056, 4.275},  {"C6", -0.023, 5.068},
};
constexpr Planar kStdThymine[] = {
    {"N1", -1.284, 4.500}, {"C2", -1.462, 3.135}, {"O2", -2.562, 2.608},
    {"N3", -0.298, 2.407}, {"C4", 0.994, 2.897},  {"O4", 1.944, 2.119},
    {"C5", 1.106, 4.338},  {"C6", -0.024, 5.057}, {"C5M", 2.466, 4.961},
};

enum class Base { A, C, G, T };

struct BaseInfo {
    const char* letter;
    const Cylindrical* fibre;
    std::size_t fibreCount;
    const Planar* standard;
    std::size_t standardCount;
    std::vector<const char*> chainOrder;      // record order in strands and nucleotides
    std::vector<const char*> nucleosideOrder; // record order in nucleosides and base texts
    std::vector<std::pair<const char*, const char*>> bonds;
};

const BaseInfo kInfoA{"A",
                      kAdenine,
                      std::size(kAdenine),
                      kStdAdenine,
                      std::size(kStdAdenine),
                      {"N9", "C8", "N7", "C5", "C6", "N6", "N1", "C2", "N3", "C4"},
                      {"N9", "C4", "C8", "N3", "C5", "N7", "C2", "C6", "N6", "N1"},
                      {{"N9", "C8"},
                       {"C8", "N7"},
                       {"N7", "C5"},
                       {"C5", "C6"},
                       {"C6", "N6"},
                       {"C6", "N1"},
                       {"N1", "C2"},
                       {"C2", "N3"},
                       {"N3", "C4"},
                       {"C4", "C5"},
                       {"C4", "N9"}}};
const BaseInfo kInfoG{"G",
                      kGuanine,
                      std::size(kGuanine),
                      kStdGuanine,
                      std::size(kStdGuanine),
                      {"N9", "C8", "N7", "C5", "C6", "O6", "N1", "C2", "N2", "N3", "C4"},
                      {"N9", "C4", "C8", "N3", "C5", "N7", "C2", "C6", "O6", "N1", "N2"},
                      {{"N9", "C8"},
                       {"C8", "N7"},
                       {"N7", "C5"},
                       {"C5", "C6"},
                       {"C6", "O6"},
                       {"C6", "N1"},
                       {"N1", "C2"},
                       {"C2", "N2"},
                       {"C2", "N3"},
                       {"N3", "C4"},
                       {"C4", "C5"},
                       {"C4", "N9"}}};
const BaseInfo kInfoC{"C",
                      kCytosine,
                      std::size(kCytosine),
                      kStdCytosine,
                      std::size(kStdCytosine),
                      {"N1", "C2", "O2", "N3", "C4", "N4", "C5", "C6"},
                      {"N1", "C2", "C6", "O2", "N3", "C5", "C4", "N4"},
                      {{"N1", "C2"},
                       {"C2", "O2"},
                       {"C2", "N3"},
                       {"N3", "C4"},
                       {"C4", "N4"},
                       {"C4", "C5"},
                       {"C5", "C6"},
                       {"C6", "N1"}}};
const BaseInfo kInfoT{"T",
                      kThymine,
                      std::size(kThymine),
                      kStdThymine,
                      std::size(kStdThymine),
                      {"N1", "C2", "O2", "N3", "C4", "O4", "C5", "C5M", "C6"},
                      {"N1", "C2", "C6", "O2", "N3", "C5", "C4", "C5M", "O4"},
                      {{"N1", "C2"},
                       {"C2", "O2"},
                       {"C2", "N3"},
                       {"N3", "C4"},
                       {"C4", "O4"},
                       {"C4", "C5"},
                       {"C5", "C5M"},
                       {"C5", "C6"},
                       {"C6", "N1"}}};
const BaseInfo& info(Base b) {
    switch (b) {
    case Base::A:
        return kInfoA;
    case Base::C:
        return kInfoC;
    case Base::G:
        return kInfoG;
    case Base::T:
        return kInfoT;
    }
    return kInfoA;
}

using AtomMap = std::map<std::string, Point3>;

Point3 cartesian(const Cylindrical& c) {
    return {c.r * std::cos(c.thetaDeg * kRadPerDeg), c.r * std::sin(c.thetaDeg * kRadPerDeg), c.z};
}

constexpr double kTwistDeg = 36.0;
constexpr double kRiseA = 3.38;

// Nucleotide `step` places towards the 3' end of the fibre-model residue; the
// partner strand's nucleotide paired with it when `partner` is set.
AtomMap fibreNucleotide(Base b, int step, bool partner) {
    Rigid g;
    if (partner) {
        g = rotation(Point3{1, 0, 0}, 180.0);
    }
    g = compose(rotation(Point3{0, 0, 1}, -kTwistDeg * step), g);
    g = compose(translation(Point3{0, 0, -kRiseA * step}), g);
    AtomMap m;
    for (const auto& c : kBackbone) {
        m[c.name] = g.apply(cartesian(c));
    }
    const BaseInfo& bi = info(b);
    std::vector<Point3> fibre, standard;
    for (std::size_t i = 0; i < bi.standardCount; ++i) {
        for (std::size_t j = 0; j < bi.fibreCount; ++j) {
            if (std::string(bi.fibre[j].name) == bi.standard[i].name) {
                fibre.push_back(g.apply(cartesian(bi.fibre[j])));
                standard.push_back({bi.standard[i].x, bi.standard[i].y, 0.0});
            }
        }
    }
    const Rigid fitBase = superpose(standard, fibre);
    for (std::size_t i = 0; i < bi.standardCount; ++i) {
        m[bi.standard[i].name] = fitBase.apply({bi.standard[i].x, bi.standard[i].y, 0.0});
    }
    return m;
}

const char* glycosidicAtom(Base b) {
    return (b == Base::A || b == Base::G) ? "N9" : "N1";
}

struct Placed {
    std::map<std::string, int> index;
};

// Appends atoms by name in the order given, with the bonds among them.
Placed addResidue(Molecule& m, const AtomMap& atoms, const std::vector<std::string>& order, Base b,
                  const std::string& resName, int resNum, char chain, int& serial) {
    Placed p;
    for (const auto& name : order) {
        Atom a;
        a.name = name;
        a.resName = resName;
        a.resNum = resNum;
        a.chain = chain;
        a.serial = serial++;
        a.p = atoms.at(name);
        p.index[name] = m.add(a);
    }
    auto bond = [&](const char* x, const char* y) {
        if (p.index.count(x) && p.index.count(y)) {
            m.bond(p.index[x], p.index[y]);
        }
    };
    for (const auto& [x, y] : std::vector<std::pair<const char*, const char*>>{{"P", "O1P"},
                                                                               {"P", "O2P"},
                                                                               {"P", "O3P"},
                                                                               {"P", "O5*"},
                                                                               {"O5*", "C5*"},
                                                                               {"C5*", "C4*"},
                                                                               {"C4*", "O4*"},
                                                                               {"C4*", "C3*"},
                                                                               {"C3*", "O3*"},
                                                                               {"C3*", "C2*"},
                                                                               {"C2*", "C1*"},
                                                                               {"C1*", "O4*"}}) {
        bond(x, y);
    }
    bond("C1*", glycosidicAtom(b));
    for (const auto& [x, y] : info(b).bonds) {
        bond(x, y);
    }
    return p;
}

std::vector<std::string> chainOrder(Base b, bool withO3P) {
    std::vector<std::string> order = {"P", "O1P", "O2P"};
    if (withO3P) {
        order.push_back("O3P");
    }
    for (const char* n : {"O5*", "C5*", "C4*", "O4*", "C3*", "O3*", "C2*", "C1*"}) {
        order.push_back(n);
    }
    for (const char* n : info(b).chainOrder) {
        order.push_back(n);
    }
    return order;
}

// Every base with its C1* held rigid; covalent geometry stiff; a network of
// all short distances keeps the helix together while the given records pull.
std::vector<Restraint> nucleicRestraints(const Molecule& ideal, double networkSigmaA) {
    std::vector<Restraint> rs = covalentRestraints(ideal, RestraintWeights{});
    std::map<std::pair<int, char>, std::vector<int>> bases;
    for (std::size_t i = 0; i < ideal.atoms.size(); ++i) {
        const Atom& a = ideal.atoms[i];
        if (a.name.find('*') == std::string::npos && a.name[0] != 'P' &&
            a.name.find('P') == std::string::npos) {
            bases[{a.resNum, a.chain}].push_back(static_cast<int>(i));
        } else if (a.name == "C1*") {
            bases[{a.resNum, a.chain}].push_back(static_cast<int>(i));
        }
    }
    for (const auto& [key, group] : bases) {
        addGroup(rs, ideal, group, 1.0 / (0.005 * 0.005));
    }
    addNetwork(rs, ideal, 7.0, 1.0 / (networkSigmaA * networkSigmaA));
    // Pairs the base-pair rule would read as hydrogen bonds across a stack
    // (a minor-groove O2 over the next base's N2) are held clear of its window.
    const char* kRulePairs[4][2] = {{"N1", "N3"}, {"N6", "O4"}, {"O6", "N4"}, {"N2", "O2"}};
    for (std::size_t i = 0; i < ideal.atoms.size(); ++i) {
        for (std::size_t j = 0; j < i; ++j) {
            const Atom& a = ideal.atoms[i];
            const Atom& b = ideal.atoms[j];
            if (a.resNum == b.resNum && a.chain == b.chain) {
                continue;
            }
            const std::string ca = a.name.substr(0, 2), cb = b.name.substr(0, 2);
            bool candidate = false;
            for (const auto& pr : kRulePairs) {
                candidate =
                    candidate || (ca == pr[0] && cb == pr[1]) || (ca == pr[1] && cb == pr[0]);
            }
            const double d = distance(a.p, b.p);
            const bool sameStrand = a.chain == b.chain;
            if (candidate && sameStrand && d < 3.5) {
                rs.push_back({static_cast<int>(i), static_cast<int>(j), 3.5, 1.0 / (0.02 * 0.02)});
            }
        }
    }
    return rs;
}

struct GivenRecord {
    const char* name;
    int resNum;
    char chain;
    double x, y, z;
};

// Superposes the ideal model on the given records, holds them there and fits.
std::string fitToRecords(Molecule& m, const std::vector<GivenRecord>& given, double networkSigmaA) {
    std::vector<Point3> mobile, target;
    std::vector<int> idx;
    for (const auto& g : given) {
        for (std::size_t i = 0; i < m.atoms.size(); ++i) {
            if (m.atoms[i].name == g.name && m.atoms[i].resNum == g.resNum &&
                m.atoms[i].chain == g.chain) {
                mobile.push_back(m.atoms[i].p);
                target.push_back({g.x, g.y, g.z});
                idx.push_back(static_cast<int>(i));
            }
        }
    }
    const Rigid r = superpose(mobile, target);
    for (auto& a : m.atoms) {
        a.p = r.apply(a.p);
    }
    double rms = 0.0, worst = 0.0;
    for (std::size_t k = 0; k < idx.size(); ++k) {
        const double d = distance(m.atoms[idx[k]].p, target[k]);
        rms += d * d;
        worst = std::max(worst, d);
    }
    rms = std::sqrt(rms / static_cast<double>(idx.size()));
    const Molecule ideal = m;
    for (std::size_t k = 0; k < idx.size(); ++k) {
        m.atoms[idx[k]].p = target[k];
        m.atoms[idx[k]].fixed = true;
    }
    fit(m, nucleicRestraints(ideal, networkSigmaA), 20000);
    const Deviation dev = deviations(m, ideal);
    char buf[256];
    std::snprintf(buf, sizeof buf,
                  "fibre model superposed on %zu given records: rms %.3f A, worst %.3f A; "
                  "after the fit largest deviations %.3f A and %.2f deg",
                  idx.size(), rms, worst, dev.bondA, dev.angleDeg);
    return buf;
}

// The records of one residue of a fitted model, in a new order, with an O3P
// standing on the 3' oxygen of the nucleotide before.
Molecule nucleotideText(const Molecule& model, int resNum, char chain, Point3 o3p, int o3pSerial,
                        Base b) {
    AtomMap atoms;
    std::map<std::string, int> serials;
    for (const auto& a : model.atoms) {
        if (a.resNum == resNum && a.chain == chain) {
            atoms[a.name] = a.p;
            serials[a.name] = a.serial;
        }
    }
    atoms["O3P"] = o3p;
    Molecule m;
    int serial = 0;
    addResidue(m, atoms, chainOrder(b, true), b, info(b).letter, resNum, ' ', serial);
    for (auto& a : m.atoms) {
        a.serial = a.name == "O3P" ? o3pSerial : serials[a.name];
    }
    return m;
}

Point3 atomOf(const Molecule& m, const char* name, int resNum, char chain) {
    for (const auto& a : m.atoms) {
        if (a.name == name && a.resNum == resNum && a.chain == chain) {
            return a.p;
        }
    }
    return {};
}

// Tetrahedral substituent directions at an atom with two neighbours, the two
// new bonds making the angle given with each other.
std::pair<Point3, Point3> pairDirections(Point3 centre, Point3 n1, Point3 n2, double angleDegrees) {
    const Point3 u1 = unit(n1 - centre);
    const Point3 u2 = unit(n2 - centre);
    const Point3 bis = unit((-1.0) * (u1 + u2));
    const Point3 perp = unit(cross(u1, u2));
    const double h = 0.5 * angleDegrees * kRadPerDeg;
    return {std::cos(h) * bis + std::sin(h) * perp, std::cos(h) * bis - std::sin(h) * perp};
}

Point3 thirdDirection(Point3 centre, Point3 n1, Point3 n2, Point3 n3) {
    return unit((-1.0) * (unit(n1 - centre) + unit(n2 - centre) + unit(n3 - centre)));
}

// Hydrogen bond lengths: Allen, F. H. et al. (1987), J. Chem. Soc. Perkin
// Trans. 2, S1-S19 (neutron values).
constexpr double kCH = 1.09;
constexpr double kOH = 0.96;
// A methylene the bond count needs without its geminal H-H contact (1.85 A
// or less is read as a bond): H-C-H opened to 117.5 deg, H-H 1.864 A.
constexpr double kOpenMethyleneDeg = 117.5;

Atom plain(const char* name, const char* res, int serial, Point3 p) {
    Atom a;
    a.name = name;
    a.resName = res;
    a.serial = serial;
    a.p = p;
    return a;
}

// The sugar of the fibre model with hydrogens in place of the base and the
// phosphates: 1,4-anhydro-2-deoxyribitol (DRB) or 1,4-anhydroribitol (RIB).
Molecule sugar(bool ribose) {
    const AtomMap f = fibreNucleotide(Base::A, 0, false);
    const Point3 o1 = f.at("O4*"), c1 = f.at("C1*"), c2 = f.at("C2*"), c3 = f.at("C3*"),
                 c4 = f.at("C4*"), c5 = f.at("C5*"), o3 = f.at("O3*"), o4 = f.at("O5*");
    const char* res = ribose ? "RIB" : "DRB";
    Molecule m;
    m.shiftedResName = true;
    int serial = 1;
    auto add = [&](const char* name, Point3 p) { return m.add(plain(name, res, serial++, p)); };
    // C1: the hydrogen standing where the base was is H1B.
    const auto [d1a, d1b] = pairDirections(c1, o1, c2, 109.47);
    const Point3 toBase = unit(f.at("N9") - c1);
    const bool firstIsBase = dot(d1a, toBase) > dot(d1b, toBase);
    const int iO1 = add("O1", o1);
    const int iC1 = add("C1", c1);
    const int iH1A = add("H1A", c1 + kCH * (firstIsBase ? d1b : d1a));
    const int iH1B = add("H1B", c1 + kCH * (firstIsBase ? d1a : d1b));
    const int iC2 = add("C2", c2);
    // C2: in ribose the oxygen sits cis to O3, as in RNA.
    const auto [d2a, d2b] = pairDirections(c2, c1, c3, ribose ? 109.47 : kOpenMethyleneDeg);
    const bool firstIsCis = distance(c2 + d2a, o3) < distance(c2 + d2b, o3);
    const Point3 cisDir = firstIsCis ? d2a : d2b;
    const Point3 transDir = firstIsCis ? d2b : d2a;
    const int iH2A = add("H2A", c2 + kCH * transDir);
    int iO2 = -1, iH2B;
    if (ribose) {
        const Point3 o2 = c2 + 1.42 * cisDir;
        iO2 = add("O2", o2);
        iH2B = add("H2B", place(c1, c2, o2, kOH, 109.47, 180.0));
    } else {
        iH2B = add("H2B", c2 + kCH * cisDir);
    }
    const int iC3 = add("C3", c3);
    const int iH3A = add("H3A", c3 + kCH * thirdDirection(c3, c2, c4, o3));
    const int iO3 = add("O3", o3);
    const int iH3B = add("H3B", place(c4, c3, o3, kOH, 109.47, 180.0));
    const int iC4 = add("C4", c4);
    const int iH4 = add("H4", c4 + kCH * thirdDirection(c4, c3, o1, c5));
    const int iC5 = add("C5", c5);
    const auto [d5a, d5b] = pairDirections(c5, c4, o4, 109.47);
    const int iH5A = add("H5A", c5 + kCH * d5a);
    const int iH5B = add("H5B", c5 + kCH * d5b);
    const int iO4 = add("O4", o4);
    const int iHO4 = add("H4", place(c4, c5, o4, kOH, 109.47, 180.0));
    for (const auto& [x, y] : std::vector<std::pair<int, int>>{{iO1, iC1},
                                                               {iC1, iH1A},
                                                               {iC1, iH1B},
                                                               {iC1, iC2},
                                                               {iC2, iH2A},
                                                               {iC2, iC3},
                                                               {iC3, iH3A},
                                                               {iC3, iO3},
                                                               {iO3, iH3B},
                                                               {iC3, iC4},
                                                               {iC4, iH4},
                                                               {iC4, iO1},
                                                               {iC4, iC5},
                                                               {iC5, iH5A},
                                                               {iC5, iH5B},
                                                               {iC5, iO4},
                                                               {iO4, iHO4}}) {
        m.bond(x, y);
    }
    if (ribose) {
        m.bond(iC2, iO2);
        m.bond(iO2, iH2B);
    } else {
        m.bond(iC2, iH2B);
    }
    return m;
}

// Dihydrogen phosphate: P-OH 1.57 A, P-O 1.51 A, tetrahedral at P,
// P-O-H 115 deg, the hydrogens turned away from each other.
Molecule phosphate() {
    Molecule m;
    m.shiftedResName = true;
    const double t = 1.0 / std::sqrt(3.0);
    const Point3 dirs[4] = {{t, t, t}, {-t, -t, t}, {-t, t, -t}, {t, -t, -t}};
    const Point3 p{};
    const Point3 op4 = 1.57 * dirs[0], op3 = 1.57 * dirs[1], op1 = 1.51 * dirs[2],
                 op2 = 1.51 * dirs[3];
    const Point3 hp4 = place(op3, p, op4, kOH, 115.0, 180.0);
    const Point3 hp3 = place(op4, p, op3, kOH, 115.0, 180.0);
    int serial = 5;
    auto add = [&](const char* name, Point3 q) {
        const int i = m.add(plain(name, "PHS", serial, q));
        serial += 3;
        return i;
    };
    const int a = add("HP4", hp4), b = add("OP4", op4), c = add("P", p), d = add("OP1", op1),
              e = add("OP2", op2), f = add("OP3", op3), g = add("HP3", hp3);
    for (const auto& [x, y] :
         std::vector<std::pair<int, int>>{{a, b}, {b, c}, {c, d}, {c, e}, {c, f}, {f, g}}) {
        m.bond(x, y);
    }
    return m;
}

std::string fitFree(Molecule& m, const std::vector<std::pair<int, Point3>>& given) {
    std::vector<Point3> mobile, target;
    for (const auto& [i, v] : given) {
        mobile.push_back(m.atoms[i].p);
        target.push_back(v);
    }
    const Rigid r = superpose(mobile, target);
    for (auto& a : m.atoms) {
        a.p = r.apply(a.p);
    }
    double worst = 0.0;
    for (const auto& [i, v] : given) {
        worst = std::max(worst, distance(m.atoms[i].p, v));
    }
    const Molecule ideal = m;
    for (const auto& [i, v] : given) {
        m.atoms[i].p = v;
        m.atoms[i].fixed = true;
    }
    fit(m, covalentRestraints(ideal, RestraintWeights{}), 20000);
    const Deviation dev = deviations(m, ideal);
    char buf[200];
    std::snprintf(buf, sizeof buf,
                  "ideal model %.3f A from the given records; after the fit largest deviations "
                  "%.3f A and %.2f deg",
                  worst, dev.bondA, dev.angleDeg);
    return buf;
}

} // namespace

// Rise and twist of the base-pair steps as built, from the C1* atoms of each
// pair: the rise of the pair midpoints along the helix axis, the twist
// between the C1*-C1* lines seen down it.
std::string stepReport(const Molecule& m, const Molecule& fibre) {
    // The fibre axis is z; carry it onto the fitted model by superposition.
    std::vector<Point3> from, to;
    for (std::size_t i = 0; i < m.atoms.size(); ++i) {
        from.push_back(fibre.atoms[i].p);
        to.push_back(m.atoms[i].p);
    }
    const Rigid g = superpose(from, to);
    const Point3 axis = unit(g.apply(Point3{0, 0, 1}) - g.apply(Point3{}));
    const std::pair<int, int> pairs[3] = {{2, 20}, {3, 19}, {4, 18}};
    std::string out = "base-pair steps:";
    for (int k = 0; k < 2; ++k) {
        const Point3 a1 = atomOf(m, "C1*", pairs[k].first, 'A');
        const Point3 b1 = atomOf(m, "C1*", pairs[k].second, 'B');
        const Point3 a2 = atomOf(m, "C1*", pairs[k + 1].first, 'A');
        const Point3 b2 = atomOf(m, "C1*", pairs[k + 1].second, 'B');
        const double rise = std::fabs(dot(0.5 * (a2 + b2) - 0.5 * (a1 + b1), axis));
        const Point3 l1 = (b1 - a1) - dot(b1 - a1, axis) * axis;
        const Point3 l2 = (b2 - a2) - dot(b2 - a2, axis) * axis;
        const double twist = angleDeg(l1, Point3{}, l2);
        char buf[96];
        std::snprintf(buf, sizeof buf, " rise %.2f A, twist %.1f deg;", rise, twist);
        out += buf;
    }
    return out;
}

NucleicSet buildNucleicAcids() {
    NucleicSet out;
    // The double strand: chain A 5'-A2 G3 T4-3', chain B 5'-A18 C19 T20-3'.
    {
        Molecule m;
        const Base s1[3] = {Base::A, Base::G, Base::T};
        const int s1Num[3] = {2, 3, 4};
        int serial = 23;
        std::vector<Placed> p1;
        for (int n = 0; n < 3; ++n) {
            p1.push_back(addResidue(m, fibreNucleotide(s1[n], n, false), chainOrder(s1[n], false),
                                    s1[n], info(s1[n]).letter, s1Num[n], 'A', serial));
            if (n > 0) {
                m.bond(p1[n - 1].index["O3*"], p1[n].index["P"]);
            }
        }
        const std::size_t strand1Atoms = m.atoms.size();
        // Chain B runs 5' to 3' against chain A: A18 pairs T4, C19 G3, T20 A2.
        const Base s2[3] = {Base::A, Base::C, Base::T};
        serial = 764;
        std::vector<Placed> p2;
        for (int k = 0; k < 3; ++k) {
            p2.push_back(addResidue(m, fibreNucleotide(s2[k], 2 - k, true),
                                    chainOrder(s2[k], false), s2[k], info(s2[k]).letter, 18 + k,
                                    'B', serial));
            if (k > 0) {
                m.bond(p2[k - 1].index["O3*"], p2[k].index["P"]);
            }
        }
        const Molecule fibre = m;
        const std::string note = fitToRecords(m,
                                              {{"P", 2, 'A', -17.690, -9.753, 73.096},
                                               {"P", 3, 'A', -20.731, -14.702, 69.760},
                                               {"C4", 3, 'A', -27.047, -12.059, 71.315},
                                               {"P", 4, 'A', -26.334, -17.073, 67.612},
                                               {"C6", 4, 'A', -28.780, -12.569, 67.948},
                                               {"P", 18, 'B', -34.240, -0.804, 72.617},
                                               {"C6", 20, 'B', -30.757, -10.858, 78.015}},
                                              0.3);
        out.duplex.mol = m;
        out.duplex.dnaRule = true;
        out.duplex.expectedHBonds = 13;
        out.duplex.notes.push_back(note);
        out.duplex.notes.push_back(stepReport(m, fibre));
        Molecule a, b;
        a.atoms.assign(m.atoms.begin(), m.atoms.begin() + static_cast<long>(strand1Atoms));
        b.atoms.assign(m.atoms.begin() + static_cast<long>(strand1Atoms), m.atoms.end());
        for (const auto& [x, y] : m.bonds) {
            if (static_cast<std::size_t>(x) < strand1Atoms) {
                a.bond(x, y);
            } else {
                b.bond(x - static_cast<int>(strand1Atoms), y - static_cast<int>(strand1Atoms));
            }
        }
        out.strand1.mol = a;
        out.strand1.dnaRule = true;
        out.strand1.expectedHBonds = 3;
        out.strand1.keepFinalBlank = true;
        out.strand2.mol = b;
        out.strand2.dnaRule = true;
        out.strand2.expectedHBonds = 3;
        // The nucleotides G 3 and T 4 of the strand, each completed by an O3P
        // on the 3' oxygen before it.
        out.nucleotideG.mol = nucleotideText(m, 3, 'A', atomOf(m, "O3*", 2, 'A'), 31, Base::G);
        out.nucleotideG.expectedHBonds = 1;
        out.nucleotideT.mol = nucleotideText(m, 4, 'A', atomOf(m, "O3*", 3, 'A'), 52, Base::T);
    }
    // C 6 and A 7, a dinucleotide step of a single strand of the fibre model.
    {
        Molecule m;
        int serial = 107;
        Placed c6 = addResidue(m, fibreNucleotide(Base::C, 0, false), chainOrder(Base::C, false),
                               Base::C, "C", 6, ' ', serial);
        serial = 126;
        Placed a7 = addResidue(m, fibreNucleotide(Base::A, 1, false), chainOrder(Base::A, false),
                               Base::A, "A", 7, ' ', serial);
        m.bond(c6.index["O3*"], a7.index["P"]);
        Atom before = plain("O3P", "C", 94, fibreNucleotide(Base::C, -1, false).at("O3*"));
        before.resNum = 6;
        const int iBefore = m.add(before);
        m.bond(iBefore, c6.index["P"]);
        const std::string note = fitToRecords(m,
                                              {{"P", 6, ' ', -39.244, -12.997, 68.045},
                                               {"C6", 6, ' ', -37.082, -9.850, 65.368},
                                               {"P", 7, ' ', -42.914, -8.169, 67.108},
                                               {"C4", 7, ' ', -38.150, -4.766, 63.003}},
                                              0.3);
        out.nucleotideC.mol = nucleotideText(m, 6, ' ', m.atoms[iBefore].p, 94, Base::C);
        out.nucleotideC.notes.push_back(note);
        out.nucleotideA.mol = nucleotideText(m, 7, ' ', atomOf(m, "O3*", 6, ' '), 115, Base::A);
    }
    // Nucleosides, and the bases as they stand in them.
    {
        struct NucleosideCase {
            Base base;
            Built* nucleoside;
            Built* bare;
            Point3 glycosidic, last;
        };
        const Point3 o3{7.412, 5.881, -5.378};
        const NucleosideCase cases[] = {
            {Base::A, &out.nucleosideA, &out.baseA, {5.681, 4.172, -1.612}, {5.147, 0.478, -0.172}},
            {Base::C, &out.nucleosideC, &out.baseC, {5.681, 4.172, -1.612}, {2.514, 1.795, -0.843}},
            {Base::T, &out.nucleosideT, &out.baseT, {5.681, 4.172, -1.612}, {2.493, 1.834, -0.860}},
            {Base::G, &out.nucleosideG, &out.baseG, {5.679, 4.172, -1.611}, {7.453, 0.137, 0.094}},
        };
        for (const auto& c : cases) {
            const BaseInfo& bi = info(c.base);
            std::vector<std::string> order = {"O3*", "C3*", "C4*", "C5*",
                                              "O5*", "O4*", "C1*", "C2*"};
            for (const char* n : bi.nucleosideOrder) {
                order.push_back(n);
            }
            Molecule m;
            int serial = 1;
            addResidue(m, fibreNucleotide(c.base, 0, false), order, c.base, bi.letter, 1, ' ',
                       serial);
            for (std::size_t i = 8; i < m.atoms.size(); ++i) {
                m.atoms[i].serial = static_cast<int>(i) + 4;
            }
            const int last = static_cast<int>(m.atoms.size()) - 1;
            const std::string note = fitFree(m, {{0, o3}, {8, c.glycosidic}, {last, c.last}});
            c.nucleoside->mol = m;
            c.nucleoside->notes.push_back(note);
            c.nucleoside->expectedHBonds = c.base == Base::G ? 1 : 0;
            Molecule bare;
            bare.shiftedResName = true;
            std::map<int, int> remap;
            for (std::size_t i = 8; i < m.atoms.size(); ++i) {
                Atom a = m.atoms[i];
                a.resName = std::string("d") + bi.letter;
                remap[static_cast<int>(i)] = bare.add(a);
            }
            for (const auto& [x, y] : m.bonds) {
                if (remap.count(x) && remap.count(y)) {
                    bare.bond(remap[x], remap[y]);
                }
            }
            c.bare->mol = bare;
            c.bare->expectedHBonds = c.nucleoside->expectedHBonds;
        }
    }
    {
        Molecule m = phosphate();
        out.phosphate.notes.push_back(
            fitFree(m, {{0, {-0.840, 0.499, -0.993}}, {6, {-3.699, 2.580, 1.784}}}));
        out.phosphate.mol = m;
    }
    for (bool ribose : {false, true}) {
        Molecule m = sugar(ribose);
        const int last = static_cast<int>(m.atoms.size()) - 1;
        const std::string note =
            fitFree(m, {{0, {1.449, 0.843, -0.267}}, {last, {-2.896, 1.520, 0.222}}});
        Built& b = ribose ? out.ribose : out.deoxyribose;
        b.mol = m;
        b.notes.push_back(note);
        // The close pairs the viewer also reads as bonds: geminal hydrogens.
        for (std::size_t i = 0; i < m.atoms.size(); ++i) {
            for (std::size_t j = 0; j < i; ++j) {
                if (m.atoms[i].name[0] == 'H' && m.atoms[j].name[0] == 'H' &&
                    distance(m.atoms[i].p, m.atoms[j].p) <= 1.85) {
                    b.extraBonds.emplace_back(static_cast<int>(i), static_cast<int>(j));
                }
            }
        }
    }
    return out;
}

} // namespace tplgen
