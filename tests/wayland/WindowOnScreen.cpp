#include "WindowOnScreen.h"

#include "layout/WindowLayout.h"

namespace WindowOnScreen {

QRect changed(const QImage &before, const QImage &after)
{
    QRect box;
    if (before.size() != after.size())
        return box;
    for (int y = 0; y < after.height(); ++y) {
        for (int x = 0; x < after.width(); ++x) {
            if (before.pixel(x, y) != after.pixel(x, y))
                box |= QRect(x, y, 1, 1);
        }
    }
    return box;
}

QRect fromRoll(const QImage &shot, int scale)
{
    QRect red;
    for (int y = 0; y < shot.height(); ++y) {
        for (int x = 0; x < shot.width(); ++x) {
            if ((shot.pixel(x, y) & 0xffffff) == 0xff0000)
                red |= QRect(x, y, 1, 1);
        }
    }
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
    QRect box;
    for (int y = 0; y < shot.height(); ++y) {
        for (int x = 0; x < shot.width(); ++x) {
            if ((shot.pixel(x, y) & 0xffffff) == 0xff0000)
                box |= QRect(x, y, 1, 1);
        }
    }
    return box;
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
