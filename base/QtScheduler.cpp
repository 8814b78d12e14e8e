#include "base/QtScheduler.h"

#include <QScopeGuard>
#include <QTimer>

namespace {

class QtOneShotTimer : public OneShotTimer
{
public:
    QtOneShotTimer()
        : m_timer(new QTimer)
    {
        m_timer->setSingleShot(true);
        m_timer->setTimerType(Qt::PreciseTimer);
        QObject::connect(m_timer, &QTimer::timeout, [this] {
            bool dropped = false;
            m_droppedInCallback = &dropped;
            // Also when the callback throws on its way to the guard above it.
            const auto done = qScopeGuard([this, &dropped] {
                if (!dropped)
                    m_droppedInCallback = nullptr;
            });
            fire();
        });
    }

    // The owner may drop the timer from inside its own callback: then the
    // QTimer goes once control is back in the event loop. Otherwise at once,
    // since a deferred delete asked for after the loop has ended never comes.
    ~QtOneShotTimer() override
    {
        m_timer->stop();
        QObject::disconnect(m_timer, nullptr, nullptr, nullptr);
        if (m_droppedInCallback) {
            *m_droppedInCallback = true;
            m_timer->deleteLater();
        } else {
            delete m_timer;
        }
    }

    void start(int ms) override { m_timer->start(ms); }
    void stop() override { m_timer->stop(); }
    bool isActive() const override { return m_timer->isActive(); }

private:
    QTimer *m_timer;
    bool *m_droppedInCallback = nullptr;
};

} // namespace

std::unique_ptr<OneShotTimer> QtScheduler::createTimer()
{
    return std::make_unique<QtOneShotTimer>();
}
