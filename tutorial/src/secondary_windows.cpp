#include "tutorial/windows.h"

#include "tutorial/pictures.h"
#include "tutorial/slides.h"

#include "lorvane/templates.h"

#include <QEvent>

namespace tutorial {

namespace {

QString ToQString(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

void Place(QWidget& widget, int left, int top, int width, int height) {
    widget.setGeometry(forms::TwipsRect(left, top, width, height));
}

forms::ThreedPanel* MakePanel(QWidget* parent, const QString& caption, int left, int top, int width,
                              int height) {
    auto* panel = new forms::ThreedPanel(parent);
    panel->SetCaption(caption);
    Place(*panel, left, top, width, height);
    return panel;
}

constexpr std::uint32_t kFrontBack = forms::Rgb(192, 255, 192);

// Texts of the front and author windows: neutral placeholders for people,
// places and notices.
constexpr std::string_view kAuthorName = "The Quarvel authors";
constexpr std::string_view kNoticeLine = "Proteins in three dimensions";
constexpr std::string_view kPublisher = "Published by the Quarvel project";
constexpr std::string_view kAddress = "Contact: the project's home page";

struct AuthorLine {
    int topTwips;
    std::string_view text;
};
constexpr std::array<AuthorLine, 10> kAuthorLines{{
    {1140, "A degree in biochemistry (placeholder)"},
    {1500, "A further degree in structural biology (placeholder)"},
    {1860, "A teaching qualification (placeholder)"},
    {2640, "Teaching of protein structure (placeholder)"},
    {3400, "Work with molecular graphics (placeholder)"},
    {4160, "Writing of course material (placeholder)"},
    {4920, "Laboratory work on enzymes (placeholder)"},
    {5680, "Supervision of student projects (placeholder)"},
    {6440, "Review of teaching software (placeholder)"},
    {7200, "Talks on protein folding (placeholder)"},
}};

} // namespace

QV_Front::QV_Front(Quarvel& program)
    : forms::FormWindow({"Quarvel", 7920, 6855, kFrontBack, {"Arial", 9.75, true}, false, false}),
      program_(program) {
    QWidget& c = Client();
    auto* cover = MakePanel(&c, QString(), 0, 0, 7920, 6855);
    cover->SetBackColour(kFrontBack);
    for (int k = 0; k < 2; ++k) {
        auto* holder = MakePanel(cover, QString(), k == 0 ? 120 : 6315, 120, 1500, 1395);
        holder->SetLook(forms::Look::Pressed);
        auto* box = new forms::ImageBox(holder);
        Place(*box, 45, 47, 1410, 1300);
        box->SetStretch(true);
        box->SetBorder(true);
        Image1[static_cast<std::size_t>(k)] = box;
    }
    Title = MakePanel(cover, QStringLiteral("Quarvel (QV)"), 1635, 2040, 4605, 1845);
    Title->SetAlignment(forms::Align::CentreTop);
    Title->setFont(forms::MakeFont({"Times New Roman", 20, true}));
    Panel3D5 = MakePanel(Title, QStringLiteral("Version 2.0"), 2640, 1440, 975, 195);
    Panel3D5->setFont(forms::MakeFont({"Arial", 6.75, true}));
    QV_Icon = new forms::ImageBox(Title);
    Place(*QV_Icon, 960, 720, 960, 960);
    QV_Icon->SetPicture(IconPicture(128));
    auto* by = MakePanel(cover, QStringLiteral("By"), 2100, 4080, 375, 255);
    by->SetLook(forms::Look::Flat);
    by->SetBackColour(kFrontBack);
    Author_Lb = MakePanel(cover, ToQString(kAuthorName), 2520, 4320, 3015, 375);
    Author_Lb->setCursor(Qt::PointingHandCursor);
    MakePanel(cover, ToQString(kNoticeLine), 2520, 4920, 3015, 375);
    MakePanel(cover, ToQString(kPublisher), 1560, 5520, 5175, 615);
    MakePanel(cover, ToQString(kAddress), 1560, 6120, 5175, 375);
    Get_in = new forms::ImageBox(cover);
    Place(*Get_in, 7360, 6280, 480, 480);
    Get_in->SetPicture(EnterPicture(32));
    Get_in->setCursor(Qt::PointingHandCursor);
    Print_Doc = new forms::ThreedCommand(cover);
    Print_Doc->SetCaption(QStringLiteral("Print Document"));
    Place(*Print_Doc, 3000, 240, 1575, 375);
    Print_Doc->hide();
    connect(cover, &forms::ThreedPanel::DblClick, this,
            [this] { Print_Doc->setVisible(!Print_Doc->isVisible()); });

    lvx::TemplateSet templates;
    lvx::StoreTemplates(templates);
    Pro_Image = TurningSlides(templates.TplAlfa);
    DNA_Image = TurningSlides(templates.TplDna3);
    Timer1.setInterval(500);
    connect(&Timer1, &QTimer::timeout, this, [this] { Timer1_Timer(); });
    connect(Get_in, &forms::ImageBox::Click, this, [this] { Get_in_Click(); });
    connect(Title, &forms::ThreedPanel::Click, this, [this] { Get_in_Click(); });
    connect(Panel3D5, &forms::ThreedPanel::Click, this, [this] { Get_in_Click(); });
    connect(QV_Icon, &forms::ImageBox::Click, this, [this] { Get_in_Click(); });
    connect(Author_Lb, &forms::ThreedPanel::Click, this, [this] { Author_Lb_Click(); });
}

void QV_Front::Form_Load() {
    Center_Form(*this);
    Timer1.start();
}

void QV_Front::Form_Activate() {
    Timer1.start();
}

void QV_Front::Timer1_Timer() {
    SlideCounter = SlideCounter + 1 == 10 ? 0 : SlideCounter + 1;
    Image1[0]->SetPicture(Pro_Image[static_cast<std::size_t>(SlideCounter)]);
    Image1[1]->SetPicture(DNA_Image[static_cast<std::size_t>(SlideCounter)]);
}

void QV_Front::Get_in_Click() {
    Timer1.stop();
    program_.State.AuthorFromFront = false;
    hide();
    program_.Contents->show();
}

void QV_Front::Author_Lb_Click() {
    program_.State.AuthorFromFront = true;
    hide();
    program_.Author->show();
}

Content::Content(Quarvel& program)
    : forms::FormWindow({"Quarvel:                                    Contents",
                         9720,
                         7080,
                         forms::kButtonFace,
                         {"Arial", 9.75, true},
                         true,
                         false}),
      program_(program) {
    QWidget& c = Client();
    setWindowIcon(QIcon(QPixmap::fromImage(IconPicture(32))));
    auto* icon = new forms::ImageBox(&c);
    Place(*icon, 80, 80, 480, 480);
    icon->SetPicture(IconPicture(64));

    P3D_AP = MakePanel(&c, QStringLiteral("        Amino Acids          and  Proteins"), 2640, 720,
                       4680, 6135);
    P3D_AP->setFont(forms::MakeFont({"Times New Roman", 18, true}));
    P3D_AP->hide();
    connect(P3D_AP, &forms::ThreedPanel::Click, this, [this] { P3D_AP_Click(); });

    for (int k = 0; k < 2; ++k) {
        auto* column =
            MakePanel(&c, QStringLiteral(" Contents") + QString(55, u' ') + QString::number(k + 1),
                      k == 0 ? 120 : 4920, 720, k == 0 ? 4680 : 4695, 6135);
        column->SetAlignment(forms::Align::LeftTop);
        Panel3D1[static_cast<std::size_t>(k)] = column;
    }
    for (const ContentEntry& entry : kContentEntries) {
        QWidget* column = Panel3D1[static_cast<std::size_t>(entry.column)];
        const bool twoLines = entry.name == "Panel3D16";
        const int height = twoLines ? 510 : 255;
        auto* cell = MakePanel(column, ToQString(entry.caption), 120, entry.topTwips, 3735, height);
        cell->SetAlignment(forms::Align::Left);
        Cells[std::string(entry.name)] = cell;
        connect(cell, &forms::ThreedPanel::MouseMove, this,
                [this, cell] { Set_Hand_Cursor(*cell); });
        if (!entry.page.empty()) {
            auto* pageCell =
                MakePanel(column, ToQString(entry.page), 3840, entry.topTwips, 735, 255);
            PageCells[std::string(entry.name)] = pageCell;
            connect(pageCell, &forms::ThreedPanel::MouseMove, this,
                    [this, pageCell] { Set_Hand_Cursor(*pageCell); });
            connect(cell, &forms::ThreedPanel::Click, this, [this, &entry] { Entry_Click(entry); });
            connect(pageCell, &forms::ThreedPanel::Click, this,
                    [this, &entry] { Entry_Click(entry); });
        }
    }
    // The contents' own pointing hand, which the other entries take over.
    Cell("FrontPage").setCursor(Qt::PointingHandCursor);
    connect(&Cell("FrontPage"), &forms::ThreedPanel::Click, this, [this] { FrontPage_Click(); });
    connect(&Cell("P_A_Author"), &forms::ThreedPanel::Click, this, [this] { P_A_Author_Click(); });
    connect(&Cell("Panel3D2"), &forms::ThreedPanel::Click, this, [this] { Panel3D2_Click(); });
    connect(&Cell("C_Exit"), &forms::ThreedPanel::Click, this, [this] { C_Exit_Click(); });
    // The music entry and the music browser it opens come with music playback.
    for (const char* passive : {"P_HowTS"}) {
        disconnect(&Cell(passive), &forms::ThreedPanel::MouseMove, this, nullptr);
    }
    Print_Doc = new forms::ThreedCommand(&c);
    Print_Doc->SetCaption(QStringLiteral("Print Document"));
    Place(*Print_Doc, 3960, 120, 1575, 375);
    Print_Doc->hide();
    connect(this, &forms::FormWindow::Unload, this, [this] { C_Exit_Click(); });
}

bool Content::eventFilter(QObject* watched, QEvent* event) {
    if (watched == &Client() && event->type() == QEvent::MouseButtonDblClick) {
        Print_Doc->setVisible(!Print_Doc->isVisible());
    }
    return forms::FormWindow::eventFilter(watched, event);
}

forms::ThreedPanel& Content::Cell(std::string_view name) const {
    return *Cells.find(name)->second;
}

forms::ThreedPanel& Content::PageCell(std::string_view name) const {
    return *PageCells.find(name)->second;
}

void Content::Form_Load() {
    Center_Form(*this);
    Panel3D1[0]->raise();
    Panel3D1[1]->raise();
}

void Content::Entry_Click(const ContentEntry& entry) {
    hide();
    program_.Main->show();
    program_.State.CurrentPage =
        static_cast<std::int16_t>(PageCell(entry.name).Caption().toInt() - 1);
    program_.Main->Show_Page();
}

void Content::Panel3D2_Click() {
    Panel3D1[0]->hide();
    Panel3D1[1]->hide();
    program_.Main->USENot->hide();
    P3D_AP->move(forms::TwipsToPixels(2520), P3D_AP->y());
    P3D_AP->show();
    P3D_AP->raise();
}

void Content::P3D_AP_Click() {
    hide();
    Panel3D1[0]->show();
    Panel3D1[1]->show();
    P3D_AP->hide();
    P3D_AP->lower();
    program_.Main->show();
    program_.State.CurrentPage =
        static_cast<std::int16_t>(PageCell("Panel3D3").Caption().toInt() - 1);
    program_.Main->Show_Page();
}

void Content::FrontPage_Click() {
    hide();
    program_.Front->show();
    program_.Front->Form_Activate();
}

void Content::P_A_Author_Click() {
    hide();
    program_.Author->show();
}

void Content::C_Exit_Click() {
    program_.End();
}

void Content::Set_Hand_Cursor(forms::ThreedPanel& panel) {
    const QCursor hand = Cell("FrontPage").cursor();
    if (panel.cursor().shape() != hand.shape()) {
        panel.setCursor(hand);
    }
}

Author_frm::Author_frm(Quarvel& program)
    : forms::FormWindow(
          {"Quarvel", 7920, 9195, forms::kButtonFace, {"Arial", 9.75, true}, false, false}),
      program_(program) {
    QWidget& c = Client();
    auto* cover = MakePanel(&c, QString(), 0, 0, 7920, 9195);
    auto* title = MakePanel(cover, QStringLiteral("Author in breif"), 2160, 120, 3735, 660);
    title->setFont(forms::MakeFont({"Times New Roman", 18, true}));
    auto* author = MakePanel(cover, ToQString(kAuthorName), 120, 1160, 3255, 4815);
    author->SetAlignment(forms::Align::CentreBottom);
    auto* photo = new forms::ImageBox(author);
    Place(*photo, 240, 240, 2775, 3975);
    photo->SetPicture(PortraitPlaceholder(185, 265));
    MakePanel(cover, QStringLiteral("Qualifications"), 3480, 900, 2415, 255)
        ->SetLook(forms::Look::Flat);
    MakePanel(cover, QStringLiteral("Professional Experience"), 3480, 2400, 2415, 255)
        ->SetLook(forms::Look::Flat);
    for (std::size_t k = 0; k < kAuthorLines.size(); ++k) {
        const AuthorLine& line = kAuthorLines[k];
        auto* bullet = new forms::ImageBox(cover);
        Place(*bullet, 3405, line.topTwips + 15, 300, 225);
        bullet->SetPicture(BulletPicture(20, 15));
        auto* panel = MakePanel(cover, ToQString(line.text), 3705, line.topTwips, 4095, 255);
        panel->SetAlignment(forms::Align::Left);
        panel->setFont(forms::MakeFont({"Arial", 8.25, false}));
    }
    QV_Icon = new forms::ImageBox(cover);
    Place(*QV_Icon, 120, 120, 960, 960);
    Get_in = new forms::ImageBox(cover);
    Place(*Get_in, 1560, 6240, 480, 480);
    Get_in->SetPicture(EnterPicture(32));
    Get_in->setCursor(Qt::PointingHandCursor);
    connect(Get_in, &forms::ImageBox::Click, this, [this] { Get_in_Click(); });
}

void Author_frm::Form_Load() {
    Center_Form(*this);
    QV_Icon->SetPicture(program_.Front->QV_Icon->Picture());
    setWindowIcon(program_.Main->windowIcon());
}

void Author_frm::Get_in_Click() {
    hide();
    if (program_.State.AuthorFromFront) {
        program_.Front->show();
        program_.Front->Form_Activate();
    } else {
        program_.Contents->show();
    }
}

Quarvel::Quarvel(forms::Dialogs& dialogs, std::function<void()> endProgram)
    : Dialogs(dialogs), endProgram_(std::move(endProgram)) {
    Main = std::make_unique<QV_main>(*this);
    Front = std::make_unique<QV_Front>(*this);
    Contents = std::make_unique<Content>(*this);
    Author = std::make_unique<Author_frm>(*this);
}

Quarvel::~Quarvel() = default;

void Quarvel::Start() {
    Main->Form_Load();
    Contents->Form_Load();
    Author->Form_Load();
}

void Quarvel::End() {
    Main->Timer1.stop();
    Front->Timer1.stop();
    endProgram_();
}

} // namespace tutorial
