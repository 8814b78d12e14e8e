#include "skin/FocusRing.h"

#include "input/InputWatch.h"

#include <QApplication>
#include <QDataStream>
#include <QEvent>
#include <QHash>
#include <QIODevice>
#include <QPainter>
#include <QPixmap>
#include <QPointer>
#include <QWidget>

namespace {

constexpr qreal GlowWidth = 4;
constexpr QColor Glow{120, 170, 255, 110};
// The window's ringed element as it was last painted, so that a change of
// focus or of the keyboard's use repaints the old ring and the new.
class RingKeeper : public QObject
{
public:
    explicit RingKeeper(QWidget *window)
        : QObject(window)
        , m_window(window)
    {
    }

    void refresh()
    {
        QWidget *now = m_window->focusWidget();
        if (!FocusRing::shows(now))
            now = nullptr;
        if (now == m_ringed)
            return;
        // The element too: the logo paints its part of the ring itself, and
        // with no focus event (an inactive window) nothing else repaints it.
        for (QWidget *element : {m_ringed.data(), now}) {
            if (element && element->parentWidget()) {
                element->parentWidget()->update(FocusRing::area(element));
                element->update();
            }
        }
        m_ringed = now;
    }

    // After the event has had its way: a Tab has moved the focus by then.
    void refreshSoon()
    {
        if (m_pending)
            return;
        m_pending = true;
        QMetaObject::invokeMethod(
            this,
            [this] {
                m_pending = false;
                refresh();
            },
            Qt::QueuedConnection);
    }

private:
    QWidget *m_window;
    QPointer<QWidget> m_ringed;
    bool m_pending = false;
};

} // namespace

QHash<const QWidget *, FocusRing::Line> FocusRing::s_lines;
QHash<const QWidget *, bool> FocusRing::s_keyboardInUse;

void FocusRing::follow(QWidget *window)
{
    if (!s_keyboardInUse.contains(window))
        QObject::connect(window, &QObject::destroyed, [window] { s_keyboardInUse.remove(window); });
    s_keyboardInUse.insert(window, false);
    auto *keeper = new RingKeeper(window);
    QObject::connect(qApp, &QApplication::focusChanged, keeper, [keeper] { keeper->refresh(); });
    // Qt moves the focus in a window that is not active (no window manager
    // made it so) without telling of it, and it marks only the active
    // window's keyboard focus; so the keys and the mouse presses are watched here.
    InputWatch::listen(keeper, [window, keeper](QObject *watched, QEvent *event) {
        const QEvent::Type type = event->type();
        if (type != QEvent::KeyPress && type != QEvent::MouseButtonPress && type != QEvent::MouseButtonDblClick)
            return false;
        if (!watched->isWidgetType() || static_cast<QWidget *>(watched)->window() != window)
            return false;
        s_keyboardInUse.insert(window, type == QEvent::KeyPress);
        keeper->refreshSoon();
        return false;
    });
}

void FocusRing::setLine(QWidget *element, const QPainterPath &line, Ground ground)
{
    if (!s_lines.contains(element))
        QObject::connect(element, &QObject::destroyed, [element] { s_lines.remove(element); });
    s_lines.insert(element, {line, ground});
}

FocusRing::Ground FocusRing::groundOf(const QWidget *element)
{
    return s_lines.value(element).ground;
}

QColor FocusRing::lineColor(Ground ground)
{
    // Beside the logo's silver rim a saturated blue, darker than the rim's light
    // and lighter than the disc's black.
    return ground == Ground::Metal ? QColor(40, 140, 255) : QColor(225, 238, 255);
}

qreal FocusRing::lineWidth(Ground ground)
{
    return ground == Ground::Metal ? 2.5 : 1.5;
}

QPainterPath FocusRing::path(const QWidget *element)
{
    return s_lines.value(element).path.translated(element->pos());
}

QRect FocusRing::area(const QWidget *element)
{
    const qreal spread = qMax(GlowWidth, lineWidth(groundOf(element))) / 2 + 1;
    return path(element).boundingRect().adjusted(-spread, -spread, spread, spread).toAlignedRect();
}

bool FocusRing::shows(const QWidget *element)
{
    if (!element || path(element).isEmpty())
        return false;
    const QWidget *window = element->window();
    // The window's focus, also where no window manager ever made it active;
    // none while another window of the program has the keyboard.
    const QWindow *active = QGuiApplication::focusWindow();
    return window->focusWidget() == element && (!active || window->isActiveWindow()) && s_keyboardInUse.value(window);
}

void FocusRing::paint(QPainter &painter, const QWidget *on)
{
    const QWidget *element = on->window()->focusWidget();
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
    const Ground ground = groundOf(element);
    QByteArray key;
    {
        QDataStream out(&key, QIODevice::WriteOnly);
        out << line << ratio << int(ground);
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
    painter.strokePath(line, QPen(lineColor(ground), lineWidth(ground)));
    painter.end();
    made.insert(key, ring);
    return ring;
}
