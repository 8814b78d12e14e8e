#include "input/InputWatch.h"

#include <QApplication>
#include <QEvent>
#include <QWidget>

InputWatch::InputWatch()
    : QObject(qApp)
{
    qApp->installEventFilter(this);
}

InputWatch &InputWatch::instance()
{
    // One per application object; a test may make several in turn.
    static QPointer<InputWatch> watch;
    if (!watch)
        watch = new InputWatch;
    return *watch;
}

void InputWatch::listen(QObject *listener, See see)
{
    instance().m_listeners.push_back({listener, std::move(see)});
}

bool InputWatch::eventFilter(QObject *watched, QEvent *event)
{
    if (m_repeats.eats(watched, event))
        return true;
    bool eaten = false;
    // A listener may sign up another while it sees this event; that one sees the next.
    const std::size_t count = m_listeners.size();
    for (std::size_t i = 0; i < count && i < m_listeners.size(); ++i) {
        if (!m_listeners[i].listener)
            continue;
        const See see = m_listeners[i].see; // the list may grow under it
        eaten = see(watched, event) || eaten;
    }
    std::erase_if(m_listeners, [](const Listener &each) { return !each.listener; });
    return eaten;
}

bool InputWatch::takesAway(const QObject *watched, const QEvent *event, const QWidget *from)
{
    if (!watched->isWidgetType() || !from)
        return false;
    const auto *widget = static_cast<const QWidget *>(watched);
    switch (event->type()) {
    // Whatever takes the pointer takes the release with it: a menu or any
    // other popup opening, a modal box, the window going inactive or away.
    // A hold ends there rather than wait for a release that may never come.
    case QEvent::Show:
        return widget->windowType() == Qt::Popup;
    case QEvent::WindowBlocked:
    case QEvent::WindowDeactivate:
    case QEvent::Hide:
        return widget == from || widget->isAncestorOf(from);
    default:
        return false;
    }
}
