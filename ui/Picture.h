#pragma once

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

    void setPicture(const QImage &picture, Drawing drawing);
    QPixmap pixmap() const { return m_pixmap; }

signals:
    void clicked();

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;

private:
    QPixmap m_pixmap;
    bool m_leftPressed = false;
};
