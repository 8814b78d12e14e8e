#pragma once

#include <QWidget>

// The least this toolkit does for Tumblebox's job: a frameless 460 x 460 window
// cut to a disc and painted as a black disc with a silver rim. No art, no
// controls, no fonts.
class FloorWindow : public QWidget
{
public:
    static constexpr int Side = 460;

    FloorWindow();

protected:
    void paintEvent(QPaintEvent *event) override;
};
