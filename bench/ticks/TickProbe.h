#pragma once

#include "app/TumbleboxApp.h"

#include <QRect>
#include <QRegion>

#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

class Die;
class QWidget;

// The shipped application object, watched from the one place every event
// passes: each die's tick is timed from the start to the end of the ticker's
// callback that changed its face (told by a TimedScheduler), with the moment
// its wait was started, and every paint is weighed by its area.
class TickProbe : public TumbleboxApp
{
public:
    struct Tick
    {
        std::int64_t waitedFromNs; // when the wait that ended in this tick was started
        std::int64_t startNs;
        std::int64_t endNs;
    };

    TickProbe(int argc, char **argv);

    void watch(const std::array<Die *, 5> &dice);
    void ignore(QObject *own) { m_own = own; }
    void clear();

    std::array<std::vector<Tick>, 5> ticks;
    std::int64_t timerEvents = 0;              // the program's own timer and socket events, not the probe's
    std::map<std::string, int> timerReceivers; // by class, to tell whose timers they are
    std::int64_t diePaintArea = 0;
    std::int64_t otherPaintArea = 0;
    std::int64_t largestPaint = 0;
    std::int64_t paintPasses = 0; // the window painted what had changed since the last pass
    // Paints within this part of the window (ROLL changing colour) belong to no tick.
    QRect exempt;

    static std::int64_t nowNs();

    // A ticker's callback begins and ends.
    void tickBegins(std::int64_t waitedFromNs);
    void tickEnds();

    bool notify(QObject *receiver, QEvent *event) override;

private:
    std::array<Die *, 5> m_dice{};
    QObject *m_own = nullptr;
    bool m_inTimer = false;
    int m_inTick = 0;
    std::int64_t m_tickStart = 0;
    std::int64_t m_waitedFrom = 0;
    int m_tickedDie = -1;
};
