/*
 * Pairs a left press with the next left release through one flag, which a double-click clears.
 */
#include "base/ClickTracker.h"

#include <QMouseEvent>
#include <QRect>

#include <utility>

bool ClickTracker::press(const QMouseEvent &event)
{
    const bool left = event.button() == Qt::LeftButton;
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
    // The exchange runs first, so a release outside the area also ends the click.
    return std::exchange(m_pressed, false) && area.contains(event.position().toPoint());
}
