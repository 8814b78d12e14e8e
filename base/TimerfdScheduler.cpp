#include "base/TimerfdScheduler.h"

#include "base/QtScheduler.h"

#include <QSocketNotifier>

#include <sys/timerfd.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <limits>
#include <vector>

namespace {

std::int64_t monotonicNs()
{
    timespec now;
    clock_gettime(CLOCK_MONOTONIC, &now);
    return std::int64_t(now.tv_sec) * 1000000000 + now.tv_nsec;
}

constexpr std::int64_t NotArmed = std::numeric_limits<std::int64_t>::max();
// A wait that ends this soon before another is handled with it, in one pass and
// one paint: dice whose ticks fall due together stay together, as they did on
// Qt's millisecond grid, at a cost of at most this much lateness.
constexpr std::int64_t GroupNs = 100 * 1000;

} // namespace

class TimerfdTimer;

class TimerfdScheduler::Wheel
{
public:
    ~Wheel() { closeDescriptor(false); }

    // False when no descriptor can be had.
    bool arm(TimerfdTimer *timer, std::int64_t dueNs)
    {
        if (m_fd < 0 && !openDescriptor())
            return false;
        const bool wasArmedFor = drop(timer) == m_armedNs;
        m_waits.push_back({timer, dueNs, m_sequence++});
        // Within a pass, the pass arms once it is over.
        if (m_depth == 0 && (dueNs < m_armedNs || wasArmedFor))
            rearm(false);
        return true;
    }

    void disarm(TimerfdTimer *timer)
    {
        const std::int64_t was = drop(timer);
        if (was == NotArmed || m_depth > 0)
            return;
        if (m_waits.empty() || was == m_armedNs)
            rearm(false);
    }

    bool armed(const TimerfdTimer *timer) const
    {
        return std::any_of(m_waits.begin(), m_waits.end(), [timer](const Wait &w) { return w.timer == timer; });
    }

private:
    struct Wait
    {
        TimerfdTimer *timer;
        std::int64_t dueNs;
        std::uint64_t order;
    };

    bool openDescriptor()
    {
        m_fd = timerfd_create(CLOCK_MONOTONIC, TFD_NONBLOCK | TFD_CLOEXEC);
        if (m_fd < 0)
            return false;
        m_notifier = new QSocketNotifier(m_fd, QSocketNotifier::Read);
        QObject::connect(m_notifier, &QSocketNotifier::activated, [this] { due(); });
        m_armedNs = NotArmed;
        return true;
    }

    void closeDescriptor(bool inSignal)
    {
        if (m_fd < 0)
            return;
        m_notifier->setEnabled(false);
        // Inside its own signal the notifier goes only once control is back in the loop.
        if (inSignal)
            m_notifier->deleteLater();
        else
            delete m_notifier;
        m_notifier = nullptr;
        ::close(m_fd);
        m_fd = -1;
        m_armedNs = NotArmed;
    }

    // The end the timer's wait had, or NotArmed.
    std::int64_t drop(const TimerfdTimer *timer)
    {
        const auto it
            = std::find_if(m_waits.begin(), m_waits.end(), [timer](const Wait &w) { return w.timer == timer; });
        if (it == m_waits.end())
            return NotArmed;
        const std::int64_t was = it->dueNs;
        m_waits.erase(it);
        return was;
    }

    // Arms for the earliest end, or the last within GroupNs of it; none left, and
    // the descriptor goes. Arming also clears an expiry, so it is never read.
    void rearm(bool inSignal)
    {
        if (m_waits.empty()) {
            closeDescriptor(inSignal);
            return;
        }
        const auto earliest = std::min_element(m_waits.begin(), m_waits.end(), [](const Wait &a, const Wait &b) {
                                  return a.dueNs < b.dueNs;
                              })->dueNs;
        std::int64_t at = earliest;
        for (const Wait &w : m_waits) {
            if (w.dueNs <= earliest + GroupNs)
                at = std::max(at, w.dueNs);
        }
        itimerspec due{};
        due.it_value.tv_sec = time_t(at / 1000000000);
        due.it_value.tv_nsec = long(at % 1000000000);
        timerfd_settime(m_fd, TFD_TIMER_ABSTIME, &due, nullptr);
        m_armedNs = at;
    }

    // Every wait that has ended, in the order they end, one at a time. A wait
    // started in this pass waits for the next, so a restart at 0 ms lets the
    // loop run. A callback may start, stop or destroy timers, throw, or run a
    // loop of its own in which this is called again.
    void due()
    {
        ++m_depth;
        struct End
        {
            Wheel *wheel;
            ~End()
            {
                --wheel->m_depth;
                wheel->rearm(true);
            }
        } end{this};
        const std::uint64_t passStart = m_sequence;
        for (;;) {
            const std::int64_t now = monotonicNs();
            auto next = m_waits.end();
            for (auto it = m_waits.begin(); it != m_waits.end(); ++it) {
                if (it->order < passStart && it->dueNs <= now && (next == m_waits.end() || it->dueNs < next->dueNs))
                    next = it;
            }
            if (next == m_waits.end())
                return;
            TimerfdTimer *timer = next->timer;
            m_waits.erase(next);
            fire(timer);
        }
    }

    static void fire(TimerfdTimer *timer);

    std::vector<Wait> m_waits;
    std::uint64_t m_sequence = 0;
    int m_fd = -1;
    QSocketNotifier *m_notifier = nullptr;
    std::int64_t m_armedNs = NotArmed;
    int m_depth = 0;
};

class TimerfdTimer : public OneShotTimer
{
public:
    explicit TimerfdTimer(std::shared_ptr<TimerfdScheduler::Wheel> wheel)
        : m_wheel(std::move(wheel))
    {
    }
    ~TimerfdTimer() override { m_wheel->disarm(this); }

    void start(int ms) override
    {
        if (m_fallback)
            m_fallback->stop();
        // Absolute, so the time between reading the clock and arming is not added.
        if (!m_wheel->arm(this, monotonicNs() + std::int64_t(std::max(ms, 0)) * 1000000))
            startFallback(ms);
    }

    void stop() override
    {
        m_wheel->disarm(this);
        if (m_fallback)
            m_fallback->stop();
    }

    bool isActive() const override { return m_wheel->armed(this) || (m_fallback && m_fallback->isActive()); }

    void ended() { fire(); }

private:
    void startFallback(int ms)
    {
        if (!m_fallback) {
            m_fallback = QtScheduler().createTimer();
            m_fallback->setCallback([this] { fire(); });
        }
        m_fallback->start(ms);
    }

    std::shared_ptr<TimerfdScheduler::Wheel> m_wheel;
    std::unique_ptr<OneShotTimer> m_fallback;
};

void TimerfdScheduler::Wheel::fire(TimerfdTimer *timer)
{
    timer->ended();
}

TimerfdScheduler::TimerfdScheduler()
    : m_wheel(std::make_shared<Wheel>())
{
}

TimerfdScheduler::~TimerfdScheduler() = default;

std::unique_ptr<OneShotTimer> TimerfdScheduler::createTimer()
{
    return QtScheduler().createTimer();
}

std::unique_ptr<OneShotTimer> TimerfdScheduler::createTicker()
{
    return std::make_unique<TimerfdTimer>(m_wheel);
}
