#pragma once

#include <functional>
#include <memory>

// A one-shot timer whose clock can be swapped. The dice and the hints wait
// through it, so tests can run them on virtual time instead of the wall clock.
class OneShotTimer
{
public:
    virtual ~OneShotTimer() = default;

    // (Re)starts the wait; the callback runs once, ms after this call.
    virtual void start(int ms) = 0;
    virtual void stop() = 0;
    virtual bool isActive() const = 0;

    void setCallback(std::function<void()> callback) { m_callback = std::move(callback); }

protected:
    // The callback may destroy this timer, so it runs from a copy.
    void fire()
    {
        if (auto callback = m_callback)
            callback();
    }

private:
    std::function<void()> m_callback;
};

class Scheduler
{
public:
    virtual ~Scheduler() = default;
    virtual std::unique_ptr<OneShotTimer> createTimer() = 0;
    // A die's ticker, which keeps to well below the millisecond where the
    // system allows it; waits of hundreds of milliseconds take createTimer().
    virtual std::unique_ptr<OneShotTimer> createTicker() { return createTimer(); }

    // The scheduler every die and hint uses; the real timer unless a test installed another.
    static Scheduler &instance();
    // Installs a replacement (nullptr restores the real one). The caller keeps ownership.
    static void setInstance(Scheduler *scheduler);
};
