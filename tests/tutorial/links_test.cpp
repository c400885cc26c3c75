#include "../support/recording_dialogs.h"
#include "tutorial/links.h"
#include "tutorial/note_layout.h"
#include "tutorial/page_overlays.h"
#include "tutorial/viewers.h"
#include "tutorial/windows.h"

#include <QTest>

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace {

using namespace tutorial;
using lvx::forms::TwipsToPixels;

class LinkFonts : public testing::Environment {
public:
    void SetUp() override { lvx::forms::InstallFontSubstitutions(); }
};
const testing::Environment* const kLinkFonts = testing::AddGlobalTestEnvironment(new LinkFonts);

// The program opened at a page, as the contents window opens it.
struct Tutorial {
    lvx::testing::RecordingDialogs beeps;
    Quarvel quarvel{beeps, [] {}};
    Tutorial() {
        quarvel.Start();
        QTest::mouseClick(&quarvel.Front->Controls().Widget("Get_in"), Qt::LeftButton);
        QTest::mouseClick(&quarvel.Contents().Cell("Panel3D3"), Qt::LeftButton);
    }
    QV_main& main() { return quarvel.Main(); }
    const AnimationState& animation() { return main().Animation(); }
    QWidget& control(std::string_view name, int index = -1) {
        return main().Controls().Widget(name, index);
    }
    template <typename T>
    T& get(std::string_view name, int index = -1) {
        return main().Controls().Get<T>(name, index);
    }
    bool shown(std::string_view name, int index = -1) { return !control(name, index).isHidden(); }
    void goToPage(int page) {
        quarvel.State.CurrentPage = static_cast<std::int16_t>(page - 1);
        main().Show_Page();
    }
    void click(std::string_view name, int index = -1) {
        QTest::mouseClick(&control(name, index), Qt::LeftButton, {}, QPoint(2, 2));
    }
    void open(const LinkSpec& link) {
        goToPage(link.page);
        click(ArrayName(link.array), link.index);
    }
    void back() { click("Go_Back"); }
    QString note() { return get<lvx::forms::Label>("ALPHA", 6).Caption(); }
};

QString Q(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

bool IsLinkLook(OverlayKind kind) {
    return kind == OverlayKind::Link || kind == OverlayKind::ItalicLink ||
           kind == OverlayKind::LinkGreek;
}

TEST(LinkTable, EveryLinkOfThePagesOpensSomething) {
    int links = 0;
    for (int k = 0; k < kPageCount; ++k) {
        for (const Overlay& overlay : kPages[static_cast<std::size_t>(k)].overlays) {
            if (!IsLinkLook(overlay.kind)) {
                continue;
            }
            SCOPED_TRACE(std::string(ArrayName(overlay.array)) + "(" +
                         std::to_string(overlay.index) + ")");
            ++links;
            const LinkSpec* link = FindLink(overlay.array, overlay.index);
            ASSERT_NE(link, nullptr);
            EXPECT_EQ(link->page, k + 1);
            EXPECT_EQ(link->caption, overlay.caption);
        }
    }
    EXPECT_EQ(links, static_cast<int>(AllLinks().size()));
}

TEST(LinkTable, WordsThatAreNoLinksLookDifferentAndOpenNothing) {
    const OverlayLook link = LookOf(OverlayKind::Link);
    for (const OverlayKind kind :
         {OverlayKind::Highlight, OverlayKind::BlueWord, OverlayKind::BlueGreek}) {
        SCOPED_TRACE(static_cast<int>(kind));
        const OverlayLook look = LookOf(kind);
        EXPECT_EQ(look.pointer, OverlayPointer::Default);
        EXPECT_EQ(look.back, QColor(255, 255, 128));
        EXPECT_EQ(look.fore, link.fore);
    }
    for (const PageContent& page : kPages) {
        for (const Overlay& overlay : page.overlays) {
            if (!IsLinkLook(overlay.kind) && overlay.kind != OverlayKind::NoteWord) {
                EXPECT_EQ(FindLink(overlay.array, overlay.index), nullptr) << overlay.caption;
            }
        }
    }
}

TEST(LinkTable, PartnersGoBothWays) {
    const int pairs[][2] = {{33, 35}, {34, 36}, {38, 40}, {41, 42}, {26, 43}, {27, 44}};
    for (const auto& pair : pairs) {
        SCOPED_TRACE(pair[0]);
        EXPECT_EQ(PartnerOf(pair[0]), pair[1]);
        EXPECT_EQ(PartnerOf(pair[1]), pair[0]);
    }
    EXPECT_FALSE(PartnerOf(21).has_value());
    EXPECT_FALSE(PartnerOf(3).has_value());
}

TEST(LinkTable, TheSterioCaptionPlacesItsThreeNames) {
    EXPECT_EQ(kSterioCaption.size(), 148u);
    EXPECT_EQ(kSterioCaption.find("L-amino acid"), 44u);
    EXPECT_EQ(kSterioCaption.find("Mirro Plane"), 76u);
    EXPECT_EQ(kSterioCaption.find("D-amino acids"), 109u);
}

// Every Greek letter of every note lies on the gap left for it and covers no
// letter of the note; every note fits its label and the window.
TEST(ViewerNotes, GreekLettersLieOnTheirGapsAndCoverNoLetter) {
    for (const NoteSpec& entry : AllNotes()) {
        SCOPED_TRACE(entry.text.substr(0, 30));
        const NoteLines lines = LayOutNote(entry);
        for (const BodyLine& line : lines.lines) {
            EXPECT_LE(line.edgesPx.back(), TwipsToPixels(entry.place.widthTwips) - 2 + 0.01);
        }
        const TwipsPlace at = NotePlace(entry, 7080);
        EXPECT_GE(TwipsToPixels(at.heightTwips) - 2, NoteHeightPx(lines));
        EXPECT_LE(at.topTwips + at.heightTwips, 7080);
        EXPECT_GE(at.topTwips, 0);
        const std::vector<QRectF> letters = NoteLetterInks(lines);
        for (const GreekOverlay& greek : entry.greek) {
            SCOPED_TRACE(greek.index);
            const QFont font = GreekFont(greek);
            const auto place = GreekPlace(lines, font, greek);
            ASSERT_TRUE(place.has_value());
            const QRectF ink = GreekInk(font, greek, *place);
            EXPECT_TRUE(GapRect(lines, greek.gap)->adjusted(-1, -1, 1, 1).contains(ink.center()));
            for (const QRectF& letter : letters) {
                EXPECT_FALSE(letter.intersects(ink))
                    << "letter at " << letter.x() << "," << letter.y();
            }
        }
    }
}

TEST(ViewerNotes, TheHelixSideNoteHasRoomForItsAlpha) {
    const QFont face = lvx::forms::MakeFont({"Times New Roman", 8.25, true, false, false, false});
    const NoteLines lines = LayOutNote(kHelixSideNote, face, TwipsToPixels(2040) - 2);
    EXPECT_LE(NoteHeightPx(lines), TwipsToPixels(1605) - 2);
    const QFont greek = GreekFont(kHelixSideGreek);
    const auto place = GreekPlace(lines, greek, kHelixSideGreek);
    ASSERT_TRUE(place.has_value());
    for (const QRectF& letter : NoteLetterInks(lines)) {
        EXPECT_FALSE(letter.intersects(GreekInk(greek, kHelixSideGreek, *place)));
    }
}

TEST(ViewerNotes, AGapIsNeverSplitByALineBreak) {
    // The gap holds to both its words, wherever the line breaks.
    const QString laid = NoteLayoutText("an   -helix\rnext");
    EXPECT_EQ(laid, QString("an") + QString(3, QChar(kFixedBlank)) + "-helix\nnext");
    EXPECT_EQ(NoteLayoutText("one two"), QString("one two"));
}

// What a link leaves open, checked against its row of the table.
void ExpectViewOpen(Tutorial& t, const LinkSpec& link) {
    EXPECT_EQ(t.note(), Q(NoteOf(link.note).text));
    EXPECT_TRUE(t.shown("ALPHA", 6));
    EXPECT_FALSE(t.shown("Frame1", link.page - 1));
    EXPECT_FALSE(t.shown("Image9"));
    EXPECT_FALSE(t.shown("Page_Counter"));
    EXPECT_TRUE(t.main().Viewer().ViewerShown());
    switch (link.opens) {
    case LinkOpens::Structure:
    case LinkOpens::Peptide:
        EXPECT_EQ(t.main().Pages().ViewerOpen, 1);
        EXPECT_EQ(t.main().Timer1Interval(), 400);
        EXPECT_EQ(t.animation().ViewId, link.viewId);
        EXPECT_EQ(t.animation().FrameNo, 0);
        EXPECT_TRUE(t.shown(link.opens == LinkOpens::Peptide ? "IMG_PEPTIDE" : "IMG_TET"));
        EXPECT_TRUE(t.shown("P_Img_Hldr"));
        EXPECT_TRUE(t.shown("Image10"));
        EXPECT_TRUE(t.shown("Image4", 3));
        EXPECT_EQ(t.shown("C_Key"), link.extra != LinkExtra::NoKey);
        EXPECT_EQ(t.shown("P_Waals"), link.extra == LinkExtra::Partner);
        if (link.extra == LinkExtra::Partner) {
            EXPECT_EQ(t.get<lvx::forms::ThreedPanel>("P_Waals").Caption(), Q(link.partnerCaption));
        }
        for (const GreekOverlay& greek : NoteOf(link.note).greek) {
            EXPECT_TRUE(t.shown("ALPHA", greek.index)) << greek.index;
        }
        break;
    case LinkOpens::Drawing:
    case LinkOpens::Photograph:
        EXPECT_EQ(t.main().Pages().ViewerOpen, link.opens == LinkOpens::Drawing ? 1 : 0);
        EXPECT_TRUE(t.shown("P_Pf_Mf"));
        EXPECT_FALSE(t.shown("P_Img_Hldr"));
        EXPECT_FALSE(t.shown("C_Key"));
        EXPECT_EQ(t.animation().WhiteBackground, 1);
        EXPECT_EQ(t.control("P_Pf_Mf").y(), TwipsToPixels(link.panelTopTwips));
        EXPECT_FALSE(t.get<lvx::forms::ImageBox>("Pf_Mf_img").Picture().isNull());
        break;
    case LinkOpens::Enantiomers:
        EXPECT_EQ(t.main().Pages().ViewerOpen, 1);
        EXPECT_TRUE(t.shown("Sterio"));
        EXPECT_TRUE(t.shown("Mirror"));
        EXPECT_TRUE(t.shown("C_Key"));
        EXPECT_EQ(t.main().Viewer().State().PairIsStatic, 1);
        EXPECT_EQ(t.get<lvx::forms::ThreedFrame>("Sterio").Caption(), Q(kSterioCaption));
        EXPECT_EQ(t.control("C_Key").x(), TwipsToPixels(8020));
        break;
    }
}

void ExpectPageBack(Tutorial& t, const LinkSpec& link) {
    EXPECT_TRUE(t.shown("Frame1", link.page - 1));
    EXPECT_TRUE(t.shown("Frame3D1", 0));
    EXPECT_TRUE(t.shown("Image9"));
    EXPECT_TRUE(t.shown("Image11"));
    EXPECT_TRUE(t.shown("Page_Counter"));
    EXPECT_EQ(t.main().Pages().ViewerOpen, 0);
    EXPECT_EQ(t.animation().WhiteBackground, 0);
    EXPECT_EQ(t.animation().Direction, 1);
    EXPECT_EQ(t.animation().ButtonSense, 1);
    EXPECT_EQ(t.main().Timer1Interval(), 200);
    EXPECT_FALSE(t.main().Viewer().ViewerShown());
    for (const char* name : {"P_Img_Hldr", "P_Waals", "C_Key", "Image10", "Image7", "Helix_LB",
                             "Reset_Zwitterion", "Reset_Alpha", "Reset_Peptide", "Mirror"}) {
        EXPECT_FALSE(t.shown(name)) << name;
    }
    for (const int index : {7, 12, 14, 18, 19}) {
        EXPECT_FALSE(t.shown("ALPHA", index)) << index;
    }
    EXPECT_EQ(t.control("C_Key").x(), TwipsToPixels(8280));
    EXPECT_EQ(t.main().Viewer().State().PairIsStatic, 0);
}

TEST(Links, EveryLinkOpensItsViewAndBackRestoresThePage) {
    Tutorial t;
    for (const LinkSpec& link : AllLinks()) {
        SCOPED_TRACE(std::string(ArrayName(link.array)) + "(" + std::to_string(link.index) + ") " +
                     std::string(link.caption));
        t.open(link);
        ExpectViewOpen(t, link);
        t.back();
        ExpectPageBack(t, link);
    }
}

TEST(Links, AHighlightedWordOpensNothing) {
    Tutorial t;
    t.goToPage(4);
    t.click("Label3", 9);
    t.click("Label3", 8);
    EXPECT_EQ(t.main().Pages().ViewerOpen, 0);
    EXPECT_FALSE(t.main().Viewer().ViewerShown());
    EXPECT_TRUE(t.shown("Frame1", 3));
}

TEST(Links, ContentsOnlyBeepsWhileAViewerIsOpen) {
    Tutorial t;
    t.open(*FindLink(OverlayArray::Label3, 15));
    t.click("P_content");
    EXPECT_EQ(t.beeps.beeps, 1);
    EXPECT_TRUE(t.shown("IMG_TET"));
    t.main().Show_Key_Panels();
    EXPECT_TRUE(t.shown("P_Go_Back"));
    EXPECT_EQ(t.control("P_Key").width(), TwipsToPixels(975));
}

TEST(Links, PartnerSwitchAtFrameZeroShowsThePartnersFirstFrame) {
    Tutorial t;
    t.open(*FindLink(OverlayArray::Label3, 5));
    ASSERT_EQ(t.animation().ViewId, 26);
    ASSERT_EQ(t.animation().FrameNo, 0);
    auto& stores = t.main().Stores();
    const QImage cartoon = stores.ImageA(lvx::assets::StoreId::Para_P_B_Strand_IMGs, 10);
    const QImage sheet = stores.ImageA(lvx::assets::StoreId::Para_P_B_Strand_IMGs, 0);
    EXPECT_EQ(t.get<lvx::forms::ImageBox>("IMG_TET").Picture(), sheet);
    t.click("P_Waals");
    EXPECT_EQ(t.animation().ViewId, 43);
    EXPECT_EQ(t.get<lvx::forms::ImageBox>("IMG_TET").Picture(), cartoon);
    t.click("P_Waals");
    EXPECT_EQ(t.animation().ViewId, 26);
    EXPECT_EQ(t.get<lvx::forms::ImageBox>("IMG_TET").Picture(), sheet);
}

TEST(Links, PartnerSwitchCarriesTheTurningOver) {
    Tutorial t;
    t.open(*FindLink(OverlayArray::Label3, 30));
    t.click("IMG_TET");
    ASSERT_EQ(t.animation().RunFlag[33], 1);
    t.click("P_Waals");
    EXPECT_EQ(t.animation().ViewId, 35);
    EXPECT_EQ(t.animation().RunFlag[35], 1);
    // The old view's flag is left as it was.
    EXPECT_EQ(t.animation().RunFlag[33], 1);
}

TEST(Links, ZwitterionAndTertiaryOpenCountingDownWithTheButtonsSwapped) {
    Tutorial t;
    for (const int index : {0, 7}) {
        SCOPED_TRACE(index);
        t.open(*FindLink(OverlayArray::Label3, index));
        EXPECT_EQ(t.animation().Direction, 0);
        EXPECT_EQ(t.animation().ButtonSense, 0);
        t.click("IMG_TET");
        ASSERT_EQ(t.animation().RunFlag[static_cast<std::size_t>(t.animation().ViewId)], 1);
        t.click("Image3", 3);
        EXPECT_EQ(t.animation().Direction, 1);
        t.click("Image4", 3);
        EXPECT_EQ(t.animation().Direction, 0);
        t.back();
        EXPECT_EQ(t.animation().Direction, 1);
        EXPECT_EQ(t.animation().ButtonSense, 1);
    }
    // Elsewhere Image4 counts up.
    t.open(*FindLink(OverlayArray::Label3, 4));
    EXPECT_EQ(t.animation().ButtonSense, 1);
    t.click("IMG_TET");
    t.click("Image3", 3);
    EXPECT_EQ(t.animation().Direction, 0);
    t.click("Image4", 3);
    EXPECT_EQ(t.animation().Direction, 1);
}

TEST(EnlargedCard, OpensOnlyWhileACardTurns) {
    Tutorial t;
    t.main().Engine().SetViewId(3);
    t.main().Viewer().Image6_Click(4);
    EXPECT_EQ(t.beeps.beeps, 1);
    EXPECT_FALSE(t.shown("Image5"));
    EXPECT_EQ(t.main().Pages().ViewerOpen, 0);

    t.main().Engine().SetRunFlag(3, 1);
    t.main().Viewer().Image6_Click(4);
    EXPECT_EQ(t.beeps.beeps, 1);
    EXPECT_TRUE(t.shown("Image5"));
    EXPECT_TRUE(t.shown("C_Key"));
    EXPECT_TRUE(t.shown("P_Img_Hldr"));
    EXPECT_EQ(t.main().Pages().ViewerOpen, 1);
    EXPECT_EQ(t.main().Timer1Interval(), 400);
    EXPECT_TRUE(t.shown("ALPHA", 6));
    EXPECT_TRUE(t.note().startsWith(u'\n'));
    EXPECT_FALSE(t.shown("Frame3D1", 0));

    t.back();
    EXPECT_FALSE(t.shown("Image5"));
    EXPECT_EQ(t.animation().RunFlag[3], 0);
    EXPECT_EQ(t.main().Timer1Interval(), 200);
    EXPECT_EQ(t.main().Pages().ViewerOpen, 0);
    EXPECT_TRUE(t.shown("Frame3D1", 0));
    EXPECT_TRUE(t.shown("Frame1", 0));
}

TEST(EnlargedCard, AStructureViewHasNone) {
    Tutorial t;
    t.main().Engine().SetViewId(24);
    t.main().Engine().SetRunFlag(24, 1);
    t.main().Viewer().Image6_Click(4);
    EXPECT_EQ(t.beeps.beeps, 1);
    EXPECT_FALSE(t.shown("Image5"));
}

TEST(Links, TheAlphaHelixShowsItsSideNote) {
    Tutorial t;
    t.open(*FindLink(OverlayArray::Label3, 3));
    EXPECT_TRUE(t.shown("Helix_LB"));
    EXPECT_TRUE(t.shown("ALPHA", 12));
    EXPECT_TRUE(t.shown("Reset_Alpha"));
    EXPECT_EQ(t.animation().AlphaResetPending, 1);
    // The alpha lies inside the side note.
    EXPECT_TRUE(t.control("Helix_LB").geometry().contains(t.control("ALPHA", 12).geometry()));
}

TEST(Links, APhotographLeavesViewerOpenAsItWas) {
    Tutorial t;
    t.open(*FindLink(OverlayArray::Label5, 6));
    EXPECT_EQ(t.main().Pages().ViewerOpen, 0);
    EXPECT_TRUE(t.shown("P_Pf_Mf"));
    EXPECT_EQ(t.control("Image7").pos(), QPoint(TwipsToPixels(2400), TwipsToPixels(1320)));
    t.main().Show_Key_Panels();
    EXPECT_TRUE(t.shown("P_Go_Back"));
}

// Nothing a viewer shows is cut off by the window or by another control of
// the viewer.
TEST(ViewerLayout, EveryViewerControlLiesInsideTheWindow) {
    Tutorial t;
    const QRect client = t.main().Client().rect();
    for (const LinkSpec& link : AllLinks()) {
        SCOPED_TRACE(std::string(link.caption));
        t.open(link);
        for (QWidget* child :
             t.main().Client().findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
            if (!child->isHidden()) {
                EXPECT_TRUE(client.contains(child->geometry()))
                    << child->objectName().toStdString();
            }
        }
        // The picture panel holds its whole picture.
        if (t.shown("P_Pf_Mf")) {
            EXPECT_TRUE(t.control("P_Pf_Mf").rect().contains(t.control("Pf_Mf_img").geometry()));
            EXPECT_FALSE(
                t.control("P_Pf_Mf").geometry().intersects(t.control("ALPHA", 6).geometry()));
        }
        for (const char* name : {"P_Waals", "P_Img_Hldr", "Reset_Zwitterion", "Reset_Alpha",
                                 "Reset_Peptide", "C_Key", "Image3(3)"}) {
            QWidget& other = *t.main().Client().findChild<QWidget*>(name);
            if (!other.isHidden()) {
                EXPECT_FALSE(other.geometry().intersects(t.control("ALPHA", 6).geometry())) << name;
            }
        }
        t.back();
    }
}

TEST(ViewerLayout, SmallButtonCaptionsFitTheirPanels) {
    Tutorial t;
    const char* panels[] = {"Reset_Zwitterion", "Reset_Peptide", "Reset_Alpha", "P_Waals"};
    const QString captions[] = {"Display cartoon", "van der  Waals", "van der   Waals"};
    for (const char* name : panels) {
        SCOPED_TRACE(name);
        auto& panel = t.get<lvx::forms::ThreedPanel>(name);
        std::vector<QString> shown{panel.Caption()};
        if (std::string_view(name) == "P_Waals") {
            shown.assign(std::begin(captions), std::end(captions));
        }
        const QFontMetrics metrics(panel.font());
        for (const QString& caption : shown) {
            const QRect inner = panel.rect().adjusted(3, 2, -3, -2);
            const QRect needed =
                metrics.boundingRect(inner, Qt::AlignCenter | Qt::TextWordWrap, caption);
            EXPECT_LE(needed.width(), inner.width()) << caption.toStdString();
            EXPECT_LE(needed.height(), inner.height()) << caption.toStdString();
        }
    }
}

} // namespace

TEST(NoteTexts, FixedNotesTeachNoPlainlyWrongScience) {
    using N = NoteRoutine;
    struct Case {
        NoteRoutine routine;
        std::string_view wrong;
        std::string_view right;
    };
    const Case cases[] = {
        {N::Caption_Hemoglobin, "four identical monomers", "two alpha and two beta subunits"},
        {N::Caption_TyrPhe, "does not form a dipole", "is a permanent dipole"},
        {N::Caption_Protofibril, "three coils", "four coiled coils (dimers)"},
        {N::Caption_Microfibril, "nine protofibrils", "about four protofibrils"},
    };
    for (const Case& c : cases) {
        const std::string text(NoteOf(c.routine).text);
        SCOPED_TRACE(text);
        EXPECT_EQ(text.find(c.wrong), std::string::npos);
        EXPECT_NE(text.find(c.right), std::string::npos);
    }
}
