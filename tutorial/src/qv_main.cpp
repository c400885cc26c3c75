#include "tutorial/windows.h"

#include "tutorial/pictures.h"

#include <QApplication>
#include <QEvent>

namespace tutorial {

namespace {

constexpr std::uint32_t kPageBack = forms::Rgb(255, 255, 224);
// The system colour the window's background takes (inactive title text of the
// classic scheme).
constexpr std::uint32_t kWindowBack = forms::Rgb(192, 192, 192);

constexpr std::array<std::string_view, 6> kAAPageCaptions{
    "HYDROPHOBIC: ALIPHATIC Amino Acids", " HYDROPHOBIC: AROMATIC Amino Acids",
    "HYDROPHILIC: BASIC Amino Acids",     "HYDROPHILIC: ACIDIC  Amino Acids",
    "HYDROPHILIC: UNIONIZED Amino Acids", "IMINO and UNCALSSIFIED Amino Acids",
};

const QString kSequenceNote = QStringLiteral(
    "     ALA-GLY-TRP-PRO-LYS-GLU-GLN-CYS-HIS....-ARG          N-terminus                    "
    "                        C-terminus");
const QString kAsymmetricNote = QStringLiteral(
    "when a carbon atom is bonded to four different atoms (or groups) it becomes asymmetric "
    "and cause the molecule that contains it be in isomeric forms.");

QString ToQString(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

void Place(QWidget& widget, int left, int top, int width, int height) {
    widget.setGeometry(forms::TwipsRect(left, top, width, height));
}

} // namespace

void Center_Form(forms::FormWindow& form) {
    form.CentreOnScreen();
}

QV_main::QV_main(Quarvel& program)
    : forms::FormWindow({"Quarvel - a tutorial on protein structure, from The Quarvel authors",
                         9720,
                         7080,
                         kWindowBack,
                         {"Arial", 9.75, true},
                         true,
                         false}),
      program_(program) {
    QWidget& c = Client();
    setWindowIcon(QIcon(QPixmap::fromImage(IconPicture(32))));

    // A frame of decorative lines along the edges.
    const std::array<std::array<int, 4>, 4> edges{
        {{45, 45, 9675, 45}, {45, 7035, 9675, 7035}, {45, 45, 45, 7035}, {9675, 45, 9675, 7035}}};
    for (const auto& e : edges) {
        auto* line = new forms::LineShape(&c);
        line->setGeometry(0, 0, c.width(), c.height());
        line->SetPoints(QPoint(forms::TwipsToPixels(e[0]), forms::TwipsToPixels(e[1])),
                        QPoint(forms::TwipsToPixels(e[2]), forms::TwipsToPixels(e[3])));
    }

    LVX_Icon = new forms::ImageBox(&c);
    Place(*LVX_Icon, 90, 90, 480, 480);
    LVX_Icon->SetPicture(IconPicture(64));
    connect(LVX_Icon, &forms::ImageBox::MouseMove, this, [this] { Show_Key_Panels(); });

    buildPages();

    for (int k = 0; k < 6; ++k) {
        auto* frame = new forms::ThreedFrame(&c);
        frame->SetCaption(ToQString(kAAPageCaptions[static_cast<std::size_t>(k)]));
        frame->SetBackColour(kWindowBack);
        Place(*frame, 5100, 840, 4455, 6135);
        frame->hide();
        connect(frame, &forms::ThreedFrame::MouseMove, this, [this] { Frame3D1_MouseMove(); });
        Frame3D1[static_cast<std::size_t>(k)] = frame;
    }

    Image11 = new forms::ImageBox(&c);
    Place(*Image11, 80, 435, 480, 480);
    Image11->SetPicture(ArrowPicture(32, -1));
    Image11->hide();
    Image9 = new forms::ImageBox(&c);
    Place(*Image9, 920, 435, 480, 480);
    Image9->SetPicture(ArrowPicture(32, 1));
    Image9->hide();
    connect(Image9, &forms::ImageBox::MouseDown, this, [this] { Image9_MouseDown(); });
    connect(Image11, &forms::ImageBox::MouseDown, this, [this] { Image11_MouseDown(); });
    connect(Image9, &forms::ImageBox::MouseMove, this, [this] { Arrow_MouseMove(); });
    connect(Image11, &forms::ImageBox::MouseMove, this, [this] { Arrow_MouseMove(); });

    Page_Counter = new forms::Label(&c);
    Place(*Page_Counter, 600, 540, 255, 255);
    Page_Counter->setFont(forms::MakeFont({"Courier New", 9, true}));
    Page_Counter->SetAlignment(forms::Align::Centre);
    Page_Counter->SetTransparent(true);
    Page_Counter->hide();
    connect(Page_Counter, &forms::Label::MouseMove, this, [this] { Page_Counter_MouseMove(); });

    Page_Scroll = new forms::ComboBox(&c);
    Place(*Page_Scroll, 560, 510, 525, 315);
    Page_Scroll->SetBackColour(forms::Rgb(192, 255, 255));
    Page_Scroll->setFont(forms::MakeFont({"MS Serif", 8.25, true}));
    Page_Scroll->hide();
    connect(Page_Scroll, &forms::ComboBox::Click, this, [this] { Page_Scroll_Click(); });

    P_Key = new forms::ThreedPanel(&c);
    Place(*P_Key, 7620, 100, 1935, 450);
    P_Key->hide();
    P_Exit = new forms::ThreedCommand(P_Key);
    P_Exit->SetCaption(QStringLiteral("Exit"));
    Place(*P_Exit, 120, 75, 735, 300);
    P_content = new forms::ThreedCommand(P_Key);
    P_content->SetCaption(QStringLiteral("Contents"));
    Place(*P_content, 960, 75, 825, 300);
    connect(P_Exit, &forms::ThreedCommand::Click, this, [this] { P_Exit_Click(); });
    connect(P_content, &forms::ThreedCommand::Click, this, [this] { P_content_Click(); });
    connect(P_content, &forms::ThreedCommand::MouseMove, this, [this] { Key_Panel->hide(); });

    P_Go_Back = new forms::ThreedPanel(&c);
    Place(*P_Go_Back, 8580, 580, 975, 450);
    P_Go_Back->hide();
    Go_Back = new forms::ThreedCommand(P_Go_Back);
    Go_Back->SetCaption(QStringLiteral("Back"));
    Place(*Go_Back, 120, 75, 735, 300);

    Key_Panel = new forms::ThreedFrame(&c);
    Key_Panel->SetBackColour(kWindowBack);
    Place(*Key_Panel, 4365, 4320, 735, 2655);
    Key_Panel->hide();
    connect(Key_Panel, &forms::ThreedFrame::MouseMove, this, [this] {
        P_Key->hide();
        P_Go_Back->hide();
    });

    USENot = new forms::TextBox(&c);
    Place(*USENot, 8520, 3960, 975, 285);
    USENot->setFrame(false);
    USENot->setReadOnly(true);
    USENot->setFocusPolicy(Qt::NoFocus);
    USENot->setStyleSheet(QStringLiteral("background: white;"));

    for (forms::Label** note : {&Note5, &Note6}) {
        *note = new forms::Label(&c);
        (*note)->setFrameStyle(QFrame::Box | QFrame::Plain);
        (*note)->SetTransparent(true);
        (*note)->setWordWrap(true);
        Place(**note, 1880, 110, 3135, 735);
        (*note)->hide();
    }
    setNoteFont(*Note5, "MS Sans Serif", 9.75);
    setNoteFont(*Note6, "MS Sans Serif", 9.75);
    Note5->SetCaption(QStringLiteral(
        "Some amino acids have more than one carboxyl group (see Acidic amino acids)."));
    Note6->SetCaption(
        QStringLiteral("Some amino acids have more than one amino group (see Basic amino acids)."));

    Print_Doc = new forms::ThreedCommand(&c);
    Print_Doc->SetCaption(QStringLiteral("Print Document"));
    Print_Doc->setFont(forms::MakeFont({"Arial", 8.25, true}));
    Place(*Print_Doc, 5160, 120, 1575, 375);
    Print_Doc->hide();

    Timer1.setInterval(200);

    connect(this, &forms::FormWindow::MouseMove, this, [this] { Show_Key_Panels(); });
    connect(this, &forms::FormWindow::Unload, this, [this] { P_Exit_Click(); });
}

void QV_main::buildPages() {
    QWidget& c = Client();
    for (int k = 0; k < kPageCount; ++k) {
        const PageContent& page = kPages[static_cast<std::size_t>(k)];
        PageControls& controls = Frame1[static_cast<std::size_t>(k)];
        controls.frame = new QWidget(&c);
        controls.frame->setMouseTracking(true);
        controls.frame->setAutoFillBackground(true);
        Place(*controls.frame, 140, 840, kPageWidthTwips, kPageHeightTwips);
        controls.frame->installEventFilter(this);
        controls.body = new PageBody(page, controls.frame);
        connect(controls.body, &PageBody::MouseMove, this, [this] { Frame1_MouseMove(); });
        for (const Overlay& overlay : page.overlays) {
            auto* label = new OverlayLabel(overlay, controls.frame);
            controls.overlays.push_back(label);
            switch (overlay.array) {
            case OverlayArray::ALPHA:
                connect(label, &OverlayLabel::MouseMove, this,
                        [this, index = overlay.index] { ALPHA_MouseMove(index); });
                break;
            case OverlayArray::TL_A_A:
                connect(label, &OverlayLabel::MouseMove, this, [this] { TL_A_A_MouseMove(); });
                break;
            case OverlayArray::Label3:
                connect(label, &OverlayLabel::MouseMove, this, [this] { Key_Panel->hide(); });
                break;
            case OverlayArray::Label5:
            case OverlayArray::Label6:
                break;
            }
        }
        controls.frame->hide();
    }
}

bool QV_main::eventFilter(QObject* watched, QEvent* event) {
    if (watched == &Client() && event->type() == QEvent::MouseButtonDblClick) {
        Print_Doc->setVisible(!Print_Doc->isVisible());
    }
    if (event->type() == QEvent::MouseMove) {
        for (const PageControls& page : Frame1) {
            if (watched == page.frame) {
                Frame1_MouseMove();
                return false;
            }
        }
    }
    return forms::FormWindow::eventFilter(watched, event);
}

void QV_main::setNoteFont(forms::Label& note, std::string_view family, double points) {
    note.setFont(forms::MakeFont({family, points, true}));
    (&note == Note5 ? note5Points_ : note6Points_) = points;
}

double QV_main::NoteFontSize(const forms::Label& note) const {
    return &note == Note5 ? note5Points_ : note6Points_;
}

OverlayLabel* QV_main::FindOverlay(OverlayArray array, int index) const {
    for (const PageControls& page : Frame1) {
        for (OverlayLabel* label : page.overlays) {
            if (label->Data().array == array && label->Data().index == index) {
                return label;
            }
        }
    }
    return nullptr;
}

void QV_main::Form_Load() {
    Center_Form(*this);
    hide();
    program_.Front->Form_Load();
    program_.Front->show();
    LastPage = kLastPage;
    FrameNo = 0;
    program_.State.CurrentPage = 0;
    WhiteBackground = 0;
    ViewerOpen = 0;
    for (PageControls& page : Frame1) {
        page.frame->hide();
    }
    for (forms::ThreedFrame* frame : Frame3D1) {
        Place(*frame, 5100, 840, 4455, 6135);
        frame->hide();
    }
    for (int k = 0; k <= 12; ++k) {
        PageControls& page = Frame1[static_cast<std::size_t>(k)];
        QPalette palette = page.frame->palette();
        palette.setColor(QPalette::Window, forms::ToQColor(kPageBack));
        page.frame->setPalette(palette);
        Page_Scroll->AddItem(QString::number(k + 1));
    }
    Page_Counter->SetCaption(QString::number(program_.State.CurrentPage + 1));
    SavedNoteText = Note6->Caption();
    SavedNoteFontSize = note6Points_;
    Init_Pages();
    Timer1.start();
}

void QV_main::Init_Pages() {
    Init_State();
    Load_AminoAcid_Cards();
    Load_Page_Texts();
}

void QV_main::Init_State() {
    Timer1.stop();
    program_.State.CurrentAAPage = 0;
    LastAAPage = kLastAAPage;
}

void QV_main::Load_AminoAcid_Cards() {
    // The cards of the amino-acid pages come with their picture stores.
}

void QV_main::Load_Page_Texts() {
    for (int k = 0; k < kPageCount; ++k) {
        PageBody& body = *Frame1[static_cast<std::size_t>(k)].body;
        body.SetCaption(QString());
        body.SetCaption(BodyText(kPages[static_cast<std::size_t>(k)]));
    }
}

void QV_main::Show_Page() {
    Image9->show();
    Image11->show();
    Page_Counter->show();
    for (PageControls& page : Frame1) {
        page.frame->hide();
    }
    Frame1[static_cast<std::size_t>(program_.State.CurrentPage)].frame->show();
    Frame3D1[static_cast<std::size_t>(program_.State.CurrentAAPage)]->show();
    Page_Counter->SetCaption(QString::number(program_.State.CurrentPage + 1));
}

void QV_main::Next_Page() {
    std::int16_t& page = program_.State.CurrentPage;
    Frame1[static_cast<std::size_t>(page)].frame->hide();
    page = NextPageIndex(page, LastPage);
    Frame1[static_cast<std::size_t>(page)].frame->show();
    Page_Counter->SetCaption(QString());
    Page_Counter->SetCaption(QString::number(page + 1));
}

void QV_main::Previous_Page() {
    std::int16_t& page = program_.State.CurrentPage;
    Frame1[static_cast<std::size_t>(page)].frame->hide();
    page = PreviousPageIndex(page, LastPage);
    Frame1[static_cast<std::size_t>(page)].frame->show();
    Page_Counter->SetCaption(QString());
    Page_Counter->SetCaption(QString::number(page + 1));
}

void QV_main::Hide_Page_Combo() {
    if (Page_Scroll->isVisible()) {
        Page_Scroll->hide();
        Page_Counter->show();
    }
}

void QV_main::Shorten_AA_Page0() {
    // Page 0 is widened only by the amino-acid page controls; it is never
    // wider than its design width until they exist.
}

void QV_main::Show_Key_Panels() {
    USENot->hide();
    Key_Panel->hide();
    Note5->hide();
    P_Key->show();
    // No structure viewer exists yet, so none can be shown.
    const bool viewerShown = false;
    if (!viewerShown) {
        Note6->hide();
        Place(*P_Key, 7620, 100, 1935, 450);
    } else {
        P_Go_Back->show();
        Place(*P_Key, 8580, 100, 975, 450);
    }
    Hide_Page_Combo();
}

void QV_main::Image9_MouseDown() {
    Page_Counter->show();
    Shorten_AA_Page0();
    Next_Page();
}

void QV_main::Image11_MouseDown() {
    Previous_Page();
}

void QV_main::Page_Counter_MouseMove() {
    Key_Panel->hide();
    Note5->hide();
    Note6->hide();
    if (!Page_Scroll->isVisible()) {
        Page_Scroll->show();
        const int item = Page_Scroll->findText(Page_Counter->Caption());
        Page_Scroll->setCurrentIndex(item);
        Page_Counter->hide();
    }
}

void QV_main::Page_Scroll_Click() {
    Shorten_AA_Page0();
    std::int16_t& page = program_.State.CurrentPage;
    page = static_cast<std::int16_t>(Page_Scroll->Text().toInt() - 1);
    Page_Scroll->hide();
    Page_Counter->show();
    for (int k = 0; k <= LastPage; ++k) {
        Frame1[static_cast<std::size_t>(k)].frame->hide();
    }
    Frame1[static_cast<std::size_t>(page)].frame->show();
    Page_Counter->SetCaption(QString::number(page + 1));
}

void QV_main::P_content_Click() {
    if (ViewerOpen == 0) {
        USENot->hide();
        for (forms::ThreedFrame* frame : Frame3D1) {
            frame->hide();
        }
        for (PageControls& page : Frame1) {
            page.frame->hide();
        }
        Image9->hide();
        Image11->hide();
        Page_Counter->hide();
        hide();
        program_.Contents->show();
    } else {
        program_.Dialogs.Beep();
    }
    Load_AminoAcid_Cards();
}

void QV_main::P_Exit_Click() {
    Timer1.stop();
    program_.End();
}

void QV_main::Reset_Note_Label() {
    Note6->hide();
    Place(*Note6, 1680, 60, 3135, 735);
    setNoteFont(*Note6, "MS Sans Serif", note6Points_);
}

void QV_main::ALPHA_MouseMove(int index) {
    P_Key->hide();
    P_Go_Back->hide();
    Key_Panel->hide();
    switch (index) {
    case 3:
        if (Note5->isHidden()) {
            Note6->hide();
            Note5->move(Note5->x(), forms::TwipsToPixels(110));
            setNoteFont(*Note5, "MS Sans Serif", SavedNoteFontSize);
            Note5->show();
        }
        break;
    case 4:
        if (Note6->isHidden()) {
            Note5->hide();
            Reset_Note_Label();
            Note6->move(Note6->x(), forms::TwipsToPixels(110));
            setNoteFont(*Note6, "MS Sans Serif", SavedNoteFontSize);
            Note6->SetCaption(SavedNoteText);
            Note6->show();
        }
        break;
    case 9:
        if (Note6->isHidden()) {
            setNoteFont(*Note6, "MS Sans Serif", SavedNoteFontSize);
            Reset_Note_Label();
            Note6->resize(Note6->width(), forms::TwipsToPixels(400));
            Note6->move(Note6->x(), forms::TwipsToPixels(200));
            Note6->SetCaption(QStringLiteral(" see Peptide bonds section"));
            Note6->raise();
            Note6->show();
        }
        break;
    case 10:
    case 13:
        if (Note6->isHidden()) {
            setNoteFont(*Note6, "MS Sans Serif", 9);
            Place(*Note6, 1800, 200, 5000, 400);
            Note6->SetCaption(kSequenceNote);
            Note6->raise();
            Note6->show();
        }
        break;
    case 17:
        if (Note6->isHidden()) {
            setNoteFont(*Note6, "MS Sans Serif", 9);
            Place(*Note6, 1500, 200, 7000, 600);
            Note6->SetCaption(kAsymmetricNote);
            Note6->raise();
            Note6->show();
        }
        break;
    default:
        break;
    }
}

void QV_main::Frame1_MouseMove() {
    Key_Panel->hide();
    P_Key->hide();
    P_Go_Back->hide();
    Note5->hide();
    Note6->hide();
    Hide_Page_Combo();
}

void QV_main::TL_A_A_MouseMove() {
    Key_Panel->hide();
    Note5->hide();
    Note6->hide();
}

void QV_main::Frame3D1_MouseMove() {
    P_Key->hide();
    P_Go_Back->hide();
    Note5->hide();
    Note6->hide();
    Key_Panel->show();
}

void QV_main::Arrow_MouseMove() {
    Hide_Page_Combo();
    Key_Panel->hide();
    Note5->hide();
    Note6->hide();
}

} // namespace tutorial
