#include "viewer/artwork.h"

#include "assets/arrows.h"
#include "assets/bullets.h"
#include "assets/icons.h"
#include "assets/portraits.h"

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

QImage MakeSlidePicture(assets::ViewerSlideShow show, int index) {
    return assets::RenderFrame(assets::ViewerFrontSlide(show, index), 0).Black;
}

} // namespace lvx::viewer
