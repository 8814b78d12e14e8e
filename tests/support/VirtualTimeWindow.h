#pragma once

#include "VirtualScheduler.h"

#include <memory>

// The window tests' fixture: each test function gets a fresh window made on
// virtual time, and the window goes before the clock its timers run on.
// make() in init(), drop() in cleanup().
template <typename Window>
class VirtualTimeWindow
{
public:
    Window *make()
    {
        m_time = std::make_unique<VirtualTimeGuard>();
        m_window = std::make_unique<Window>();
        return m_window.get();
    }
    void drop()
    {
        m_window.reset();
        m_time.reset();
    }
    // Only the window, for a test that makes its own on the same clock.
    void dropWindow() { m_window.reset(); }

    VirtualScheduler &clock() { return m_time->scheduler; }

private:
    std::unique_ptr<VirtualTimeGuard> m_time;
    std::unique_ptr<Window> m_window;
};
