#include "WindowOnScreen.h"

#include "Pixels.h"

#include "layout/WindowLayout.h"

namespace WindowOnScreen {

QRect fromRoll(const QImage &shot, int scale)
{
    const QRect red = pureRed(shot);
    if (red.isNull())
        return {};
    // Its centre is the button's, whatever its rounded edges do.
    const QPoint centre((red.left() + red.right() + 1) / 2, (red.top() + red.bottom() + 1) / 2);
    const QRect roll = WindowLayout::RollRect;
    const QPoint origin = centre - (roll.topLeft() + QPoint(roll.width(), roll.height()) / 2) * scale;
    // The background picture's size: the window takes it.
    return QRect(origin, QSize(460, 460) * scale);
}

QRect pureRed(const QImage &shot)
{
    return Pixels::box(shot, Pixels::is(0xff0000));
}

bool yellowish(QRgb c)
{
    return qRed(c) > 200 && qGreen(c) > 200 && qBlue(c) < 80;
}

bool pinkish(QRgb c)
{
    return qRed(c) > 150 && qBlue(c) > 150 && qGreen(c) < 110 && std::abs(qRed(c) - qBlue(c)) < 90;
}

} // namespace WindowOnScreen
