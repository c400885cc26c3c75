#include "tutorial/viewers.h"

#include "assets/illustrations.h"
#include "tutorial/layouts.h"
#include "tutorial/pictures.h"
#include "tutorial/windows.h"

#include <QEvent>
#include <QPainter>

#include <cmath>
#include <initializer_list>
#include <utility>

namespace tutorial {

namespace {

using lvx::assets::StoreId;

constexpr int kOpenIntervalMs = 400;
constexpr int kPagesIntervalMs = 200;
// The picture panel's margin around its picture, in twips.
constexpr int kPictureMarginTwips = 240;
constexpr int kLargeNoteTop = 850;

QImage IllustrationPicture(Illustration picture) {
    switch (picture) {
    case Illustration::P_fibril:
        return lvx::assets::ProtofibrilDrawing();
    case Illustration::M_fibril:
        return lvx::assets::MicrofibrilDrawing();
    case Illustration::SilkWorm:
        return lvx::assets::SilkwormDrawing();
    case Illustration::LCasei:
        return lvx::assets::RodBacteriumDrawing();
    case Illustration::None:
        break;
    }
    return {};
}

// The hidden box that keeps an illustration once it is drawn.
forms::ImageBox* IllustrationStore(const MainControls& c, Illustration picture) {
    switch (picture) {
    case Illustration::P_fibril:
        return c.P_fibril;
    case Illustration::M_fibril:
        return c.M_fibril;
    case Illustration::SilkWorm:
        return c.SilkWorm;
    case Illustration::LCasei:
        return c.LCasei;
    case Illustration::None:
        break;
    }
    return nullptr;
}

QString ToQString(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// The text area of a bordered label.
QRect TextArea(const QWidget& label) {
    return label.contentsRect();
}

} // namespace

Viewers::Viewers(QV_main& window, ProgramState& program, forms::Dialogs& dialogs)
    : window_(window), c_(window.Controls()), program_(program), dialogs_(dialogs) {
    c_.C_Key->SetPicture(
        lvx::assets::ColourKeyPicture(c_.C_Key->width() - 2, c_.C_Key->height() - 2));
    c_.Image7->SetPicture(lvx::assets::PrintIconPicture(32, 29));
    c_.Image4[3].SetPicture(ArrowPicture(24, 1));
    c_.Image3[3].SetPicture(ArrowPicture(24, -1));
    c_.Image4[4].SetPicture(lvx::assets::SpeedButtonPicture(32, 24, true));
    c_.Image3[4].SetPicture(lvx::assets::SpeedButtonPicture(32, 24, false));
    c_.Image10->SetPicture(BackgroundButtonPicture(false));
    auto& mirror = *c_.Mirror;
    mirror.SetPicture(lvx::assets::MirrorHatch(7, 247));
    // The notes are painted from the same line layout the tests check.
    c_.ALPHA[6].installEventFilter(this);
    c_.Helix_LB->installEventFilter(this);
    connectHandlers();
}

void Viewers::connectHandlers() {
    const MainControls& c = c_;
    for (const PageContent& page : kPages) {
        for (const Overlay& overlay : page.overlays) {
            OverlayLabel& label = c.Overlays.Of(overlay.array, overlay.index);
            const int index = overlay.index;
            switch (overlay.array) {
            case OverlayArray::Label3:
                connect(&label, &OverlayLabel::Click, this, [this, index] { Label3_Click(index); });
                break;
            case OverlayArray::Label5:
                connect(&label, &OverlayLabel::Click, this, [this, index] { Label5_Click(index); });
                break;
            case OverlayArray::ALPHA:
                connect(&label, &OverlayLabel::Click, this, [this, index] { ALPHA_Click(index); });
                break;
            case OverlayArray::TL_A_A:
            case OverlayArray::Label6:
                break;
            }
        }
    }
    connect(c.P_Waals, &forms::ThreedPanel::Click, this, [this] { P_Waals_Click(); });
    connect(c.Go_Back, &forms::ThreedCommand::Click, this, [this] { Go_Back_Click(); });
    connect(&c.Image6[4], &forms::ImageBox::Click, this, [this] { Image6_Click(4); });

    // The engine's buttons and boxes.
    AnimationEngine& engine = window_.Engine();
    for (const int index : {3, 4}) {
        connect(&c.Image4[index], &forms::ImageBox::Click, this,
                [&engine, index] { engine.Image4_Click(index); });
        connect(&c.Image3[index], &forms::ImageBox::Click, this,
                [&engine, index] { engine.Image3_Click(index); });
    }
    connect(c.Image10, &forms::ImageBox::Click, this, [&engine] { engine.Image10_Click(); });
    connect(c.IMG_TET, &forms::ImageBox::Click, this, [&engine] { engine.IMG_TET_Click(); });
    connect(c.IMG_PEPTIDE, &forms::ImageBox::Click, this,
            [&engine] { engine.IMG_PEPTIDE_Click(); });
    connect(c.Image5, &forms::ImageBox::Click, this, [&engine] { engine.Image5_Click(); });
    connect(c.Reset_Zwitterion, &forms::ThreedPanel::Click, this,
            [&engine] { engine.Reset_Zwitterion_Click(); });
    connect(c.Reset_Alpha, &forms::ThreedPanel::Click, this,
            [&engine] { engine.Reset_Alpha_Click(); });
    connect(c.Reset_Peptide, &forms::ThreedPanel::Click, this,
            [&engine] { engine.Reset_Peptide_Click(); });

    // A pass of the mouse over a viewer hides the key panels, and with them
    // the blank patch or the amino-acid key panel.
    const auto hideKeys = [this] {
        c_.P_Key->hide();
        c_.P_Go_Back->hide();
    };
    for (forms::ThreedPanel* panel :
         {c.Reset_Zwitterion, c.Reset_Alpha, c.Reset_Peptide, c.P_Pf_Mf}) {
        connect(panel, &forms::ThreedPanel::MouseMove, this, hideKeys);
    }
    for (forms::ImageBox* image : {c.Pf_Mf_img, c.C_Key, c.Image10, c.Image7, c.Image5,
                                   &c.Image3[3], &c.Image4[3], &c.Image3[4], &c.Image4[4]}) {
        connect(image, &forms::ImageBox::MouseMove, this, hideKeys);
    }
    connect(c.Helix_LB, &forms::Label::MouseMove, this, hideKeys);
    const auto hideKeysAndPatch = [this, hideKeys] {
        hideKeys();
        c_.USENot->hide();
    };
    connect(c.Sterio, &forms::ThreedFrame::MouseMove, this, hideKeysAndPatch);
    for (const int index : {0, 1}) {
        connect(&c.IMG_str[index], &forms::ImageBox::MouseMove, this, hideKeysAndPatch);
    }
    const auto hideAllKeys = [this, hideKeys] {
        hideKeys();
        c_.Key_Panel->hide();
    };
    for (forms::ImageBox* box : {c.IMG_TET, c.IMG_PEPTIDE}) {
        connect(box, &forms::ImageBox::MouseMove, this, hideAllKeys);
    }
}

bool Viewers::ViewerShown() const {
    for (const QWidget* viewer : std::initializer_list<const QWidget*>{
             c_.Sterio, c_.Image5, c_.IMG_TET, c_.IMG_PEPTIDE, c_.P_Pf_Mf}) {
        if (!viewer->isHidden()) {
            return true;
        }
    }
    return false;
}

std::optional<NoteRoutine> Viewers::ShownNote() const {
    return window_.Notes().ViewerNote;
}

// --- the dispatcher -------------------------------------------------------------

void Viewers::Label3_Click(int index) {
    if (const LinkSpec* link = FindLink(OverlayArray::Label3, index)) {
        OpenLink(*link);
    }
}

void Viewers::Label5_Click(int index) {
    if (const LinkSpec* link = FindLink(OverlayArray::Label5, index)) {
        OpenLink(*link);
    }
}

void Viewers::ALPHA_Click(int index) {
    if (const LinkSpec* link = FindLink(OverlayArray::ALPHA, index)) {
        OpenLink(*link);
    }
}

void Viewers::OpenLink(const LinkSpec& link) {
    switch (link.opens) {
    case LinkOpens::Structure:
    case LinkOpens::Peptide:
    case LinkOpens::Drawing:
        openStructure(link);
        break;
    case LinkOpens::Photograph:
        openPhotograph(link);
        break;
    case LinkOpens::Enantiomers:
        openEnantiomers();
        break;
    }
    // Last, so that the note lies in front of all the view shows.
    ShowNote(link.note);
    placePrintButton();
}

void Viewers::placePrintButton() {
    // The window's print button (shown by a double click) moves out of the
    // way of the notes while a viewer is shown.
    PlaceTwips(*c_.Print_Doc, ViewerShown() ? kPrintButtonOverViewer : PrintButtonHome());
}

void Viewers::hidePageControls() {
    c_.Frame1[program_.CurrentPage].hide();
    hidePageTurning();
    c_.USENot->hide();
}

void Viewers::hidePageTurning() {
    c_.Image9->hide();
    c_.Image11->hide();
    c_.Page_Counter->hide();
    // The page list stands in for the counter; a choice from it would show a
    // page under the viewer.
    c_.Page_Scroll->hide();
}

void Viewers::showViewerButtons() {
    for (const int index : {3, 4}) {
        c_.Image3[index].show();
        c_.Image4[index].show();
    }
    c_.Image10->SetPicture(BackgroundButtonPicture(false));
    c_.Image10->show();
}

void Viewers::openStructure(const LinkSpec& link) {
    AnimationEngine& engine = window_.Engine();
    engine.SetFrameNo(0);
    window_.SetTimer1Interval(kOpenIntervalMs);
    window_.StartTimer1();
    window_.SetViewerOpen(true);
    engine.SetStill(kZwitterionView, false);
    Hide_AA_Page();
    hidePageControls();
    PlaceTwips(*c_.Image7, kPrintIconHome);
    c_.Image7->show();
    if (link.opens == LinkOpens::Drawing) {
        openPicture(link);
        return;
    }
    c_.C_Key->show();
    c_.P_Img_Hldr->show();
    showViewerButtons();

    engine.SetViewId(link.viewId);
    const bool white = link.viewId == kZwitterionView && engine.State().WhiteBackground == 1;
    if (link.opens == LinkOpens::Peptide) {
        c_.IMG_PEPTIDE->SetPicture(QImage());
        c_.IMG_PEPTIDE->show();
    } else {
        c_.IMG_TET->SetPicture(engine.FirstPicture(link.viewId, white));
        c_.IMG_TET->show();
    }
    switch (link.extra) {
    case LinkExtra::Zwitterion:
        engine.SetStill(kZwitterionView, true);
        engine.SetButtonSense(0);
        engine.SetDirection(0);
        c_.Reset_Zwitterion->show();
        engine.SetZwitterionResetPending(1);
        break;
    case LinkExtra::Peptide:
        c_.Reset_Peptide->show();
        break;
    case LinkExtra::Alpha:
        c_.Reset_Alpha->show();
        engine.SetAlphaResetPending(1);
        break;
    case LinkExtra::Tertiary:
        engine.SetStill(kTertiaryView, false);
        engine.SetButtonSense(0);
        engine.SetDirection(0);
        break;
    case LinkExtra::NoKey:
        c_.C_Key->hide();
        break;
    case LinkExtra::Partner:
        c_.P_Waals->SetCaption(ToQString(link.partnerCaption));
        c_.P_Waals->show();
        break;
    case LinkExtra::None:
        break;
    }
}

void Viewers::showIllustration(Illustration picture, bool stretch, int panelTopTwips) {
    forms::ImageBox& store = *IllustrationStore(c_, picture);
    // Drawn the first time it is shown, kept for the run.
    if (store.Picture().isNull()) {
        store.SetPicture(IllustrationPicture(picture));
    }
    const QImage& shown = store.Picture();
    auto& box = *c_.Pf_Mf_img;
    if (!stretch) {
        box.SetStretch(false);
    }
    box.SetPicture(shown);
    // A box that does not stretch takes its picture's size, inside its border.
    box.resize(shown.width() + 2, shown.height() + 2);
    const int margin = forms::TwipsToPixels(kPictureMarginTwips);
    QWidget& panel = *c_.P_Pf_Mf;
    panel.setGeometry(panel.x(), forms::TwipsToPixels(panelTopTwips), box.width() + margin,
                      box.height() + margin);
    panel.show();
    QWidget& print = *c_.Image7;
    print.move(forms::TwipsToPixels(kPictureLeftTwips), forms::TwipsToPixels(panelTopTwips));
    window_.Engine().SetWhiteBackground(1);
}

void Viewers::openPicture(const LinkSpec& link) {
    showIllustration(link.picture, link.picture != Illustration::M_fibril, link.panelTopTwips);
}

void Viewers::openPhotograph(const LinkSpec& link) {
    Hide_AA_Page();
    hidePageControls();
    c_.Image7->show();
    showIllustration(link.picture, false, link.panelTopTwips);
}

void Viewers::openEnantiomers() {
    window_.SetViewerOpen(true);
    state_.PairIsStatic = 1;
    hidePageTurning();
    // The blank patch would stand out beside the wide pair.
    c_.USENot->hide();
    Layout_Stereo_Large();
    c_.Sterio->show();
    c_.Mirror->show();
    c_.C_Key->show();
    c_.Sterio->SetCaption(ToQString(kSterioCaption));
    c_.Frame3D1[program_.CurrentAAPage].hide();
    c_.Frame1[program_.CurrentPage].hide();
    c_.Key_Panel->hide();
    AnimationEngine& engine = window_.Engine();
    c_.IMG_str[0].SetPicture(engine.Stores().ImageA(StoreId::D_L_Anantiomers_IMGs, 0));
    c_.IMG_str[1].SetPicture(engine.Stores().ImageA(StoreId::D_L_Anantiomers_IMGs, 1));
}

void Viewers::Image6_Click(int) {
    AnimationEngine& engine = window_.Engine();
    const AnimationState& s = engine.State();
    // Only a card has an enlarged picture.
    if (IsCardView(s.ViewId) && s.RunFlag[static_cast<std::size_t>(s.ViewId)] == 1) {
        engine.SetFrameNo(0);
        window_.SetViewerOpen(true);
        window_.SetTimer1Interval(kOpenIntervalMs);
        c_.Image5->show();
        c_.C_Key->show();
        c_.USENot->hide();
        c_.Frame3D1[program_.CurrentAAPage].hide();
        c_.Frame1[program_.CurrentPage].hide();
        hidePageTurning();
        c_.Key_Panel->hide();
        c_.P_Img_Hldr->show();
        for (const int index : {3, 4}) {
            c_.Image3[index].show();
            c_.Image4[index].show();
        }
        PlaceTwips(*c_.Image7, kPrintIconHome);
        c_.Image7->show();
        c_.Image10->SetPicture(BackgroundButtonPicture(false));
        c_.Image10->show();
        // The card's picture, or its first frame when its box was emptied.
        const forms::ImageBox* card = c_.Image1.Find(s.ViewId);
        c_.Image5->SetPicture(card != nullptr && !card->Picture().isNull()
                                  ? card->Picture()
                                  : engine.Picture(RuleOf(s.ViewId).store, 0));
        // The card's name and code under an empty line, each on a line of its
        // own: centred by the label rather than by the blanks that centre
        // them on the card, which would wrap the long names at this size.
        const forms::Label* cardName = c_.Label1.Find(s.ViewId);
        QString name;
        for (const QString& line :
             (cardName != nullptr ? cardName->Caption() : QString()).split(u'\n')) {
            name += u'\n' + line.trimmed();
        }
        auto& note = c_.ALPHA[6];
        PlaceTwips(note, {30, kLargeNoteTop, 2100, 1000});
        window_.SetNoteFace(6, 11);
        window_.SetNoteText(QString(), forms::Align::Centre);
        window_.SetNoteText(name, forms::Align::Centre);
        note.raise();
        note.show();
        placePrintButton();
    } else {
        dialogs_.Beep();
    }
    window_.Load_AminoAcid_Cards();
}

void Viewers::P_Waals_Click() {
    AnimationEngine& engine = window_.Engine();
    const int old = engine.State().ViewId;
    const std::optional<int> partner = PartnerOf(old);
    if (!partner) {
        return;
    }
    const bool wasTurning = engine.State().RunFlag[static_cast<std::size_t>(old)] == 1;
    engine.SetViewId(*partner);
    if (engine.State().RunFlag[static_cast<std::size_t>(*partner)] == 0) {
        engine.Pair_Frames();
    }
    if (wasTurning) {
        engine.SetRunFlag(*partner, 1);
    }
}

// --- Back -----------------------------------------------------------------------

void Viewers::Go_Back_Click() {
    AnimationEngine& engine = window_.Engine();
    const auto showPage = [this] {
        c_.Frame1[program_.CurrentPage].show();
        c_.Image9->show();
        c_.Image11->show();
        c_.Page_Counter->show();
    };
    const auto hideButtons = [this] {
        for (const int index : {3, 4}) {
            c_.Image3[index].hide();
            c_.Image4[index].hide();
        }
    };
    if (!c_.P_Pf_Mf->isHidden()) {
        showPage();
        c_.USENot->show();
        Show_Saved_AA_Page();
        c_.P_Go_Back->hide();
        c_.P_Pf_Mf->hide();
        PlaceTwips(*c_.Image7, kPrintIconHome);
        c_.Image7->hide();
        engine.SetWhiteBackground(0);
        window_.SetViewerOpen(false);
        // The pages' pace again: a drawing opened at the viewers' pace.
        window_.SetTimer1Interval(kPagesIntervalMs);
        // The note and its Greek letter go with the picture: left standing
        // they would cover the amino-acid page until the mouse moved.
        window_.Reset_Note_Label();
        c_.ALPHA[7].hide();
    }
    if (!c_.IMG_TET->isHidden()) {
        Close_Stereo_View();
        window_.SetTimer1Interval(kPagesIntervalMs);
        showPage();
        c_.Reset_Zwitterion->hide();
        c_.Reset_Alpha->hide();
        c_.P_Go_Back->hide();
        c_.USENot->show();
        engine.SetButtonSense(1);
        engine.SetDirection(1);
        hideButtons();
        for (QWidget* shown : std::initializer_list<QWidget*>{c_.Image7, c_.Image10, c_.Helix_LB,
                                                              c_.C_Key, c_.IMG_TET}) {
            shown->hide();
        }
        c_.ALPHA[12].hide();
        engine.SetRunFlag(engine.State().ViewId, 0);
        engine.SetAllStillButPeptide();
        Show_Saved_AA_Page();
        engine.SetWhiteBackground(0);
        window_.SetViewerOpen(false);
        for (const int index : {6, 7, 18, 14, 19}) {
            c_.ALPHA[index].hide();
        }
    }
    if (!c_.IMG_PEPTIDE->isHidden()) {
        window_.SetTimer1Interval(kPagesIntervalMs);
        showPage();
        c_.USENot->show();
        c_.IMG_PEPTIDE->SetPicture(QImage());
        c_.Reset_Peptide->hide();
        c_.P_Go_Back->hide();
        hideButtons();
        for (QWidget* shown :
             std::initializer_list<QWidget*>{c_.Image7, c_.Image10, c_.C_Key, c_.IMG_PEPTIDE}) {
            shown->hide();
        }
        engine.SetStill(kPeptideView, true);
        engine.SetRunFlag(engine.State().ViewId, 0);
        Show_Saved_AA_Page();
        window_.Reset_Note_Label();
        engine.SetWhiteBackground(0);
        window_.SetViewerOpen(false);
    }
    if (!c_.Image5->isHidden()) {
        c_.Image5->hide();
        c_.Frame3D1[program_.CurrentAAPage].show();
        showPage();
        c_.USENot->show();
        hideButtons();
        for (QWidget* shown :
             std::initializer_list<QWidget*>{c_.Image7, c_.Image10, c_.C_Key, c_.P_Go_Back}) {
            shown->hide();
        }
        engine.SetWhiteBackground(0);
        window_.SetViewerOpen(false);
        c_.Image5->SetPicture(QImage());
        // The card's name goes with its picture.
        window_.Reset_Note_Label();
        engine.Toggle_Animation();
        window_.SetTimer1Interval(kPagesIntervalMs);
    }
    if (!c_.Sterio->isHidden()) {
        c_.Image9->show();
        c_.Image11->show();
        c_.Page_Counter->show();
        Close_Stereo_View();
        QWidget& key = *c_.C_Key;
        key.move(forms::TwipsToPixels(kCKeyHomeLeftTwips), key.y());
        key.hide();
        c_.P_Go_Back->hide();
        c_.USENot->show();
        engine.SetWhiteBackground(0);
        window_.SetViewerOpen(false);
        state_.PairIsStatic = 0;
    }
    engine.SetAlphaResetPending(0);
    engine.SetZwitterionResetPending(0);
    c_.P_Img_Hldr->hide();
    c_.P_Waals->hide();
    window_.Load_AminoAcid_Cards();
    for (const int index : {8, 10}) {
        c_.Label1[index].hide();
        c_.Text1[index].hide();
    }
    // The key panel shows what it shows over a page at once: Exit and
    // Contents side by side, not Exit alone where Contents stands.
    if (!ViewerShown()) {
        PlaceTwips(*c_.P_Key, KeyPanelHome());
    }
    placePrintButton();
}

// --- routines -------------------------------------------------------------------

void Viewers::Hide_AA_Page() {
    for (int k = 0; k <= kLastAAPage; ++k) {
        if (!c_.Frame3D1[k].isHidden()) {
            state_.SavedAAPage = static_cast<std::int16_t>(k);
        }
    }
    c_.Frame3D1[state_.SavedAAPage].hide();
}

void Viewers::Show_Saved_AA_Page() {
    c_.Frame3D1[state_.SavedAAPage].show();
}

void Viewers::Layout_Stereo_Small() {
    PlaceTwips(*c_.Image10, {1560, 2550, 480, 360});
    c_.Image10->hide();
    PlaceTwips(*c_.Image7, kPrintIconHome);
    c_.Image7->hide();
    PlaceTwips(*c_.Sterio, {2160, 1800, 5055, 2775});
    PlaceTwips(c_.IMG_str[0], {240, 360, 2175, 2175});
    PlaceTwips(c_.IMG_str[1], {2640, 360, 2175, 2175});
}

void Viewers::Layout_Stereo_Large() {
    PlaceTwips(*c_.Image10, {100, 5600, 480, 360});
    c_.Image10->show();
    PlaceTwips(*c_.Image7, {700, 5630, 480, 435});
    c_.Image7->show();
    PlaceTwips(*c_.Sterio, {120, 1500, 9150, 4000});
    PlaceTwips(c_.IMG_str[0], {100, 400, 4300, 3400});
    PlaceTwips(c_.IMG_str[1], {4720, 400, 4300, 3400});
    PlaceTwips(*c_.Mirror, {4510, 240, 105, 3700});
    QWidget& key = *c_.C_Key;
    key.move(forms::TwipsToPixels(kCKeyPairLeftTwips), key.y());
}

void Viewers::Close_Stereo_View() {
    window_.Reset_Note_Label();
    c_.ALPHA[7].hide();
    c_.ALPHA[14].hide();
    c_.Sterio->hide();
    Layout_Stereo_Small();
    c_.Mirror->hide();
    c_.Frame3D1[program_.CurrentAAPage].show();
    c_.Frame1[program_.CurrentPage].show();
    c_.IMG_str[0].SetPicture(QImage());
    c_.IMG_str[1].SetPicture(QImage());
    for (const int index : {3, 4}) {
        c_.Image3[index].hide();
        c_.Image4[index].hide();
    }
    c_.Image7->hide();
}

// --- notes ----------------------------------------------------------------------

void Viewers::ShowNote(NoteRoutine routine) {
    // One layout of the note and its side note, kept for painting.
    shownNote_ = LayOutNote(NoteOf(routine), kMainWindow.clientHeightTwips);
    window_.ShowViewerNote(shownNote_);
    auto& side = *c_.Helix_LB;
    const bool hasSide = !shownNote_.side.empty();
    if (hasSide) {
        sideNote_ = shownNote_.side.front();
        side.setGeometry(sideNote_.placePx);
        side.SetCaption(sideNote_.caption);
        side.show();
    }
    // Each Greek letter on its anchor, in front of its note.
    const std::pair<const QWidget*, const NoteLayout*> notes[] = {
        {&c_.ALPHA[6], &shownNote_}, {&side, hasSide ? &sideNote_ : nullptr}};
    for (const auto& [label, laid] : notes) {
        if (laid == nullptr) {
            continue;
        }
        const QPoint origin = label->pos() + TextArea(*label).topLeft();
        for (std::size_t k = 0; k < laid->greek.size(); ++k) {
            const LaidLetter& shown = laid->greek[k];
            auto& letter = c_.ALPHA[laid->note->greek[k].index];
            letter.setFont(shown.font);
            letter.SetCaption(shown.text);
            letter.setGeometry(QRect(origin + shown.box.topLeft().toPoint(),
                                     QSize(static_cast<int>(std::ceil(shown.box.width())) + 2,
                                           static_cast<int>(shown.box.height()))));
            letter.show();
            letter.raise();
        }
    }
    if (routine == NoteRoutine::Caption_Microfibril ||
        routine == NoteRoutine::Caption_Microfibril_Silkworm ||
        routine == NoteRoutine::Caption_Microfibril_LCasei) {
        c_.ALPHA[7].hide();
    }
}

bool Viewers::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::Paint) {
        return QObject::eventFilter(watched, event);
    }
    auto* label = qobject_cast<QWidget*>(watched);
    if (label == c_.Helix_LB) {
        paintNote(*label, sideNote_.lines);
        return true;
    }
    if (ShownNote()) {
        paintNote(*label, shownNote_.lines);
        return true;
    }
    return false;
}

void Viewers::paintNote(QWidget& label, const NoteLines& lines) {
    QPainter p(&label);
    auto* frame = qobject_cast<QLabel*>(&label);
    if (label.autoFillBackground()) {
        p.fillRect(label.rect(), label.palette().color(QPalette::Window));
    }
    if (frame != nullptr && frame->frameShape() != QFrame::NoFrame) {
        p.setPen(label.palette().color(QPalette::WindowText));
        p.drawRect(label.rect().adjusted(0, 0, -1, -1));
    }
    const QRect area = TextArea(label);
    p.setClipRect(area);
    p.setFont(lines.font);
    p.setPen(label.palette().color(QPalette::WindowText));
    DrawBodyLines(p, lines.lines, area.topLeft());
}

} // namespace tutorial
