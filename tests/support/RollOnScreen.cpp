#include "RollOnScreen.h"
#include "XDisplay.h"

#include "layout/WindowLayout.h"

#include <QElapsedTimer>
#include <QTest>

#include <iterator>

using namespace WindowLayout;

namespace {
// Beside the caption, where ROLL's face shows its colour.
const QPoint RollFace{RollRect.left() + 8, RollRect.center().y()};
const QRect DiceRow
    = QRect(DiePlaces[0], QSize(DieSide, DieSide)) | QRect(std::end(DiePlaces)[-1], QSize(DieSide, DieSide));
} // namespace

RollOnScreen::RollOnScreen(XDisplay &display, unsigned long window, QPoint origin)
    : m_display(display)
    , m_window(window)
    , m_origin(origin)
{
}

bool RollOnScreen::rollIsRed() const
{
    return m_display.pixel(m_origin + RollFace) == RollColor.rgb();
}

bool RollOnScreen::rollIsHeld() const
{
    return m_display.pixel(m_origin + RollFace) == RollHeldColor.rgb();
}

QImage RollOnScreen::dice() const
{
    return m_display.grab(DiceRow.translated(m_origin));
}

bool RollOnScreen::isOver(QString *why) const
{
    // A window manager's click-to-focus grab holds the pointer's events back a moment.
    if (!QTest::qWaitFor([this] { return m_display.buttonsDown() == 0; }, 2000)) {
        *why = "a button is still down on the X server";
        return false;
    }
    // Judged only on what the program drew after it handled every press and release.
    if (!m_display.roundTrip(m_window)) {
        *why = "the program does not answer";
        return false;
    }
    if (!QTest::qWaitFor([this] { return rollIsRed(); }, 3000)) {
        *why = "ROLL is not red with every button up";
        return false;
    }
    // The slowest die turns once more, 60 ms after the release.
    QElapsedTimer clock;
    clock.start();
    QImage before = dice();
    bool settled = false;
    while (!settled && clock.elapsed() < 5000) {
        QTest::qWait(100);
        const QImage now = dice();
        settled = now == before;
        before = now;
    }
    clock.restart();
    while (settled && clock.elapsed() < 300) {
        QTest::qWait(20);
        settled = dice() == before && rollIsRed();
    }
    if (!settled)
        *why = "the dice keep changing with every button up";
    return settled;
}
