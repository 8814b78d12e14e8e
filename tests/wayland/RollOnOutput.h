#pragma once

#include <QImage>
#include <QRect>

#include <functional>

// The roll as the program's window shows it on a compositor's screenshots:
// ROLL's face and the dice, placed by the program's own layout.
class RollOnOutput
{
public:
    using Shot = std::function<QImage()>;
    RollOnOutput(Shot shot, QRect window);

    // ROLL's face beside its caption: red, or white while held.
    QRgb face(const QImage &shot) const;
    QRect dieRect(int place) const;
    QRect diceRow() const;

    // Once ROLL turns white, within 10 s.
    bool held() const;
    // Once ROLL is red and every die on the same face in shots at least a
    // few ticks of the slowest die apart, within 15 s.
    bool over() const;

private:
    Shot m_shot;
    QRect m_window;
};
