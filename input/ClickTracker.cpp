/*
 * Pairs a left press with its release through one flag; the key functions keep no state.
 */
#include "input/ClickTracker.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QRect>

#include <utility>

bool ClickTracker::press(const QMouseEvent &event)
{
    const bool left = event.button() == Qt::LeftButton;
    // A double-click of any button clears the flag, so the release after it completes nothing.
    if (event.type() == QEvent::MouseButtonDblClick)
        m_pressed = false;
    else if (left)
        m_pressed = true;
    return left;
}

bool ClickTracker::release(const QMouseEvent &event, const QRect &area)
{
    if (event.button() != Qt::LeftButton)
        return false;
    // The flag is used up even when the release falls outside area, so a later release cannot
    // complete the same press.
    return std::exchange(m_pressed, false) && area.contains(event.position().toPoint());
}

bool ClickTracker::isClickKey(const QKeyEvent &event)
{
    const int key = event.key();
    return (key == Qt::Key_Space || key == Qt::Key_Return || key == Qt::Key_Enter)
           && !(event.modifiers() & ~Qt::KeypadModifier);
}

bool ClickTracker::clicksByKey(QKeyEvent &event)
{
    if (!isClickKey(event)) {
        event.ignore();
        return false;
    }
    // A repeat is not ignored, so it counts as taken without being a click.
    return !event.isAutoRepeat();
}
