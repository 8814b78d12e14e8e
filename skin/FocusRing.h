#pragma once

#include <QColor>
#include <QHash>
#include <QPainterPath>
#include <QRect>
#include <QRectF>

class QPainter;
class QPixmap;
class QWidget;

// The keyboard's focus mark: a soft blue-white ring around the element that
// has the focus (beside the logo's metal rim a wider, saturated blue), shown
// from a key press in the window to its next mouse press, as desktops do; a
// mouse user never sees one. It lies on the disc around the element; around
// the logo's round emblem, which nearly fills its picture, partly on the
// picture, which paints that part itself.
class FocusRing
{
public:
    static constexpr qreal Gap = 3; // from a die's square, a button's outline, the logo's emblem

    // On the black disc, or beside a metal rim, where a pale line would read as part of it.
    enum class Ground { Disc, Metal };

    // Repaints the rings of window's elements as the focus or the keyboard's use changes.
    static void follow(QWidget *window);
    // Draws the focused element's ring where it falls on the widget being painted.
    static void paint(QPainter &painter, const QWidget *on);

    // Each focusable element gives its ring's line, in its own coordinates;
    // around(rect) is the rectangle a ring around rect follows.
    static void setLine(QWidget *element, const QPainterPath &line, Ground ground = Ground::Disc);
    static QRectF around(const QRectF &rect) { return rect.adjusted(-Gap, -Gap, Gap, Gap); }

    // The ring's line around element, in its parent's coordinates; empty for
    // what takes no ring.
    static QPainterPath path(const QWidget *element);
    // What the ring covers, glow and all, in the parent's coordinates.
    static QRect area(const QWidget *element);
    static bool shows(const QWidget *element);

    // The line's colour and width beside the given ground.
    static QColor lineColor(Ground ground);
    static qreal lineWidth(Ground ground);

private:
    struct Line
    {
        QPainterPath path;
        Ground ground = Ground::Disc;
    };

    static QPixmap pixmap(const QWidget *element, qreal ratio);
    static Ground groundOf(const QWidget *element);

    // Each element's line, until the element goes.
    static QHash<const QWidget *, Line> s_lines;
    // The followed windows and whether the keyboard is in use in each: from a
    // key press there to the next mouse press.
    static QHash<const QWidget *, bool> s_keyboardInUse;
};
