// The main window's side of the animation engine: the picture boxes the
// engine's frames go into. A card the window does not have takes nothing and
// counts as hidden.
#include "tutorial/pictures.h"
#include "tutorial/windows.h"

namespace tutorial {

void QV_main::ShowCardFrame(int cardId, const QImage& picture) {
    if (forms::ImageBox* card = controls_.Image1.Find(cardId)) {
        card->SetPicture(picture);
    }
}

void QV_main::ShowStructureFrame(const QImage& picture) {
    controls_.IMG_TET->SetPicture(picture);
}

void QV_main::ShowPeptideFrame(const QImage& picture) {
    controls_.IMG_PEPTIDE->SetPicture(picture);
}

void QV_main::ShowPairFrames(const QImage& left, const QImage& right) {
    controls_.IMG_str[0].SetPicture(left);
    controls_.IMG_str[1].SetPicture(right);
}

void QV_main::ShowEnlargedFrame(const QImage& picture) {
    controls_.Image5->SetPicture(picture);
}

void QV_main::ShowBackgroundButton(bool whiteShown) {
    controls_.Image10->SetPicture(BackgroundButtonPicture(whiteShown));
}

bool QV_main::CardVisible(int cardId) const {
    const forms::ImageBox* card = controls_.Image1.Find(cardId);
    return card != nullptr && !card->isHidden();
}

bool QV_main::EnlargedVisible() const {
    return !controls_.Image5->isHidden();
}

bool QV_main::StructureVisible() const {
    return !controls_.IMG_TET->isHidden();
}

bool QV_main::PeptideVisible() const {
    return !controls_.IMG_PEPTIDE->isHidden();
}

bool QV_main::PairShown() const {
    return !controls_.Sterio->isHidden();
}

void QV_main::Beep() {
    program_.Dialogs.Beep();
}

} // namespace tutorial
