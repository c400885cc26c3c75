#include "tutorial/layouts.h"
#include "tutorial/pictures.h"
#include "tutorial/printing.h"
#include "tutorial/slides.h"
#include "tutorial/windows.h"

#include "lorvane/templates.h"

#include <QEvent>

namespace tutorial {

namespace {

// The front window's two turning molecules: the alpha helix and the double
// strand of DNA.
lvx::assets::FrameSet frontSlideFrames(bool dna) {
    lvx::TemplateSet templates;
    lvx::StoreTemplates(templates);
    return TurningSlideFrames(dna ? templates.TplDna3 : templates.TplAlfa);
}

} // namespace

QV_Front::QV_Front(Quarvel& program)
    : forms::FormWindow(kFrontWindow), program_(program), proFrames_(frontSlideFrames(false)),
      dnaFrames_(frontSlideFrames(true)) {
    controls_ = BindFrontControls(forms::BuildControls(Client(), FrontLayout()));
    const auto& c = controls_;
    c.QV_Icon->SetPicture(IconPicture(128));
    c.Get_in->SetPicture(EnterPicture(32));
    setWindowIcon(QIcon(QPixmap::fromImage(IconPicture(32))));
    timer1_.setInterval(500);

    connect(&timer1_, &QTimer::timeout, this, [this] { Timer1_Timer(); });
    connect(c.Panel3D1, &forms::ThreedPanel::DblClick, this, [this] {
        QWidget& print = *controls_.Print_Doc;
        print.setVisible(!print.isVisible());
    });
    connect(c.Print_Doc, &forms::ThreedCommand::Click, this,
            [this] { Print_Doc_Click(program_, *this, *controls_.Print_Doc); });
    connect(c.Get_in, &forms::ImageBox::Click, this, [this] { Get_in_Click(); });
    connect(c.Title, &forms::ThreedPanel::Click, this, [this] { Get_in_Click(); });
    connect(c.Panel3D5, &forms::ThreedPanel::Click, this, [this] { Get_in_Click(); });
    connect(c.QV_Icon, &forms::ImageBox::Click, this, [this] { Get_in_Click(); });
    connect(c.Author_Lb, &forms::ThreedPanel::Click, this, [this] { Author_Lb_Click(); });
}

const QImage& QV_Front::IconImage() const {
    return controls_.QV_Icon->Picture();
}

void QV_Front::Form_Load() {
    Center_Form(*this);
    timer1_.start();
}

void QV_Front::Form_Activate() {
    timer1_.start();
}

void QV_Front::Stop_Timer1() {
    timer1_.stop();
}

void QV_Front::Timer1_Timer() {
    int& counter = slides_.counter;
    counter = counter + 1 == 10 ? 0 : counter + 1;
    DrawSlide(counter);
    const auto slide = static_cast<std::size_t>(counter);
    controls_.Image1[0].SetPicture(slides_.Pro_Image[slide]);
    controls_.Image1[1].SetPicture(slides_.DNA_Image[slide]);
}

void QV_Front::DrawSlide(int index) {
    const auto slide = static_cast<std::size_t>(index);
    if (slides_.Pro_Image.at(slide).isNull()) {
        slides_.Pro_Image[slide] = proFrames_.Render(index).Black;
    }
    if (slides_.DNA_Image.at(slide).isNull()) {
        slides_.DNA_Image[slide] = dnaFrames_.Render(index).Black;
    }
}

void QV_Front::Get_in_Click() {
    timer1_.stop();
    program_.State.AuthorFromFront = false;
    hide();
    program_.Contents().show();
}

void QV_Front::Author_Lb_Click() {
    program_.State.AuthorFromFront = true;
    hide();
    program_.Author().show();
}

Content::Content(Quarvel& program) : forms::FormWindow(kContentWindow), program_(program) {
    controls_ = BindContentControls(forms::BuildControls(Client(), ContentLayout()));
    const auto& c = controls_;
    setWindowIcon(QIcon(QPixmap::fromImage(IconPicture(32))));
    c.LVX_Icon->SetPicture(IconPicture(64));

    connect(c.P3D_AP, &forms::ThreedPanel::Click, this, [this] { P3D_AP_Click(); });
    // Every cell of the columns takes the front page's hand but "How to use",
    // which leads nowhere, and the music browser.
    std::vector<forms::ThreedPanel*> cells{c.FrontPage, c.P_A_Author, c.Panel3D2, c.Music,
                                           c.C_Exit};
    for (const ContentEntry* entry : c.PageEntries()) {
        for (forms::ThreedPanel* cell : {entry->caption, entry->page}) {
            cells.push_back(cell);
            connect(cell, &forms::ThreedPanel::Click, this, [this, entry] { Entry_Click(*entry); });
        }
    }
    for (forms::ThreedPanel* cell : cells) {
        connect(cell, &forms::ThreedPanel::MouseMove, this,
                [this, cell] { Set_Hand_Cursor(*cell); });
    }
    connect(c.FrontPage, &forms::ThreedPanel::Click, this, [this] { FrontPage_Click(); });
    connect(c.P_A_Author, &forms::ThreedPanel::Click, this, [this] { P_A_Author_Click(); });
    connect(c.Panel3D2, &forms::ThreedPanel::Click, this, [this] { Panel3D2_Click(); });
    connect(c.C_Exit, &forms::ThreedPanel::Click, this, [this] { C_Exit_Click(); });
    connect(this, &forms::FormWindow::Unload, this, [this] { C_Exit_Click(); });
    connect(c.Print_Doc, &forms::ThreedCommand::Click, this,
            [this] { Print_Doc_Click(program_, *this, *controls_.Print_Doc); });
    buildMusicBrowser();
}

void Content::buildMusicBrowser() {
    const auto& c = controls_;
    QWidget& holder = *c.P_Dir_Holder;
    browser_ =
        std::make_unique<MusicBrowser>(holder, *program_.Music, MusicStartFolder(program_.Files));
    connect(c.Music, &forms::ThreedPanel::Click, this, [this] { Music_Click(); });
    auto& hide = *c.Hide_bt;
    connect(&hide, &forms::ThreedCommand::Click, this, [&holder] { holder.hide(); });
    connect(&hide, &forms::ThreedCommand::MouseMove, this, [this, &hide] {
        const QCursor hand = controls_.FrontPage->cursor();
        if (hide.cursor().shape() != hand.shape()) {
            hide.setCursor(hand);
        }
    });
    for (int column = 0; column < 2; ++column) {
        connect(&c.Panel3D1[column], &forms::ThreedPanel::Click, this,
                [&holder] { holder.hide(); });
    }
}

void Content::Music_Click() {
    program_.Music->Stop();
    QWidget& holder = *controls_.P_Dir_Holder;
    holder.setVisible(holder.isHidden());
    holder.raise();
}

bool Content::eventFilter(QObject* watched, QEvent* event) {
    if (watched == &Client() && event->type() == QEvent::MouseButtonDblClick) {
        QWidget& print = *controls_.Print_Doc;
        print.setVisible(!print.isVisible());
    }
    return forms::FormWindow::eventFilter(watched, event);
}

void Content::Form_Load() {
    Center_Form(*this);
    controls_.Panel3D1[0].raise();
    controls_.Panel3D1[1].raise();
}

void Content::showPageOf(const ContentEntry& entry) {
    program_.State.CurrentPage = static_cast<std::int16_t>(entry.page->Caption().toInt() - 1);
    program_.Main().Show_Page();
}

void Content::Entry_Click(const ContentEntry& entry) {
    hide();
    program_.Main().show();
    showPageOf(entry);
}

void Content::Panel3D2_Click() {
    controls_.Panel3D1[0].hide();
    controls_.Panel3D1[1].hide();
    program_.Main().Hide_USENot();
    QWidget& chapter = *controls_.P3D_AP;
    chapter.move(forms::TwipsToPixels(kChapterPanelOpenLeftTwips), chapter.y());
    chapter.show();
    chapter.raise();
}

void Content::P3D_AP_Click() {
    hide();
    controls_.Panel3D1[0].show();
    controls_.Panel3D1[1].show();
    QWidget& chapter = *controls_.P3D_AP;
    chapter.hide();
    chapter.lower();
    program_.Main().show();
    showPageOf(controls_.Panel3D3);
}

void Content::FrontPage_Click() {
    hide();
    program_.Front->show();
    program_.Front->Form_Activate();
}

void Content::P_A_Author_Click() {
    hide();
    program_.Author().show();
}

void Content::C_Exit_Click() {
    program_.End();
}

void Content::Set_Hand_Cursor(forms::ThreedPanel& panel) {
    const QCursor hand = controls_.FrontPage->cursor();
    if (panel.cursor().shape() != hand.shape()) {
        panel.setCursor(hand);
    }
}

Author_frm::Author_frm(Quarvel& program) : forms::FormWindow(kAuthorWindow), program_(program) {
    controls_ = BindAuthorControls(forms::BuildControls(Client(), AuthorLayout()));
    const auto& c = controls_;
    auto& photo = c.Image1[0];
    photo.SetPicture(PortraitPlaceholder(185, 265));
    for (int k = 1; k <= 10; ++k) {
        c.Image1[k].SetPicture(BulletPicture(20, 15));
    }
    c.Get_in->SetPicture(EnterPicture(32));
    connect(c.Get_in, &forms::ImageBox::Click, this, [this] { Get_in_Click(); });
}

void Author_frm::Form_Load() {
    Center_Form(*this);
    controls_.QV_Icon->SetPicture(program_.Front->IconImage());
    setWindowIcon(program_.Front->windowIcon());
}

void Author_frm::Get_in_Click() {
    hide();
    if (program_.State.AuthorFromFront) {
        program_.Front->show();
        program_.Front->Form_Activate();
    } else {
        program_.Contents().show();
    }
}

Quarvel::Quarvel(forms::Dialogs& dialogs, std::function<void()> endProgram)
    : Dialogs(dialogs), Music(std::make_unique<MusicPlayer>(State, dialogs)),
      contents_([this] { return std::make_unique<Content>(*this); }),
      author_([this] { return std::make_unique<Author_frm>(*this); }),
      main_([this] { return std::make_unique<QV_main>(*this); }),
      // The main window's pages are the largest part of the start: they come
      // last.
      start_({&contents_, &author_, &main_}, std::move(endProgram)) {
    Front = std::make_unique<QV_Front>(*this);
    PrintTo.documentName = QStringLiteral("Quarvel");
    contents_.Then([](Content& contents) { contents.Form_Load(); });
    author_.Then([](Author_frm& author) { author.Form_Load(); });
    for (int part = 0; part < QV_main::kBuildParts; ++part) {
        main_.Then([part](QV_main& main) { main.BuildPart(part); });
    }
    main_.Then([this](QV_main& main) {
        Music->SetBoxParent(&main);
        main.Form_Load();
    });
}

Quarvel::~Quarvel() = default;

void Quarvel::Start() {
    Front->Form_Load();
    start_.Start(*Front);
}

void Quarvel::End() {
    start_.End([this] {
        if (QV_main* main = main_.Window()) {
            main->Stop_Timer1();
        }
        Front->Stop_Timer1();
    });
}

} // namespace tutorial
