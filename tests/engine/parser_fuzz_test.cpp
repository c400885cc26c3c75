// Thousands of random, garbage, truncated and over-long texts through the
// whole reload, and the measurements and view steps after it: nothing may
// crash, read out of bounds or leave a non-finite number behind.
#include "lorvane/measure.h"
#include "lorvane/parse.h"
#include "lorvane/templates.h"
#include "lorvane/transform.h"

#include "../support/recording_canvas.h"
#include "test_records.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <string>

namespace {

using lvx::test::RecordingHost;

constexpr char kAlphabet[] = " 0123456789.-+eEinfa,";

class TextMaker {
public:
    explicit TextMaker(std::uint32_t seed) : rng_(seed) {}

    int Below(int n) { return std::uniform_int_distribution<int>(0, n - 1)(rng_); }

    std::string RandomBytes(int maxLength) {
        std::string s(static_cast<std::size_t>(Below(maxLength + 1)), '\0');
        for (char& c : s) {
            c = static_cast<char>(Below(256));
        }
        return s;
    }

    // Characters that make fields look almost like numbers.
    std::string NumberishField(int width) {
        std::string s(static_cast<std::size_t>(width), ' ');
        for (char& c : s) {
            c = kAlphabet[Below(sizeof kAlphabet - 1)];
        }
        return s;
    }

    std::string Field(int width) {
        switch (Below(6)) {
        case 0:
            return NumberishField(width);
        case 1:
            return std::string(static_cast<std::size_t>(width), ' ');
        case 2: {
            const char* extremes[] = {"99999999", "-9999999", "9e999999", "-1e-9999", "     inf",
                                      "    -nan", "0e999999", "1.5e+300", "-.      ", "        "};
            return std::string(extremes[Below(10)]).substr(0, static_cast<std::size_t>(width));
        }
        default: {
            const double v = std::uniform_real_distribution<double>(-50.0, 50.0)(rng_);
            return lvx::test::coordinate(v).substr(0, static_cast<std::size_t>(width));
        }
        }
    }

    std::string Record() {
        std::string r = Below(10) == 0 ? RandomBytes(54) : "ATOM  ";
        r.resize(54, ' ');
        r.replace(6, 5, NumberishField(5));
        const char* names[] = {"  N  ", "  CA ", "  C  ", "  O  ", "  N1 ", "  N3 ", "  O4*",
                               "  N6 ", "  O6 ", "  N4 ", "  N2 ", "  O2P", "     ", "\x80\xff"};
        std::string name = names[Below(14)];
        name.resize(5, ' ');
        r.replace(11, 5, name);
        r.replace(22, 4, Field(4));
        r.replace(30, 8, Field(8));
        r.replace(38, 8, Field(8));
        r.replace(46, 8, Field(8));
        return r;
    }

    std::string Records(int count) {
        std::string text;
        for (int k = 0; k < count; ++k) {
            if (!text.empty()) {
                text.push_back(Below(20) == 0 ? 'X' : ' ');
            }
            text += Record();
        }
        return text;
    }

    std::string Mutated(std::string_view base) {
        std::string s(base);
        const int flips = Below(20);
        for (int k = 0; k < flips && !s.empty(); ++k) {
            s[static_cast<std::size_t>(Below(static_cast<int>(s.size())))] =
                static_cast<char>(Below(256));
        }
        if (Below(2) == 0 && !s.empty()) {
            s.resize(static_cast<std::size_t>(Below(static_cast<int>(s.size()))));
        }
        return s;
    }

    std::string Next(int kind) {
        switch (kind) {
        case 0:
            return RandomBytes(600);
        case 1:
            return "AT" + RandomBytes(400);
        case 2:
            return Records(1 + Below(40));
        case 3: {
            std::string t = Records(1 + Below(40));
            t.resize(static_cast<std::size_t>(Below(static_cast<int>(t.size()) + 1)));
            return t;
        }
        case 4: {
            const std::string_view bases[] = {lvx::TplGeneric, lvx::TplBackbone, lvx::TplDipeptide};
            return Mutated(bases[Below(3)]);
        }
        default:
            return std::string(static_cast<std::size_t>(Below(200)), "AT "[Below(3)]);
        }
    }

private:
    std::mt19937 rng_;
};

void expectSoundTable(const lvx::MoleculeModel& m, const std::string& text) {
    const auto& at = m.Atoms;
    ASSERT_GE(at.AtomCount, 0);
    ASSERT_LE(at.AtomCount, lvx::kMaxRecords);
    ASSERT_LE(static_cast<std::size_t>(at.AtomCount), (text.size() + 54) / 55);
    for (int k = 1; k <= at.AtomCount; ++k) {
        ASSERT_TRUE(std::isfinite(at.ModelX[k]) && std::isfinite(at.ModelY[k]) &&
                    std::isfinite(at.ModelZ[k]))
            << k;
        ASSERT_TRUE(std::isfinite(at.ScreenX[k]) && std::isfinite(at.ScreenY[k])) << k;
        ASSERT_LE(at.AtomName[k].size(), 5u);
        ASSERT_LE(at.ResName[k].size(), 3u);
    }
    ASSERT_GE(m.Bonds.BondCount, 0);
    ASSERT_LE(m.Bonds.BondCount, lvx::kAtomCapacity);
    for (int k = 1; k <= m.Bonds.BondCount; ++k) {
        ASSERT_GT(m.Bonds.BondA[k], m.Bonds.BondB[k]);
        ASSERT_GE(m.Bonds.BondB[k], 1);
        ASSERT_LE(m.Bonds.BondA[k], at.AtomCount);
    }
    ASSERT_GE(m.HBonds.HBondCount, 0);
    for (int k = 1; k <= m.HBonds.HBondCount; ++k) {
        ASSERT_GT(m.HBonds.HBondA[k], m.HBonds.HBondB[k]);
        ASSERT_LE(m.HBonds.HBondA[k], at.AtomCount);
    }
    ASSERT_TRUE(std::isfinite(m.View.FitScale));
    ASSERT_GT(m.View.FitScale, 0.0);
    ASSERT_EQ(m.Pick.PickAtom2, 2);
}

TEST(ParserFuzz, RandomAndGarbageTextsNeverBreakTheReload) {
    TextMaker maker(0x4c565831u);
    auto m = lvx::test::newModel();
    RecordingHost host;
    long atoms = 0, bonds = 0, hbonds = 0;
    for (int n = 0; n < 6000; ++n) {
        const std::string text = maker.Next(n % 6);
        m->Text.MolText = text;
        m->Flags.DnaRule = static_cast<std::int16_t>(maker.Below(2));
        lvx::LoadMolecule(*m, host);
        SCOPED_TRACE(n);
        expectSoundTable(*m, text);
        if (HasFatalFailure()) {
            return;
        }
        atoms += m->Atoms.AtomCount;
        bonds += m->Bonds.BondCount;
        hbonds += m->HBonds.HBondCount;
    }
    // The generator must reach deep into the parse, not stop at the first record.
    EXPECT_GT(atoms, 20000);
    EXPECT_GT(bonds, 1000);
    EXPECT_GT(hbonds, 100);
}

TEST(ParserFuzz, TextsOverTheRecordLimitStopAt595) {
    TextMaker maker(0x35393521u);
    auto m = lvx::test::newModel();
    RecordingHost host;
    for (int n = 0; n < 12; ++n) {
        const int records = 590 + maker.Below(200);
        std::string text;
        for (int k = 1; k <= records; ++k) {
            lvx::test::appendRecord(
                text, lvx::test::atomRecord(k, "CA", "ALA", k, 1.6 * (k % 40), 1.6 * (k / 40), 0));
        }
        if (n % 3 == 0) {
            text.resize(text.size() - static_cast<std::size_t>(maker.Below(60)));
        }
        m->Text.MolText = text;
        lvx::LoadMolecule(*m, host);
        SCOPED_TRACE(records);
        expectSoundTable(*m, text);
        const int expected = std::min(records, lvx::kMaxRecords);
        if (n % 3 == 0) {
            // A cut last record may lose its "AT" head.
            EXPECT_GE(m->Atoms.AtomCount, expected - 1);
        } else {
            EXPECT_EQ(m->Atoms.AtomCount, expected);
        }
    }
}

TEST(ParserFuzz, MeasurementsAndViewStepsAfterGarbageStayFinite) {
    TextMaker maker(0x4d454153u);
    auto m = lvx::test::newModel();
    RecordingHost host;
    const std::int16_t atomNumbers[] = {-32768, -1, 0, 1, 2, 3, 29999, 30000, 30001, 32767};
    for (int n = 0; n < 2000; ++n) {
        m->Text.MolText = maker.Next(n % 6);
        lvx::LoadMolecule(*m, host);
        m->Flags.MolReady = 1;
        m->Pick.PickAtom1 = atomNumbers[maker.Below(10)];
        m->Pick.PickAtom2 = atomNumbers[maker.Below(10)];
        m->Pick.PickAtom3 = atomNumbers[maker.Below(10)];
        m->Pick.PickAtom4 = atomNumbers[maker.Below(10)];
        lvx::Bt3_Dts_Click(*m, host);
        lvx::Bt3_Ang_Click(*m, host);
        lvx::Bt3_Trg_Click(*m, host);
        SCOPED_TRACE(n);
        ASSERT_TRUE(std::isfinite(m->Measure.LastDistance));
        ASSERT_TRUE(std::isfinite(m->Measure.LastAngle));
        ASSERT_TRUE(std::isfinite(m->Measure.LastTorsion));
        m->View.RotAngle = maker.Below(720) - 360.0;
        m->View.AxisX = static_cast<std::int16_t>(maker.Below(2));
        lvx::RotateMolecule(*m, host);
        lvx::ResetView(*m, host);
        for (int k = 1; k <= m->Atoms.AtomCount; ++k) {
            ASSERT_TRUE(std::isfinite(m->Atoms.ScreenX[k]));
        }
    }
}

} // namespace
