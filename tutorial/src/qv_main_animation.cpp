// The main window's side of the animation engine: the picture boxes the
// engine's frames go into. A box the window does not have takes nothing and
// counts as hidden.
#include "tutorial/pictures.h"
#include "tutorial/windows.h"

namespace tutorial {

void QV_main::setBoxPicture(std::string_view name, int index, const QImage& picture) {
    if (controls_.Has(name, index)) {
        controls_.Get<forms::ImageBox>(name, index).SetPicture(picture);
    }
}

bool QV_main::boxShown(std::string_view name, int index) const {
    return controls_.Has(name, index) && !controls_.Widget(name, index).isHidden();
}

void QV_main::ShowCardFrame(int cardId, const QImage& picture) {
    setBoxPicture("Image1", cardId, picture);
}

void QV_main::ShowStructureFrame(const QImage& picture) {
    setBoxPicture("IMG_TET", -1, picture);
}

void QV_main::ShowPeptideFrame(const QImage& picture) {
    setBoxPicture("IMG_PEPTIDE", -1, picture);
}

void QV_main::ShowPairFrames(const QImage& left, const QImage& right) {
    setBoxPicture("IMG_str", 0, left);
    setBoxPicture("IMG_str", 1, right);
}

void QV_main::CopyCardToEnlarged(int cardId) {
    if (controls_.Has("Image1", cardId)) {
        setBoxPicture("Image5", -1, controls_.Get<forms::ImageBox>("Image1", cardId).Picture());
    }
}

void QV_main::ShowBackgroundButton(bool whiteShown) {
    setBoxPicture("Image10", -1, BackgroundButtonPicture(whiteShown));
}

bool QV_main::CardVisible(int cardId) const {
    return boxShown("Image1", cardId);
}

bool QV_main::EnlargedVisible() const {
    return boxShown("Image5");
}

bool QV_main::StructureVisible() const {
    return boxShown("IMG_TET");
}

bool QV_main::PeptideVisible() const {
    return boxShown("IMG_PEPTIDE");
}

bool QV_main::PairShown() const {
    return boxShown("Sterio");
}

void QV_main::Beep() {
    program_.Dialogs.Beep();
}

} // namespace tutorial
