/*
 * Keeps a clock that moves only inside advance() and runs one-shot timers off it. A timer enters
 * the scheduler's list when it is made and leaves it when destroyed, so the scheduler must outlive
 * its timers.
 */
#include "VirtualScheduler.h"

#include <algorithm>
#include <limits>

class VirtualTimer : public OneShotTimer
{
public:
    explicit VirtualTimer(VirtualScheduler *owner)
        : m_owner(owner)
    {
        m_owner->m_timers.push_back(this);
    }
    ~VirtualTimer() override
    {
        auto &timers = m_owner->m_timers;
        timers.erase(std::remove(timers.begin(), timers.end(), this), timers.end());
    }

    void start(int ms) override
    {
        m_due = m_owner->m_now + std::max(ms, 0);
        // A restart takes a new number as well, so of two timers due at the same moment the one
        // started last fires last.
        m_order = m_owner->m_sequence++;
        m_active = true;
    }
    void stop() override { m_active = false; }
    bool isActive() const override { return m_active; }

    void trigger()
    {
        // Cleared before fire(), so a callback that starts the timer again leaves it active.
        m_active = false;
        fire();
    }

    std::int64_t m_due = 0;
    std::uint64_t m_order = 0;
    bool m_active = false;

private:
    VirtualScheduler *m_owner;
};

VirtualScheduler::VirtualScheduler() = default;
VirtualScheduler::~VirtualScheduler() = default;

std::unique_ptr<OneShotTimer> VirtualScheduler::createTimer()
{
    return std::make_unique<VirtualTimer>(this);
}

int VirtualScheduler::activeTimers() const
{
    return int(std::count_if(m_timers.begin(), m_timers.end(), [](auto *t) { return t->m_active; }));
}

void VirtualScheduler::advance(std::int64_t ms)
{
    const std::int64_t end = m_now + ms;
    for (;;) {
        // Searched afresh after each firing, since callbacks may change the list. With
        // advance(100), a timer that restarts itself every 40 ms fires at 40 and 80 and stays
        // pending for 120.
        VirtualTimer *next = nullptr;
        for (auto *t : m_timers) {
            if (!t->m_active || t->m_due > end)
                continue;
            if (!next || t->m_due < next->m_due || (t->m_due == next->m_due && t->m_order < next->m_order))
                next = t;
        }
        if (!next)
            break;
        m_now = next->m_due;
        next->trigger();
    }
    m_now = end;
}
