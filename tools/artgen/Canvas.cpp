/*
 * Composites layers into one array of unrounded colours. Painting with a mask, glow and place each
 * read the current pixel, blend the new layer with it and store the result, so the order of calls
 * decides the picture. Masks and layers are read at the canvas's own pixel positions, so they are
 * expected to match its size. toImage converts a copy and leaves the stored pixels as they are.
 */
#include "Canvas.h"

#include "Mask.h"

#include <algorithm>
#include <cmath>

namespace {
// Clamps first and then rounds halves up, so 99.5 becomes 100 and an overbright 300 becomes 255.
int toByte(double v)
{
    return static_cast<int>(std::floor(std::clamp(v, 0.0, 255.0) + 0.5));
}
} // namespace

Canvas::Canvas(int width, int height, double scale, Rgb fill)
    : m_width(width)
    , m_height(height)
    , m_scale(scale)
    , m_pixels(static_cast<size_t>(width) * height, fill)
{
}

// The centre of a pixel in 1x units: at scale 2, x = 3 gives 1.75. A Paint function can thus use
// the same measures at any scale.
QPointF Canvas::logical(int x, int y) const
{
    return {(x + 0.5) / m_scale, (y + 0.5) / m_scale};
}

void Canvas::fill(const Paint &paint)
{
    for (int y = 0; y < m_height; ++y)
        for (int x = 0; x < m_width; ++x)
            set(x, y, paint(logical(x, y)));
}

void Canvas::paint(const Mask &mask, const Paint &paint, double opacity)
{
    for (int y = 0; y < m_height; ++y)
        for (int x = 0; x < m_width; ++x) {
            const double a = mask.at(x, y) * opacity;
            if (a <= 0)
                continue;
            set(x, y, Rgb::mix(at(x, y), paint(logical(x, y)), a));
        }
}

void Canvas::paint(const Mask &mask, Rgb colour, double opacity)
{
    paint(
        mask, [colour](QPointF) { return colour; }, opacity);
}

void Canvas::glow(const Mask &mask, Rgb colour, double strength)
{
    for (int y = 0; y < m_height; ++y)
        for (int x = 0; x < m_width; ++x) {
            const double a = std::clamp(mask.at(x, y) * strength, 0.0, 1.0);
            if (a <= 0)
                continue;
            const Rgb c = at(x, y);
            // The result approaches 255 but cannot pass it: base 100 with light 200 at a = 0.5
            // gives about 160.8.
            auto screen = [a](double base, double light) { return 255.0 - (255.0 - base) * (1.0 - light * a / 255.0); };
            set(x, y, {screen(c.r, colour.r), screen(c.g, colour.g), screen(c.b, colour.b)});
        }
}

void Canvas::place(const Canvas &layer, const Mask &coverage)
{
    for (int y = 0; y < m_height; ++y)
        for (int x = 0; x < m_width; ++x) {
            const double a = coverage.at(x, y);
            if (a > 0)
                set(x, y, Rgb::mix(at(x, y), layer.at(x, y), a));
        }
}

QImage Canvas::toImage() const
{
    QImage image(m_width, m_height, QImage::Format_RGB32);
    for (int y = 0; y < m_height; ++y) {
        auto *line = reinterpret_cast<QRgb *>(image.scanLine(y));
        for (int x = 0; x < m_width; ++x) {
            const Rgb c = at(x, y);
            line[x] = qRgb(toByte(c.r), toByte(c.g), toByte(c.b));
        }
    }
    return image;
}
