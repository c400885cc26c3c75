#include "tutorial/layouts.h"
#include "tutorial/pictures.h"
#include "tutorial/printing.h"
#include "tutorial/windows.h"

#include <QEvent>

#include <algorithm>
#include <initializer_list>
#include <memory>

namespace tutorial {

namespace {

// What a note shows as caption: what it has, the design text of ALPHA(6)
// kept at load, or the row's own text.
enum class NoteCaption { Keep, Saved, Own };

// A hover note: the note word (its ALPHA index), the note label it shows
// (shown only while that label is hidden), the other note hidden first, the
// place, the point size (0: the size kept at load) and the caption.
struct HoverNote {
    int word;
    int note;
    int hides; // -1: none
    TwipsPlace place;
    double points;
    NoteCaption captionKind;
    std::string_view caption;
    bool raise;
};

constexpr std::string_view kSequenceNote =
    "     ALA-GLY-TRP-PRO-LYS-GLU-GLN-CYS-HIS....-ARG          N-terminus                    "
    "                        C-terminus";
constexpr std::string_view kAsymmetricNote =
    "when a carbon atom is bonded to four different atoms (or groups) it becomes asymmetric "
    "and cause the molecule that contains it be in isomeric forms.";

constexpr HoverNote kHoverNotes[] = {
    {3, 5, 6, {1880, 110, 3135, 735}, 0, NoteCaption::Keep, {}, false},
    {4, 6, 5, {1680, 110, 3135, 735}, 0, NoteCaption::Saved, {}, false},
    {9, 6, -1, {1680, 200, 3135, 400}, 0, NoteCaption::Own, " see Peptide bonds section", true},
    {10, 6, -1, {1800, 200, 5000, 500}, 9, NoteCaption::Own, kSequenceNote, true},
    {13, 6, -1, {1800, 200, 5000, 500}, 9, NoteCaption::Own, kSequenceNote, true},
    {17, 6, -1, {1500, 200, 7000, 600}, 9, NoteCaption::Own, kAsymmetricNote, true},
};

// Kerning off: the viewers' notes lay Greek letters over their gaps by summed
// advances.
constexpr forms::FontSpec kNoteFace{"MS Sans Serif", 9.75, true, false, false, false};

QString ToQString(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

} // namespace

std::string_view ArrayName(OverlayArray array) {
    switch (array) {
    case OverlayArray::TL_A_A:
        return "TL_A_A";
    case OverlayArray::Label3:
        return "Label3";
    case OverlayArray::Label5:
        return "Label5";
    case OverlayArray::Label6:
        return "Label6";
    case OverlayArray::ALPHA:
        return "ALPHA";
    }
    return {};
}

void Center_Form(forms::FormWindow& form) {
    form.CentreOnScreen();
}

QV_main::QV_main(Quarvel& program) : forms::FormWindow(kMainWindow), program_(program) {
    const forms::Controls main = forms::BuildControls(Client(), MainLayout());
    const forms::Controls viewers = forms::BuildControls(Client(), ViewerLayout());
    controls_ = BindMainControls(main, viewers);
    setWindowIcon(QIcon(QPixmap::fromImage(IconPicture(32))));
    controls_.LVX_Icon->SetPicture(IconPicture(64));
    controls_.Image11->SetPicture(ArrowPicture(32, -1));
    controls_.Image9->SetPicture(ArrowPicture(32, 1));
    // The blank patch only covers; it takes no typing.
    forms::TextBox& usenot = *controls_.USENot;
    usenot.setReadOnly(true);
    usenot.setFocusPolicy(Qt::NoFocus);
    // It lies under the amino-acid pages, so it never covers a card's box.
    usenot.stackUnder(&controls_.Frame3D1[0]);
}

void QV_main::BuildPart(int part) {
    const int pagesDone = part * kPagesPerPart;
    if (pagesDone < kPageCount) {
        for (int k = pagesDone; k < std::min(pagesDone + kPagesPerPart, kPageCount); ++k) {
            buildPage(k);
        }
        return;
    }
    guardHoverPanelFocus();
    timer1_.setInterval(200);
    connect(&timer1_, &QTimer::timeout, this, [this] { animation_.Timer1_Timer(); });
    connectHandlers();
    viewers_ = std::make_unique<Viewers>(*this, program_.State, program_.Dialogs);
}

void QV_main::buildPage(int k) {
    const PageContent& content = kPages[static_cast<std::size_t>(k)];
    QWidget& frame = controls_.Frame1[k];
    frame.setMouseTracking(true);
    frame.installEventFilter(this);
    // The page is laid out once: its body paints these lines and its
    // overlays stand on these boxes.
    const auto layout = std::make_shared<const PageLayout>(LayOutPage(content));
    auto* body = new PageBody(content, layout, &frame);
    body->setObjectName(QString::fromStdString(forms::Controls::Key("TX_A_A", k)));
    controls_.TX_A_A.Set(k, *body);
    for (std::size_t o = 0; o < content.overlays.size(); ++o) {
        const Overlay& overlay = content.overlays[o];
        auto* label = new OverlayLabel(overlay, layout->overlays[o], &frame);
        label->setObjectName(
            QString::fromStdString(forms::Controls::Key(ArrayName(overlay.array), overlay.index)));
        controls_.Overlays.Of(overlay.array).Set(overlay.index, *label);
    }
}

void QV_main::guardHoverPanelFocus() {
    for (QWidget* panel : std::initializer_list<QWidget*>{controls_.P_Key, controls_.P_Go_Back,
                                                          controls_.Key_Panel}) {
        QWidget& hover = *panel;
        // A hidden panel's button must not take a Space or Enter meant for
        // something else, least of all Exit.
        hover.installEventFilter(this);
        for (auto* image : hover.findChildren<forms::ImageBox*>()) {
            image->setFocusPolicy(Qt::NoFocus);
        }
    }
}

void QV_main::connectHandlers() {
    const MainControls& c = controls_;
    connect(c.LVX_Icon, &forms::ImageBox::MouseMove, this, [this] { Show_Key_Panels(); });
    for (int k = 0; k <= kLastAAPage; ++k) {
        connect(&c.Frame3D1[k], &forms::ThreedFrame::MouseMove, this,
                [this] { Frame3D1_MouseMove(); });
    }
    for (forms::ImageBox* arrow : {c.Image9, c.Image11}) {
        connect(arrow, &forms::ImageBox::MouseMove, this, [this] { Arrow_MouseMove(); });
    }
    connect(c.Image9, &forms::ImageBox::MouseDown, this, [this] { Image9_MouseDown(); });
    connect(c.Image11, &forms::ImageBox::MouseDown, this, [this] { Image11_MouseDown(); });
    connect(c.Page_Counter, &forms::Label::MouseMove, this, [this] { Page_Counter_MouseMove(); });
    connect(c.Page_Scroll, &forms::ComboBox::Click, this, [this] { Page_Scroll_Click(); });
    connect(c.P_Exit, &forms::ThreedCommand::Click, this, [this] { P_Exit_Click(); });
    connect(c.P_content, &forms::ThreedCommand::Click, this, [this] { P_content_Click(); });
    connect(c.P_content, &forms::ThreedCommand::MouseMove, this,
            [this] { controls_.Key_Panel->hide(); });
    connect(c.Key_Panel, &forms::ThreedFrame::MouseMove, this, [this] {
        controls_.P_Key->hide();
        controls_.P_Go_Back->hide();
    });
    for (int k = 0; k < kPageCount; ++k) {
        const PageContent& content = kPages[static_cast<std::size_t>(k)];
        connect(&c.TX_A_A[k], &PageBody::MouseMove, this, [this] { Frame1_MouseMove(); });
        for (const Overlay& overlay : content.overlays) {
            OverlayLabel& label = c.Overlays.Of(overlay.array, overlay.index);
            switch (overlay.array) {
            case OverlayArray::ALPHA:
                connect(&label, &OverlayLabel::MouseMove, this,
                        [this, index = overlay.index] { ALPHA_MouseMove(index); });
                break;
            case OverlayArray::TL_A_A:
                connect(&label, &OverlayLabel::MouseMove, this, [this] { TL_A_A_MouseMove(); });
                break;
            case OverlayArray::Label3:
                connect(&label, &OverlayLabel::MouseMove, this,
                        [this] { controls_.Key_Panel->hide(); });
                break;
            case OverlayArray::Label5:
            case OverlayArray::Label6:
                break;
            }
        }
    }
    cards_.Connect();
    connect(this, &forms::FormWindow::MouseMove, this, [this] { Show_Key_Panels(); });
    connect(this, &forms::FormWindow::Unload, this, [this] { P_Exit_Click(); });
    connect(c.Print_Doc, &forms::ThreedCommand::Click, this,
            [this] { Main_Print_Doc_Click(program_); });
    connect(c.Image7, &forms::ImageBox::Click, this, [this] { Image7_Click(program_); });
}

bool QV_main::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::Hide) {
        auto* panel = qobject_cast<QWidget*>(watched);
        QWidget* focused = focusWidget();
        if (panel != nullptr && focused != nullptr && panel->isAncestorOf(focused)) {
            focused->clearFocus();
        }
    }
    if (watched == &Client() && event->type() == QEvent::MouseButtonDblClick) {
        QWidget& print = *controls_.Print_Doc;
        print.setVisible(!print.isVisible());
    }
    if (event->type() == QEvent::MouseMove) {
        for (int k = 0; k < kPageCount; ++k) {
            if (watched == &controls_.Frame1[k]) {
                Frame1_MouseMove();
                return false;
            }
        }
    }
    return forms::FormWindow::eventFilter(watched, event);
}

void QV_main::setNoteFont(int index, double points) {
    forms::FontSpec face = kNoteFace;
    face.points = points;
    note(index).setFont(forms::MakeFont(face));
    notes_.points[index == 5 ? 0 : 1] = points;
}

void QV_main::SetNoteFace(int index, double points, std::string_view family) {
    forms::FontSpec face = kNoteFace;
    if (!family.empty()) {
        face.family = family;
    }
    face.points = points;
    note(index).setFont(forms::MakeFont(face));
    notes_.points[index == 5 ? 0 : 1] = points;
}

double QV_main::NoteFontSize(int index) const {
    return notes_.points[index == 5 ? 0 : 1];
}

void QV_main::ShowViewerNote(const NoteLayout& laid) {
    forms::Label& shown = note(6);
    shown.setFont(laid.lines.font);
    notes_.points[1] = laid.note->points;
    shown.setGeometry(laid.placePx);
    shown.SetCaption(QString());
    shown.SetCaption(laid.caption);
    notes_.ViewerNote = laid.note->routine;
    shown.raise();
    shown.show();
}

void QV_main::SetNoteText(const QString& caption, forms::Align align) {
    note(6).SetAlignment(align);
    note(6).SetCaption(caption);
    notes_.ViewerNote.reset();
}

void QV_main::Form_Load() {
    Center_Form(*this);
    hide();
    pages_.LastPage = kLastPage;
    animation_.SetFrameNo(0);
    program_.State.CurrentPage = 0;
    animation_.SetWhiteBackground(0);
    pages_.ViewerOpen = 0;
    for (int k = 0; k <= kLastPage; ++k) {
        controls_.Frame1[k].hide();
        controls_.Page_Scroll->AddItem(QString::number(k + 1));
    }
    controls_.Page_Counter->SetCaption(QString::number(program_.State.CurrentPage + 1));
    notes_.SavedNoteText = note(6).Caption();
    notes_.SavedNoteFontSize = NoteFontSize(6);
    Init_Pages();
    timer1_.start();
}

void QV_main::Init_Pages() {
    Init_State();
    Load_AminoAcid_Cards();
    Load_Page_Texts();
}

void QV_main::Init_State() {
    timer1_.stop();
    program_.State.CurrentAAPage = 0;
    pages_.LastAAPage = kLastAAPage;
    animation_.Init_State();
}

void QV_main::Load_AminoAcid_Cards() {
    cards_.Load_AminoAcid_Cards();
}

void QV_main::Load_Page_Texts() {
    for (int k = 0; k < kPageCount; ++k) {
        PageBody& body = controls_.TX_A_A[k];
        body.SetCaption(QString());
        body.SetCaption(BodyText(kPages[static_cast<std::size_t>(k)]));
    }
}

void QV_main::Show_Page() {
    controls_.Image9->show();
    controls_.Image11->show();
    controls_.Page_Counter->show();
    for (int k = 0; k < kPageCount; ++k) {
        controls_.Frame1[k].hide();
    }
    controls_.Frame1[program_.State.CurrentPage].show();
    controls_.Frame3D1[program_.State.CurrentAAPage].show();
    // The contents command emptied the cards of the hidden amino-acid pages.
    Load_AminoAcid_Cards();
    controls_.Page_Counter->SetCaption(QString::number(program_.State.CurrentPage + 1));
}

void QV_main::Next_Page() {
    std::int16_t& current = program_.State.CurrentPage;
    controls_.Frame1[current].hide();
    current = NextPageIndex(current, pages_.LastPage);
    controls_.Frame1[current].show();
    controls_.Page_Counter->SetCaption(QString());
    controls_.Page_Counter->SetCaption(QString::number(current + 1));
}

void QV_main::Previous_Page() {
    std::int16_t& current = program_.State.CurrentPage;
    controls_.Frame1[current].hide();
    current = PreviousPageIndex(current, pages_.LastPage);
    controls_.Frame1[current].show();
    controls_.Page_Counter->SetCaption(QString());
    controls_.Page_Counter->SetCaption(QString::number(current + 1));
}

void QV_main::Hide_Page_Combo() {
    if (controls_.Page_Scroll->isVisible()) {
        controls_.Page_Scroll->hide();
        controls_.Page_Counter->show();
    }
}

void QV_main::Shorten_AA_Page0() {
    cards_.Shorten_AA_Page0();
}

void QV_main::Hide_USENot() {
    controls_.USENot->hide();
}

void QV_main::Stop_Timer1() {
    timer1_.stop();
}

void QV_main::Start_Timer1() {
    timer1_.start();
}

void QV_main::Go_To_Page(std::int16_t k) {
    std::int16_t& current = program_.State.CurrentPage;
    Hide_Page_Combo();
    controls_.Frame1[current].hide();
    current = k;
    controls_.Frame1[current].show();
    controls_.Page_Counter->SetCaption(QString::number(current + 1));
}

void QV_main::Show_Key_Panels() {
    controls_.USENot->hide();
    controls_.Key_Panel->hide();
    note(5).hide();
    QWidget& keys = *controls_.P_Key;
    keys.show();
    const bool viewerShown = viewers_->ViewerShown();
    if (!viewerShown) {
        note(6).hide();
        PlaceTwips(keys, KeyPanelHome());
    } else {
        controls_.P_Go_Back->show();
        PlaceTwips(keys, kKeyPanelOverViewer);
    }
    Hide_Page_Combo();
}

void QV_main::Image9_MouseDown() {
    controls_.Page_Counter->show();
    Shorten_AA_Page0();
    Next_Page();
}

void QV_main::Image11_MouseDown() {
    Previous_Page();
}

void QV_main::Page_Counter_MouseMove() {
    controls_.Key_Panel->hide();
    note(5).hide();
    note(6).hide();
    forms::ComboBox& list = *controls_.Page_Scroll;
    if (!list.isVisible()) {
        list.show();
        list.setCurrentIndex(list.findText(controls_.Page_Counter->Caption()));
        controls_.Page_Counter->hide();
    }
}

void QV_main::Page_Scroll_Click() {
    // Under a viewer the pages stay covered: the list only goes away.
    if (pages_.ViewerOpen == 1 || viewers_->ViewerShown()) {
        controls_.Page_Scroll->hide();
        return;
    }
    Shorten_AA_Page0();
    std::int16_t& current = program_.State.CurrentPage;
    current = static_cast<std::int16_t>(controls_.Page_Scroll->Text().toInt() - 1);
    controls_.Page_Scroll->hide();
    controls_.Page_Counter->show();
    for (int k = 0; k <= pages_.LastPage; ++k) {
        controls_.Frame1[k].hide();
    }
    controls_.Frame1[current].show();
    controls_.Page_Counter->SetCaption(QString::number(current + 1));
}

void QV_main::P_content_Click() {
    // A photograph leaves ViewerOpen as it was, yet covers the page as well.
    if (pages_.ViewerOpen == 0 && !viewers_->ViewerShown()) {
        controls_.USENot->hide();
        for (int k = 0; k <= kLastAAPage; ++k) {
            controls_.Frame3D1[k].hide();
        }
        for (int k = 0; k < kPageCount; ++k) {
            controls_.Frame1[k].hide();
        }
        controls_.Image9->hide();
        controls_.Image11->hide();
        controls_.Page_Counter->hide();
        hide();
        program_.Contents().show();
    } else {
        program_.Dialogs.Beep();
    }
    Load_AminoAcid_Cards();
}

void QV_main::P_Exit_Click() {
    timer1_.stop();
    program_.End();
}

void QV_main::Reset_Note_Label() {
    note(6).hide();
    PlaceTwips(note(6), kNoteRestPlace);
    setNoteFont(6, NoteFontSize(6));
}

void QV_main::ALPHA_MouseMove(int index) {
    controls_.P_Key->hide();
    controls_.P_Go_Back->hide();
    controls_.Key_Panel->hide();
    const auto row = std::find_if(std::begin(kHoverNotes), std::end(kHoverNotes),
                                  [index](const HoverNote& n) { return n.word == index; });
    if (row == std::end(kHoverNotes) || !note(row->note).isHidden()) {
        return;
    }
    forms::Label& shown = note(row->note);
    if (row->hides >= 0) {
        note(row->hides).hide();
    }
    PlaceTwips(shown, row->place);
    setNoteFont(row->note, row->points > 0 ? row->points : notes_.SavedNoteFontSize);
    switch (row->captionKind) {
    case NoteCaption::Keep:
        break;
    case NoteCaption::Saved:
        SetNoteText(notes_.SavedNoteText);
        break;
    case NoteCaption::Own:
        SetNoteText(ToQString(row->caption));
        break;
    }
    if (row->raise) {
        shown.raise();
    }
    shown.show();
}

void QV_main::Frame1_MouseMove() {
    controls_.Key_Panel->hide();
    controls_.P_Key->hide();
    controls_.P_Go_Back->hide();
    note(5).hide();
    note(6).hide();
    Hide_Page_Combo();
}

void QV_main::TL_A_A_MouseMove() {
    controls_.Key_Panel->hide();
    note(5).hide();
    note(6).hide();
}

void QV_main::Frame3D1_MouseMove() {
    controls_.P_Key->hide();
    controls_.P_Go_Back->hide();
    note(5).hide();
    note(6).hide();
    controls_.Key_Panel->show();
}

void QV_main::Arrow_MouseMove() {
    Hide_Page_Combo();
    controls_.Key_Panel->hide();
    note(5).hide();
    note(6).hide();
}

} // namespace tutorial
