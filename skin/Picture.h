#pragma once

#include "assets/SkinPicture.h"
#include "input/ClickTracker.h"

#include <QMetaMethod>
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

    // Loads the file. Its double-size twin beside it, drawn where the screen
    // has more than one device pixel per pixel, is read when first drawn.
    void setPicture(const QString &fileName, Drawing drawing);

    // What is painted at ratio device pixels per pixel, with its device pixel ratio set.
    QPixmap pixmap(qreal ratio = 1) const { return m_skin.pixmap(ratio); }
    // Someone listens to its clicks, so it works as a link.
    bool isClickable() const { return isSignalConnected(QMetaMethod::fromSignal(&Picture::clicked)); }
    // What a click does, for a screen reader's press: the same as a mouse click.
    void click();

signals:
    void clicked();

protected:
    void paintEvent(QPaintEvent *event) override;
    // Every press and double-click is taken here, whatever its button: none
    // reaches the window behind (Qt hands a double-click on as a press).
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;
    // Space or Return on a clickable picture is a click.
    void keyPressEvent(QKeyEvent *event) override;

private:
    void setSkin(const SkinPicture &skin, Drawing drawing);

    SkinPicture m_skin;
    ClickTracker m_click;
};
