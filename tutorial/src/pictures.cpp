#include "tutorial/pictures.h"

#include "assets/arrows.h"
#include "assets/bullets.h"
#include "assets/icons.h"
#include "assets/pointers.h"
#include "assets/portraits.h"

namespace tutorial {

QImage IconPicture(int sizePx) {
    return lvx::assets::TutorialIconImage(sizePx);
}

QImage ArrowPicture(int sizePx, int direction) {
    return lvx::assets::PageArrow(sizePx, direction);
}

QImage EnterPicture(int sizePx) {
    return lvx::assets::TutorialEnterPicture(sizePx);
}

QImage BulletPicture(int widthPx, int heightPx) {
    return lvx::assets::TutorialBullet(widthPx, heightPx);
}

QImage PortraitPlaceholder(int widthPx, int heightPx) {
    return lvx::assets::TutorialPortrait(widthPx, heightPx);
}

QCursor LightBulbCursor() {
    return lvx::assets::LightBulbPointer();
}

} // namespace tutorial
