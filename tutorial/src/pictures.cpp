#include "tutorial/pictures.h"

#include "assets/arrows.h"
#include "assets/bullets.h"
#include "assets/card_keys.h"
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

QImage BackgroundButtonPicture(bool whiteShown) {
    // The button shows the background a click gives: white while black is shown.
    return lvx::assets::BackgroundButtonImage(32, !whiteShown);
}

QCursor LightBulbCursor() {
    return lvx::assets::LightBulbPointer();
}

QImage EnlargeCardPicture(int sizePx) {
    return lvx::assets::EnlargeCardButton(sizePx);
}

QImage IdleKeyPicture(int sizePx) {
    return lvx::assets::IdleKeyButton(sizePx);
}

} // namespace tutorial
