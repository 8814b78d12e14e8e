#pragma once

class QMouseEvent;
class QRect;

// A left click as a person makes it: the left button pressed on the widget
// and released inside the given area. The second press of a double-click is
// not a second click: the widget calls forget() on it.
class ClickTracker
{
public:
    // True for the left button's press, which starts a click.
    bool press(const QMouseEvent &event);
    // True when this is the left button's release and it completes a click inside area.
    bool release(const QMouseEvent &event, const QRect &area);
    void forget() { m_pressed = false; }

private:
    bool m_pressed = false;
};
