#include "assets/SkinPicture.h"

#include "assets/BuiltInPicture.h"

#include <QFileInfo>
#include <QPainter>
#include <QTransform>
#include <QtMath>

#include <utility>
#include <vector>

namespace {

constexpr QRgb Opaque = 0xff000000u;

// Qt reads "@2x" in a file name as a ratio of 2; here every picture is plain pixels.
QImage plainPixels(QImage picture)
{
    picture.setDevicePixelRatio(1);
    return picture;
}

// Every pixel of the key becomes replacement and every other one opaque, in
// one pass straight into format; Qt's own conversions of a picture the size of
// the window would start its thread pool, which costs more than the work on
// the way to the first frame (test_qt_quirks shows when they no longer do).
QImage replaced(const QImage &picture, QRgb key, QRgb replacement, QImage::Format format)
{
    const bool direct = picture.format() == QImage::Format_RGB32 || picture.format() == QImage::Format_ARGB32;
    const QImage source = direct ? picture : picture.convertToFormat(QImage::Format_ARGB32);
    QImage out(source.size(), format);
    key |= Opaque;
    const bool premultiply = source.format() == QImage::Format_ARGB32 && format == QImage::Format_ARGB32_Premultiplied;
    // QImage::width() is a call into the library: kept out of the pixel loops.
    const int width = source.width();
    for (int y = 0; y < source.height(); ++y) {
        const auto *in = reinterpret_cast<const QRgb *>(source.constScanLine(y));
        auto *line = reinterpret_cast<QRgb *>(out.scanLine(y));
        for (int x = 0; x < width; ++x) {
            const QRgb pixel = in[x] | Opaque;
            // An opaque pixel is already premultiplied.
            line[x] = pixel == key ? replacement : premultiply ? qPremultiply(in[x]) : pixel;
        }
    }
    return plainPixels(out);
}

} // namespace

SkinPicture::SkinPicture(const QImage &picture, Key key, QColor keyColour, const QImage &doubleSize, Edge edge)
    : m_key(key)
    , m_keyColour(keyColour)
    , m_edge(edge)
    , m_picture(plainPixels(picture))
    , m_doubleSize(doubleSize.isNull() ? QImage() : plainPixels(doubleSize))
{
}

SkinPicture SkinPicture::fromFile(const QString &fileName, Key key, QColor keyColour, Edge edge)
{
    SkinPicture picture(BuiltInPicture::read(fileName), key, keyColour, {}, edge);
    if (key == Key::Fixed) {
        // Taking the key out of the background and finding its shape are the
        // most of what the window does before it can map.
        if (auto prepared = BuiltInPicture::readSeeThrough(fileName, keyColour.rgb());
            prepared && prepared->picture.size() == picture.size()) {
            picture.m_seeThrough = prepared->picture;
            picture.m_shape = prepared->shape;
        }
    }
    // The twin is read only when a screen with more device pixels first needs it.
    picture.m_doubleSizeName = doubleSizeName(fileName);
    return picture;
}

QString SkinPicture::doubleSizeName(const QString &fileName)
{
    const QFileInfo file(fileName);
    return file.path() + QLatin1Char('/') + file.completeBaseName() + QLatin1String("@2x.png");
}

QRgb SkinPicture::keyOf(const QImage &picture) const
{
    return m_key == Key::BottomLeft ? picture.pixel(0, picture.height() - 1) : m_keyColour.rgb();
}

QImage SkinPicture::keyedOut(const QImage &picture) const
{
    if (m_key == Key::None || picture.isNull())
        return picture;
    return replaced(picture, keyOf(picture), 0, QImage::Format_ARGB32_Premultiplied);
}

const QImage &SkinPicture::doubleSizeRead() const
{
    if (!m_doubleSizeName.isEmpty()) {
        const QImage doubleSize(std::exchange(m_doubleSizeName, QString()));
        m_doubleSize = doubleSize.isNull() ? QImage() : plainPixels(doubleSize);
    }
    return m_doubleSize;
}

QRegion SkinPicture::shape() const
{
    if (!m_shape) {
        m_shape = m_key == Key::None || m_picture.isNull() ? QRegion(m_picture.rect())
                                                           : opaqueRegion(m_picture, QColor(keyOf(m_picture)));
    }
    return *m_shape;
}

bool SkinPicture::hasDoubleSize() const
{
    return !m_picture.isNull() && doubleSizeRead().size() == m_picture.size() * 2;
}

QRegion SkinPicture::opaqueRegion(const QImage &picture, QColor keyColour)
{
    const QImage image = picture.convertToFormat(QImage::Format_RGB32);
    const QRgb key = keyColour.rgb();
    // One band per line, handed over in one go: adding a rectangle at a time
    // to a QRegion costs a merge each, about a millisecond for the background.
    std::vector<QRect> rects;
    const int width = image.width();
    for (int y = 0; y < image.height(); ++y) {
        const auto *line = reinterpret_cast<const QRgb *>(image.constScanLine(y));
        // Most lines are one run with the key only at its ends: found from both
        // ends, then the middle checked in one tight pass the compiler vectorises.
        int first = 0, last = width - 1;
        while (first < width && (line[first] | Opaque) == key)
            ++first;
        while (last > first && (line[last] | Opaque) == key)
            --last;
        if (first > last)
            continue;
        int keysInside = 0;
        for (int x = first; x <= last; ++x)
            keysInside += (line[x] | Opaque) == key ? 1 : 0;
        if (keysInside == 0) {
            rects.emplace_back(first, y, last - first + 1, 1);
            continue;
        }
        int x = first;
        while (x < width) {
            while (x < width && (line[x] | Opaque) == key)
                ++x;
            const int start = x;
            while (x < width && (line[x] | Opaque) != key)
                ++x;
            if (x > start)
                rects.emplace_back(start, y, x - start, 1);
        }
    }
    QRegion region;
    region.setRects(rects.data(), int(rects.size()));
    return region;
}

QSize SkinPicture::deviceSize(QSize size, qreal ratio)
{
    return QSize(qCeil(size.width() * ratio - 1e-6), qCeil(size.height() * ratio - 1e-6));
}

QImage SkinPicture::forRatio(const QImage &picture, const QImage &doubleSize, qreal ratio)
{
    if (ratio == 1 || picture.isNull())
        return picture;
    const bool sharper = ratio > 1 && doubleSize.size() == picture.size() * 2;
    const QImage &source = sharper ? doubleSize : picture;
    if (ratio == (sharper ? 2 : 1))
        return source;
    const QSize device = deviceSize(picture.size(), ratio);
    // Premultiplied, so the left-out pixels lend no colour to their neighbours.
    const QImage smoothable
        = source.convertToFormat(source.hasAlphaChannel() ? QImage::Format_ARGB32_Premultiplied : QImage::Format_RGB32);
    return smoothable.scaled(device, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

QImage SkinPicture::seeThrough() const
{
    if (m_seeThrough.isNull() && !m_picture.isNull())
        m_seeThrough = keyedOut(m_picture);
    return m_seeThrough;
}

QPixmap SkinPicture::pixmap(qreal ratio) const
{
    if (ratio == 1) {
        if (m_pixmap.isNull())
            m_pixmap = QPixmap::fromImage(seeThrough());
        return m_pixmap;
    }
    if (ratio == m_screenRatio)
        return m_screenPixmap;
    if (m_doubleSeeThrough.isNull() && !doubleSizeRead().isNull())
        m_doubleSeeThrough = keyedOut(m_doubleSize);
    QImage image = forRatio(seeThrough(), m_doubleSeeThrough, ratio);
    if (m_edge == Edge::CutToShape && !image.isNull()) {
        if (image.format() != QImage::Format_ARGB32_Premultiplied)
            image = image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
        image.setDevicePixelRatio(1); // the cut below is in device pixels
        // Smoothing spreads the edge a little; cut it back to the shape as the
        // window system scales it, so nothing shows outside.
        const QRegion outside = QRegion(image.rect()) - QTransform::fromScale(ratio, ratio).map(shape());
        QPainter painter(&image);
        painter.setCompositionMode(QPainter::CompositionMode_Source);
        for (const QRect &r : outside)
            painter.fillRect(r, Qt::transparent);
    }
    image.setDevicePixelRatio(ratio);
    m_screenPixmap = QPixmap::fromImage(image);
    m_screenRatio = ratio;
    return m_screenPixmap;
}

QImage SkinPicture::withKeyAs(const QColor &colour, int scale) const
{
    QImage picture = scale == 2 && hasDoubleSize() ? m_doubleSize : m_picture;
    if (m_key == Key::None || picture.isNull())
        return picture;
    const QRgb key = keyOf(picture);
    if (picture.format() == QImage::Format_Indexed8) {
        for (int i = 0; i < picture.colorCount(); ++i) {
            if (picture.color(i) == key)
                picture.setColor(i, colour.rgb());
        }
        return picture;
    }
    return replaced(picture, key, colour.rgb(), QImage::Format_RGB32);
}
