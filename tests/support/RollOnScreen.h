#pragma once

#include <QImage>
#include <QPoint>
#include <QString>

class XDisplay;

// The roll as the running program's window shows it, read from the X server:
// ROLL's face and the dice, placed by the program's own layout.
class RollOnScreen
{
public:
    RollOnScreen(XDisplay &display, unsigned long window, QPoint origin);

    // The window's top left on screen, after it moved.
    void moveTo(QPoint origin) { m_origin = origin; }

    bool rollIsRed() const;
    bool rollIsHeld() const; // ROLL's white
    QImage dice() const;

    // With every button and key up: once the program has handled all that was
    // sent, ROLL is red and the dice settle, then keep still for 300 ms. Says why not.
    bool isOver(QString *why) const;

private:
    XDisplay &m_display;
    unsigned long m_window;
    QPoint m_origin;
};
