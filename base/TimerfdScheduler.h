#pragma once

#include "base/Scheduler.h"

#include <memory>

// Real time, with tickers to the microsecond: the tickers' waits share one
// timerfd on the monotonic clock, armed for the absolute moment the earliest
// ends and watched by a socket notifier on the UI thread. Qt hands its own
// timers' waits to the kernel in whole milliseconds, rounded up, so every
// wake-up before the end could add up to a millisecond. Waits that have ended
// by the time one is handled are handled in the same pass, so the window
// paints their dice together. The descriptor is open only while a wait runs;
// where none can be had, a wait runs on Qt's precise timer instead. Other
// timers (the hints', the hold's) are Qt's precise timers: they gain nothing
// below the millisecond, and with the hints' on the timerfd, Qt's D-Bus thread
// was seen to leak at exit under memcheck.
class TimerfdScheduler : public Scheduler
{
public:
    TimerfdScheduler();
    ~TimerfdScheduler() override;

    std::unique_ptr<OneShotTimer> createTimer() override;
    std::unique_ptr<OneShotTimer> createTicker() override;

    class Wheel;

private:
    std::shared_ptr<Wheel> m_wheel;
};
