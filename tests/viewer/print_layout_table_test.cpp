// The print layout window Form_Print typed row by row: each control's place,
// design caption and state, and what a picture page and a pair page show
// where.
#include "viewer_fixture.h"

#include <QIcon>

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace lvx::viewer::testing {
namespace {

using P = PrintControls;

struct PrintRow {
    const char* name;
    QWidget* (*control)(const P&);
    int left, top, width, height;
    const char* caption; // nullptr for the images
    bool visible;        // at design
};

const PrintRow kPrintRows[] = {
    {"LVX_Icon", [](const P& u) -> QWidget* { return u.LVX_Icon; }, 0, 0, 720, 705, nullptr, true},
    {"Mol_Name", [](const P& u) -> QWidget* { return u.Mol_Name; }, 600, 840, 2070, 315,
     "Right Form (D-AA)", false},
    {"Image1", [](const P& u) -> QWidget* { return u.Image1; }, 600, 1200, 5400, 5400, nullptr,
     false},
    {"Str_Entm", [](const P& u) -> QWidget* { return u.Str_Entm; }, 2160, 1320, 2145, 300,
     "Enantimers", false},
    {"L_Form", [](const P& u) -> QWidget* { return u.L_Form; }, 600, 1800, 2295, 285,
     "Left Form (L-AA)", true},
    {"R_Form", [](const P& u) -> QWidget* { return u.R_Form; }, 3720, 1800, 2295, 285,
     "Right Form (D-AA)", true},
    {"L_Img", [](const P& u) -> QWidget* { return u.L_Img; }, 120, 2160, 3135, 3135, nullptr, true},
    {"R_Img", [](const P& u) -> QWidget* { return u.R_Img; }, 3360, 2160, 3135, 3135, nullptr,
     true},
    {"AA_name", [](const P& u) -> QWidget* { return u.AA_name; }, 120, 5520, 2070, 285,
     "Right Form (D-AA)", true},
};

const PrintRow& Row(const char* name) {
    for (const PrintRow& row : kPrintRows) {
        if (std::string(row.name) == name) {
            return row;
        }
    }
    throw std::logic_error(std::string("no row ") + name);
}

QRect Place(const PrintRow& row) {
    return forms::TwipsRect(row.left, row.top, row.width, row.height);
}

TEST(PrintLayoutRows, TheLayoutWindowAtDesign) {
    Form_Print form{QIcon()};
    EXPECT_EQ(form.Client().size(), QSize(forms::TwipsToPixels(6615), forms::TwipsToPixels(6690)));
    EXPECT_EQ(form.Client().palette().color(QPalette::Window), QColor(227, 223, 247));
    for (const PrintRow& row : kPrintRows) {
        SCOPED_TRACE(row.name);
        const QWidget* control = row.control(form.Ui());
        EXPECT_EQ(control->geometry(), Place(row));
        EXPECT_EQ(control->isVisibleTo(&form.Client()), row.visible);
        if (row.caption != nullptr) {
            EXPECT_EQ(static_cast<const forms::ThreedPanel*>(control)->Caption().toStdString(),
                      row.caption);
        }
    }
}

// Exactly the controls of its kind show on a page, each in its place; the
// picture page's picture covers its square and nothing else.
TEST(PrintLayoutRows, EachPageShowsItsControlsInTheirPlaces) {
    QImage red(360, 360, QImage::Format_RGB32);
    red.fill(Qt::red);
    const struct {
        const char* page;
        std::vector<const char*> shown;
    } pages[] = {
        {"picture", {"LVX_Icon", "Mol_Name", "Image1"}},
        {"D/L pair", {"LVX_Icon", "Str_Entm", "L_Form", "R_Form", "L_Img", "R_Img", "AA_name"}},
        {"stereo pair", {"LVX_Icon", "Str_Entm", "L_Img", "R_Img", "AA_name"}},
    };
    for (const auto& page : pages) {
        SCOPED_TRACE(page.page);
        Form_Print form{QIcon()};
        const std::string kind = page.page;
        if (kind == "picture") {
            form.FillPicture("Alanine", red);
        } else {
            form.FillPair(kind == "D/L pair", "Alanine", red, red);
        }
        for (const PrintRow& row : kPrintRows) {
            SCOPED_TRACE(row.name);
            const QWidget* control = row.control(form.Ui());
            const bool wanted =
                std::find_if(page.shown.begin(), page.shown.end(), [&](const char* name) {
                    return std::string(name) == row.name;
                }) != page.shown.end();
            EXPECT_EQ(control->isVisibleTo(&form.Client()), wanted);
            EXPECT_EQ(control->geometry(), Place(row));
        }
        if (kind == "picture") {
            const QImage shown =
                form.Client().grab().toImage().convertToFormat(QImage::Format_RGB32);
            const QRect square = Place(Row("Image1"));
            for (const QPoint p : {square.topLeft(), square.bottomRight(), square.center()}) {
                EXPECT_EQ(shown.pixel(p), qRgb(255, 0, 0)) << p.x() << "," << p.y();
            }
            for (const QPoint p :
                 {square.topLeft() - QPoint(1, 1), square.bottomRight() + QPoint(1, 1)}) {
                EXPECT_EQ(shown.pixel(p), qRgb(227, 223, 247)) << p.x() << "," << p.y();
            }
        }
    }
}

} // namespace
} // namespace lvx::viewer::testing
