/*
 * Paints a black disc with a silver rim in a fixed-size masked window, sleeping first if a delay
 * is set and then zeroing it so that later paints are immediate.
 */
#include "FloorWindow.h"

#include <QPainter>
#include <QRegion>
#include <QThread>

namespace {
constexpr int RimWidth = 6;
constexpr QColor Silver{192, 192, 192};
} // namespace

FloorWindow::FloorWindow(int lateFirstPaintMs)
    : m_lateFirstPaintMs(lateFirstPaintMs)
{
    setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
    setFixedSize(Side, Side);
    setMask(QRegion(rect(), QRegion::Ellipse));
}

void FloorWindow::paintEvent(QPaintEvent *)
{
    if (m_lateFirstPaintMs > 0) {
        QThread::msleep(ulong(m_lateFirstPaintMs));
        m_lateFirstPaintMs = 0;
    }
    QPainter painter(this);
    painter.fillRect(rect(), Qt::black);
    painter.setPen(QPen(Silver, RimWidth));
    // The pen straddles its outline, so a 3 px inset keeps the 6 px rim inside the window.
    painter.drawEllipse(rect().adjusted(RimWidth / 2, RimWidth / 2, -RimWidth / 2, -RimWidth / 2));
}
