/*
 * Hands out one process-wide scheduler, or the replacement while one is installed.
 */
#include "base/Scheduler.h"

#include "base/QtScheduler.h"
#ifdef TUMBLEBOX_HAVE_TIMERFD
#include "base/TimerfdScheduler.h"
#endif

namespace {
Scheduler *g_override = nullptr;
}

Scheduler &Scheduler::instance()
{
#ifdef TUMBLEBOX_HAVE_TIMERFD
    static TimerfdScheduler real;
#else
    static QtScheduler real;
#endif
    // Chosen anew on each call; timers already created are unaffected.
    return g_override ? *g_override : real;
}

void Scheduler::setInstance(Scheduler *scheduler)
{
    g_override = scheduler;
}
