#pragma once

#include <QPainterPath>
#include <QRect>
#include <QRectF>

class QPainter;
class QPixmap;
class QWidget;

// The keyboard's focus mark: a soft blue-white ring around the element that
// has the focus, shown only once the focus has moved by key, as desktops do;
// a mouse user never sees one. It lies on the disc around the element; around
// the logo's round emblem, which nearly fills its picture, partly on the
// picture, which paints that part itself.
class FocusRing
{
public:
    static constexpr qreal Gap = 3; // from a die's square, a button's outline, the logo's emblem

    // Repaints the rings of window's elements as the focus moves.
    static void follow(QWidget *window);
    // Draws the focused element's ring where it falls on the widget being painted.
    static void paint(QPainter &painter, const QWidget *on);

    // Each focusable element gives its ring's line, in its own coordinates;
    // around(rect) is the rectangle a ring around rect follows.
    static void setLine(QWidget *element, const QPainterPath &line);
    static QRectF around(const QRectF &rect) { return rect.adjusted(-Gap, -Gap, Gap, Gap); }

    // The ring's line around element, in its parent's coordinates; empty for
    // what takes no ring.
    static QPainterPath path(const QWidget *element);
    // What the ring covers, glow and all, in the parent's coordinates.
    static QRect area(const QWidget *element);
    static bool shows(const QWidget *element);

private:
    static QPixmap pixmap(const QWidget *element, qreal ratio);
};
