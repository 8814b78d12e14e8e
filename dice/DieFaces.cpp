#include "dice/DieFaces.h"

#include "assets/BuiltInPicture.h"
#include "dice/Die.h"

#include <QHash>
#include <QPainter>
#include <QtMath>

namespace {
constexpr int Inset = 1;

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

// Every pixel of the picture's bottom-left colour becomes color.
QImage swapKey(QImage picture, const QColor &color)
{
    const QRgb key = picture.pixel(0, picture.height() - 1);
    if (picture.format() == QImage::Format_Indexed8) {
        // A palette picture swaps its key entry, which leaves no blended edge.
        for (int i = 0; i < picture.colorCount(); ++i) {
            if (picture.color(i) == key)
                picture.setColor(i, color.rgb());
        }
        return picture;
    }
    picture = picture.convertToFormat(QImage::Format_RGB32);
    const QRgb swapped = color.rgb();
    const int width = picture.width(); // a library call, kept out of the loop
    for (int y = 0; y < picture.height(); ++y) {
        auto *line = reinterpret_cast<QRgb *>(picture.scanLine(y));
        for (int x = 0; x < width; ++x) {
            if (line[x] == key)
                line[x] = swapped;
        }
    }
    return picture;
}
} // namespace

QImage DieFaces::facePicture(int face)
{
    return BuiltInPicture::read(QStringLiteral(":/assets/dice%1.bmp").arg(face));
}

QImage DieFaces::doubleSizeFacePicture(int face)
{
    QImage picture(QStringLiteral(":/assets/dice%1@2x.png").arg(face));
    // Qt reads "@2x" in a name as a ratio of 2; here it is plain pixels.
    picture.setDevicePixelRatio(1);
    return picture;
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
    QImage picture = facePicture(face);
    int scale = 1;
    if (ratio > 1) {
        const QImage doubleSize = doubleSizeFacePicture(face);
        if (!picture.isNull() && doubleSize.size() == picture.size() * 2) {
            picture = doubleSize;
            scale = 2;
        }
    }

    QImage square(Die::Side * scale, Die::Side * scale, QImage::Format_RGB32);
    square.fill(color);
    {
        QPainter painter(&square);
        if (picture.isNull()) {
            painter.setPen(Qt::white);
            painter.drawText(square.rect(), Qt::AlignCenter, QString::number(face));
        } else {
            // The key goes before any scaling, so smoothing never blends it in.
            // Drawn as plain pixels: the painter would blend a palette picture pixel by pixel.
            painter.drawImage(Inset * scale, Inset * scale, swapKey(picture, color).convertToFormat(QImage::Format_RGB32));
        }
    }
    if (ratio != scale) {
        // Rounded up so the die's device rectangle is always covered; its clip trims the rest.
        const int side = qCeil(Die::Side * ratio - 1e-6);
        square = square.scaled(side, side, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    }
    square.setDevicePixelRatio(ratio);
    return QPixmap::fromImage(square);
}
