/*
 * Hands out one shared scheduler, the real one unless replaced.
 */
#include "base/Scheduler.h"

#include "base/QtScheduler.h"

namespace {
Scheduler *g_override = nullptr;
}

Scheduler &Scheduler::instance()
{
    static QtScheduler real;
    // Chosen anew on each call.
    return g_override ? *g_override : real;
}

void Scheduler::setInstance(Scheduler *scheduler)
{
    g_override = scheduler;
}
