#pragma once

#include "base/Scheduler.h"

// Real time to the microsecond: each wait is a timerfd on the monotonic clock,
// armed with the absolute moment it ends and read through a socket notifier on
// the UI thread. Qt hands its own timers' waits to the kernel in whole
// milliseconds, rounded up, so every wake-up before the end could add up to a
// millisecond. A wait holds its descriptor only while it runs; where none can
// be had, it runs on Qt's precise timer instead.
class TimerfdScheduler : public Scheduler
{
public:
    std::unique_ptr<OneShotTimer> createTimer() override;
};
