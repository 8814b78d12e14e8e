#pragma once

#include <QImage>
#include <QPixmap>
#include <QPoint>
#include <QRegion>
#include <QWidget>

class QMenu;

// The window's background: paints the skin picture, cuts the top-level window
// to the picture's non-transparent pixels, sizes it to the picture and lets the
// user drag it by the picture.
class ImageForm : public QWidget
{
    Q_OBJECT

public:
    static constexpr int DefaultDragTolerance = 5;

    explicit ImageForm(QWidget *parent = nullptr);

    // The picture's pixels of exactly this colour are not part of the window.
    // doubleSize, when given, is the same picture at twice the size, drawn where
    // the screen has more than one device pixel per pixel; the shape always
    // comes from picture, in the window's own pixels.
    void setPicture(const QImage &picture, QColor transparentColor, const QImage &doubleSize = {});
    // Loads the file; its double-size twin (Picture::doubleSizeName) is read when first drawn.
    void setPicture(const QString &fileName, QColor transparentColor);
    QRegion shape() const { return m_shape; }

    void setDragTolerance(int pixels) { m_dragTolerance = pixels; }
    void setPopupMenu(QMenu *menu) { m_popupMenu = menu; }
    QMenu *popupMenu() const { return m_popupMenu; }

    // The set of pixels of picture that are not exactly the colour, as a region.
    static QRegion opaqueRegion(const QImage &picture, QColor transparentColor);

    // What is painted at ratio device pixels per pixel, with its device pixel ratio set.
    QPixmap pixmap(qreal ratio = 1) const;

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // Pixels in one copy; the raster engine starts its threads at about 6,000.
    static constexpr int PaintBandArea = 4096;
    static QImage withoutKey(const QImage &picture, QColor transparentColor);
    void waitForMenuRelease(bool on);

    QImage m_picture;            // key colour already see-through
    mutable QImage m_doubleSize; // likewise
    mutable QString m_doubleSizeName; // the twin not yet read
    QColor m_transparentColor;
    QPixmap m_pixmap;    // at ratio 1
    mutable QPixmap m_screenPixmap;
    mutable qreal m_screenRatio = 0;
    QRegion m_shape;
    QMenu *m_popupMenu = nullptr;
    bool m_menuAsked = false; // a right press asked for the menu; its release opens it
    int m_dragTolerance = DefaultDragTolerance;

    bool m_pressed = false;
    bool m_dragging = false;
    QPoint m_pressGlobal;
    QPoint m_windowAtPress;
};
