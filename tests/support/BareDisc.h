#pragma once

#include <QString>
#include <QWidget>

// A frameless window cut to a red disc, with none of the program's code: what
// a desktop's own rules do to any such window. It says on its output each
// press it gets ("press" and the button), and asks the compositor for a move
// in the way it was made to, saying "asked" when it does.
class BareDisc : public QWidget
{
public:
    static constexpr int Side = 300;
    enum class Move {
        Never,
        AtMotion,     // on the first motion with the left button down
        AfterRelease, // a while after the left button's release
        AfterPress,   // half a second after the left press, wherever the pointer is by then
    };

    explicit BareDisc(Move move = Move::Never);

    // Shows one until it is closed, as a program of its own.
    static int run(int argc, char **argv, Move move = Move::Never);

protected:
    void paintEvent(QPaintEvent *) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    void ask();

    Move m_move;
    bool m_asked = false;
};
