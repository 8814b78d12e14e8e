/*
 * Paints the focus ring and asks for its repaint when the focus moves. Everything rests on path():
 * area() bounds it, an empty one means no ring, and pixmap() strokes it. paint() looks up the
 * focused widget itself, so follow() updates the places of both the old and the new element,
 * letting one ring vanish as the other appears.
 */
#include "ui/FocusRing.h"

#include "dice/Die.h"
#include "layout/WindowLayout.h"
#include "ui/Picture.h"
#include "ui/ShapedButton.h"

#include <QApplication>
#include <QHash>
#include <QPainter>
#include <QPixmap>
#include <QWidget>

namespace {

constexpr qreal GlowWidth = 4;
constexpr qreal LineWidth = 1.5;
constexpr QColor Glow{120, 170, 255, 110};
constexpr QColor Line{225, 238, 255};
constexpr qreal DieCorner = 7;

} // namespace

void FocusRing::follow(QWidget *window)
{
    QObject::connect(qApp, &QApplication::focusChanged, window, [window](QWidget *old, QWidget *now) {
        for (QWidget *element : {old, now}) {
            // Either pointer may be null, as when focus enters or leaves the application; a window
            // itself has no parent to paint on.
            if (element && element->window() == window && element->parentWidget() && !path(element).isEmpty())
                element->parentWidget()->update(area(element));
        }
    });
}

QPainterPath FocusRing::path(const QWidget *element)
{
    const QRectF place = element->geometry();
    const QRectF around = place.adjusted(-Gap, -Gap, Gap, Gap);
    QPainterPath ring;
    if (qobject_cast<const ShapedButton *>(element)) {
        ring = ShapedButton::outline(around);
    } else if (qobject_cast<const Die *>(element)) {
        ring.addRoundedRect(around, DieCorner, DieCorner);
    } else if (qobject_cast<const Picture *>(element)) {
        const qreal side = WindowLayout::LogoEmblemSide + 2 * Gap;
        ring.addEllipse(QRectF(QPointF(), QSizeF(side, side)).translated(place.center() - QPointF(side, side) / 2));
    }
    return ring;
}

QRect FocusRing::area(const QWidget *element)
{
    // Half the wide pen lies outside the line, plus a pixel for smoothing: 4 / 2 + 1 = 3. A
    // 40-pixel die at x = 10 has its line from 7 to 53 and its area from 4 to 56.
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
    // Both the parent and the element may draw the ring, each showing the part that falls on
    // itself.
    if (!element || (on != element && on != element->parentWidget()) || !shows(element))
        return;
    QPoint at = area(element).topLeft();
    // area() is in the parent's coordinates; the element's own painter starts at its top left.
    if (on == element)
        at -= element->pos();
    painter.drawPixmap(at, pixmap(element, painter.device()->devicePixelRatioF()));
}

QPixmap FocusRing::pixmap(const QWidget *element, qreal ratio)
{
    static QHash<QString, QPixmap> made;
    const QRect covers = area(element);
    // Position is left out, so same-sized elements of one class share a pixmap.
    const QString key = QStringLiteral("%1 %2x%3 %4")
                            .arg(QString::fromLatin1(element->metaObject()->className()))
                            .arg(covers.width())
                            .arg(covers.height())
                            .arg(ratio);
    auto found = made.constFind(key);
    if (found != made.constEnd())
        return *found;
    QPixmap ring(covers.size() * ratio);
    ring.setDevicePixelRatio(ratio);
    ring.fill(Qt::transparent);
    QPainter painter(&ring);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.translate(-covers.topLeft());
    const QPainterPath line = path(element);
    // The wide glow goes first, so the thin line stays bright on top.
    painter.strokePath(line, QPen(Glow, GlowWidth));
    painter.strokePath(line, QPen(Line, LineWidth));
    painter.end();
    made.insert(key, ring);
    return ring;
}
