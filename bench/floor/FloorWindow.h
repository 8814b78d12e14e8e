#pragma once

#include <QWidget>

// The least this toolkit does for Tumblebox's job: a frameless 460 x 460 window
// cut to a disc and painted as a black disc with a silver rim. No art, no
// controls, no fonts. Asked to, it sleeps before drawing its first frame, so
// the benchmark can prove that it sees the frame and not just the map.
class FloorWindow : public QWidget
{
public:
    static constexpr int Side = 460;

    explicit FloorWindow(int lateFirstPaintMs = 0);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    int m_lateFirstPaintMs = 0;
};
