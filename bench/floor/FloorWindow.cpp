#include "FloorWindow.h"

#include <QPainter>
#include <QRegion>

namespace {
constexpr int RimWidth = 6;
constexpr QColor Silver{192, 192, 192};
} // namespace

FloorWindow::FloorWindow()
{
    setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
    setFixedSize(Side, Side);
    setMask(QRegion(rect(), QRegion::Ellipse));
}

void FloorWindow::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.fillRect(rect(), Qt::black);
    painter.setPen(QPen(Silver, RimWidth));
    painter.drawEllipse(rect().adjusted(RimWidth / 2, RimWidth / 2, -RimWidth / 2, -RimWidth / 2));
}
