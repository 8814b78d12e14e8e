#pragma once

#include <QImage>
#include <QMetaMethod>
#include <QPixmap>
#include <QWidget>

// A picture painted on the window, whole or with its bottom-left pixel's colour
// left out. It takes presses over its whole rectangle, so the window is never
// dragged or given a menu from there.
class Picture : public QWidget
{
    Q_OBJECT

public:
    enum class Drawing { Whole, Transparent };

    explicit Picture(QWidget *parent = nullptr);

    // doubleSize, when given, is the same picture at twice the size; it is drawn
    // where the screen has more than one device pixel per pixel.
    void setPicture(const QImage &picture, Drawing drawing, const QImage &doubleSize = {});
    // Loads the file; its double-size twin beside it (see doubleSizeName) is read when first drawn.
    void setPicture(const QString &fileName, Drawing drawing);

    // What is painted at ratio device pixels per pixel, with its device pixel ratio set.
    QPixmap pixmap(qreal ratio = 1) const;
    // Someone listens to its clicks, so it works as a link.
    bool isClickable() const { return isSignalConnected(QMetaMethod::fromSignal(&Picture::clicked)); }

    // "dir/name.ext" -> "dir/name@2x.png", where the double-size pictures live.
    static QString doubleSizeName(const QString &fileName);
    // The picture for ratio device pixels per pixel, at the device size of the 1x
    // picture's rectangle: the 1x picture as it is at ratio 1, otherwise the sharper
    // of the two smoothly scaled. Key colours must already be gone, since smoothing
    // blends neighbours.
    static QImage forRatio(const QImage &picture, const QImage &doubleSize, qreal ratio);

signals:
    void clicked();

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;

private:
    QImage prepared(const QImage &picture) const;

    Drawing m_drawing = Drawing::Whole;
    QImage m_picture;                 // key colour already left out
    mutable QImage m_doubleSize;      // likewise
    mutable QString m_doubleSizeName; // the twin not yet read
    QPixmap m_pixmap;    // at ratio 1
    mutable QPixmap m_screenPixmap;
    mutable qreal m_screenRatio = 0;
    bool m_leftPressed = false;
};
