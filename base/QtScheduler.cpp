#include "base/QtScheduler.h"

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
        QObject::connect(m_timer, &QTimer::timeout, [this] { fire(); });
    }

    // The owner may drop the timer from inside its own callback, so the QTimer
    // goes away only once control is back in the event loop.
    ~QtOneShotTimer() override
    {
        m_timer->stop();
        QObject::disconnect(m_timer, nullptr, nullptr, nullptr);
        m_timer->deleteLater();
    }

    void start(int ms) override { m_timer->start(ms); }
    void stop() override { m_timer->stop(); }
    bool isActive() const override { return m_timer->isActive(); }

private:
    QTimer *m_timer;
};

} // namespace

std::unique_ptr<OneShotTimer> QtScheduler::createTimer()
{
    return std::make_unique<QtOneShotTimer>();
}
