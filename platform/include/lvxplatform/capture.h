// Pictures of what a window shows, for the exports that save a panel or a
// whole window rather than the molecule picture.
#pragma once

#include <QImage>
#include <QRect>

class QWidget;

namespace lvx::capture {

// A rectangle of a window, in pixels relative to its client area
// (clientArea true) or to the outer corner of its frame (false), as the window
// draws it. The picture is exactly widthPixels x heightPixels; parts outside
// the window (and the frame, which the window system draws) are black. A null
// window gives a black picture; a size below 1 a null one.
QImage CaptureWindowPicture(QWidget* window, bool clientArea, int leftPixels, int topPixels,
                            int widthPixels, int heightPixels);
// The same with the rectangle in twips: each part divided by 15, to the
// nearest whole number, halves to even.
QImage CaptureWindowPictureTwips(QWidget* window, int leftTwips, int topTwips, int widthTwips,
                                 int heightTwips);
// The whole client area of a window.
QImage CaptureFormClient(QWidget* window);
// Lets events run (repaints included) until the clock's whole second has moved
// past now plus the given seconds: 0 returns at the next change of the second.
void WaitSeconds(int seconds);

} // namespace lvx::capture
