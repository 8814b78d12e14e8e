/*
 * Judges a roll purely from screenshots: each wait takes a fresh shot through the stored callable
 * and samples it at layout positions added to the window's top-left corner. Those positions are
 * not scaled, so a shot needs one pixel per layout pixel, and the window must stay where it was at
 * construction.
 */
#include "RollOnOutput.h"

#include "layout/WindowLayout.h"

#include <QElapsedTimer>
#include <QTest>

#include <iterator>
#include <utility>

RollOnOutput::RollOnOutput(Shot shot, QRect window)
    : m_shot(std::move(shot))
    , m_window(window)
{
}

QRgb RollOnOutput::face(const QImage &shot) const
{
    const QRect roll = WindowLayout::RollRect;
    return shot.pixel(m_window.topLeft() + roll.topLeft() + QPoint(8, roll.height() / 2)) & 0xffffff;
}

QRect RollOnOutput::dieRect(int place) const
{
    return {m_window.topLeft() + WindowLayout::DiePlaces[place], QSize(WindowLayout::DieSide, WindowLayout::DieSide)};
}

QRect RollOnOutput::diceRow() const
{
    return dieRect(0) | dieRect(int(std::size(WindowLayout::DiePlaces)) - 1);
}

bool RollOnOutput::held() const
{
    return QTest::qWaitFor([&] { return face(m_shot()) == 0xffffff; }, 10000);
}

bool RollOnOutput::over() const
{
    QImage still;
    QElapsedTimer since;
    return QTest::qWaitFor(
        [&] {
            const QImage shot = m_shot();
            if (shot.isNull() || face(shot) != 0xff0000) {
                still = {};
                return false;
            }
            const QImage dice = shot.copy(diceRow());
            // The first red shot differs from the null picture, so the timer is started before it
            // is read.
            if (dice != still) {
                still = dice;
                since.start();
                return false;
            }
            return since.elapsed() >= 300;
        },
        15000);
}
