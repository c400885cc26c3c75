// The menu bar of the main window typed entry by entry: captions, control
// names and order at every level, and the two entries hidden for good.
#include "viewer_fixture.h"

#include <QMenu>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace lvx::viewer::testing {
namespace {

struct MenuRow {
    MenuEntry entry;
    const char* name;
    const char* caption;
    bool hidden = false;
    std::vector<MenuRow> items = {};
};

using M = MainMenu;

const std::vector<MenuRow> kMenuBar = {
    {&M::OpTs,
     "OpTs",
     "&Options",
     false,
     {
         {&M::MlClr, "MlClr", "&Mol_Colour"},
         {&M::LbClr, "LbClr", "&Lbl_Colour"},
         {&M::PbClr, "PbClr", "&PBP_Colour"},
         {&M::BkGd,
          "BkGd",
          "&Background",
          false,
          {
              {&M::ClPlt, "ClPlt", "&Colour Palette"},
              {&M::Bk_Cl, "Bk_Cl", "&Black", true},
              {&M::Wt_Cl, "Wt_Cl", "&White", true},
              {&M::COL_RGB, "COL_RGB", "&RGB"},
              {&M::Bgr1, "Bgr1", "Bgr &1"},
              {&M::Bgr2, "Bgr2", "Bgr &2"},
              {&M::Bgr3, "Bgr3", "Bgr &3"},
              {&M::Bgr4, "Bgr4", "Bgr &4"},
              {&M::Bgr5, "Bgr5", "Bgr &5"},
          }},
         {&M::PrImg, "PrImg", "&Print"},
         {&M::Mn_Exit, "Mn_Exit", "&Exit"},
     }},
    {&M::DWn,
     "DWn",
     "&Draw in",
     false,
     {
         {&M::D_Wf, "D_Wf", "&Wireframe"},
         {&M::M_Stk, "M_Stk", "&Sticks"},
         {&M::M_Rbn, "M_Rbn", "&Ribbon"},
         {&M::D_Ca, "D_Ca", "&Ca_trace"},
         {&M::D_StB, "D_StB", "&Ball_Stick"},
         {&M::Cartn, "Cartn", "Car&toon"},
         {&M::Ppt,
          "Ppt",
          "&Peptide Bond",
          false,
          {
              {&M::OPB, "OPB", "PBP &Only"},
              {&M::PPB_SB, "PPB_SB", "PBP + Ball_&Stick"},
          }},
     }},
    {&M::RCDP, "RCDP", "&Ramachandran"},
    {&M::Exp,
     "Exp",
     "&Export",
     false,
     {
         {&M::S_bmp, "S_bmp", "&BMP"},
         {&M::S_JPG, "S_JPG", "&JPEG"},
         {&M::S_Gif, "S_Gif", "&GIF"},
         {&M::S_AnGif, "S_AnGif", "&Animated GIF"},
     }},
    {&M::WatN, "WatN", "&What's New"},
    {&M::Cprt, "Cprt", "&Author in brief"},
};

void ExpectEntries(const ViewerFixture& f, const QList<QAction*>& shown,
                   const std::vector<MenuRow>& rows) {
    ASSERT_EQ(shown.size(), static_cast<qsizetype>(rows.size()));
    for (std::size_t k = 0; k < rows.size(); ++k) {
        const MenuRow& row = rows[k];
        SCOPED_TRACE(row.name);
        QAction* action = shown[static_cast<qsizetype>(k)];
        EXPECT_EQ(action, f.menu.*row.entry);
        EXPECT_EQ(action->objectName().toStdString(), row.name);
        EXPECT_EQ(action->text().toStdString(), row.caption);
        EXPECT_EQ(action->isVisible(), !row.hidden);
        if (row.hidden) {
            EXPECT_FALSE(action->isEnabled());
        }
        QMenu* sub = action->menu();
        EXPECT_EQ(sub != nullptr, !row.items.empty());
        if (sub != nullptr) {
            ExpectEntries(f, sub->actions(), row.items);
        }
    }
}

TEST(MenuRows, EveryEntryInItsPlaceWithItsCaption) {
    ViewerFixture f;
    ExpectEntries(f, f.main.MenuBar().actions(), kMenuBar);
}

} // namespace
} // namespace lvx::viewer::testing
