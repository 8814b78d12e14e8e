#pragma once

#include "base/Scheduler.h"

class TickProbe;

// Another scheduler's timers, watched: when each wait was started, and when
// its callback began and ended, told to the probe. A pass that handles several
// waits in one event is timed wait by wait.
class TimedScheduler : public Scheduler
{
public:
    TimedScheduler(Scheduler &inner, TickProbe &probe);
    std::unique_ptr<OneShotTimer> createTimer() override;
    std::unique_ptr<OneShotTimer> createTicker() override;

private:
    Scheduler &m_inner;
    TickProbe &m_probe;
};
