#pragma once

#include <QColor>
#include <QImage>
#include <QPixmap>
#include <QRegion>
#include <QString>

#include <optional>

// A picture of the skin: its pixels, the colour that is not part of it (its
// key) and the same picture at twice the size, drawn where a screen has more
// than one device pixel per pixel. The key is taken out once, the twin is read
// when a screen first needs it, and the pixmap for a ratio is kept.
class SkinPicture
{
public:
    enum class Key {
        None,       // every pixel is part of the picture
        Fixed,      // pixels of exactly the given colour are not
        BottomLeft, // pixels of the colour of each picture's own bottom-left pixel are not
    };
    // What becomes of the edge when the picture is smoothed for a ratio.
    enum class Edge {
        Smoothed,   // as the scaling leaves it
        CutToShape, // cut back to the 1x picture's shape, as the window system scales a window's
    };

    SkinPicture() = default;
    // doubleSize, when given, is the same picture at twice the size.
    SkinPicture(const QImage &picture, Key key, QColor keyColour = {}, const QImage &doubleSize = {},
                Edge edge = Edge::Smoothed);
    // Reads the file (built in or not); its twin beside it (see doubleSizeName)
    // is read when first needed. A built-in picture with a fixed key may come
    // with the key already taken out, and its shape.
    static SkinPicture fromFile(const QString &fileName, Key key, QColor keyColour = {}, Edge edge = Edge::Smoothed);

    bool isNull() const { return m_picture.isNull(); }
    QSize size() const { return m_picture.size(); }
    // As stored, key and all.
    QImage picture() const { return m_picture; }

    // The pixels that are not the key, in the 1x picture's own pixels.
    QRegion shape() const;
    // The twin exists and is exactly twice the size.
    bool hasDoubleSize() const;

    // The 1x picture with the key see-through; premultiplied, when it has a key.
    QImage seeThrough() const;
    // What is painted at ratio device pixels per pixel, with its device pixel
    // ratio set: the key see-through.
    QPixmap pixmap(qreal ratio = 1) const;
    // The picture (scale 1) or its twin (scale 2) with the key replaced by
    // colour, opaque. A palette picture swaps its key entry, which leaves no
    // blended edge.
    QImage withKeyAs(const QColor &colour, int scale = 1) const;

    // "dir/name.ext" -> "dir/name@2x.png", where the double-size pictures live.
    static QString doubleSizeName(const QString &fileName);
    // The set of pixels of picture that are not exactly the colour, as a region.
    static QRegion opaqueRegion(const QImage &picture, QColor keyColour);
    // The picture for ratio device pixels per pixel, at the device size of the 1x
    // picture's rectangle: the 1x picture as it is at ratio 1, otherwise the sharper
    // of the two smoothly scaled. Key colours must already be gone, since smoothing
    // blends neighbours.
    static QImage forRatio(const QImage &picture, const QImage &doubleSize, qreal ratio);
    // A rectangle's size in device pixels, rounded up so the widget's device
    // rectangle is always covered; its clip trims the rest.
    static QSize deviceSize(QSize size, qreal ratio);

private:
    QRgb keyOf(const QImage &picture) const;
    QImage keyedOut(const QImage &picture) const;
    const QImage &doubleSizeRead() const;

    Key m_key = Key::None;
    QColor m_keyColour;
    Edge m_edge = Edge::Smoothed;
    QImage m_picture;                 // as stored, in plain pixels
    mutable QImage m_doubleSize;      // likewise
    mutable QString m_doubleSizeName; // the twin not yet read
    // Made when first asked for: a die face never needs its shape or a see-through copy.
    mutable std::optional<QRegion> m_shape;
    mutable QImage m_seeThrough; // the key gone
    mutable QImage m_doubleSeeThrough;
    mutable QPixmap m_pixmap; // at ratio 1
    mutable QPixmap m_screenPixmap;
    mutable qreal m_screenRatio = 0;
};
