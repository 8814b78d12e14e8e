/*
 * Holds one coverage value per pixel and the operations that shape it. fromPath() lets QPainter
 * rasterise a shape, the arithmetic methods change a mask in place and return it for chaining, and
 * blurred() works on a copy. Masks combined with each other must have the same pixel size, since
 * values are paired by index without a check.
 */
#include "Mask.h"

#include <QImage>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>

namespace {
constexpr int BlurPasses = 3;
// Box radius per pass as a share of the blur radius; three passes of this
// spread about as far as the radius asked for.
constexpr double BoxShare = 0.57;
} // namespace

Mask::Mask(int width, int height, double scale, double value)
    : m_width(width)
    , m_height(height)
    , m_scale(scale)
    , m_values(static_cast<size_t>(width) * height, value)
{
}

Mask Mask::fromPath(const QPainterPath &logicalPath, int width, int height, double scale)
{
    QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
    image.fill(0);
    {
        // The painter must be gone before the pixels are read, hence the inner block.
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.scale(scale, scale);
        painter.fillPath(logicalPath, QColor(255, 255, 255));
    }
    Mask mask(width, height, scale);
    for (int y = 0; y < height; ++y) {
        const auto *line = reinterpret_cast<const QRgb *>(image.constScanLine(y));
        for (int x = 0; x < width; ++x)
            mask.set(x, y, qAlpha(line[x]) / 255.0);
    }
    return mask;
}

QPointF Mask::logical(int x, int y) const
{
    return {(x + 0.5) / m_scale, (y + 0.5) / m_scale};
}

Mask Mask::blurred(double logicalRadius) const
{
    Mask out = *this;
    // A radius of 4 at scale 2 gives 4.56, rounded to 5 pixels. The minimum of 1 means even a tiny
    // radius softens a little.
    const int radius = std::max(1, static_cast<int>(std::lround(logicalRadius * m_scale * BoxShare)));
    for (int pass = 0; pass < BlurPasses; ++pass) {
        out.boxPass(radius, true);
        out.boxPass(radius, false);
    }
    return out;
}

void Mask::boxPass(int radius, bool horizontal)
{
    const int lines = horizontal ? m_height : m_width;
    const int length = horizontal ? m_width : m_height;
    // Running sums make each average a single subtraction, whatever the radius, and keep the old
    // values while the line is overwritten.
    std::vector<double> prefix(length + 1);
    for (int l = 0; l < lines; ++l) {
        auto at = [&](int i) -> double & { return horizontal ? m_values[index(i, l)] : m_values[index(l, i)]; };
        prefix[0] = 0;
        for (int i = 0; i < length; ++i)
            prefix[i + 1] = prefix[i] + at(i);
        for (int i = 0; i < length; ++i) {
            const int lo = std::max(0, i - radius);
            const int hi = std::min(length, i + radius + 1);
            // The divisor stays at full width, so pixels beyond the border count as empty and
            // coverage fades there.
            at(i) = (prefix[hi] - prefix[lo]) / (2 * radius + 1);
        }
    }
}

Mask &Mask::multiply(const Mask &other)
{
    for (size_t i = 0; i < m_values.size(); ++i)
        m_values[i] *= other.m_values[i];
    return *this;
}

Mask &Mask::multiply(const std::function<double(QPointF)> &factor)
{
    for (int y = 0; y < m_height; ++y)
        for (int x = 0; x < m_width; ++x)
            m_values[index(x, y)] *= factor(logical(x, y));
    return *this;
}

Mask &Mask::subtract(const Mask &other)
{
    // Removes a share rather than a difference: 0.8 less 0.5 leaves 0.4, and the result cannot go
    // negative for inputs in 0..1.
    for (size_t i = 0; i < m_values.size(); ++i)
        m_values[i] *= 1.0 - other.m_values[i];
    return *this;
}

Mask &Mask::scaleBy(double k)
{
    for (double &v : m_values)
        v = std::clamp(v * k, 0.0, 1.0);
    return *this;
}
