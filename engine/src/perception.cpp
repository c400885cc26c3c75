#include "lorvane/perception.h"

#include "lorvane/atom_name.h"
#include "lorvane/measure.h"

#include <string>
#include <string_view>

namespace lvx {

namespace {

// Distance windows in angstrom, compared as single-precision values after the
// distance is rounded to single precision. 1.85 covers every covalent bond of
// the built-in molecules (the built cysteine's C-S, 1.847, is the longest) and
// stays below the 2.4 A or more between heavy atoms two bonds apart. 2.7 to 3.1 is the usual
// N-O donor-acceptor distance of protein hydrogen bonds. 2.0 to 3.3 admits the
// Watson-Crick donor-acceptor distances (2.8 to 3.0 in B-DNA) and the 2.3 to
// 2.4 of the N1-N3 pair inside one base ring.
constexpr float kBondMaxAngstrom = 1.85f;
constexpr float kBasePairMinAngstrom = 2.0f;
constexpr float kBasePairMaxAngstrom = 3.3f;
constexpr float kProteinMinAngstrom = 2.7f;
constexpr float kProteinMaxAngstrom = 3.1f;

// Atom codes (record columns 14 and 15) that pair under the base-pair rule:
// N1-N3 (A-T and G-C), N6-O4 (A-T), O6-N4 and N2-O2 (G-C).
struct CodePair {
    std::string_view a, b;
};
constexpr CodePair kBasePairCodes[] = {
    {"N1", "N3"},
    {"N6", "O4"},
    {"O6", "N4"},
    {"N2", "O2"},
};

bool isBasePairCandidate(const std::string& n1, const std::string& n2) {
    const std::string_view c1 = AtomCode(n1, 2);
    const std::string_view c2 = AtomCode(n2, 2);
    for (const CodePair& p : kBasePairCodes) {
        if ((c1 == p.a && c2 == p.b) || (c1 == p.b && c2 == p.a)) {
            return true;
        }
    }
    return false;
}

bool isProteinCandidate(const std::string& n1, const std::string& n2) {
    const char e1 = ElementLetter(n1), e2 = ElementLetter(n2);
    return (e1 == 'N' && e2 == 'O') || (e1 == 'O' && e2 == 'N');
}

std::int16_t mapped(const AtomTable& at, std::int16_t record) {
    return record >= 0 && record <= kAtomCapacity ? at.RecordMap[record] : 0;
}

} // namespace

void FindBonds(MoleculeModel& m, ViewHost& host) {
    const AtomTable& at = m.Atoms;
    PickState& pick = m.Pick;
    m.Bonds.BondCount = 0;
    const int count = AtomLoopBound(at);
    for (int i = 1; i <= count; ++i) {
        pick.WorkPt1 = {at.ModelX[i], at.ModelY[i], at.ModelZ[i]};
        pick.PickAtom1 = static_cast<std::int16_t>(i);
        for (int j = 1; j <= count && j != i; ++j) {
            pick.WorkPt2 = {at.ModelX[j], at.ModelY[j], at.ModelZ[j]};
            pick.PickAtom2 = static_cast<std::int16_t>(j);
            MeasureDistance(m, host);
            const float d = toSingle(m.Measure.LastDistance);
            if (d > 0.0f && d <= kBondMaxAngstrom) {
                AddBond(m);
                m.Measure.LastDistance = 0.0;
            }
        }
    }
}

void FindHBonds(MoleculeModel& m, ViewHost& host) {
    const AtomTable& at = m.Atoms;
    PickState& pick = m.Pick;
    m.HBonds.HBondCount = 0;
    const int count = AtomLoopBound(at);
    for (int i = 1; i <= count; ++i) {
        pick.WorkPt1 = {at.ViewX[i], at.ViewY[i], at.ViewZ[i]};
        pick.PickAtom1 = static_cast<std::int16_t>(i);
        for (int j = 1; j <= count && j != i; ++j) {
            pick.WorkPt2 = {at.ViewX[j], at.ViewY[j], at.ViewZ[j]};
            pick.PickAtom2 = static_cast<std::int16_t>(j);
            if (m.Flags.DnaRule == 1 && isBasePairCandidate(at.AtomName[i], at.AtomName[j])) {
                MeasureDistance(m, host);
                const float d = toSingle(m.Measure.LastDistance);
                if (d > kBasePairMinAngstrom && d <= kBasePairMaxAngstrom) {
                    AddHBond(m);
                }
            }
            if (m.Flags.DnaRule == 0 && isProteinCandidate(at.AtomName[i], at.AtomName[j])) {
                MeasureDistance(m, host);
                const float d = toSingle(m.Measure.LastDistance);
                if (d > kProteinMinAngstrom && d <= kProteinMaxAngstrom) {
                    AddHBond(m);
                }
            }
        }
    }
}

// A full list keeps its first pairs; no molecule the viewer builds comes near.
void AddBond(MoleculeModel& m) {
    BondList& b = m.Bonds;
    if (b.BondCount >= kAtomCapacity) {
        return;
    }
    b.BondCount = static_cast<std::int16_t>(b.BondCount + 1);
    b.BondSeq[b.BondCount] = b.BondCount;
    b.BondA[b.BondCount] = mapped(m.Atoms, m.Pick.PickAtom1);
    b.BondB[b.BondCount] = mapped(m.Atoms, m.Pick.PickAtom2);
}

void AddHBond(MoleculeModel& m) {
    HBondList& h = m.HBonds;
    if (h.HBondCount >= kAtomCapacity) {
        return;
    }
    h.HBondCount = static_cast<std::int16_t>(h.HBondCount + 1);
    h.HBondA[h.HBondCount] = mapped(m.Atoms, m.Pick.PickAtom1);
    h.HBondB[h.HBondCount] = mapped(m.Atoms, m.Pick.PickAtom2);
}

} // namespace lvx
