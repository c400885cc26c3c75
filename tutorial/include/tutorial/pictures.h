// The small pictures of the tutorial's windows, made by the picture maker:
// the icon, the page arrows, the enter picture, bullets, a portrait
// placeholder and the light-bulb mouse pointer.
#pragma once

#include <QCursor>
#include <QImage>

namespace tutorial {

QImage IconPicture(int sizePx);
// Direction +1: a right arrow (next page), -1: a left arrow.
QImage ArrowPicture(int sizePx, int direction);
QImage EnterPicture(int sizePx);
QImage BulletPicture(int widthPx, int heightPx);
QImage PortraitPlaceholder(int widthPx, int heightPx);
QCursor LightBulbCursor();
// The key panel of the amino-acid pages: the enlarged-card button (Image6)
// and the idle button (Image8).
QImage EnlargeCardPicture(int sizePx);
QImage IdleKeyPicture(int sizePx);
// Image10: W_bg (whiteShown false) or B_bg.
QImage BackgroundButtonPicture(bool whiteShown);

} // namespace tutorial
