// The amino-acid pages of the main window: the twenty cards (picture, name,
// code and description), the page buttons of the key panel, the widening of
// the first page and the reference from the cysteine card to the disulfide
// section.
#pragma once

#include <QObject>
#include <QString>

#include <array>
#include <cstdint>
#include <span>
#include <string_view>

namespace tutorial {

class QV_main;
class Quarvel;

// Card ids run from 0 to 20; 19 is a slot no card uses.
inline constexpr int kCardSlots = 21;
inline constexpr int kUnusedCardSlot = 19;

// The width of the first amino-acid page, narrow and widened, and where it
// and the key panel then stand, in twips.
inline constexpr int kAAPageWidthTwips = 4455;
inline constexpr int kAAPageLeftTwips = 5100;
inline constexpr int kWidePageWidthTwips = 6375;
inline constexpr int kWidePageLeftTwips = 3200;
inline constexpr int kKeyPanelLeftTwips = 4370;
inline constexpr int kKeyPanelWideLeftTwips = 2460;

// A card's texts; its pictures are its view's store (tutorial/animation.h).
struct CardText {
    int id;
    std::string_view nameLine;
    std::string_view codeLine;
    std::string_view description;
};

// The twenty cards in the order of their ids.
std::span<const CardText> CardTexts();
// The card of that id; nullptr for the unused slot and ids out of range.
const CardText* FindCardText(int id);
// What the card's name label shows: the name line, a line feed, the code line.
QString CardCaption(const CardText& card);

// The last words of the cysteine description; a click on them opens the page
// of the disulfide section.
inline constexpr std::string_view kDisulfideReference = "Disulfide bonds, page 13";
inline constexpr std::int16_t kDisulfidePage = 12;
inline constexpr int kCysteineCard = 15;
// Where the reference lies in a description, or -1.
int DisulfideReferenceStart(const QString& description);

// The cards of the amino-acid pages and the key panel's page buttons. Owned by
// QV_main; the controls are the window's MainControls. A filled card whose
// picture is not on the screen gets it when it is first shown, so no store is
// made for a card nobody sees.
class AminoAcidCards : public QObject {
    Q_OBJECT
public:
    AminoAcidCards(Quarvel& program, QV_main& window);

    // Gives the key panel its pictures and connects the card and key-panel
    // handlers to their controls.
    void Connect();
    // Whether card id waits to show its first frame until it is shown.
    bool RestPicturePending(int id) const;

    void Load_AminoAcid_Cards();
    void Shorten_AA_Page0();
    bool Page0Widened() const;

    // Handlers.
    void Image1_Click(int id);
    void Image1_MouseMove(int id);
    void Label1_MouseMove(int id);
    void Text1_KeyDown(int id);
    void Text1_Click(int id);
    void Text1_MouseMove(int id, float x, float y);
    void Image2_Click(int index);
    void Image2_MouseDown(int index, int button);
    void Enlarge_Click();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void fillCard(int id);
    void showRestPicture(int id);
    void emptyCard(int id);
    void fillOrEmpty(std::span<const int> ids, bool fill);
    void showDescription(int id, const QString& text);
    void showAAPage(std::int16_t page);
    void setWideCardsVisible(bool visible);
    bool aaPageShown(int k) const;

    Quarvel& program_;
    QV_main& window_;
    std::array<bool, kCardSlots> restPending_{};
};

} // namespace tutorial
