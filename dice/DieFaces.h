#pragma once

#include <QColor>
#include <QPixmap>

// The die's look, rendered once per face, background colour and device pixel
// ratio and cached, so a tick only blits.
class DieFaces
{
public:
    // The whole 66 x 66 square: the die's colour with the face picture inset by
    // one pixel, the picture's key colour (its bottom-left pixel) swapped for the
    // die's colour. Above ratio 1 it is drawn from the double-size face picture
    // at ratio device pixels per pixel, so it blits one to one on such a screen.
    static QPixmap square(int face, const QColor &color, qreal ratio = 1);

    // A face picture as stored, before the colour swap.
    static QImage facePicture(int face);

private:
    static QPixmap render(int face, const QColor &color, qreal ratio);
};
