// The twenty amino-acid cards typed row by row: the page each lies on, its
// name and code lines, the store its picture turns through, and where its
// picture, name and description box stand.
#include "tutorial/viewers.h"
#include "tutorial/windows.h"
#include "tutorial_at_first_page.h"

#include <QTest>

#include <gtest/gtest.h>

#include <string>

namespace {

using namespace tutorial;
using lvx::assets::StoreByName;
using lvx::forms::TwipsRect;

struct Place {
    int left, top;
};

struct CardRow {
    int id;
    int page;
    const char* name;
    const char* code;
    const char* store;
    Place picture, label, box;
};

constexpr CardRow kCardRows[] = {
    {0,
     1,
     "   Phenylalanine (F)",
     "             PHE",
     "PheAlanine_IMGs",
     {240, 960},
     {240, 2640},
     {120, 240}},
    {1,
     1,
     "      Tyrosine (Y)",
     "            TYR",
     "Tyrosine_IMGs",
     {2400, 960},
     {2400, 2640},
     {2280, 240}},
    {2,
     1,
     "      Tryptophan (W)",
     "            TRP",
     "Triptophane_IMGs",
     {1200, 3960},
     {1200, 5640},
     {1080, 3240}},
    {3,
     2,
     "       Histidine (H)",
     "              HIS",
     "Histidine_IMGs",
     {240, 960},
     {240, 2640},
     {120, 240}},
    {4,
     2,
     "       Lysine (K)",
     "             LYS",
     "Lysine_IMGs",
     {2400, 960},
     {2400, 2640},
     {2280, 240}},
    {5,
     2,
     "       Argenine (R)",
     "             ARG",
     "Argenine_IMGs",
     {1320, 3960},
     {1320, 5640},
     {1200, 3240}},
    {6,
     0,
     "        Glycine (G)",
     "            GLY",
     "Glycine_IMGs",
     {240, 960},
     {240, 2640},
     {120, 240}},
    {7,
     0,
     "        Alanine (A)",
     "            ALA",
     "Alanine_IMGs",
     {2280, 960},
     {2280, 2640},
     {2160, 240}},
    {8,
     0,
     "        Valine (V)",
     "            VAL",
     "Valine_IMGs",
     {4320, 960},
     {4320, 2640},
     {4200, 240}},
    {9,
     0,
     "        Leucine (L)",
     "            LEU",
     "Leucine_IMGs",
     {1080, 3960},
     {1080, 5640},
     {960, 3240}},
    {10,
     0,
     "        Isoleucine (I)",
     "              ILE",
     "Isoleucine_IMGs",
     {3480, 3960},
     {3480, 5640},
     {3360, 3240}},
    {11,
     3,
     "        Aspartate (D)",
     "              ASP",
     "Aspartic_IMGs",
     {240, 960},
     {240, 2640},
     {120, 240}},
    {12,
     3,
     "       Glutamate (E)",
     "              GLU",
     "Glutamic_IMGs",
     {2400, 960},
     {2400, 2640},
     {2280, 240}},
    {13,
     3,
     "      Asparagine (N)",
     "              ASN",
     "Asparagine_IMGs",
     {240, 3960},
     {240, 5640},
     {120, 3240}},
    {14,
     3,
     "       Glutamine (Q)",
     "              GLN",
     "Glutamine_IMGs",
     {2400, 3960},
     {2400, 5640},
     {2280, 3240}},
    {15,
     4,
     "        Cysteine (C)",
     "              CYS",
     "Cysteine_IMGs",
     {240, 960},
     {240, 2640},
     {120, 240}},
    {16,
     4,
     "        Serine (S)",
     "           SER",
     "Serine_IMGs",
     {2400, 960},
     {2400, 2640},
     {2280, 240}},
    {17,
     4,
     "        Threonine (T)",
     "             THR",
     "Threonine_IMGs",
     {1320, 3960},
     {1320, 5640},
     {1200, 3240}},
    {18,
     5,
     "        Proline (P)",
     "            PRO",
     "Proline_IMGs",
     {1320, 960},
     {1320, 2640},
     {1200, 240}},
    {20,
     5,
     "     Methionine (M)",
     "            MET",
     "Methionine_IMGs",
     {1320, 3960},
     {1320, 5640},
     {1200, 3240}},
};

// The tutorial at its first page with the card's amino-acid page shown
// (the first page widened for the two cards only it shows then).
struct Cards : checks::TutorialAtFirstPage {
    QImage frame(const CardRow& row, int k) {
        return main().Stores().ImageA(*StoreByName(row.store), k);
    }
    void show(const CardRow& row) {
        while (quarvel.State.CurrentAAPage != row.page) {
            QTest::mouseClick(&c().Image2[0], Qt::LeftButton);
        }
        const bool wideOnly = row.id == 8 || row.id == 10;
        if (wideOnly && !main().Cards().Page0Widened()) {
            QTest::mouseClick(c().Enlarge, Qt::LeftButton);
        }
        main().Stop_Timer1();
    }
};

TEST(CardRows, EachCardShowsItsNameCodeAndTheFirstFrameOfItsStoreInItsPlaces) {
    Cards t;
    for (const CardRow& row : kCardRows) {
        SCOPED_TRACE(row.id);
        t.show(row);
        const MainControls& c = t.c();
        ASSERT_TRUE(c.Image1[row.id].isVisible());
        EXPECT_EQ(c.Label1[row.id].Caption(),
                  QString::fromLatin1(row.name) + u'\n' + QString::fromLatin1(row.code));
        EXPECT_EQ(c.Image1[row.id].Picture(), t.frame(row, 0));
        QWidget* page = &c.Frame3D1[row.page];
        EXPECT_EQ(c.Image1[row.id].parentWidget(), page);
        EXPECT_EQ(c.Image1[row.id].geometry(),
                  TwipsRect(row.picture.left, row.picture.top, 1815, 1575));
        EXPECT_EQ(c.Label1[row.id].geometry(), TwipsRect(row.label.left, row.label.top, 1815, 375));
        EXPECT_EQ(c.Text1[row.id].geometry(), TwipsRect(row.box.left, row.box.top, 2055, 615));
    }
}

// A click turns the card through its own store; the enlarged card then
// starts again at the first frame and follows the card. Each card in a
// program of its own: the counter is shared by every view.
TEST(CardRows, EachCardTurnsThroughItsStoreAndItsEnlargedCardStartsAtTheFirstFrame) {
    for (const CardRow& row : kCardRows) {
        SCOPED_TRACE(row.id);
        Cards t;
        t.show(row);
        const MainControls& c = t.c();
        QTest::mouseClick(&c.Image1[row.id], Qt::LeftButton);
        t.main().Stop_Timer1();
        ASSERT_EQ(t.main().Animation().ViewId, row.id);
        for (const int k : {1, 2, 3}) {
            t.main().Engine().Timer1_Timer();
            EXPECT_EQ(c.Image1[row.id].Picture(), t.frame(row, k)) << "frame " << k;
        }
        QTest::mouseClick(&c.Image6[4], Qt::LeftButton);
        t.main().Stop_Timer1();
        ASSERT_TRUE(c.Image5->isVisible());
        EXPECT_TRUE(c.ALPHA[6].Caption().endsWith(QString::fromLatin1(row.code).trimmed()));
        t.main().Engine().Timer1_Timer();
        EXPECT_EQ(c.Image5->Picture(), t.frame(row, 1));
        QTest::mouseClick(c.Go_Back, Qt::LeftButton);
        EXPECT_EQ(t.main().Animation().RunFlag[static_cast<std::size_t>(row.id)], 0);
    }
}

} // namespace
