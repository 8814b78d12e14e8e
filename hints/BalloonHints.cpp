#include "hints/BalloonHints.h"

#include "base/Scheduler.h"
#include "hints/BalloonWindow.h"
#include "input/InputWatch.h"
#include "layout/WindowLayout.h"

#include <QEnterEvent>
#include <QMouseEvent>
#include <QWidget>

BalloonHints::BalloonHints(QWidget *owner)
    : QObject(owner)
    , m_balloon(new BalloonWindow(owner))
    , m_showTimer(Scheduler::instance().createTimer())
    , m_hideTimer(Scheduler::instance().createTimer())
{
    setObjectName(QStringLiteral("RzBalloonHints1"));
    m_showTimer->setCallback([this] { showHint(); });
    m_hideTimer->setCallback([this] {
        hideHint();
        m_active = false;
    });
    InputWatch::listen(this, [this](QObject *watched, QEvent *event) { return see(watched, event); });
}

BalloonHints::~BalloonHints() = default;

bool BalloonHints::isShowing() const
{
    return m_balloon && m_balloon->isVisible();
}

bool BalloonHints::holds(const QObject *widget) const
{
    return m_control && widget->isWidgetType()
           && (widget == m_control || static_cast<const QWidget *>(widget)->isAncestorOf(m_control));
}

bool BalloonHints::see(QObject *watched, QEvent *event)
{
    // The window objects see the same mouse events before their widgets do.
    if (!watched->isWidgetType())
        return false;
    auto *widget = static_cast<QWidget *>(watched);

    // Once a popup or a box has had the pointer, Qt's idea of where it is may
    // be stale: on Wayland, as a menu closes, Qt tells the disc the pointer
    // is back where it last saw it, though it is on another window. Only the
    // pointer's own motion says where it is again.
    if (InputWatch::takesAway(watched, event, static_cast<QWidget *>(parent())))
        m_pointerKnown = false;
    else if (event->type() == QEvent::MouseMove && event->spontaneous())
        m_pointerKnown = true;

    switch (event->type()) {
    case QEvent::ToolTip:
        return true;
    case QEvent::Enter: {
        auto *enter = static_cast<QEnterEvent *>(event);
        if (m_pointerKnown)
            pointerOver(widget, enter->position().toPoint(), enter->globalPosition().toPoint());
        break;
    }
    case QEvent::MouseMove: {
        auto *move = static_cast<QMouseEvent *>(event);
        if (!m_pointerKnown)
            break;
        if (move->buttons() != Qt::NoButton)
            cancel(); // no hints while a button is held: a drag, a held ROLL
        else
            pointerOver(widget, move->position().toPoint(), move->globalPosition().toPoint());
        break;
    }
    case QEvent::Leave:
        pointerLeft(widget);
        break;
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
    case QEvent::Wheel:
    case QEvent::KeyPress:
    case QEvent::ContextMenu:
        cancel();
        break;
    default:
        if (m_control && InputWatch::takesAway(watched, event, m_control))
            cancel();
        break;
    }
    return false;
}

void BalloonHints::pointerOver(QWidget *widget, QPoint local, QPoint global)
{
    // A move the child let pass reaches its parent too; the hint is the child's.
    QWidget *under = widget->childAt(local);
    if (!under)
        under = widget;
    // Only a widget's own hint counts: a die on the hinted disc shows none.
    if (under->toolTip().isEmpty()) {
        cancel();
        return;
    }
    if (under == m_control) {
        if (!isShowing())
            m_spot = global;
        return;
    }
    hideHint();
    m_control = under;
    m_spot = global;
    m_showTimer->start(m_active ? WindowLayout::HintShortPause : WindowLayout::HintPause);
}

void BalloonHints::pointerLeft(QWidget *widget)
{
    if (holds(widget)) {
        m_showTimer->stop();
        hideHint();
        m_control = nullptr;
    }
    // Off the window altogether: the next hint waits the full pause again.
    if (widget->isWindow())
        m_active = false;
}

void BalloonHints::cancel()
{
    m_showTimer->stop();
    hideHint();
    m_control = nullptr;
    m_active = false;
}

void BalloonHints::showHint()
{
    if (!m_control || !m_control->isVisible() || !m_balloon)
        return;
    m_balloon->popUp(m_control->toolTip(), m_spot, m_control);
    m_active = true;
    m_hideTimer->start(WindowLayout::HintHidePause);
}

void BalloonHints::hideHint()
{
    m_hideTimer->stop();
    if (m_balloon)
        m_balloon->hide();
}
