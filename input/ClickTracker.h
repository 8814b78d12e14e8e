#pragma once

class QKeyEvent;
class QMouseEvent;
class QRect;

// A left click as a person makes it: the left button pressed on the widget
// and released inside the given area. The second press of a double-click,
// which Qt sends as a double-click event, is not a second click: it ends the
// one in progress.
class ClickTracker
{
public:
    // Takes presses and double-clicks; true for the left button's.
    bool press(const QMouseEvent &event);
    // True when this is the left button's release and it completes a click inside area.
    bool release(const QMouseEvent &event, const QRect &area);

    // A click by key on the focused element: Space or Return, with no
    // modifier but the keypad's. Its repeats are no new clicks.
    static bool isClickKey(const QKeyEvent &event);
    // A focused element's key press: a click key is taken, and true when it
    // is a new stroke; any other key is ignored, so the window has it. Qt's
    // own flag tells a repeat: those it leaves unflagged, KeyRepeats eats.
    static bool clicksByKey(QKeyEvent &event);

private:
    bool m_pressed = false;
};
