/*
 * Builds the pixmaps a die is painted with. square() looks the face, colour and ratio up in a
 * static cache and calls render() on a miss; render() lays the face picture over a filled square.
 * The face pictures sit in a cache of their own, which facePicture() reads too. A face indexes an
 * array of six, so callers must pass 1 to 6.
 */
#include "dice/DieFaces.h"

#include "assets/SkinPicture.h"
#include "layout/WindowLayout.h"

#include <QHash>
#include <QPainter>

namespace {
using WindowLayout::DieFaceInset;
using WindowLayout::DieSide;

struct SquareKey
{
    int face;
    QRgb color;
    qreal ratio;
    bool operator==(const SquareKey &) const = default;
};

size_t qHash(const SquareKey &key, size_t seed = 0)
{
    return qHashMulti(seed, key.face, key.color, key.ratio);
}

// The six faces, each read when first drawn.
const SkinPicture &faceSkin(int face)
{
    static SkinPicture faces[6];
    SkinPicture &skin = faces[face - 1];
    // As long as a slot is null, the next call tries the file again.
    if (skin.isNull())
        skin = SkinPicture::fromFile(QString::fromLatin1(WindowLayout::DiePicture).arg(face),
                                     SkinPicture::Key::BottomLeft);
    return skin;
}
} // namespace

QImage DieFaces::facePicture(int face)
{
    return faceSkin(face).picture();
}

QPixmap DieFaces::square(int face, const QColor &color, qreal ratio)
{
    static QHash<SquareKey, QPixmap> cache;
    const SquareKey key{face, color.rgba(), ratio};
    auto it = cache.find(key);
    if (it == cache.end())
        it = cache.insert(key, render(face, color, ratio));
    return *it;
}

QPixmap DieFaces::render(int face, const QColor &color, qreal ratio)
{
    const SkinPicture &skin = faceSkin(face);
    // Ratio 1.5 composes 132 x 132 pixels and rescales them below; ratio 2 needs no rescaling.
    const int scale = ratio > 1 && skin.hasDoubleSize() ? 2 : 1;

    QImage square(DieSide * scale, DieSide * scale, QImage::Format_RGB32);
    square.fill(color);
    {
        QPainter painter(&square);
        if (skin.isNull()) {
            painter.setPen(Qt::white);
            painter.drawText(square.rect(), Qt::AlignCenter, QString::number(face));
        } else {
            // The key goes before any scaling, so smoothing never blends it in.
            // Drawn as plain pixels: the painter would blend a palette picture pixel by pixel.
            painter.drawImage(DieFaceInset * scale, DieFaceInset * scale,
                              skin.withKeyAs(color, scale).convertToFormat(QImage::Format_RGB32));
        }
    }
    if (ratio != scale) {
        const QSize device = SkinPicture::deviceSize(QSize(DieSide, DieSide), ratio);
        square = square.scaled(device, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    }
    // Set only after painting: a painter on an image with a ratio would count in logical units,
    // not pixels.
    square.setDevicePixelRatio(ratio);
    return QPixmap::fromImage(square);
}
