#include "base/TimerfdScheduler.h"

#include "base/QtScheduler.h"

#include <QSocketNotifier>

#include <sys/timerfd.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>

namespace {

class TimerfdTimer : public OneShotTimer
{
public:
    ~TimerfdTimer() override
    {
        if (m_destroyed)
            *m_destroyed = true;
        release();
    }

    void start(int ms) override
    {
        if (m_fallback)
            m_fallback->stop();
        if (m_fd < 0 && !open()) {
            startFallback(ms);
            return;
        }
        // Absolute, so the time between reading the clock and arming is not added.
        timespec now;
        clock_gettime(CLOCK_MONOTONIC, &now);
        const std::int64_t ns = now.tv_nsec + std::int64_t(std::max(ms, 0)) * 1000000;
        itimerspec due{};
        due.it_value.tv_sec = now.tv_sec + time_t(ns / 1000000000);
        due.it_value.tv_nsec = long(ns % 1000000000);
        // Re-arming also clears an expiry not yet read, so a replaced wait never fires.
        if (timerfd_settime(m_fd, TFD_TIMER_ABSTIME, &due, nullptr) != 0) {
            release();
            startFallback(ms);
            return;
        }
        m_dueNs = std::int64_t(due.it_value.tv_sec) * 1000000000 + due.it_value.tv_nsec;
        m_active = true;
    }

    void stop() override
    {
        release();
        if (m_fallback)
            m_fallback->stop();
    }

    bool isActive() const override { return m_active || (m_fallback && m_fallback->isActive()); }

private:
    bool open()
    {
        m_fd = timerfd_create(CLOCK_MONOTONIC, TFD_NONBLOCK | TFD_CLOEXEC);
        if (m_fd < 0)
            return false;
        m_notifier = new QSocketNotifier(m_fd, QSocketNotifier::Read);
        QObject::connect(m_notifier, &QSocketNotifier::activated, [this] { due(); });
        return true;
    }

    // An idle timer holds no descriptor.
    void release()
    {
        m_active = false;
        if (m_fd < 0)
            return;
        m_notifier->setEnabled(false);
        // Inside its own signal the notifier goes only once control is back in the loop.
        if (m_destroyed)
            m_notifier->deleteLater();
        else
            delete m_notifier;
        m_notifier = nullptr;
        ::close(m_fd);
        m_fd = -1;
    }

    // Not read when due: a restart re-arms, which clears the expiry, and a wait
    // not restarted closes its descriptor, so a tick costs one system call.
    void due()
    {
        if (!m_active) {
            // Due again in a loop the callback runs, before it restarts or returns.
            std::uint64_t expiries = 0;
            [[maybe_unused]] const auto drained = read(m_fd, &expiries, sizeof expiries);
            return;
        }
        timespec now;
        clock_gettime(CLOCK_MONOTONIC, &now);
        if (std::int64_t(now.tv_sec) * 1000000000 + now.tv_nsec < m_dueNs)
            return; // re-armed for later since the kernel found it due
        m_active = false;
        // The callback may destroy this timer, throw, or run a loop in which it fires again.
        struct Firing
        {
            TimerfdTimer *timer;
            bool *outer;
            bool destroyed = false;
            ~Firing()
            {
                if (destroyed) {
                    if (outer)
                        *outer = true;
                    return;
                }
                if (!timer->m_active)
                    timer->release();
                timer->m_destroyed = outer;
            }
        } firing{this, m_destroyed};
        m_destroyed = &firing.destroyed;
        fire();
    }

    void startFallback(int ms)
    {
        if (!m_fallback) {
            m_fallback = QtScheduler().createTimer();
            m_fallback->setCallback([this] { fire(); });
        }
        m_fallback->start(ms);
    }

    int m_fd = -1;
    QSocketNotifier *m_notifier = nullptr;
    bool m_active = false;
    std::int64_t m_dueNs = 0;
    bool *m_destroyed = nullptr; // set while the callback runs, inside the notifier's signal
    std::unique_ptr<OneShotTimer> m_fallback;
};

} // namespace

std::unique_ptr<OneShotTimer> TimerfdScheduler::createTimer()
{
    return std::make_unique<TimerfdTimer>();
}
