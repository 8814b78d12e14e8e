#include "skin/FocusRing.h"

#include <QApplication>
#include <QDataStream>
#include <QHash>
#include <QIODevice>
#include <QPainter>
#include <QPixmap>
#include <QWidget>

namespace {

constexpr qreal GlowWidth = 4;
constexpr qreal LineWidth = 1.5;
constexpr QColor Glow{120, 170, 255, 110};
constexpr QColor Line{225, 238, 255};
constexpr char LineProperty[] = "tumbleboxFocusRing";

} // namespace

void FocusRing::follow(QWidget *window)
{
    QObject::connect(qApp, &QApplication::focusChanged, window, [window](QWidget *old, QWidget *now) {
        for (QWidget *element : {old, now}) {
            if (element && element->window() == window && element->parentWidget() && !path(element).isEmpty())
                element->parentWidget()->update(area(element));
        }
    });
}

void FocusRing::setLine(QWidget *element, const QPainterPath &line)
{
    element->setProperty(LineProperty, QVariant::fromValue(line));
}

QPainterPath FocusRing::path(const QWidget *element)
{
    return element->property(LineProperty).value<QPainterPath>().translated(element->pos());
}

QRect FocusRing::area(const QWidget *element)
{
    const qreal spread = GlowWidth / 2 + 1;
    return path(element).boundingRect().adjusted(-spread, -spread, spread, spread).toAlignedRect();
}

bool FocusRing::shows(const QWidget *element)
{
    // Qt marks the window once its focus has moved by Tab, never by a click.
    return element && element->hasFocus() && element->window()->testAttribute(Qt::WA_KeyboardFocusChange)
           && !path(element).isEmpty();
}

void FocusRing::paint(QPainter &painter, const QWidget *on)
{
    const QWidget *element = QApplication::focusWidget();
    if (!element || (on != element && on != element->parentWidget()) || !shows(element))
        return;
    QPoint at = area(element).topLeft();
    if (on == element)
        at -= element->pos();
    painter.drawPixmap(at, pixmap(element, painter.device()->devicePixelRatioF()));
}

QPixmap FocusRing::pixmap(const QWidget *element, qreal ratio)
{
    // Kept by the ring's own line, so elements of one shape share one.
    static QHash<QByteArray, QPixmap> made;
    const QRect covers = area(element);
    const QPainterPath line = path(element).translated(-covers.topLeft());
    QByteArray key;
    {
        QDataStream out(&key, QIODevice::WriteOnly);
        out << line << ratio;
    }
    auto found = made.constFind(key);
    if (found != made.constEnd())
        return *found;
    QPixmap ring(covers.size() * ratio);
    ring.setDevicePixelRatio(ratio);
    ring.fill(Qt::transparent);
    QPainter painter(&ring);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.strokePath(line, QPen(Glow, GlowWidth));
    painter.strokePath(line, QPen(Line, LineWidth));
    painter.end();
    made.insert(key, ring);
    return ring;
}
