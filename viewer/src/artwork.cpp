#include "viewer/artwork.h"

#include "assets/arrows.h"
#include "assets/bullets.h"
#include "assets/icons.h"
#include "assets/portraits.h"

#include <QPixmap>

namespace lvx::viewer {

const QImage& ProgramIconImage() {
    // Drawn once: every window and picture box that shows it shares it.
    static const QImage icon = assets::ViewerIconImage();
    return icon;
}

QIcon ProgramIcon() {
    // The window icon at its own size only: the window system takes every
    // size an icon offers at once, and the desktops' larger sizes come with
    // the installed program.
    return QIcon(QPixmap::fromImage(ProgramIconImage()));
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
