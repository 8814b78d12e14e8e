#include "base/ClickTracker.h"

#include <QMouseEvent>
#include <QRect>

#include <utility>

bool ClickTracker::press(const QMouseEvent &event)
{
    if (event.button() != Qt::LeftButton)
        return false;
    m_pressed = true;
    return true;
}

bool ClickTracker::release(const QMouseEvent &event, const QRect &area)
{
    if (event.button() != Qt::LeftButton)
        return false;
    return std::exchange(m_pressed, false) && area.contains(event.position().toPoint());
}
