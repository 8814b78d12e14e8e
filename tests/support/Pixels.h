#pragma once

#include <QImage>
#include <QRect>

// Reading pictures pixel by pixel: where something shows, and what changed.
// Each reads the whole picture, or only what of it lies within a rectangle.
namespace Pixels {

// How many pixels is takes.
template <typename Is>
int count(const QImage &image, Is is, QRect within)
{
    within &= image.rect();
    int n = 0;
    for (int y = within.top(); y <= within.bottom(); ++y) {
        for (int x = within.left(); x <= within.right(); ++x)
            n += is(image.pixel(x, y)) ? 1 : 0;
    }
    return n;
}
template <typename Is>
int count(const QImage &image, Is is)
{
    return count(image, is, image.rect());
}

// The bounding box of the pixels is takes; null if none.
template <typename Is>
QRect box(const QImage &image, Is is, QRect within)
{
    within &= image.rect();
    QRect found;
    for (int y = within.top(); y <= within.bottom(); ++y) {
        for (int x = within.left(); x <= within.right(); ++x) {
            if (is(image.pixel(x, y)))
                found |= QRect(x, y, 1, 1);
        }
    }
    return found;
}
template <typename Is>
QRect box(const QImage &image, Is is)
{
    return box(image, is, image.rect());
}

// The bounding box of the pixels that differ between two pictures of one
// size, and that is takes as they are after; null if none, or if the sizes differ.
template <typename Is>
QRect changed(const QImage &before, const QImage &after, Is is, QRect within)
{
    if (before.size() != after.size())
        return {};
    within &= after.rect();
    QRect found;
    for (int y = within.top(); y <= within.bottom(); ++y) {
        for (int x = within.left(); x <= within.right(); ++x) {
            const QRgb now = after.pixel(x, y);
            if (now != before.pixel(x, y) && is(now))
                found |= QRect(x, y, 1, 1);
        }
    }
    return found;
}
// How many such pixels.
template <typename Is>
int countChanged(const QImage &before, const QImage &after, Is is, QRect within)
{
    if (before.size() != after.size())
        return 0;
    within &= after.rect();
    int n = 0;
    for (int y = within.top(); y <= within.bottom(); ++y) {
        for (int x = within.left(); x <= within.right(); ++x) {
            const QRgb now = after.pixel(x, y);
            n += now != before.pixel(x, y) && is(now) ? 1 : 0;
        }
    }
    return n;
}
inline QRect changed(const QImage &before, const QImage &after, QRect within)
{
    return changed(
        before, after, [](QRgb) { return true; }, within);
}
inline QRect changed(const QImage &before, const QImage &after)
{
    return changed(before, after, after.rect());
}

// A colour, whatever its alpha.
inline auto is(QRgb colour)
{
    return [colour](QRgb c) { return (c & 0xffffff) == (colour & 0xffffff); };
}

} // namespace Pixels
