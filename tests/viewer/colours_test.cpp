#include "lvxplatform/colour.h"
#include "viewer_fixture.h"

#include "assets/backgrounds.h"
#include "viewer/colours.h"
#include "viewer/palette.h"

#include <QLineEdit>
#include <QMenu>

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace lvx::viewer::testing {
namespace {

constexpr const char* kBackgroundMessage =
    "This is already the background colour \n\nChoose a different colour";
constexpr const char* kInUseMessage = "This is already the Molecule, the Labels and/or\n"
                                      "the Peptide Plane colour\n\n\nChoose a different colour.";

// Swatches whose colours nothing else in the picture uses.
constexpr int kYellow = 25;  // (255, 255, 0)
constexpr int kOrange = 28;  // (255, 128, 0)
constexpr int kMagenta = 18; // (192, 0, 192)
constexpr int kNavy = 11;    // (0, 0, 128)
constexpr int kBlack = 4;
constexpr int kWhite = 30;

constexpr OleColour kCarbon = rgbColour(0, 240, 80);
constexpr OleColour kStartPlanes = rgbColour(0, 128, 128);

OleColour swatch(int k) {
    return kPaletteSwatches[static_cast<std::size_t>(k)].Colour;
}

int countColour(const QImage& image, OleColour colour) {
    const QRgb want = ToQColor(colour).rgb();
    int n = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            n += image.pixel(x, y) == want ? 1 : 0;
        }
    }
    return n;
}

QImage picture(ViewerFixture& f) {
    return f.ui.Picture1->Shown();
}

bool shown(const QWidget* control) {
    return !control->isHidden();
}

void pressSwatch(ViewerFixture& f, int k, Qt::MouseButton button = Qt::LeftButton) {
    auto& panel = *f.ui.P_Clr[k];
    QTest::mouseClick(&panel, button, {}, panel.rect().center());
}

void menu(ViewerFixture& f, MenuEntry entry) {
    f.Trigger(entry);
}

// A started viewer showing a molecule from the protein list.
struct ColourFixture : ViewerFixture {
    explicit ColourFixture(int protein = 1) {
        EnterMainWindow();
        Choose(ui.Pro_Lst, protein);
    }
};

constexpr int kAlfa = 1; // polypeptide helix: C-alpha trace
constexpr int kAlfb = 2; // polyalanine helix: peptide planes

// --- The menu and the palette panel ------------------------------------------------------

TEST(ColourMenu, ItemsAreLiveAndBlackAndWhiteStayHidden) {
    ViewerFixture f;
    const auto& m = f.menu;
    for (const QAction* item : {m.MlClr, m.LbClr, m.PbClr, m.BkGd, m.ClPlt, m.COL_RGB, m.Bgr1,
                                m.Bgr2, m.Bgr3, m.Bgr4, m.Bgr5}) {
        SCOPED_TRACE(item->objectName().toStdString());
        EXPECT_TRUE(item->isEnabled());
        EXPECT_TRUE(item->isVisible());
    }
    for (const QAction* item : {m.Bk_Cl, m.Wt_Cl}) {
        SCOPED_TRACE(item->objectName().toStdString());
        EXPECT_FALSE(item->isEnabled());
        EXPECT_FALSE(item->isVisible());
    }
    QMenu* background = f.menu.BkGd->menu();
    ASSERT_NE(background, nullptr);
    std::vector<std::string> captions;
    for (QAction* a : background->actions()) {
        captions.push_back(a->text().toStdString());
    }
    EXPECT_EQ(captions,
              (std::vector<std::string>{"&Colour Palette", "&Black", "&White", "&RGB", "Bgr &1",
                                        "Bgr &2", "Bgr &3", "Bgr &4", "Bgr &5"}));
}

TEST(Palette, EachItemSetsItsTargetAndTheCpkCaption) {
    struct Case {
        MenuEntry item;
        int target;
        const char* caption;
    };
    const Case cases[] = {
        {&MainMenu::LbClr, 0, ""}, {&MainMenu::MlClr, 1, "CPK"}, {&MainMenu::PbClr, 2, ""},
        {&MainMenu::ClPlt, 3, ""}, {&MainMenu::MlClr, 1, "CPK"},
    };
    ViewerFixture f;
    f.EnterMainWindow();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.item);
        f.main.HidePanelsInPlace();
        menu(f, c.item);
        EXPECT_EQ(f.Model().Colours.PaletteTarget, c.target);
        EXPECT_EQ(f.ui.P_Clr[0]->Caption(), QString(c.caption));
        EXPECT_TRUE(shown(f.ui.P_Clr_Holder));
    }
}

TEST(Palette, HiddenByTheClickAfterAPressButNotByARightPress) {
    ColourFixture f;
    menu(f, &MainMenu::MlClr);
    pressSwatch(f, kYellow, Qt::RightButton);
    EXPECT_EQ(f.Model().Colours.MolColour, swatch(kYellow));
    EXPECT_TRUE(shown(f.ui.P_Clr_Holder));
    pressSwatch(f, kOrange);
    EXPECT_EQ(f.Model().Colours.MolColour, swatch(kOrange));
    EXPECT_FALSE(shown(f.ui.P_Clr_Holder));
}

TEST(Palette, HiddenByTheBackgroundSubmenuAndTheSharedHideStep) {
    ViewerFixture f;
    f.EnterMainWindow();
    menu(f, &MainMenu::MlClr);
    emit f.menu.BkGd->menu()->aboutToShow();
    EXPECT_FALSE(shown(f.ui.P_Clr_Holder));
    menu(f, &MainMenu::LbClr);
    f.ClickPanel(f.ui.Panel3D5);
    EXPECT_FALSE(shown(f.ui.P_Clr_Holder));
    menu(f, &MainMenu::COL_RGB);
    EXPECT_TRUE(shown(f.ui.V_RGB_H));
    f.ClickPanel(f.ui.Panel3D5);
    EXPECT_FALSE(shown(f.ui.V_RGB_H));
}

// --- Presses and refusals ----------------------------------------------------------------

struct PressCase {
    const char* name;
    std::function<void(ViewerFixture&)> before;
    MenuEntry item;
    int swatchIndex;
    const char* box; // nullptr: no box
    // The colour field the press writes and the value it must hold
    // afterwards; none for the background.
    OleColour (*field)(const MoleculeModel&);
    OleColour expected;
};

OleColour labels(const MoleculeModel& m) {
    return m.Colours.LabelColour;
}
OleColour molecule(const MoleculeModel& m) {
    return m.Colours.MolColour;
}
OleColour planes(const MoleculeModel& m) {
    return m.Colours.PlaneColour;
}
constexpr OleColour (*back)(const MoleculeModel&) = nullptr;

TEST(SwatchPress, EachTargetWithAndWithoutRefusal) {
    auto labelsOn = [](ViewerFixture& f) { f.ClickCommand(f.ui.Bt3_Label); };
    auto planesOn = [](ViewerFixture& f) { f.main.PPB_SB_Click(); };
    auto bgr = [](ViewerFixture& f) { f.menu.Bgr2->trigger(); };
    auto none = [](ViewerFixture&) {};
    const OleColour white = rgbColour(255, 255, 255);
    const PressCase cases[] = {
        {"labels off: nothing", none, &MainMenu::LbClr, kOrange, nullptr, labels, white},
        {"labels on: accepted", labelsOn, &MainMenu::LbClr, kOrange, nullptr, labels,
         swatch(kOrange)},
        {"labels on, black on black", labelsOn, &MainMenu::LbClr, kBlack, kBackgroundMessage,
         labels, white},
        {"molecule: accepted", none, &MainMenu::MlClr, kYellow, nullptr, molecule, swatch(kYellow)},
        {"molecule black on black", none, &MainMenu::MlClr, kBlack, kBackgroundMessage, molecule,
         rgbColour(192, 192, 192)},
        {"molecule black on a picture", bgr, &MainMenu::MlClr, kBlack, kBackgroundMessage, molecule,
         rgbColour(192, 192, 192)},
        {"planes off: nothing", none, &MainMenu::PbClr, kMagenta, nullptr, planes, kStartPlanes},
        {"planes on: accepted", planesOn, &MainMenu::PbClr, kMagenta, nullptr, planes,
         swatch(kMagenta)},
        {"planes on, black on black", planesOn, &MainMenu::PbClr, kBlack, kBackgroundMessage,
         planes, kStartPlanes},
        {"background white, labels on and white", labelsOn, &MainMenu::ClPlt, kWhite, kInUseMessage,
         back, 0},
        {"background white, labels off", none, &MainMenu::ClPlt, kWhite, nullptr, back, 0},
        {"background black on black", none, &MainMenu::ClPlt, kBlack, nullptr, back, 0},
    };
    for (const PressCase& c : cases) {
        SCOPED_TRACE(c.name);
        ColourFixture f(kAlfb);
        c.before(f);
        const OleColour backBefore = f.main.Picture1().BackColour();
        const QImage before = picture(f);
        f.dialogs.boxes.clear();
        menu(f, c.item);
        pressSwatch(f, c.swatchIndex);
        if (c.box == nullptr) {
            EXPECT_TRUE(f.dialogs.boxes.empty());
        } else {
            ASSERT_EQ(f.dialogs.boxes.size(), 1u);
            EXPECT_EQ(f.dialogs.boxes[0].text.toStdString(), c.box);
            EXPECT_EQ(f.dialogs.boxes[0].buttons, forms::MsgButtons::Ok);
            EXPECT_EQ(f.dialogs.boxes[0].icon, forms::MsgIcon::None);
        }
        if (c.field != nullptr) {
            EXPECT_EQ(c.field(f.Model()), c.expected);
            // A refused or ignored press leaves the picture as it was.
            if (c.field(f.Model()) != swatch(c.swatchIndex)) {
                EXPECT_EQ(picture(f), before);
            }
        } else if (c.box != nullptr) {
            EXPECT_EQ(f.main.Picture1().BackColour(), backBefore);
        } else {
            EXPECT_EQ(f.main.Picture1().BackColour(), swatch(c.swatchIndex));
            EXPECT_EQ(f.Model().Display.BgrIndex, -1);
        }
        EXPECT_EQ(f.quits, 0);
    }
}

TEST(SwatchPress, BackgroundRefusedForTheMoleculeAndPlaneColours) {
    ColourFixture f(kAlfb);
    menu(f, &MainMenu::MlClr);
    pressSwatch(f, kYellow);
    f.main.PPB_SB_Click();
    menu(f, &MainMenu::PbClr);
    pressSwatch(f, kMagenta);
    ASSERT_TRUE(f.dialogs.boxes.empty());
    // Planes are compared even when no planes are shown, the molecule colour
    // even while colours by element are on.
    f.main.D_Wf_Click();
    menu(f, &MainMenu::MlClr);
    pressSwatch(f, kCpkSwatch);
    for (int k : {kMagenta, kCpkSwatch}) {
        SCOPED_TRACE(k);
        f.dialogs.boxes.clear();
        menu(f, &MainMenu::ClPlt);
        pressSwatch(f, k);
        ASSERT_EQ(f.dialogs.boxes.size(), 1u);
        EXPECT_EQ(f.dialogs.boxes[0].text.toStdString(), kInUseMessage);
        EXPECT_EQ(f.main.Picture1().BackColour(), rgbColour(0, 0, 0));
    }
    // The molecule colour before the last one is free again.
    f.dialogs.boxes.clear();
    menu(f, &MainMenu::ClPlt);
    pressSwatch(f, kYellow);
    EXPECT_TRUE(f.dialogs.boxes.empty());
    EXPECT_EQ(f.main.Picture1().BackColour(), swatch(kYellow));
}

TEST(SwatchPress, CpkSwatchColoursByElementOrTheCartoonInGreyGreen) {
    ColourFixture f(kAlfa);
    f.main.D_Wf_Click();
    menu(f, &MainMenu::MlClr);
    pressSwatch(f, kYellow);
    EXPECT_EQ(f.Model().Colours.ByElement, 0);
    EXPECT_EQ(countColour(picture(f), kCarbon), 0);
    menu(f, &MainMenu::MlClr);
    pressSwatch(f, kCpkSwatch);
    EXPECT_EQ(f.Model().Colours.ByElement, 1);
    EXPECT_GT(countColour(picture(f), kCarbon), 0);

    f.main.Cartn_Click();
    menu(f, &MainMenu::MlClr);
    pressSwatch(f, kYellow);
    EXPECT_EQ(f.Model().Colours.ByElement, 1);
    menu(f, &MainMenu::MlClr);
    pressSwatch(f, kCpkSwatch);
    EXPECT_GT(countColour(picture(f), swatch(kCpkSwatch)), 0);
    EXPECT_EQ(countColour(picture(f), kCarbon), 0);
    f.main.D_Wf_Click();
    EXPECT_GT(countColour(picture(f), kCarbon), 0);
}

// --- What a press repaints ----------------------------------------------------------------

struct Mode {
    const char* name;
    int protein;
    void (Lorvane::*set)();
};

constexpr Mode kModes[] = {
    {"wire-frame", kAlfa, &Lorvane::D_Wf_Click},
    {"sticks", kAlfa, &Lorvane::M_Stk_Click},
    {"ball-and-stick", kAlfa, &Lorvane::D_StB_Click},
    {"C-alpha trace", kAlfa, &Lorvane::D_Ca_Click},
    {"ribbon", kAlfa, &Lorvane::M_Rbn_Click},
    {"cartoon", kAlfa, &Lorvane::Cartn_Click},
    {"PBP + Ball_Stick", kAlfb, &Lorvane::PPB_SB_Click},
    {"PBP Only", kAlfb, &Lorvane::OPB_Click},
};

enum class Target { Labels, Molecule, Planes, Background };

struct Expect {
    std::vector<OleColour> present;
    std::vector<OleColour> absent;
    bool unchanged = false;
};

bool caMode(const Mode& mode) {
    return mode.set == &Lorvane::D_Ca_Click || mode.set == &Lorvane::M_Rbn_Click ||
           mode.set == &Lorvane::Cartn_Click;
}
bool planesShown(const Mode& mode) {
    return mode.set == &Lorvane::PPB_SB_Click || mode.set == &Lorvane::OPB_Click;
}
bool planesOnly(const Mode& mode) {
    return mode.set == &Lorvane::OPB_Click;
}

// The repaint rules of the palette, as colours that must or must not be seen.
Expect expected(Target target, const Mode& mode) {
    const OleColour yellow = swatch(kYellow);
    const OleColour orange = swatch(kOrange);
    const OleColour magenta = swatch(kMagenta);
    switch (target) {
    case Target::Labels:
        // The whole molecule with its labels, also in the C-alpha styles; no planes.
        return {{orange, kCarbon}, {kStartPlanes}};
    case Target::Molecule:
        if (planesOnly(mode)) {
            return {{kStartPlanes}, {yellow, kCarbon}};
        }
        if (planesShown(mode)) {
            return {{yellow, kStartPlanes}, {kCarbon}};
        }
        return {{yellow}, {kCarbon}};
    case Target::Planes:
        if (!planesShown(mode)) {
            return {{}, {magenta}, true};
        }
        return planesOnly(mode) ? Expect{{magenta}, {kCarbon}} : Expect{{magenta, kCarbon}, {}};
    case Target::Background:
        if (planesOnly(mode)) {
            return {{kStartPlanes}, {kCarbon}};
        }
        return caMode(mode) ? Expect{{}, {kCarbon}} : Expect{{kCarbon}, {}};
    }
    return {};
}

TEST(SwatchPress, RepaintsByTargetAndDisplayMode) {
    struct TargetCase {
        const char* name;
        Target target;
        MenuEntry item;
        int swatchIndex;
    };
    const TargetCase targets[] = {
        {"labels", Target::Labels, &MainMenu::LbClr, kOrange},
        {"molecule", Target::Molecule, &MainMenu::MlClr, kYellow},
        {"planes", Target::Planes, &MainMenu::PbClr, kMagenta},
        {"background", Target::Background, &MainMenu::ClPlt, kNavy},
    };
    for (const TargetCase& t : targets) {
        for (const Mode& mode : kModes) {
            SCOPED_TRACE(std::string(t.name) + " in " + mode.name);
            ColourFixture f(mode.protein);
            if (t.target == Target::Labels) {
                f.ClickCommand(f.ui.Bt3_Label);
            }
            (f.main.*mode.set)();
            const QImage before = picture(f);
            menu(f, t.item);
            pressSwatch(f, t.swatchIndex);
            const QImage after = picture(f);
            const Expect e = expected(t.target, mode);
            for (OleColour c : e.present) {
                EXPECT_GT(countColour(after, c), 0) << std::hex << c;
            }
            for (OleColour c : e.absent) {
                EXPECT_EQ(countColour(after, c), 0) << std::hex << c;
            }
            if (e.unchanged) {
                EXPECT_EQ(after, before);
            }
            if (t.target == Target::Background) {
                EXPECT_EQ(after.pixel(0, 0), qRgb(0, 0, 128));
            }
            EXPECT_TRUE(f.dialogs.boxes.empty());
        }
    }
}

TEST(SwatchPress, RepaintsTheStereoAndDLPairs) {
    struct Case {
        const char* name;
        void (Lorvane::*pair)();
        MenuEntry item;
        int swatchIndex;
    };
    const Case cases[] = {
        {"stereo, molecule", &Lorvane::Bt3_Sterio_Click, &MainMenu::MlClr, kYellow},
        {"D/L, molecule", &Lorvane::Bt3_Isomers_Click, &MainMenu::MlClr, kYellow},
        {"stereo, labels", &Lorvane::Bt3_Sterio_Click, &MainMenu::LbClr, kOrange},
        {"D/L, labels", &Lorvane::Bt3_Isomers_Click, &MainMenu::LbClr, kOrange},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ColourFixture f(kAlfa);
        f.ClickCommand(f.ui.Bt3_Label);
        (f.main.*c.pair)();
        for (const forms::ImageBox* image : {f.ui.L_Img, f.ui.R_Img}) {
            EXPECT_EQ(countColour(image->Picture(), swatch(c.swatchIndex)), 0);
        }
        menu(f, c.item);
        pressSwatch(f, c.swatchIndex);
        for (const forms::ImageBox* image : {f.ui.L_Img, f.ui.R_Img}) {
            SCOPED_TRACE(image == f.ui.L_Img ? "left" : "right");
            EXPECT_GT(countColour(image->Picture(), swatch(c.swatchIndex)), 0);
        }
    }
}

// While the red-green image is on a molecule colour is kept for when it is
// switched off, and the image stays red and green.
TEST(SwatchPress, UnderRedGreenAMoleculeColourWaitsForTheImageToBeSwitchedOff) {
    const OleColour red = swatch(kRedSwatch);
    const OleColour green = swatch(kGreenSwatch);
    const struct {
        const char* name;
        void (Lorvane::*style)();
        std::vector<int> presses;
        // After switching the image off.
        OleColour colour;
        int byElement;
    } cases[] = {
        {"a colour", &Lorvane::D_Wf_Click, {kYellow}, swatch(kYellow), 0},
        {"colour by element", &Lorvane::D_Wf_Click, {kCpkSwatch}, swatch(kCpkSwatch), 1},
        {"a colour, then by element",
         &Lorvane::D_Wf_Click,
         {kYellow, kCpkSwatch},
         swatch(kCpkSwatch),
         1},
        {"by element, then a colour",
         &Lorvane::D_Wf_Click,
         {kCpkSwatch, kOrange},
         swatch(kOrange),
         0},
        // A colour chosen for the trace leaves the atom styles by element.
        {"a colour for the trace", &Lorvane::D_Ca_Click, {kYellow}, swatch(kYellow), 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ColourFixture f(kAlfa);
        (f.main.*c.style)();
        f.ClickCommand(f.ui.R_G_Stereo);
        for (int k : c.presses) {
            menu(f, &MainMenu::MlClr);
            pressSwatch(f, k);
            const QImage shown = picture(f);
            EXPECT_GT(countColour(shown, red), 0);
            EXPECT_GT(countColour(shown, green), 0);
            EXPECT_EQ(countColour(shown, swatch(k)), 0);
            EXPECT_EQ(countColour(shown, kCarbon), 0);
            EXPECT_EQ(f.Model().Colours.ByElement, 0);
            EXPECT_EQ(f.CommandCaption(f.ui.R_G_Stereo), "Red-Green Stereo On");
        }
        f.ClickCommand(f.ui.R_G_Stereo);
        EXPECT_EQ(f.Model().Colours.MolColour, c.colour);
        EXPECT_EQ(f.Model().Colours.ByElement, c.byElement);
        // Switching off draws the whole molecule, in its colour or by element.
        const QImage off = picture(f);
        EXPECT_EQ(countColour(off, red), 0);
        EXPECT_EQ(countColour(off, kCarbon) > 0, c.byElement == 1);
        EXPECT_EQ(countColour(off, c.colour) > 0, c.byElement == 0);
    }
}

TEST(SwatchPress, RedGreenReadsTheSwatches) {
    ColourFixture f(kAlfa);
    f.ui.P_Clr[kRedSwatch]->SetBackColour(rgbColour(250, 10, 10));
    f.ClickCommand(f.ui.R_G_Stereo);
    EXPECT_GT(countColour(picture(f), rgbColour(250, 10, 10)), 0);
}

// --- The RGB panel ----------------------------------------------------------------------------

TEST(RgbChannel, ReadsTextsByTheRules) {
    struct Case {
        const char* text;
        int expected;
    };
    constexpr int kPrevious = 77;
    const Case cases[] = {
        {"0", 0},
        {"255", 255},
        {"256", 255},
        {"300", 255},
        {"32767", 255},
        {"12.5", 12},
        {"13.5", 14},
        {"254.5", 254},
        {"255.5", 255},
        {" 7 ", 7},
        {"1e2", 100},
        {"+40", 40},
        {"-0.4", 0},
        {"32767.4", 255},
        // Left to the program: the channel keeps its previous value.
        {"", kPrevious},
        {"   ", kPrevious},
        {"abc", kPrevious},
        {"12abc", kPrevious},
        {"-1", kPrevious},
        {"-300", kPrevious},
        {"32768", kPrevious},
        {"32767.6", kPrevious},
        {"99999999999999999999", kPrevious},
        {"nan", kPrevious},
        {"inf", kPrevious},
        {"1,5", kPrevious},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(ReadRgbChannel(QString::fromLatin1(c.text), kPrevious), c.expected);
    }
}

void typeRgb(ViewerFixture& f, const char* r, const char* g, const char* b) {
    const char* texts[] = {r, g, b};
    for (int i = 0; i < 3; ++i) {
        auto& box = *f.ui.RGB_V[i];
        box.clear();
        QTest::keyClicks(&box, QString::fromLatin1(texts[i]));
    }
}

TEST(RgbPanel, LayoutAndOpening) {
    ViewerFixture f;
    f.EnterMainWindow();
    auto& panel = *f.ui.V_RGB_H;
    EXPECT_EQ(panel.BackColour(), rgbColour(181, 200, 200));
    auto& apply = *f.ui.Do_color;
    EXPECT_EQ(apply.Caption(), QString("RGB   Colour"));
    EXPECT_EQ(apply.parentWidget(), &panel);
    const int lefts[] = {120, 720, 1320};
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        auto& box = *f.ui.RGB_V[i];
        EXPECT_EQ(box.Text(), QString("0"));
        EXPECT_EQ(box.geometry(), forms::TwipsRect(lefts[i], 430, 615, 405));
        EXPECT_EQ(box.alignment() & Qt::AlignHCenter, Qt::AlignHCenter);
    }
    apply.SetLook(forms::Look::Pressed);
    menu(f, &MainMenu::COL_RGB);
    EXPECT_TRUE(shown(f.ui.V_RGB_H));
    EXPECT_EQ(apply.GetLook(), forms::Look::Raised);
    EXPECT_EQ(f.main.focusWidget(), f.ui.RGB_V[0]);
}

TEST(RgbPanel, EnterInAnyBoxOrTheApplyPanelSetsTheBackground) {
    struct Case {
        const char* name;
        std::function<void(ViewerFixture&)> apply;
    };
    const Case cases[] = {
        {"Return in red", [](ViewerFixture& f) { QTest::keyClick(f.ui.RGB_V[0], Qt::Key_Return); }},
        {"Enter in green", [](ViewerFixture& f) { QTest::keyClick(f.ui.RGB_V[1], Qt::Key_Enter); }},
        {"Return in blue",
         [](ViewerFixture& f) { QTest::keyClick(f.ui.RGB_V[2], Qt::Key_Return); }},
        {"apply panel", [](ViewerFixture& f) { f.ClickPanel(f.ui.Do_color); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ColourFixture f(kAlfa);
        f.menu.Bgr1->trigger();
        menu(f, &MainMenu::COL_RGB);
        typeRgb(f, "300", "0", "0");
        // Other keys do nothing.
        QTest::keyClick(f.ui.RGB_V[0], Qt::Key_Tab);
        EXPECT_EQ(f.main.Picture1().BackColour(), rgbColour(0, 0, 0));
        c.apply(f);
        EXPECT_EQ(f.main.Picture1().BackColour(), rgbColour(255, 0, 0));
        EXPECT_EQ(f.Model().Display.BgrIndex, -1);
        EXPECT_EQ(picture(f).pixel(0, 0), qRgb(255, 0, 0));
        EXPECT_FALSE(shown(f.ui.V_RGB_H));
        EXPECT_EQ(f.ui.Do_color->GetLook(), forms::Look::Pressed);
        EXPECT_TRUE(f.dialogs.boxes.empty());
    }
}

TEST(RgbPanel, TypedColourMayEqualTheMoleculeColour) {
    ColourFixture f(kAlfa);
    menu(f, &MainMenu::COL_RGB);
    typeRgb(f, "192", "192", "192");
    f.ClickPanel(f.ui.Do_color);
    EXPECT_EQ(f.main.Picture1().BackColour(), rgbColour(192, 192, 192));
    EXPECT_TRUE(f.dialogs.boxes.empty());
}

TEST(RgbPanel, BadTextKeepsThatChannelAndSaysNothing) {
    ColourFixture f(kAlfa);
    menu(f, &MainMenu::COL_RGB);
    typeRgb(f, "10", "20", "30");
    f.ClickPanel(f.ui.Do_color);
    ASSERT_EQ(f.main.Picture1().BackColour(), rgbColour(10, 20, 30));
    struct Case {
        const char* r;
        const char* g;
        const char* b;
        OleColour expected;
    };
    const Case cases[] = {
        {"", "", "", rgbColour(10, 20, 30)},
        {"abc", "-1", "40000", rgbColour(10, 20, 30)},
        {"99", "x", "", rgbColour(99, 20, 30)},
        {"-5", "7.5", "300", rgbColour(99, 8, 255)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.r) + "," + c.g + "," + c.b);
        menu(f, &MainMenu::COL_RGB);
        typeRgb(f, c.r, c.g, c.b);
        QTest::keyClick(f.ui.RGB_V[0], Qt::Key_Return);
        EXPECT_EQ(f.main.Picture1().BackColour(), c.expected);
    }
    EXPECT_TRUE(f.dialogs.boxes.empty());
    EXPECT_EQ(f.quits, 0);
    EXPECT_FALSE(f.program.Ended());
}

// --- Background pictures ------------------------------------------------------------------

QRgb bakPixel(int index, int x, int y) {
    return assets::BackgroundPicture(index).pixel(x, y);
}

TEST(BackgroundPictures, MadeAtFirstUseOnly) {
    ViewerFixture f;
    f.EnterMainWindow();
    for (int i = 0; i < 5; ++i) {
        EXPECT_FALSE(f.main.Colours().BakImgMade(i));
    }
    menu(f, &MainMenu::Bgr4);
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(f.main.Colours().BakImgMade(i), i == 3);
    }
}

TEST(BackgroundPictures, EachItemShowsItsPicture) {
    for (int i = 0; i < 5; ++i) {
        SCOPED_TRACE(i);
        ColourFixture f(kAlfa);
        f.menu.Backgrounds()[static_cast<std::size_t>(i)]->trigger();
        EXPECT_EQ(f.Model().Display.BgrIndex, i);
        EXPECT_EQ(f.main.Picture1().BackColour(), rgbColour(0, 0, 0));
        EXPECT_EQ(f.main.Picture1().PictureIndex(), i);
        const QImage shownNow = picture(f);
        EXPECT_EQ(shownNow.pixel(3, 3), bakPixel(i, 3, 3));
        EXPECT_EQ(shownNow.pixel(356, 356), bakPixel(i, 356, 356));
        EXPECT_GT(countColour(shownNow, kCarbon), 0);
    }
}

TEST(BackgroundPictures, ThirdWithoutAMoleculeStopsTheBeeps) {
    ViewerFixture f;
    f.EnterMainWindow();
    f.ClickCommand(f.ui.Bt3_HBD);
    EXPECT_EQ(f.dialogs.beeps, 1);
    menu(f, &MainMenu::Bgr3);
    EXPECT_EQ(f.Model().Flags.MolReady, 1);
    EXPECT_EQ(picture(f).pixel(100, 100), bakPixel(2, 100, 100));
    f.ClickCommand(f.ui.Bt3_HBD);
    f.ClickCommand(f.ui.Bt3_Label);
    EXPECT_EQ(f.dialogs.beeps, 1);
}

TEST(BackgroundPictures, SurviveResetAndANewMolecule) {
    ColourFixture f(kAlfa);
    menu(f, &MainMenu::Bgr2);
    struct Step {
        const char* name;
        std::function<void(ViewerFixture&)> run;
    };
    const Step steps[] = {
        {"reset", [](ViewerFixture& g) { g.ClickCommand(g.ui.Bt3_Reset); }},
        {"new protein", [](ViewerFixture& g) { g.Choose(g.ui.Pro_Lst, kAlfb); }},
        {"amino acid", [](ViewerFixture& g) { g.Choose(g.ui.AA_Lst, 3); }},
        {"DNA", [](ViewerFixture& g) { g.Choose(g.ui.DNA_Lst, 0); }},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.name);
        s.run(f);
        EXPECT_EQ(f.Model().Display.BgrIndex, 1);
        EXPECT_EQ(f.main.Picture1().BackColour(), rgbColour(0, 0, 0));
        EXPECT_EQ(picture(f).pixel(2, 2), bakPixel(1, 2, 2));
    }
    // A colour chosen for the background ends the picture.
    menu(f, &MainMenu::ClPlt);
    pressSwatch(f, kNavy);
    EXPECT_EQ(f.Model().Display.BgrIndex, -1);
    EXPECT_EQ(picture(f).pixel(2, 2), qRgb(0, 0, 128));
    f.ClickCommand(f.ui.Bt3_Reset);
    EXPECT_EQ(picture(f).pixel(2, 2), qRgb(0, 0, 0));
}

TEST(BackgroundPictures, ResetMakesAChosenColourBlack) {
    ColourFixture f(kAlfa);
    menu(f, &MainMenu::ClPlt);
    pressSwatch(f, kNavy);
    f.ClickCommand(f.ui.Bt3_Reset);
    EXPECT_EQ(f.main.Picture1().BackColour(), rgbColour(0, 0, 0));
    EXPECT_EQ(f.Model().Display.BgrIndex, -1);
}

TEST(BackgroundPictures, HiddenBlackAndWhiteItems) {
    ColourFixture f(kAlfa);
    menu(f, &MainMenu::Bgr5);
    f.main.Colours().Wt_Cl_Click();
    EXPECT_EQ(f.main.Picture1().BackColour(), rgbColour(255, 255, 255));
    EXPECT_EQ(f.Model().Display.BgrIndex, -1);
    EXPECT_EQ(picture(f).pixel(1, 1), qRgb(255, 255, 255));
    f.main.Colours().Bk_Cl_Click();
    EXPECT_EQ(picture(f).pixel(1, 1), qRgb(0, 0, 0));
}

} // namespace
} // namespace lvx::viewer::testing
