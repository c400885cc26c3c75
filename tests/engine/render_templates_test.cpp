#include "lorvane/parse.h"
#include "lorvane/render.h"
#include "lorvane/templates.h"
#include "lorvane/transform.h"

#include "../support/recording_canvas.h"
#include "test_records.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

// The renderers on the long built-in molecules, whose bond order the C-alpha
// pairing and the plane offsets rely on.

namespace {

using lvx::test::CallKind;
using lvx::test::DrawCall;
using lvx::test::RecordingHost;

constexpr double kTolerance = 1e-9;

struct Templates {
    lvx::TemplateSet set;
    Templates() { lvx::StoreTemplates(set); }
};

std::unique_ptr<lvx::MoleculeModel> Loaded(std::string_view text, RecordingHost& host) {
    auto m = lvx::test::newModel();
    m->Text.MolText = std::string(text);
    lvx::LoadMolecule(*m, host);
    host.Picture.Calls.clear();
    return m;
}

bool Near(double a, double b) {
    return std::fabs(a - b) < kTolerance;
}

bool Joins(const DrawCall& c, const lvx::MoleculeModel& m, int a, int b) {
    const auto& at = m.Atoms;
    auto at_ = [&](const DrawCall& l, int i, int j) {
        return Near(l.X1, at.ScreenX[i]) && Near(l.Y1, at.ScreenY[i]) &&
               Near(l.X2, at.ScreenX[j]) && Near(l.Y2, at.ScreenY[j]);
    };
    return c.Kind == CallKind::Line && (at_(c, a, b) || at_(c, b, a));
}

std::string Code(const lvx::MoleculeModel& m, int atom) {
    return m.Atoms.AtomName[atom].substr(2, 2);
}

TEST(DrawCaTrace, SegmentCountsOfTheBuiltInMolecules) {
    const Templates t;
    struct Case {
        const char* name;
        const std::string* text;
        std::size_t segments;
    };
    const Case kCases[] = {
        {"TplAlfa", &t.set.TplAlfa, 11}, {"TplBeta", &t.set.TplBeta, 5},
        {"TplPbs", &t.set.TplPbs, 17},   {"TplApbs", &t.set.TplApbs, 18},
        {"TplAlfb", &t.set.TplAlfb, 0},  {"TplBetb", &t.set.TplBetb, 0},
        {"TplA", &t.set.TplA, 0},        {"TplG", &t.set.TplG, 0},
        {"TplRib", &t.set.TplRib, 0},    {"TplS1Dna", &t.set.TplS1Dna, 0},
        {"TplDna3", &t.set.TplDna3, 0},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        RecordingHost host;
        auto m = Loaded(*c.text, host);
        m->Colours.MolColour = lvx::rgbColour(1, 2, 3);
        lvx::DrawCaTrace(*m, host);
        const auto lines = host.Picture.Only(CallKind::Line);
        ASSERT_EQ(lines.size(), c.segments);
        for (const DrawCall& l : lines) {
            EXPECT_EQ(l.Width, 2);
            EXPECT_EQ(l.Colour, lvx::rgbColour(1, 2, 3));
        }
    }
}

TEST(DrawCaTrace, HelixSegmentsJoinConsecutiveResidues) {
    const Templates t;
    RecordingHost host;
    auto m = Loaded(t.set.TplAlfa, host);
    lvx::DrawCaTrace(*m, host);
    const auto lines = host.Picture.Only(CallKind::Line);
    ASSERT_EQ(lines.size(), 11u);
    // Records N, CA, C, O, R per residue: residue r's CA is atom 5 (r - 1) + 2.
    for (int r = 1; r <= 11; ++r) {
        SCOPED_TRACE(r);
        EXPECT_TRUE(Joins(lines[static_cast<std::size_t>(r - 1)], *m, 5 * (r - 1) + 2, 5 * r + 2));
    }
}

TEST(DrawCaTrace, ParallelSheetHasNoSegmentBetweenStrands) {
    const Templates t;
    RecordingHost host;
    auto m = Loaded(t.set.TplPbs, host);
    lvx::DrawCaTrace(*m, host);
    for (const DrawCall& l : host.Picture.Only(CallKind::Line)) {
        // A segment between strands would run some 15 A, far beyond the rest.
        const double length = std::hypot(l.X2 - l.X1, l.Y2 - l.Y1);
        EXPECT_LT(length, 4.0 * m->View.FitScale * m->View.HalfWidth);
    }
}

TEST(DrawPeptidePlanes, LineCountsOfTheBuiltInMolecules) {
    const Templates t;
    struct Case {
        const char* name;
        const std::string* text;
        int planeChain;
        std::size_t lines;
    };
    const std::string dipeptide(lvx::TplDipeptide);
    const Case kCases[] = {
        {"TplAlfb", &t.set.TplAlfb, 1, 27}, {"TplBetb", &t.set.TplBetb, 1, 27},
        {"TplDipeptide", &dipeptide, 0, 5}, {"TplAlfa", &t.set.TplAlfa, 0, 0},
        {"TplBeta", &t.set.TplBeta, 0, 0},  {"TplPbs", &t.set.TplPbs, 0, 0},
        {"TplApbs", &t.set.TplApbs, 0, 0},  {"TplDna3", &t.set.TplDna3, 0, 0},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        RecordingHost host;
        auto m = Loaded(*c.text, host);
        m->Flags.PlaneChain = static_cast<std::int16_t>(c.planeChain);
        m->Display.PlaneWidth = 3;
        lvx::DrawPeptidePlanes(*m, host);
        const auto lines = host.Picture.Only(CallKind::Line);
        EXPECT_EQ(lines.size(), c.lines);
        for (const DrawCall& l : lines) {
            EXPECT_EQ(l.Width, 3);
            EXPECT_EQ(l.Colour, m->Colours.PlaneColour);
        }
    }
}

TEST(DrawPeptidePlanes, PolyalanineHelixOutlinesEachPeptidePlane) {
    const Templates t;
    RecordingHost host;
    auto m = Loaded(t.set.TplAlfb, host);
    m->Flags.PlaneChain = 1;
    lvx::DrawPeptidePlanes(*m, host);
    const auto lines = host.Picture.Only(CallKind::Line);
    ASSERT_EQ(lines.size(), 27u);
    // Per residue N, CA, C, O, CB, H1, H4, H5, H6, H7: ten atoms.
    auto atom = [](int residue, int offset) { return 10 * (residue - 1) + offset; };
    auto count = [&](int a, int b) {
        int n = 0;
        for (const DrawCall& l : lines) {
            n += Joins(l, *m, a, b) ? 1 : 0;
        }
        return n;
    };
    for (int r = 1; r <= 5; ++r) {
        SCOPED_TRACE(r);
        EXPECT_EQ(count(atom(r, 3), atom(r + 1, 1)), 1);     // C(r)-N(r+1)
        EXPECT_EQ(count(atom(r, 2), atom(r, 4)), 1);         // CA(r)-O(r)
        EXPECT_EQ(count(atom(r, 4), atom(r + 1, 2)), 1);     // O(r)-CA(r+1)
        EXPECT_EQ(count(atom(r + 1, 2), atom(r + 1, 6)), 1); // CA(r+1)-H1(r+1)
        EXPECT_EQ(count(atom(r + 1, 6), atom(r, 2)), 1);     // H1(r+1)-CA(r)
    }
    EXPECT_EQ(count(atom(1, 6), atom(1, 2)), 1);
    EXPECT_EQ(count(atom(6, 4), atom(6, 2)), 1);
}

TEST(DrawMolecule, HelixCarbonylsAreDoubleLines) {
    const Templates t;
    RecordingHost host;
    auto m = Loaded(t.set.TplAlfa, host);
    lvx::DrawMolecule(*m, host);
    const auto lines = host.Picture.Only(CallKind::Line);
    int carbonyls = 0;
    for (int k = 1; k <= m->Bonds.BondCount; ++k) {
        const int a = m->Bonds.BondA[k];
        const int b = m->Bonds.BondB[k];
        if (Code(*m, a) != "O " || Code(*m, b) != "C ") {
            continue;
        }
        ++carbonyls;
        const auto& at = m->Atoms;
        const double mx = (at.ScreenX[a] + at.ScreenX[b]) / 2;
        const double my = (at.ScreenY[a] + at.ScreenY[b]) / 2;
        int shifted = 0;
        for (const DrawCall& l : lines) {
            shifted += Near(l.X1, at.ScreenX[a] + 2) && Near(l.Y1, at.ScreenY[a] + 2) &&
                               Near(l.X2, mx + 2) && Near(l.Y2, my + 2)
                           ? 1
                           : 0;
            shifted += Near(l.X1, mx + 2) && Near(l.Y1, my + 2) && Near(l.X2, at.ScreenX[b] + 2) &&
                               Near(l.Y2, at.ScreenY[b] + 2)
                           ? 1
                           : 0;
        }
        EXPECT_EQ(shifted, 2);
    }
    EXPECT_EQ(carbonyls, 12);
    EXPECT_EQ(lines.size(), static_cast<std::size_t>(2 * m->Bonds.BondCount + 2 * 12));
}

TEST(DrawMolecule, PolyalanineSkipsH4WithItsNeighbourCarbon) {
    const Templates t;
    struct Case {
        const char* name;
        const std::string* text;
    };
    const Case kCases[] = {{"TplAlfb", &t.set.TplAlfb}, {"TplBetb", &t.set.TplBetb}};
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        RecordingHost host;
        auto m = Loaded(*c.text, host);
        lvx::DrawMolecule(*m, host);
        const auto lines = host.Picture.Only(CallKind::Line);
        int skippedEntries = 0;
        for (int k = 1; k <= m->Bonds.BondCount; ++k) {
            const int a = m->Bonds.BondA[k];
            const int b = m->Bonds.BondB[k];
            const std::string na = m->Atoms.AtomName[a].substr(2, 3);
            const std::string nb = m->Atoms.AtomName[b].substr(2, 3);
            const bool skipped = (na[0] == 'H' && nb[0] == 'H') ||
                                 (na == "H4 " && (nb == "CB " || nb == "C  ")) ||
                                 (na == "C  " && nb == "H4 ");
            skippedEntries += skipped ? 1 : 0;
            const auto& at = m->Atoms;
            const double mx = (at.ScreenX[a] + at.ScreenX[b]) / 2;
            const double my = (at.ScreenY[a] + at.ScreenY[b]) / 2;
            int halves = 0;
            for (const DrawCall& l : lines) {
                halves += Near(l.X1, at.ScreenX[a]) && Near(l.Y1, at.ScreenY[a]) &&
                                  Near(l.X2, mx) && Near(l.Y2, my)
                              ? 1
                              : 0;
            }
            SCOPED_TRACE(na + "-" + nb);
            EXPECT_EQ(halves, skipped ? 0 : 1);
        }
        EXPECT_GT(skippedEntries, 0);
    }
}

} // namespace
