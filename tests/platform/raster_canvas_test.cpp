#include "lvxplatform/raster_canvas.h"

#include "lorvane/host.h"
#include "lorvane/model.h"
#include "lorvane/parse.h"
#include "lorvane/render.h"
#include "lorvane/templates.h"

#include <gtest/gtest.h>

#include <QPainter>
#include <QPen>
#include <QStaticText>

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>
#include <set>
#include <string>

namespace {

using lvx::kBlack;
using lvx::kWhite;
using lvx::LineStyle;
using lvx::OleColour;
using lvx::rgbColour;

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

bool AllBlack(lvx::RasterCanvas& canvas) {
    return ColoursIn(canvas) == std::set<OleColour>{kBlack};
}

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr double kHuge = 1e300;
constexpr double k2To31 = 2147483648.0;
constexpr double k2To32Plus100 = 4294967396.0;

TEST(RasterCanvasSafety, ItemsFarOutsideOrNotFiniteDrawNothing) {
    enum class Item { Line, Circle, Text };
    struct Case {
        const char* name;
        Item item;
        double a, b, c, d;
    };
    // Lines run from (a, b) to (c, d); circles centre on (a, b) with radius
    // c; text stands at (a, b). None of them touches the picture.
    constexpr Case kCases[] = {
        {"line at 2^32+100", Item::Line, k2To32Plus100, 100, k2To32Plus100 + 50, 150},
        {"line at 2^31", Item::Line, k2To31, 100, k2To31 + 10, 100},
        {"line at -2^31", Item::Line, -k2To31, 100, -k2To31 + 10, 100},
        {"line huge", Item::Line, kHuge, kHuge, kHuge, -kHuge},
        {"line across far away", Item::Line, -kHuge, -5000, kHuge, -5000},
        {"line -huge to huge wide of the picture", Item::Line, -kHuge, -kHuge, kHuge, -kHuge},
        {"line NaN", Item::Line, kNaN, 100, 200, 100},
        {"line NaN end", Item::Line, 100, 100, 200, kNaN},
        {"line inf", Item::Line, 100, 100, kInf, 100},
        {"line -inf", Item::Line, -kInf, 100, 100, 200},
        {"circle at 2^32+100", Item::Circle, k2To32Plus100, 100, 5, 0},
        {"circle at 2^31", Item::Circle, k2To31, 100, 5, 0},
        {"circle at -2^31", Item::Circle, -k2To31, -k2To31, 5, 0},
        {"circle huge", Item::Circle, kHuge, 100, 5, 0},
        {"circle NaN", Item::Circle, kNaN, 100, 5, 0},
        {"circle inf", Item::Circle, 100, kInf, 5, 0},
        {"circle radius NaN", Item::Circle, 100, 100, kNaN, 0},
        {"circle radius inf", Item::Circle, 100, 100, kInf, 0},
        {"circle radius huge", Item::Circle, 100, 100, kHuge, 0},
        {"circle radius 2^32", Item::Circle, 100, 100, k2To32Plus100, 0},
        {"text at 2^32+100", Item::Text, k2To32Plus100, 100, 0, 0},
        {"text at 2^31", Item::Text, k2To31, 100, 0, 0},
        {"text at -2^31", Item::Text, 100, -k2To31, 0, 0},
        {"text huge", Item::Text, -kHuge, kHuge, 0, 0},
        {"text NaN", Item::Text, kNaN, 100, 0, 0},
        {"text inf", Item::Text, 100, kInf, 0, 0},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        for (int width : {1, 3}) {
            SCOPED_TRACE(width);
            lvx::RasterCanvas canvas;
            switch (c.item) {
            case Item::Line:
                canvas.Line(c.a, c.b, c.c, c.d, kWhite, width, LineStyle::Solid);
                canvas.Line(c.a, c.b, c.c, c.d, kWhite, width, LineStyle::Dotted);
                break;
            case Item::Circle:
                canvas.Circle(c.a, c.b, c.c, kWhite, width, kOxygen);
                canvas.Circle(c.a, c.b, c.c, kWhite, width, std::nullopt);
                break;
            case Item::Text:
                canvas.Text(c.a, c.b, "  CA ", kWhite);
                break;
            }
            EXPECT_TRUE(AllBlack(canvas));
        }
    }
}

TEST(RasterCanvasSafety, LineTowardsAFarPointIsTheSameLineInThePicture) {
    struct Case {
        const char* name;
        double farX, farY, nearX, nearY;
        int width;
    };
    constexpr Case kCases[] = {
        {"right to 2^32+100", k2To32Plus100, 100, 1000, 100, 1},
        {"right to 2^32+100, wide", k2To32Plus100, 100, 1000, 100, 3},
        {"down to 2^31", 100, k2To31, 100, 1000, 1},
        {"left to -2^31", -k2To31, 100, -1000, 100, 3},
        {"up to -huge", 100, -kHuge, 100, -1000, 1},
        {"diagonal to 1e12", 1e12 + 100, 1e12 + 100, 1100, 1100, 1},
        {"diagonal to 1e12, wide", 1e12 + 100, 1e12 + 100, 1100, 1100, 3},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        lvx::RasterCanvas far;
        far.Line(100, 100, c.farX, c.farY, kWhite, c.width, LineStyle::Solid);
        lvx::RasterCanvas near;
        near.Line(100, 100, c.nearX, c.nearY, kWhite, c.width, LineStyle::Solid);
        EXPECT_EQ(far.Image(), near.Image());
        EXPECT_EQ(PixelAt(far, 100, 100), kWhite);
    }
}

// The ball as a QPainter draws it with the circle's bounding square.
void DrawBallDirectly(QImage& image, double cx, double cy, double radius, OleColour fill) {
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing, false);
    QPen pen(lvx::ToQColor(kBlack));
    pen.setWidth(1);
    p.setPen(pen);
    p.setBrush(lvx::ToQColor(fill));
    const int left = static_cast<int>(std::lround(cx - radius));
    const int top = static_cast<int>(std::lround(cy - radius));
    const int right = static_cast<int>(std::lround(cx + radius));
    const int bottom = static_cast<int>(std::lround(cy + radius));
    p.drawEllipse(QRect(left, top, right - left, bottom - top));
}

TEST(RasterCanvasCache, CachedBallIsPixelIdenticalToADirectlyDrawnOne) {
    struct Case {
        double cx, cy, radius;
        OleColour fill;
    };
    constexpr Case kCases[] = {
        {100, 100, 4.85, kCarbon},       {100.3, 100.6, 4.85, kCarbon},
        {100.5, 99.5, 4.2, kWhite},      {57.71, 203.2, 7.4, kOxygen},
        {12.49, 300.51, 8.9, 0x20A5DAu}, {1.2, 1.7, 4.54, kNitrogen},
        {358.6, 180.2, 6.85, kCarbon},   {180, 359.9, 9.9, kOxygen},
        {-3.4, 50.2, 7.85, kCarbon},     {200, 200, 0.6, kOxygen},
        {200.2, 210.7, 1.0, kWhite},     {150.25, 150.75, 30.25, kOxygen},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(testing::Message() << c.cx << ", " << c.cy << " r " << c.radius);
        lvx::RasterCanvas canvas;
        canvas.Line(0, c.cy, 359, c.cy, kCarbon, 3, LineStyle::Solid);
        QImage expected = canvas.Image().copy();
        // Once to fill the cache, once drawn from it.
        canvas.Circle(c.cx, c.cy, c.radius, kBlack, 1, c.fill);
        canvas.Circle(c.cx, c.cy, c.radius, kBlack, 1, c.fill);
        DrawBallDirectly(expected, c.cx, c.cy, c.radius, c.fill);
        EXPECT_EQ(canvas.Image(), expected);
        EXPECT_GE(canvas.CachedBallCount(), 1u);
    }
}

TEST(RasterCanvasCache, CachesStayBounded) {
    lvx::RasterCanvas canvas;
    for (int i = 0; i < 600; ++i) {
        canvas.Circle(100, 100, 3.0 + (i % 40), kBlack, 1, rgbColour(0, 0, i % 256));
        canvas.Text(50, 50, std::to_string(i), rgbColour(i % 256, 0, 0));
        canvas.Text(50, 50, std::to_string(i + 1000), kWhite);
    }
    EXPECT_LE(canvas.CachedBallCount(), lvx::RasterCanvas::kBallCacheLimit);
    EXPECT_LE(canvas.CachedLabelCount(), lvx::RasterCanvas::kLabelCacheLimit);
    EXPECT_GT(canvas.CachedLabelCount(), 0u);
}

double DistanceToSegment(double px, double py, double x1, double y1, double x2, double y2) {
    const double dx = x2 - x1;
    const double dy = y2 - y1;
    const double length2 = dx * dx + dy * dy;
    double t = length2 > 0 ? ((px - x1) * dx + (py - y1) * dy) / length2 : 0.0;
    t = std::clamp(t, 0.0, 1.0);
    return std::hypot(x1 + t * dx - px, y1 + t * dy - py);
}

TEST(RasterCanvasWideLine, CoversThePixelsOfAWideRoundCappedPen) {
    struct Case {
        double x1, y1, x2, y2;
        int width;
    };
    constexpr Case kCases[] = {
        {50, 100, 300, 100, 3},          {100, 50, 100, 300, 3},
        {60.3, 70.8, 90.1, 81.7, 3},     {120.6, 140.2, 131.9, 118.4, 3},
        {200.5, 200.5, 220.5, 240.5, 3}, {10.2, 20.7, 300.6, 211.2, 3},
        {150.1, 150.9, 150.4, 151.3, 3}, {33.3, 44.4, 55.5, 22.2, 2},
        {250.7, 80.2, 230.1, 95.9, 4},   {70.25, 300.75, 110.5, 280.1, 6},
        {5.5, 180.2, -20.3, 170.4, 3},   {340.2, 350.6, 370.8, 361.1, 3},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(testing::Message() << c.x1 << ", " << c.y1 << " to " << c.x2 << ", " << c.y2
                                        << " width " << c.width);
        lvx::RasterCanvas canvas;
        canvas.Line(c.x1, c.y1, c.x2, c.y2, kWhite, c.width, LineStyle::Solid);
        QImage pen(canvas.Width(), canvas.Height(), QImage::Format_RGB32);
        pen.fill(lvx::ToQColor(kBlack));
        {
            QPainter p(&pen);
            QPen wide(lvx::ToQColor(kWhite));
            wide.setWidth(c.width);
            wide.setCapStyle(Qt::RoundCap);
            wide.setJoinStyle(Qt::RoundJoin);
            p.setPen(wide);
            p.drawLine(QPointF(c.x1, c.y1), QPointF(c.x2, c.y2));
        }
        const QImage& drawn = canvas.Image();
        int covered = 0;
        int differing = 0;
        for (int y = 0; y < pen.height(); ++y) {
            for (int x = 0; x < pen.width(); ++x) {
                covered += pen.pixel(x, y) != 0xFF000000u ? 1 : 0;
                if (pen.pixel(x, y) == drawn.pixel(x, y)) {
                    continue;
                }
                ++differing;
                // A pen flattens its round caps; only pixels whose centres
                // lie on the exact outline may come out either way.
                const double d = DistanceToSegment(x + 0.5, y + 0.5, c.x1, c.y1, c.x2, c.y2);
                EXPECT_NEAR(d, c.width / 2.0, 0.125) << x << ", " << y;
            }
        }
        // A few pixels at the rims of the two caps at most.
        EXPECT_LE(differing, 4);
        EXPECT_GT(covered, 0);
    }
}

TEST(RasterCanvasWideLine, OnWholeCoordinatesCoversExactlyWhatAPenCovers) {
    for (int width = 2; width <= 6; ++width) {
        SCOPED_TRACE(width);
        lvx::RasterCanvas canvas;
        canvas.Line(50, 100, 300, 100, kWhite, width, LineStyle::Solid);
        canvas.Line(100, 150, 100, 300, kWhite, width, LineStyle::Solid);
        QImage pen(canvas.Width(), canvas.Height(), QImage::Format_RGB32);
        pen.fill(lvx::ToQColor(kBlack));
        {
            QPainter p(&pen);
            QPen wide(lvx::ToQColor(kWhite));
            wide.setWidth(width);
            wide.setCapStyle(Qt::RoundCap);
            p.setPen(wide);
            p.drawLine(QPointF(50, 100), QPointF(300, 100));
            p.drawLine(QPointF(100, 150), QPointF(100, 300));
        }
        // Rows and columns of the band, away from the caps.
        for (int i = 80; i < 120; ++i) {
            EXPECT_EQ(canvas.Image().pixel(175, i), pen.pixel(175, i)) << i;
            EXPECT_EQ(canvas.Image().pixel(i, 200), pen.pixel(i, 200)) << i;
        }
    }
}

// Every lit pixel of a has a lit pixel of b at most one pixel away.
bool WithinAPixel(const QImage& a, const QImage& b) {
    const QRgb back = 0xFF000000u;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            if (a.pixel(x, y) == back) {
                continue;
            }
            bool near = false;
            for (int dy = -1; dy <= 1 && !near; ++dy) {
                for (int dx = -1; dx <= 1 && !near; ++dx) {
                    const QPoint q(x + dx, y + dy);
                    near = b.rect().contains(q) && b.pixel(q) == a.pixel(x, y);
                }
            }
            if (!near) {
                return false;
            }
        }
    }
    return true;
}

TEST(RasterCanvasCache, CachedLabelIsTheTextWithinAPixel) {
    struct Case {
        double x, y;
        const char* text;
    };
    constexpr Case kCases[] = {
        {100, 100, "  CA "},    {100.2, 100.7, "  CA "}, {100.95, 100.5, "  O1P"},
        {57.6, 203.4, "  C4*"}, {3.3, 5.6, "  N  "},     {330.8, 350.2, "  H5'"},
        {-4.5, 180.1, "  O2P"}, {200.99, 20.01, " HO3"}, {150.5, 150.5, "  P  "},
    };
    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(11);
    font.setStyleStrategy(QFont::NoAntialias);
    for (const Case& c : kCases) {
        SCOPED_TRACE(testing::Message() << c.text << " at " << c.x << ", " << c.y);
        lvx::RasterCanvas canvas;
        canvas.Text(c.x, c.y, c.text, kWhite);
        canvas.Text(c.x, c.y, c.text, kWhite);
        QImage direct(canvas.Width(), canvas.Height(), QImage::Format_RGB32);
        direct.fill(lvx::ToQColor(kBlack));
        {
            QPainter p(&direct);
            p.setRenderHint(QPainter::TextAntialiasing, false);
            p.setFont(font);
            p.setPen(lvx::ToQColor(kWhite));
            QStaticText text(QString::fromLatin1(c.text));
            text.setTextFormat(Qt::PlainText);
            p.drawStaticText(QPointF(c.x, c.y), text);
        }
        EXPECT_TRUE(WithinAPixel(canvas.Image(), direct));
        EXPECT_TRUE(WithinAPixel(direct, canvas.Image()));
        if (c.x == std::floor(c.x) && c.y == std::floor(c.y)) {
            EXPECT_EQ(canvas.Image(), direct);
        }
    }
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
    lvx::SetStyleFlags(mol.m->Flags, {.BallsOn = 1});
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
    lvx::SetStyleFlags(mol.m->Flags, {.BallsOn = 1});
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
    lvx::SetStyleFlags(m->Flags, {.BallsOn = 1});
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
