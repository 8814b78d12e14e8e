#include "ui/Picture.h"

#include <QContextMenuEvent>
#include <QMouseEvent>
#include <QPainter>

Picture::Picture(QWidget *parent)
    : QWidget(parent)
{
}

void Picture::setPicture(const QImage &picture, Drawing drawing)
{
    if (drawing == Drawing::Transparent && !picture.isNull()) {
        QImage argb = picture.convertToFormat(QImage::Format_ARGB32);
        const QRgb key = argb.pixel(0, argb.height() - 1);
        for (int y = 0; y < argb.height(); ++y) {
            auto *line = reinterpret_cast<QRgb *>(argb.scanLine(y));
            for (int x = 0; x < argb.width(); ++x) {
                if (line[x] == key)
                    line[x] = 0;
            }
        }
        m_pixmap = QPixmap::fromImage(argb);
    } else {
        m_pixmap = QPixmap::fromImage(picture);
        setAttribute(Qt::WA_OpaquePaintEvent, !m_pixmap.isNull());
    }
    update();
}

void Picture::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.drawPixmap(0, 0, m_pixmap);
}

void Picture::mousePressEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton)
        m_leftPressed = true;
}

void Picture::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton)
        return;
    const bool wasPressed = std::exchange(m_leftPressed, false);
    if (wasPressed && rect().contains(event->position().toPoint()))
        emit clicked();
}

void Picture::mouseDoubleClickEvent(QMouseEvent *)
{
    // The second press of a double-click is not a second click.
    m_leftPressed = false;
}

void Picture::contextMenuEvent(QContextMenuEvent *event)
{
    event->accept();
}
