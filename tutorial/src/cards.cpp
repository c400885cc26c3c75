#include "tutorial/cards.h"

#include "tutorial/layouts.h"
#include "tutorial/pictures.h"
#include "tutorial/windows.h"

#include <QEvent>
#include <QTextCharFormat>
#include <QTextCursor>

#include <array>

namespace tutorial {

namespace {

// The cards of each amino-acid page as the load fills or empties them.
constexpr std::array<int, 3> kAromaticCards{0, 1, 2};
constexpr std::array<int, 3> kBasicCards{3, 4, 5};
constexpr std::array<int, 3> kAliphaticCards{6, 7, 9};
constexpr std::array<int, 2> kWideCards{8, 10};
constexpr std::array<int, 5> kAllAliphaticCards{6, 7, 8, 9, 10};
constexpr std::array<int, 4> kAcidicCards{11, 12, 13, 14};
constexpr std::array<int, 3> kUnionizedCards{15, 16, 17};
constexpr std::array<int, 2> kLastPageCards{18, 20};

bool IsCard(int id) {
    return FindCardText(id) != nullptr;
}

std::size_t Slot(int id) {
    return static_cast<std::size_t>(id);
}

} // namespace

AminoAcidCards::AminoAcidCards(Quarvel& program, QV_main& window)
    : program_(program), window_(window) {}

void AminoAcidCards::Connect() {
    const MainControls& c = window_.Controls();
    c.Image6[4].SetPicture(EnlargeCardPicture(32));
    c.Image4[6].SetPicture(ArrowPicture(24, 1));
    c.Image3[6].SetPicture(ArrowPicture(24, -1));
    c.Image2[0].SetPicture(ArrowPicture(16, 1));
    c.Image2[1].SetPicture(ArrowPicture(16, -1));
    auto& idle = *c.Image8;
    idle.SetPicture(IdleKeyPicture(32));
    idle.setEnabled(false);
    AnimationEngine& engine = window_.Engine();
    QObject::connect(&c.Image4[6], &forms::ImageBox::Click, &window_,
                     [&engine] { engine.Image4_Click(6); });
    QObject::connect(&c.Image3[6], &forms::ImageBox::Click, &window_,
                     [&engine] { engine.Image3_Click(6); });
    for (const CardText& card : CardTexts()) {
        const int id = card.id;
        auto& picture = c.Image1[id];
        picture.installEventFilter(this);
        QObject::connect(&picture, &forms::ImageBox::Click, &window_,
                         [this, id] { Image1_Click(id); });
        QObject::connect(&picture, &forms::ImageBox::MouseMove, &window_,
                         [this, id] { Image1_MouseMove(id); });
        QObject::connect(&c.Label1[id], &forms::Label::MouseMove, &window_,
                         [this, id] { Label1_MouseMove(id); });
        auto& box = c.Text1[id];
        QObject::connect(&box, &forms::TextArea::KeyDown, &window_,
                         [this, id] { Text1_KeyDown(id); });
        QObject::connect(&box, &forms::TextArea::Click, &window_, [this, id] { Text1_Click(id); });
        QObject::connect(&box, &forms::TextArea::MouseMove, &window_,
                         [this, id](int, int, float x, float y) { Text1_MouseMove(id, x, y); });
    }
    for (int index : {0, 1}) {
        auto& arrow = c.Image2[index];
        QObject::connect(&arrow, &forms::ImageBox::Click, &window_,
                         [this, index] { Image2_Click(index); });
        QObject::connect(&arrow, &forms::ImageBox::MouseDown, &window_,
                         [this, index](int button) { Image2_MouseDown(index, button); });
    }
    QObject::connect(c.Enlarge, &forms::ThreedPanel::Click, &window_, [this] { Enlarge_Click(); });
}

bool AminoAcidCards::aaPageShown(int k) const {
    // A page's own flag counts, whether or not the window is shown.
    return !window_.Controls().Frame3D1[k].isHidden();
}

bool AminoAcidCards::Page0Widened() const {
    return window_.Controls().Frame3D1[0].width() == forms::TwipsToPixels(kWidePageWidthTwips);
}

void AminoAcidCards::showDescription(int id, const QString& text) {
    auto& box = window_.Controls().Text1[id];
    if (text == box.Text()) {
        return;
    }
    box.SetText(text);
    const int start = DisulfideReferenceStart(text);
    if (start >= 0) {
        // The reference reads as one: underlined like a link.
        QTextCursor cursor(box.document());
        cursor.setPosition(start);
        cursor.setPosition(start + static_cast<int>(kDisulfideReference.size()),
                           QTextCursor::KeepAnchor);
        QTextCharFormat underline;
        underline.setFontUnderline(true);
        cursor.mergeCharFormat(underline);
    }
}

bool AminoAcidCards::RestPicturePending(int id) const {
    return IsCard(id) && restPending_[Slot(id)];
}

void AminoAcidCards::showRestPicture(int id) {
    restPending_[Slot(id)] = false;
    window_.Controls().Image1[id].SetPicture(window_.Stores().ImageA(RuleOf(id).store, 0));
}

bool AminoAcidCards::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::Show) {
        for (const CardText& card : CardTexts()) {
            if (restPending_[Slot(card.id)] && watched == &window_.Controls().Image1[card.id]) {
                showRestPicture(card.id);
            }
        }
    }
    return QObject::eventFilter(watched, event);
}

void AminoAcidCards::fillCard(int id) {
    const CardText* card = FindCardText(id);
    if (card == nullptr) {
        return;
    }
    const MainControls& c = window_.Controls();
    const QString description = QString::fromUtf8(card->description.data(),
                                                  static_cast<qsizetype>(card->description.size()));
    auto& picture = c.Image1[id];
    if (picture.isVisible()) {
        showRestPicture(id);
    } else {
        picture.SetPicture(QImage());
        restPending_[Slot(id)] = true;
    }
    c.Label1[id].SetCaption(CardCaption(*card));
    c.Label2[id].SetCaption(description);
    // A card left out of a shortened page keeps its description box hidden too.
    c.Text1[id].setVisible(!picture.isHidden());
    showDescription(id, description);
}

void AminoAcidCards::emptyCard(int id) {
    if (!IsCard(id)) {
        return;
    }
    const MainControls& c = window_.Controls();
    restPending_[Slot(id)] = false;
    c.Image1[id].SetPicture(QImage());
    c.Label1[id].SetCaption(QString());
    c.Label2[id].SetCaption(QString());
}

void AminoAcidCards::fillOrEmpty(std::span<const int> ids, bool fill) {
    for (int id : ids) {
        if (fill) {
            fillCard(id);
        } else {
            emptyCard(id);
        }
    }
}

void AminoAcidCards::Load_AminoAcid_Cards() {
    fillOrEmpty(kAromaticCards, aaPageShown(1));
    fillOrEmpty(kBasicCards, aaPageShown(2));
    fillOrEmpty(kAliphaticCards, true);
    if (aaPageShown(0)) {
        fillOrEmpty(kWideCards, true);
    } else if (!window_.isHidden()) {
        fillOrEmpty(kAllAliphaticCards, false);
    }
    fillOrEmpty(kAcidicCards, aaPageShown(3));
    fillOrEmpty(kUnionizedCards, aaPageShown(4));
    fillOrEmpty(kLastPageCards, aaPageShown(5));
}

void AminoAcidCards::setWideCardsVisible(bool visible) {
    const MainControls& c = window_.Controls();
    for (int id : kWideCards) {
        c.Image1[id].setVisible(visible);
        c.Label1[id].setVisible(visible);
        c.Text1[id].setVisible(visible);
    }
}

void AminoAcidCards::Shorten_AA_Page0() {
    if (!Page0Widened()) {
        return;
    }
    const MainControls& c = window_.Controls();
    QWidget& page0 = c.Frame3D1[0];
    page0.setGeometry(forms::TwipsRect(kAAPageLeftTwips, 840, kAAPageWidthTwips, 6135));
    QWidget& keys = *c.Key_Panel;
    keys.move(forms::TwipsToPixels(kKeyPanelLeftTwips), keys.y());
    c.Enlarge->SetCaption(QStringLiteral("Enlarge"));
    setWideCardsVisible(false);
}

void AminoAcidCards::Enlarge_Click() {
    Load_AminoAcid_Cards();
    const MainControls& c = window_.Controls();
    QWidget& page0 = c.Frame3D1[0];
    QWidget& keys = *c.Key_Panel;
    auto& button = *c.Enlarge;
    if (!Page0Widened()) {
        button.SetCaption(QStringLiteral("Shorten"));
        page0.setGeometry(forms::TwipsRect(kWidePageLeftTwips, 840, kWidePageWidthTwips, 6135));
        keys.move(forms::TwipsToPixels(kKeyPanelWideLeftTwips), keys.y());
        setWideCardsVisible(true);
    } else {
        button.SetCaption(QStringLiteral("Enlarge"));
        page0.setGeometry(forms::TwipsRect(kAAPageLeftTwips, 840, kAAPageWidthTwips, 6135));
        keys.move(forms::TwipsToPixels(kKeyPanelLeftTwips), keys.y());
        setWideCardsVisible(false);
    }
}

void AminoAcidCards::showAAPage(std::int16_t page) {
    const MainControls& c = window_.Controls();
    program_.State.CurrentAAPage = page;
    for (int k = 0; k <= kLastAAPage; ++k) {
        c.Frame3D1[k].setVisible(k == page);
    }
    if (Page0Widened()) {
        QWidget& keys = *c.Key_Panel;
        const int left = page > 0 ? kKeyPanelLeftTwips : kKeyPanelWideLeftTwips;
        keys.move(forms::TwipsToPixels(left), keys.y());
    }
    Load_AminoAcid_Cards();
    for (int id : kWideCards) {
        c.Label1[id].hide();
        c.Text1[id].hide();
    }
}

void AminoAcidCards::Image2_Click(int index) {
    window_.Stop_Timer1();
    const std::int16_t last = window_.Pages().LastAAPage;
    const std::int16_t current = program_.State.CurrentAAPage;
    const std::int16_t page = index == 0
                                  ? NextPageIndex(current, last)
                                  : (current > 0 ? static_cast<std::int16_t>(current - 1) : last);
    showAAPage(page);
}

void AminoAcidCards::Image2_MouseDown(int index, int button) {
    if (button != forms::kRightButton || index < 0) {
        return;
    }
    // The right button steps back one page; from the first page it goes to the
    // second, and arriving on the second sounds the beep. The page is then
    // shown as the page buttons show one, with its cards.
    window_.Stop_Timer1();
    std::int16_t page = static_cast<std::int16_t>(program_.State.CurrentAAPage - 1);
    if (page < 0) {
        page = 1;
    }
    if (page == 1) {
        program_.Dialogs.Beep();
    }
    showAAPage(page);
}

void AminoAcidCards::Image1_Click(int id) {
    AnimationEngine& engine = window_.Engine();
    window_.Start_Timer1();
    engine.SetAllStill();
    engine.SetViewId(id);
    window_.Viewer().CardStarted();
    engine.Toggle_Animation();
}

void AminoAcidCards::Image1_MouseMove(int id) {
    window_.Controls().P_Go_Back->hide();
    window_.Controls().P_Key->hide();
    Label1_MouseMove(id);
}

void AminoAcidCards::Label1_MouseMove(int id) {
    const MainControls& c = window_.Controls();
    c.P_Key->hide();
    const QString text = c.Label2[id].Caption();
    showDescription(id, text);
    if (!text.isEmpty()) {
        c.Text1[id].show();
    }
}

void AminoAcidCards::Text1_KeyDown(int id) {
    window_.Controls().Text1[id].hide();
}

namespace {

// Whether a character position of a description lies on its reference.
bool OnReference(const QString& text, int position) {
    const int start = DisulfideReferenceStart(text);
    return start >= 0 && position >= start &&
           position < start + static_cast<int>(kDisulfideReference.size());
}

} // namespace

void AminoAcidCards::Text1_Click(int id) {
    const auto& box = window_.Controls().Text1[id];
    const QString selected = box.SelText();
    const bool reference = selected.isEmpty() ? OnReference(box.Text(), box.SelStart())
                                              : selected.startsWith(u"Disulfide");
    if (reference) {
        window_.Go_To_Page(kDisulfidePage);
    }
}

void AminoAcidCards::Text1_MouseMove(int id, float x, float y) {
    auto& box = window_.Controls().Text1[id];
    const QTextCursor at = box.cursorForPosition(QPoint(static_cast<int>(x), static_cast<int>(y)));
    const bool over = OnReference(box.Text(), at.position());
    box.viewport()->setCursor(over ? Qt::PointingHandCursor : Qt::IBeamCursor);
}

} // namespace tutorial
