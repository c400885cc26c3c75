#include "lvxplatform/raster_canvas.h"

#include "lorvane/host.h"
#include "lorvane/model.h"
#include "lorvane/parse.h"
#include "lorvane/render.h"
#include "lorvane/templates.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <set>

namespace {

using lvx::LineStyle;
using lvx::OleColour;
using lvx::rgbColour;

constexpr OleColour kBlack = rgbColour(0, 0, 0);
constexpr OleColour kWhite = rgbColour(255, 255, 255);
constexpr OleColour kCarbon = rgbColour(0, 240, 80);
constexpr OleColour kOxygen = rgbColour(240, 0, 0);
constexpr OleColour kNitrogen = rgbColour(60, 60, 240);

OleColour PixelAt(lvx::RasterCanvas& canvas, int x, int y) {
    return lvx::FromQColor(canvas.Image().pixelColor(x, y));
}

std::set<OleColour> ColoursIn(lvx::RasterCanvas& canvas) {
    std::set<OleColour> colours;
    const QImage& image = canvas.Image();
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            colours.insert(lvx::FromQColor(image.pixelColor(x, y)));
        }
    }
    return colours;
}

TEST(RasterCanvas, IsPicture1Sized) {
    lvx::RasterCanvas canvas;
    EXPECT_EQ(canvas.Width(), 360);
    EXPECT_EQ(canvas.Height(), 360);
    EXPECT_EQ(canvas.Image().size(), QSize(360, 360));
}

TEST(RasterCanvas, ClearPaintsTheBackColour) {
    lvx::RasterCanvas canvas;
    canvas.Line(0, 0, 359, 359, kWhite, 3, LineStyle::Solid);
    canvas.SetBackColour(rgbColour(10, 20, 30));
    canvas.Clear();
    EXPECT_EQ(ColoursIn(canvas), std::set<OleColour>{rgbColour(10, 20, 30)});
}

TEST(RasterCanvas, BackColourChangeKeepsTheDrawingUntilCleared) {
    lvx::RasterCanvas canvas;
    canvas.Line(10, 50, 100, 50, kWhite, 1, LineStyle::Solid);
    canvas.SetBackColour(rgbColour(0, 0, 200));
    EXPECT_EQ(PixelAt(canvas, 50, 50), kWhite);
    EXPECT_EQ(PixelAt(canvas, 50, 100), kBlack);
}

TEST(RasterCanvas, ResetPictureShowsTheBackgroundPictureOverTheBackColour) {
    lvx::RasterCanvas canvas;
    QImage picture(368, 368, QImage::Format_RGB32);
    picture.fill(QColor(1, 2, 3));
    canvas.SetBackgroundPicture(2, picture);
    canvas.Line(10, 50, 100, 50, kWhite, 1, LineStyle::Solid);
    canvas.ResetPicture(2);
    EXPECT_EQ(canvas.PictureIndex(), 2);
    EXPECT_EQ(ColoursIn(canvas), std::set<OleColour>{rgbColour(1, 2, 3)});

    canvas.ResetPicture(lvx::kNoBackgroundPicture);
    EXPECT_EQ(canvas.PictureIndex(), lvx::kNoBackgroundPicture);
    EXPECT_EQ(ColoursIn(canvas), std::set<OleColour>{kBlack});
}

TEST(RasterCanvas, ResetPictureToAnEmptySlotShowsTheBackColour) {
    lvx::RasterCanvas canvas;
    canvas.SetBackColour(kWhite);
    canvas.ResetPicture(4);
    EXPECT_EQ(canvas.PictureIndex(), lvx::kNoBackgroundPicture);
    EXPECT_EQ(ColoursIn(canvas), std::set<OleColour>{kWhite});
    canvas.ResetPicture(7);
    EXPECT_EQ(ColoursIn(canvas), std::set<OleColour>{kWhite});
}

TEST(RasterCanvas, LinesAreNotAntialiased) {
    lvx::RasterCanvas canvas;
    canvas.Line(10.3, 20.7, 300.6, 211.2, kCarbon, 3, LineStyle::Solid);
    canvas.Circle(180.5, 180.5, 30.25, kBlack, 1, kOxygen);
    EXPECT_EQ(ColoursIn(canvas), (std::set<OleColour>{kBlack, kCarbon, kOxygen}));
}

TEST(RasterCanvas, LineWidthIsWholePixels) {
    struct Case {
        int width;
        int expectedRows;
    };
    constexpr Case kCases[] = {{1, 1}, {2, 2}, {3, 3}, {6, 6}, {10, 10}};
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.width);
        lvx::RasterCanvas canvas;
        canvas.Line(50, 100, 300, 100, kWhite, c.width, LineStyle::Solid);
        int rows = 0;
        for (int y = 80; y < 120; ++y) {
            rows += PixelAt(canvas, 175, y) == kWhite ? 1 : 0;
        }
        EXPECT_EQ(rows, c.expectedRows);
    }
}

TEST(RasterCanvas, DottedLineLeavesGaps) {
    lvx::RasterCanvas canvas;
    canvas.Line(20, 40, 220, 40, kWhite, 1, LineStyle::Dotted);
    int lit = 0;
    int dark = 0;
    for (int x = 30; x < 210; ++x) {
        (PixelAt(canvas, x, 40) == kWhite ? lit : dark) += 1;
    }
    EXPECT_GT(lit, 40);
    EXPECT_GT(dark, 40);
    EXPECT_EQ(PixelAt(canvas, 120, 41), kBlack);
}

TEST(RasterCanvas, CircleHasOutlineAndFill) {
    lvx::RasterCanvas canvas;
    canvas.Circle(100, 100, 20, kWhite, 1, kOxygen);
    EXPECT_EQ(PixelAt(canvas, 100, 100), kOxygen);
    EXPECT_EQ(PixelAt(canvas, 110, 95), kOxygen);
    EXPECT_EQ(PixelAt(canvas, 120, 100), kWhite);
    EXPECT_EQ(PixelAt(canvas, 80, 100), kWhite);
    EXPECT_EQ(PixelAt(canvas, 123, 100), kBlack);
}

TEST(RasterCanvas, CircleWithoutFillKeepsTheInside) {
    lvx::RasterCanvas canvas;
    canvas.Line(90, 100, 110, 100, kCarbon, 1, LineStyle::Solid);
    canvas.Circle(100, 100, 20, kWhite, 1, std::nullopt);
    EXPECT_EQ(PixelAt(canvas, 100, 100), kCarbon);
    EXPECT_EQ(PixelAt(canvas, 120, 100), kWhite);
}

TEST(RasterCanvas, TextIsTransparentAndStartsAtTheCurrentPoint) {
    lvx::RasterCanvas canvas;
    canvas.Line(0, 105, 359, 105, kCarbon, 1, LineStyle::Solid);
    canvas.Text(100, 100, "  CA ", kWhite);
    int minX = 1000;
    int minY = 1000;
    int maxY = -1;
    for (int y = 90; y < 130; ++y) {
        for (int x = 90; x < 160; ++x) {
            if (PixelAt(canvas, x, y) == kWhite) {
                minX = std::min(minX, x);
                minY = std::min(minY, y);
                maxY = std::max(maxY, y);
            }
        }
    }
    // The two leading blanks shift the name right of the point.
    EXPECT_GT(minX, 103);
    EXPECT_LT(minX, 115);
    // Capitals of an 11-pixel face stand about 8 pixels tall below the top.
    EXPECT_GE(minY, 100);
    EXPECT_GE(maxY - minY + 1, 7);
    EXPECT_LE(maxY - minY + 1, 10);
    // The line shows between the letters: the text has no background box.
    EXPECT_EQ(PixelAt(canvas, 101, 105), kCarbon);
    EXPECT_EQ(ColoursIn(canvas), (std::set<OleColour>{kBlack, kCarbon, kWhite}));
}

TEST(RasterCanvas, FillColourLastsUntilChanged) {
    lvx::RasterCanvas canvas;
    EXPECT_EQ(canvas.FillColour(), kBlack);
    canvas.SetFillColour(kOxygen);
    canvas.Clear();
    EXPECT_EQ(canvas.FillColour(), kOxygen);
}

// A molecule built by hand with its screen points already set.
struct SmallMolecule {
    std::unique_ptr<lvx::MoleculeModel> m = std::make_unique<lvx::MoleculeModel>();
    int AddAtom(const char* name, double x, double y) {
        const int i = ++m->Atoms.AtomCount;
        m->Atoms.AtomName[i] = name;
        m->Atoms.ScreenX[i] = x;
        m->Atoms.ScreenY[i] = y;
        return i;
    }
    void AddBond(int a, int b) {
        const int k = ++m->Bonds.BondCount;
        m->Bonds.BondA[k] = static_cast<std::int16_t>(a);
        m->Bonds.BondB[k] = static_cast<std::int16_t>(b);
    }
    void AddHBond(int a, int b) {
        const int k = ++m->HBonds.HBondCount;
        m->HBonds.HBondA[k] = static_cast<std::int16_t>(a);
        m->HBonds.HBondB[k] = static_cast<std::int16_t>(b);
    }
};

TEST(RasterRender, EachBondHalfTakesItsAtomColour) {
    SmallMolecule mol;
    const int c = mol.AddAtom("  CA ", 60, 200);
    const int n = mol.AddAtom("  N  ", 300, 200);
    mol.AddBond(n, c);
    mol.m->Display.LineWidth = 3;
    lvx::RasterCanvas canvas;
    lvx::CanvasHost host(canvas);
    lvx::DrawMolecule(*mol.m, host);
    EXPECT_EQ(PixelAt(canvas, 100, 200), kCarbon);
    EXPECT_EQ(PixelAt(canvas, 260, 200), kNitrogen);
    EXPECT_EQ(PixelAt(canvas, 100, 201), kCarbon);
    EXPECT_EQ(PixelAt(canvas, 100, 204), kBlack);
}

TEST(RasterRender, CarbonylShowsTwoParallelLines) {
    SmallMolecule mol;
    const int c = mol.AddAtom("  C  ", 60, 100);
    const int o = mol.AddAtom("  O  ", 300, 100);
    mol.AddBond(o, c);
    lvx::RasterCanvas canvas;
    lvx::CanvasHost host(canvas);
    lvx::DrawMolecule(*mol.m, host);
    EXPECT_EQ(PixelAt(canvas, 250, 100), kOxygen);
    EXPECT_EQ(PixelAt(canvas, 250, 101), kBlack);
    EXPECT_EQ(PixelAt(canvas, 250, 102), kOxygen);
    EXPECT_EQ(PixelAt(canvas, 100, 100), kCarbon);
    EXPECT_EQ(PixelAt(canvas, 100, 102), kCarbon);
}

TEST(RasterRender, HydrogenBondIsDottedInTheTwoAtomColours) {
    SmallMolecule mol;
    const int o = mol.AddAtom("  O  ", 40, 150);
    const int n = mol.AddAtom("  N  ", 320, 150);
    mol.AddBond(o, o);
    mol.AddHBond(o, n);
    mol.m->Flags.HBondsOn = 1;
    mol.m->Atoms.AtomCount = 2;
    lvx::RasterCanvas canvas;
    lvx::CanvasHost host(canvas);
    // A bond of an atom to itself draws nothing visible away from the atom.
    lvx::DrawMolecule(*mol.m, host);
    int oxygen = 0;
    int nitrogen = 0;
    int gaps = 0;
    for (int x = 60; x < 300; ++x) {
        const OleColour p = PixelAt(canvas, x, 150);
        oxygen += p == kOxygen ? 1 : 0;
        nitrogen += p == kNitrogen ? 1 : 0;
        gaps += p == kBlack ? 1 : 0;
    }
    EXPECT_GT(oxygen, 20);
    EXPECT_GT(nitrogen, 20);
    EXPECT_GT(gaps, 60);
    EXPECT_NE(PixelAt(canvas, 150, 150), kNitrogen);
    EXPECT_NE(PixelAt(canvas, 250, 150), kOxygen);
}

TEST(RasterRender, BallIsFilledInTheElementColourWithABlackOutline) {
    SmallMolecule mol;
    const int c = mol.AddAtom("  CA ", 100, 100);
    const int o = mol.AddAtom("  O  ", 200, 100);
    mol.AddBond(o, c);
    mol.m->Flags.BallsOn = 1;
    mol.m->Display.BallSize = 6;
    lvx::RasterCanvas canvas;
    canvas.SetBackColour(kWhite);
    lvx::CanvasHost host(canvas);
    lvx::DrawMolecule(*mol.m, host);
    // Radius 6 + 1.85 for carbon, 6 + 1.4 for oxygen.
    EXPECT_EQ(PixelAt(canvas, 100, 100), kCarbon);
    EXPECT_EQ(PixelAt(canvas, 100, 94), kCarbon);
    EXPECT_EQ(PixelAt(canvas, 100, 92), kBlack);
    EXPECT_EQ(PixelAt(canvas, 100, 90), kWhite);
    EXPECT_EQ(PixelAt(canvas, 200, 100), kOxygen);
    EXPECT_EQ(PixelAt(canvas, 200, 93), kBlack);
    EXPECT_EQ(PixelAt(canvas, 200, 91), kWhite);
    // The bond shows between the balls.
    EXPECT_EQ(PixelAt(canvas, 130, 100), kCarbon);
    EXPECT_EQ(PixelAt(canvas, 170, 100), kOxygen);
}

TEST(RasterRender, HydrogenBallIsWhiteWithBlackOutlineOnAWhiteBack) {
    SmallMolecule mol;
    mol.AddAtom("  H  ", 100, 100);
    mol.m->Flags.BallsOn = 1;
    lvx::RasterCanvas canvas;
    canvas.SetBackColour(kWhite);
    lvx::CanvasHost host(canvas);
    lvx::DrawMolecule(*mol.m, host);
    EXPECT_EQ(PixelAt(canvas, 100, 100), kWhite);
    EXPECT_EQ(PixelAt(canvas, 100, 96), kBlack);
    EXPECT_EQ(PixelAt(canvas, 100, 93), kWhite);
}

TEST(RasterRender, RedGreenPassDrawsOverThePreviousImage) {
    SmallMolecule mol;
    const int c = mol.AddAtom("  CA ", 60, 200);
    const int n = mol.AddAtom("  N  ", 300, 200);
    mol.AddBond(n, c);
    lvx::RasterCanvas canvas;
    lvx::CanvasHost host(canvas);
    lvx::DrawMolecule(*mol.m, host);
    mol.m->Atoms.ScreenY[c] = 100;
    mol.m->Atoms.ScreenY[n] = 100;
    mol.m->Flags.RedGreenPass = 1;
    lvx::DrawMolecule(*mol.m, host);
    EXPECT_EQ(PixelAt(canvas, 100, 200), kCarbon);
    EXPECT_EQ(PixelAt(canvas, 100, 100), kCarbon);
    mol.m->Flags.RedGreenPass = 0;
    lvx::DrawMolecule(*mol.m, host);
    EXPECT_EQ(PixelAt(canvas, 100, 200), kBlack);
    EXPECT_EQ(PixelAt(canvas, 100, 100), kCarbon);
}

TEST(RasterRender, LabelsAreDrawnInTheLabelColour) {
    SmallMolecule mol;
    mol.AddAtom("  CA ", 100, 100);
    mol.m->Flags.LabelsOn = 1;
    mol.m->Colours.LabelColour = rgbColour(255, 255, 0);
    lvx::RasterCanvas canvas;
    lvx::CanvasHost host(canvas);
    lvx::DrawMolecule(*mol.m, host);
    EXPECT_EQ(ColoursIn(canvas), (std::set<OleColour>{kBlack, rgbColour(255, 255, 0)}));
}

TEST(RasterRender, DipeptideInBallAndStickUsesOnlyTheSchemeColours) {
    auto m = std::make_unique<lvx::MoleculeModel>();
    lvx::RasterCanvas canvas;
    lvx::CanvasHost host(canvas);
    m->Flags.BallsOn = 1;
    m->Flags.LabelsOn = 1;
    m->Display.LineWidth = 2;
    m->Colours.LabelColour = rgbColour(255, 255, 0);
    m->Text.MolText = std::string(lvx::TplDipeptide);
    lvx::LoadMolecule(*m, host);
    const std::set<OleColour> scheme{kBlack,
                                     kWhite,
                                     kCarbon,
                                     kOxygen,
                                     kNitrogen,
                                     rgbColour(255, 20, 147),
                                     rgbColour(255, 255, 0)};
    const std::set<OleColour> used = ColoursIn(canvas);
    for (OleColour c : used) {
        EXPECT_TRUE(scheme.count(c) == 1) << std::hex << c;
    }
    EXPECT_GE(used.size(), 6u);
    // Every atom is covered by its ball or by a bond drawn over it later.
    for (int i = 1; i <= m->Atoms.AtomCount; ++i) {
        SCOPED_TRACE(i);
        const int x = static_cast<int>(std::lround(m->Atoms.ScreenX[i]));
        const int y = static_cast<int>(std::lround(m->Atoms.ScreenY[i]));
        EXPECT_NE(PixelAt(canvas, x, y), kBlack);
    }
}

} // namespace
