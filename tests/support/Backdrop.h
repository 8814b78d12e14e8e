#pragma once

#include <QColor>
#include <QWidget>

// A plain window over the whole screen, behind the program's: what shows
// through the window's shape, and where clicks that fall through it land.
class Backdrop : public QWidget
{
public:
    explicit Backdrop(QColor fill = {});

    // Shown and exposed over the primary screen.
    [[nodiscard]] bool cover();

    int presses = 0;

protected:
    void mousePressEvent(QMouseEvent *) override;
};
