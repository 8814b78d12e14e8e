#include "dice/DieFaces.h"

#include "dice/Die.h"

#include <QHash>
#include <QPainter>

namespace {
constexpr int Inset = 1;
}

QImage DieFaces::facePicture(int face)
{
    return QImage(QStringLiteral(":/assets/dice%1.bmp").arg(face));
}

QPixmap DieFaces::square(int face, const QColor &color)
{
    static QHash<quint64, QPixmap> cache;
    const quint64 key = (quint64(color.rgba()) << 8) | quint64(face);
    auto it = cache.find(key);
    if (it == cache.end())
        it = cache.insert(key, render(face, color));
    return *it;
}

QPixmap DieFaces::render(int face, const QColor &color)
{
    QPixmap pixmap(Die::Side, Die::Side);
    pixmap.fill(color);
    QPainter painter(&pixmap);

    QImage picture = facePicture(face);
    if (picture.isNull()) {
        painter.setPen(Qt::white);
        painter.drawText(pixmap.rect(), Qt::AlignCenter, QString::number(face));
        return pixmap;
    }
    const QRgb key = picture.pixel(0, picture.height() - 1);
    if (picture.format() == QImage::Format_Indexed8) {
        // A palette picture swaps its key entry, which leaves no blended edge.
        for (int i = 0; i < picture.colorCount(); ++i) {
            if (picture.color(i) == key)
                picture.setColor(i, color.rgb());
        }
    } else {
        picture = picture.convertToFormat(QImage::Format_RGB32);
        for (int y = 0; y < picture.height(); ++y) {
            auto *line = reinterpret_cast<QRgb *>(picture.scanLine(y));
            for (int x = 0; x < picture.width(); ++x) {
                if (line[x] == key)
                    line[x] = color.rgb();
            }
        }
    }
    painter.drawImage(Inset, Inset, picture);
    return pixmap;
}
