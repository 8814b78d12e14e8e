// The real ticker, on the wall clock: when it fires, what it holds open, and
// the dice on it. Times are only checked from below: a tick may come late on a
// busy machine, never early.
#include "base/Scheduler.h"
#include "dice/Die.h"

#include <QDir>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include <sys/resource.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <memory>
#include <vector>

namespace {

std::vector<int> openDescriptors()
{
    std::vector<int> fds;
    for (const QString &name : QDir("/proc/self/fd").entryList(QDir::System | QDir::NoDotAndDotDot))
        fds.push_back(name.toInt());
    return fds;
}

int timerfds()
{
    int count = 0;
    for (int fd : openDescriptors()) {
        char target[64] = {};
        const QByteArray path = "/proc/self/fd/" + QByteArray::number(fd);
        if (readlink(path.constData(), target, sizeof target - 1) > 0)
            count += QByteArray(target) == "anon_inode:[timerfd]";
    }
    return count;
}

std::int64_t nowNs()
{
    timespec ts;
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return std::int64_t(ts.tv_sec) * 1000000000 + ts.tv_nsec;
}

void spin(std::int64_t ns)
{
    const std::int64_t until = nowNs() + ns;
    while (nowNs() < until) {}
}

// Lets the loop run for a while, so whatever should not fire has had its chance.
void idleFor(int ms)
{
    QTest::qWait(ms);
}

} // namespace

class TestTicker : public QObject
{
    Q_OBJECT

    std::unique_ptr<OneShotTimer> m_timer;
    int m_fired = 0;

    void make()
    {
        m_timer = Scheduler::instance().createTicker();
        m_timer->setCallback([this] { ++m_fired; });
    }

private slots:
    void init()
    {
        m_fired = 0;
        QCOMPARE(timerfds(), 0);
    }
    void cleanup()
    {
        m_timer.reset();
        QCOMPARE(timerfds(), 0);
    }

    void aTimerNeverStartedHoldsNothing()
    {
        make();
        QCOMPARE(timerfds(), 0);
        QVERIFY(!m_timer->isActive());
    }

    // The hints' and the hold's waits of hundreds of milliseconds stay on Qt's timer.
    void aPlainTimerHoldsNoDescriptor()
    {
        auto timer = Scheduler::instance().createTimer();
        timer->setCallback([this] { ++m_fired; });
        timer->start(5);
        QCOMPARE(timerfds(), 0);
        QTRY_COMPARE(m_fired, 1);
    }

    void firesOnceAndLetsItsDescriptorGo()
    {
        make();
        m_timer->start(5);
        QVERIFY(m_timer->isActive());
        QCOMPARE(timerfds(), 1);
        QTRY_COMPARE(m_fired, 1);
        QVERIFY(!m_timer->isActive());
        QCOMPARE(timerfds(), 0);
        idleFor(50);
        QCOMPARE(m_fired, 1);
    }

    void restartingReArmsTheOneDescriptor()
    {
        make();
        m_timer->start(60 * 60 * 1000);
        m_timer->start(5); // the earlier deadline replaces the hour
        QCOMPARE(timerfds(), 1);
        QTRY_COMPARE(m_fired, 1);
        QCOMPARE(timerfds(), 0);

        m_timer->start(5);
        m_timer->start(60 * 60 * 1000); // and a later one replaces the 5 ms
        idleFor(100);
        QCOMPARE(m_fired, 1);
        QCOMPARE(timerfds(), 1);
        QVERIFY(m_timer->isActive());
    }

    void stoppedItNeverFiresAndLetsItsDescriptorGo()
    {
        make();
        m_timer->start(5);
        m_timer->stop();
        QVERIFY(!m_timer->isActive());
        QCOMPARE(timerfds(), 0);
        idleFor(50);
        QCOMPARE(m_fired, 0);
        m_timer->start(5); // and it starts again
        QTRY_COMPARE(m_fired, 1);
    }

    void destroyedWhileArmedItNeverFires()
    {
        make();
        m_timer->start(5);
        m_timer.reset();
        QCOMPARE(timerfds(), 0);
        idleFor(50);
        QCOMPARE(m_fired, 0);
    }

    void droppedFromItsOwnCallback()
    {
        make();
        m_timer->setCallback([this] {
            ++m_fired;
            m_timer.reset();
        });
        m_timer->start(5);
        QTRY_COMPARE(m_fired, 1);
        QVERIFY(!m_timer);
        QCOMPARE(timerfds(), 0);
    }

    // As an error box does: the wait that ended is not called again in the box's loop.
    void aCallbackRunningALoopOfItsOwnIsCalledOnce()
    {
        make();
        m_timer->setCallback([this] {
            ++m_fired;
            idleFor(100);
        });
        m_timer->start(5);
        QTRY_COMPARE(m_fired, 1);
        idleFor(50);
        QCOMPARE(m_fired, 1);
        QCOMPARE(timerfds(), 0);
    }

    void waitsEndInTheOrderOfTheirEnds()
    {
        QStringList order;
        auto later = Scheduler::instance().createTicker();
        auto sooner = Scheduler::instance().createTicker();
        later->setCallback([&] { order << "later"; });
        sooner->setCallback([&] { order << "sooner"; });
        later->start(40);
        sooner->start(5);
        QCOMPARE(timerfds(), 1);
        QTRY_COMPARE(order.size(), 2);
        QCOMPARE(order, QStringList({"sooner", "later"}));
        QCOMPARE(timerfds(), 0);
    }

    // A wait stopped while another runs leaves that one to end.
    void stoppingOneWaitLeavesTheOthers()
    {
        int others = 0;
        auto other = Scheduler::instance().createTicker();
        other->setCallback([&] { ++others; });
        make();
        m_timer->start(5);
        other->start(20);
        m_timer->stop();
        QCOMPARE(timerfds(), 1);
        QTRY_COMPARE(others, 1);
        QCOMPARE(m_fired, 0);
        QCOMPARE(timerfds(), 0);
    }

    // Restarted at 0 ms in its own callback, a timer still lets the loop run.
    void aRestartAtZeroLetsTheLoopRun()
    {
        bool loopRan = false;
        make();
        m_timer->setCallback([&] {
            ++m_fired;
            if (!loopRan)
                m_timer->start(0);
        });
        m_timer->start(0);
        QTimer::singleShot(1, this, [&] { loopRan = true; });
        QTRY_VERIFY(loopRan);
        QTRY_VERIFY(!m_timer->isActive());
        QVERIFY(m_fired > 1);
    }

    // A die restarts its wait at the end of each tick: the next tick counts
    // from then, so a slow tick pushes the ones after it back.
    void restartedInItsCallbackEachWaitCountsFromTheRestart()
    {
        constexpr int Period = 4;
        constexpr std::int64_t Handling = 3000000; // longer than a wait counted from the previous arming would allow
        std::vector<std::int64_t> armed, came;
        int openWhileTicking = 0;
        make();
        m_timer->setCallback([&] {
            came.push_back(nowNs());
            openWhileTicking = std::max(openWhileTicking, timerfds());
            spin(Handling);
            if (came.size() < 10) {
                armed.push_back(nowNs());
                m_timer->start(Period);
            }
        });
        armed.push_back(nowNs());
        m_timer->start(Period);
        QTRY_COMPARE(came.size(), size_t(10));
        for (size_t i = 0; i < came.size(); ++i)
            QVERIFY2(
                came[i] - armed[i] >= std::int64_t(Period) * 1000000,
                qPrintable(QString("tick %1 came %2 us after its wait began").arg(i).arg((came[i] - armed[i]) / 1000)));
        QCOMPARE(openWhileTicking, 1);
        QCOMPARE(timerfds(), 0);
    }

    // The rolling dice share one descriptor; none is left once they are still.
    void rollingDiceHoldOneDescriptorAndNoneOnceStill_data()
    {
        QTest::addColumn<int>("dice");
        QTest::newRow("one die") << 1;
        QTest::newRow("five dice, as the window rolls them") << 5;
    }
    void rollingDiceHoldOneDescriptorAndNoneOnceStill()
    {
        QFETCH(int, dice);
        std::vector<std::unique_ptr<Die>> all;
        std::vector<std::unique_ptr<QSignalSpy>> changes;
        int fewest = 1000, most = 0;
        for (int i = 0; i < dice; ++i) {
            all.push_back(std::make_unique<Die>());
            all.back()->setInterval(10 * (i + 1));
            changes.push_back(std::make_unique<QSignalSpy>(all.back().get(), &Die::valueChanged));
            connect(all.back().get(), &Die::valueChanged, this, [&] {
                fewest = std::min(fewest, timerfds());
                most = std::max(most, timerfds());
            });
        }
        QCOMPARE(timerfds(), 0);
        for (auto &die : all)
            die->setRotate(true);
        for (auto &changed : changes)
            QTRY_VERIFY(changed->count() >= 3);
        QCOMPARE(timerfds(), 1);
        QCOMPARE(fewest, 1);
        QCOMPARE(most, 1);
        for (auto &die : all)
            die->setRotate(false);
        for (auto &die : all)
            QTRY_VERIFY(!die->hasTicker());
        QCOMPARE(timerfds(), 0);
    }

    // With every descriptor taken, a die still rolls and settles.
    void aDieRollsWhenNoDescriptorIsLeft()
    {
#ifdef __SANITIZE_ADDRESS__
        // The sanitizers open a pipe to check memory they report on, and with none left report falsely.
        QSKIP("the sanitizers need descriptors of their own");
#endif
        rlimit was{};
        QCOMPARE(getrlimit(RLIMIT_NOFILE, &was), 0);
        const std::vector<int> open = openDescriptors();
        rlimit full = was;
        full.rlim_cur = rlim_t(*std::max_element(open.begin(), open.end()) + 1);
        QCOMPARE(setrlimit(RLIMIT_NOFILE, &full), 0);
        std::vector<int> fillers; // the gaps below the limit
        for (int fd; (fd = dup(0)) >= 0;)
            fillers.push_back(fd);
        auto restore = qScopeGuard([&] {
            for (int fd : fillers)
                close(fd);
            setrlimit(RLIMIT_NOFILE, &was);
        });
        QCOMPARE(errno, EMFILE);
        Die die;
        die.setInterval(5);
        QSignalSpy changed(&die, &Die::valueChanged);
        die.setRotate(true);
        const bool ticked = QTest::qWaitFor([&] { return changed.count() >= 3; });
        die.setRotate(false);
        const bool settled = QTest::qWaitFor([&] { return !die.hasTicker(); });
        QVERIFY(ticked);
        QVERIFY(settled);
    }
};

QTEST_MAIN(TestTicker)
#include "test_ticker.moc"
