#pragma once

#include "assets/SkinPicture.h"

#include <QPoint>
#include <QRegion>
#include <QWidget>

class Hold;
class QMenu;
class QPainter;

// The window's background: paints the skin picture, cuts the top-level window
// to the picture's non-transparent pixels, sizes it to the picture and lets the
// user drag it by the picture.
class ImageForm : public QWidget
{
    Q_OBJECT

public:
    explicit ImageForm(QWidget *parent = nullptr);

    // Loads the file, whose pixels of exactly this colour are not part of the
    // window. Its double-size twin, drawn where the screen has more than one
    // device pixel per pixel, is read when first drawn; the shape always comes
    // from the file itself, in the window's own pixels.
    void setPicture(const QString &fileName, QColor transparentColor);
    QRegion shape() const { return m_skin.shape(); }

    void setDragTolerance(int pixels) { m_dragTolerance = pixels; }
    void setPopupMenu(QMenu *menu) { m_popupMenu = menu; }

    // What is painted at ratio device pixels per pixel, with its device pixel ratio set.
    QPixmap pixmap(qreal ratio = 1) const { return m_skin.pixmap(ratio); }

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;

private:
    // Pixels in one copy; the raster engine starts its threads at about 6,000.
    static constexpr int PaintBandArea = 4096;
    void setSkin(const SkinPicture &skin);
    void paintPicture(QPainter &painter, const QRect &dirty);
    void menuReleased();
    void startSystemMove();

    SkinPicture m_skin;
    QMenu *m_popupMenu = nullptr;
    Hold *m_menuWait; // a right press asked for the menu; its release opens it
    int m_dragTolerance = 0;

    Hold *m_drag; // the left button, pressed on the picture
    bool m_dragging = false;
    QPoint m_pressGlobal;
    QPoint m_windowAtPress;
};
