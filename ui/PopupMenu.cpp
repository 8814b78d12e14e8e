#include "ui/PopupMenu.h"

#include <QGuiApplication>
#include <QMouseEvent>

#include <utility>

PopupMenu::PopupMenu(QWidget *parent)
    : QMenu(parent)
{
    connect(this, &QMenu::triggered, this, [this] { m_chosen = true; });
}

void PopupMenu::popUpByKey(QPoint at, QWidget *from)
{
    popup(at);
    m_openedByKeyAt = from;
    // Qt highlights nothing in a menu it opens from a key, and a screen reader says nothing until an arrow moves in.
    if (!actions().isEmpty())
        setActiveAction(actions().constFirst());
}

void PopupMenu::hideEvent(QHideEvent *event)
{
    QMenu::hideEvent(event);
    const QPointer<QWidget> from = std::exchange(m_openedByKeyAt, nullptr);
    if (!from)
        return;
    // A chosen entry closes the menu before it is triggered.
    QMetaObject::invokeMethod(
        this,
        [this, from] {
            if (std::exchange(m_chosen, false) || !from || isVisible())
                return;
            // Qt gives the focus back only to an active window's element.
            from->setFocus(Qt::PopupFocusReason);
            emit dismissedByKey(from);
        },
        Qt::QueuedConnection);
}

void PopupMenu::showEvent(QShowEvent *event)
{
    m_chosen = false;
    // QMenu itself takes the release of any button as a choice.
    m_downAtOpen = QGuiApplication::mouseButtons();
    QMenu::showEvent(event);
}

void PopupMenu::mousePressEvent(QMouseEvent *event)
{
    m_downAtOpen &= ~event->button();
    QMenu::mousePressEvent(event);
}

void PopupMenu::mouseReleaseEvent(QMouseEvent *event)
{
    if (m_downAtOpen & event->button()) {
        m_downAtOpen &= ~event->button();
        event->accept();
        return;
    }
    QMenu::mouseReleaseEvent(event);
}
