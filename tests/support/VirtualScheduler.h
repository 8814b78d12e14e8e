#pragma once

#include "base/Scheduler.h"

#include <cstdint>
#include <vector>

// Virtual time for tests: nothing fires until advance() moves the clock, and
// timers fire in due order, each seeing now() at its own due time.
class VirtualScheduler : public Scheduler
{
public:
    VirtualScheduler();
    ~VirtualScheduler() override;

    std::unique_ptr<OneShotTimer> createTimer() override;

    std::int64_t now() const { return m_now; }
    void advance(std::int64_t ms);
    // Timers that currently exist (a die's ticker lives only while it rolls or settles).
    int liveTimers() const { return int(m_timers.size()); }
    int activeTimers() const;

private:
    friend class VirtualTimer;
    std::int64_t m_now = 0;
    std::uint64_t m_sequence = 0;
    std::vector<class VirtualTimer *> m_timers;
};

// Installs a VirtualScheduler for the lifetime of the guard.
class VirtualTimeGuard
{
public:
    VirtualTimeGuard() { Scheduler::setInstance(&scheduler); }
    ~VirtualTimeGuard() { Scheduler::setInstance(nullptr); }
    VirtualScheduler scheduler;
};
