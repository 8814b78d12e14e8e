/*
 * Measures rolling dice from inside the application object. tickBegins() notes the clock, a die's
 * valueChanged then adds a record to that die's list, and tickEnds() fills in its end time, so the
 * two calls must frame the callback. Meanwhile notify() sees events on the way to their receivers
 * and adds up painted area and timer wake-ups, until clear() starts a new count.
 */
#include "TickProbe.h"

#include "dice/Die.h"

#include <QPaintEvent>
#include <QThread>
#include <QWidget>

#include <time.h>

namespace {
std::int64_t area(const QRegion &region)
{
    std::int64_t sum = 0;
    for (const QRect &r : region)
        sum += std::int64_t(r.width()) * r.height();
    return sum;
}
} // namespace

TickProbe::TickProbe(int argc, char **argv)
    : TumbleboxApp(argc, argv)
{
}

std::int64_t TickProbe::nowNs()
{
    timespec ts;
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return std::int64_t(ts.tv_sec) * 1000000000 + ts.tv_nsec;
}

void TickProbe::watch(const std::array<Die *, 5> &dice)
{
    m_dice = dice;
    for (int i = 0; i < 5; ++i) {
        QObject::connect(dice[i], &Die::valueChanged, this, [this, i] {
            // Faces set outside a ticker's callback, such as main's preset to 1, leave no record.
            if (m_inTick) {
                ticks[i].push_back({m_waitedFrom, m_tickStart, 0});
                m_tickedDie = i;
            }
        });
    }
}

void TickProbe::tickBegins(std::int64_t waitedFromNs)
{
    ++m_inTick;
    m_tickedDie = -1;
    m_waitedFrom = waitedFromNs;
    m_tickStart = nowNs();
}

void TickProbe::tickEnds()
{
    if (m_tickedDie >= 0)
        ticks[m_tickedDie].back().endNs = nowNs();
    m_tickedDie = -1;
    --m_inTick;
}

void TickProbe::clear()
{
    // Not to be called between tickBegins() and tickEnds(), which expects the record it closes
    // still to be there.
    for (auto &list : ticks)
        list.clear();
    timerEvents = diePaintArea = otherPaintArea = largestPaint = paintPasses = 0;
    timerReceivers.clear();
}

bool TickProbe::notify(QObject *receiver, QEvent *event)
{
    if (event->type() == QEvent::UpdateRequest && receiver->isWidgetType())
        ++paintPasses;
    if (event->type() == QEvent::Paint && receiver->isWidgetType()) {
        auto *widget = static_cast<QWidget *>(receiver);
        const QRegion region = static_cast<QPaintEvent *>(event)->region();
        const QRegion inWindow = region.translated(widget->mapTo(widget->window(), QPoint(0, 0)));
        // A paint counts as nothing only when it lies wholly within exempt; one that reaches a
        // pixel beyond counts with its full area.
        const std::int64_t painted = (inWindow - exempt).isEmpty() ? 0 : area(region);
        bool onDie = false;
        for (Die *die : m_dice)
            onDie = onDie || receiver == die;
        (onDie ? diePaintArea : otherPaintArea) += painted;
        largestPaint = std::max(largestPaint, painted);
    }
    // A ticker's wait ends in a timer event, or on a timerfd in a socket event
    // on the UI thread (the session bus's thread has sockets of its own).
    const bool wait
        = event->type() == QEvent::Timer || (event->type() == QEvent::SockAct && QThread::currentThread() == thread());
    // A timer event that arrives while another is being handled is passed on but not counted
    // again.
    if (!wait || receiver == m_own || m_inTimer)
        return TumbleboxApp::notify(receiver, event);

    ++timerEvents;
    ++timerReceivers[receiver->metaObject()->className()];
    m_inTimer = true;
    const bool handled = TumbleboxApp::notify(receiver, event);
    m_inTimer = false;
    return handled;
}
