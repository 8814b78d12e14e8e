#include "ui/PopupMenu.h"

#include "ui/WindowKeys.h"

#include <QGuiApplication>
#include <QKeyEvent>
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
    // A fresh press makes this button's next release count as a choice again.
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

// The window's keys that close the menu and the help box close it, Escape with
// Shift among them, where QMenu takes only a bare Escape. It comes so where a
// compositor never tells that Shift went up: mutter 48, once Shift+F10 has
// opened the menu, sends the popup no change of modifiers at Shift's release.
void PopupMenu::keyPressEvent(QKeyEvent *event)
{
    const auto match = WindowKeys::match(*event);
    if (!match || match->action != WindowKeys::Action::Close || !(event->modifiers() & Qt::ShiftModifier)) {
        QMenu::keyPressEvent(event);
        return;
    }
    QKeyEvent bare(event->type(), event->key(), event->modifiers() & ~Qt::ShiftModifier, event->nativeScanCode(),
                   event->nativeVirtualKey(), event->nativeModifiers(), event->text(), event->isAutoRepeat(),
                   event->count());
    QMenu::keyPressEvent(&bare);
    event->setAccepted(bare.isAccepted());
}
