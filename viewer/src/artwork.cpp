#include "viewer/artwork.h"

#include "assets/arrows.h"
#include "assets/bullets.h"
#include "assets/icons.h"
#include "assets/portraits.h"

#include <algorithm>

namespace lvx::viewer {

QImage ProgramIconImage() {
    return assets::ViewerIconImage();
}

QIcon ProgramIcon() {
    return assets::ViewerIcon();
}

QImage EntryImage() {
    return assets::ViewerEntryPicture();
}

QImage BulletImage() {
    return assets::ViewerBullet();
}

QImage PortraitImage(int width, int height) {
    return assets::ViewerPortrait(width, height);
}

SlidePictures MakeSlidePictures() {
    SlidePictures pictures;
    const auto protein = assets::ViewerFrontSlides(assets::ViewerSlideShow::Protein);
    const auto dna = assets::ViewerFrontSlides(assets::ViewerSlideShow::Dna);
    std::copy(protein.begin(), protein.end(), pictures.protein.begin());
    std::copy(dna.begin(), dna.end(), pictures.dna.begin());
    return pictures;
}

QImage MakeSlidePicture(SlideRow row, int index) {
    const auto show =
        row == SlideRow::Protein ? assets::ViewerSlideShow::Protein : assets::ViewerSlideShow::Dna;
    return assets::RenderFrame(assets::ViewerFrontSlide(show, index), 0).Black;
}

} // namespace lvx::viewer
