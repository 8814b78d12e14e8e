/*
 * Wraps another scheduler's timers and tickers alike, stamping the clock in start() and running
 * the owner's callback between the probe's tickBegins() and tickEnds().
 */
#include "TimedScheduler.h"

#include "TickProbe.h"

namespace {

class TimedTimer : public OneShotTimer
{
public:
    TimedTimer(std::unique_ptr<OneShotTimer> inner, TickProbe &probe)
        : m_inner(std::move(inner))
    {
        m_inner->setCallback([this, probe = &probe] {
            // The start time is handed over before fire(), since a rolling die restarts its ticker
            // in there and overwrites m_startedNs.
            probe->tickBegins(m_startedNs);
            fire(); // may destroy this timer
            probe->tickEnds();
        });
    }

    void start(int ms) override
    {
        // Stamped first, so the cost of arming the inner timer is part of the wait.
        m_startedNs = TickProbe::nowNs();
        m_inner->start(ms);
    }
    void stop() override { m_inner->stop(); }
    bool isActive() const override { return m_inner->isActive(); }

private:
    std::unique_ptr<OneShotTimer> m_inner;
    std::int64_t m_startedNs = 0;
};

} // namespace

TimedScheduler::TimedScheduler(Scheduler &inner, TickProbe &probe)
    : m_inner(inner)
    , m_probe(probe)
{
}

std::unique_ptr<OneShotTimer> TimedScheduler::createTimer()
{
    return std::make_unique<TimedTimer>(m_inner.createTimer(), m_probe);
}

std::unique_ptr<OneShotTimer> TimedScheduler::createTicker()
{
    return std::make_unique<TimedTimer>(m_inner.createTicker(), m_probe);
}
