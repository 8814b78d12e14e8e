#pragma once

#include <QPoint>
#include <QSize>

#include <optional>

class QWindow;

// Where a Wayland compositor puts a popup before it shows. Near the screen's
// edges the compositor flips or slides a popup, and Qt 6.4 never says where it
// went; a popup of the program's own, never drawn, asks the same question
// first, so the balloon can be laid out for the place it will really get.
class PopupPlace
{
public:
    // The top-left, in parent's coordinates, of a popup of size whose
    // bottom-left corner is asked to be at spot (in parent's coordinates),
    // flipped to another corner of the spot where the screen's edges make
    // that fit, and slid where none does. Nothing off Wayland, or if the
    // compositor does not answer.
    static std::optional<QPoint> ask(QWindow *parent, QPoint spot, QSize size);
};
