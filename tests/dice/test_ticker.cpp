// The real ticker, on the wall clock: when it fires, what it holds open, and
// the dice on it. Times of ticks are only checked from below: a tick may come
// late on a busy machine, never early. The end the descriptor is armed for is
// read from the kernel and checked exactly.
#include "base/Scheduler.h"
#include "dice/Die.h"

#include <QDir>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include <sys/resource.h>
#include <sys/timerfd.h>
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

std::vector<int> timerfdList()
{
    std::vector<int> found;
    for (int fd : openDescriptors()) {
        char target[64] = {};
        const QByteArray path = "/proc/self/fd/" + QByteArray::number(fd);
        if (readlink(path.constData(), target, sizeof target - 1) > 0 && QByteArray(target) == "anon_inode:[timerfd]")
            found.push_back(fd);
    }
    return found;
}

int timerfds()
{
    return int(timerfdList().size());
}

std::int64_t nowNs()
{
    timespec ts;
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return std::int64_t(ts.tv_sec) * 1000000000 + ts.tv_nsec;
}

// A moment known only to lie between two readings of the monotonic clock.
struct Bracket
{
    std::int64_t from = 0;
    std::int64_t to = 0;
    bool meets(const Bracket &other) const { return from <= other.to && other.from <= to; }
    QString toString() const { return QStringLiteral("[%1, %2] us").arg(from / 1000).arg(to / 1000); }
};

// The absolute end the one timerfd is armed for, as the kernel holds it: what
// is left of it plus the moment it was asked, which lies between two readings.
// Empty when it is not armed.
Bracket armedEnd()
{
    const std::vector<int> fds = timerfdList();
    if (fds.size() != 1)
        return {};
    itimerspec left{};
    const std::int64_t before = nowNs();
    if (timerfd_gettime(fds.front(), &left) != 0)
        return {};
    const std::int64_t after = nowNs();
    const std::int64_t leftNs = std::int64_t(left.it_value.tv_sec) * 1000000000 + left.it_value.tv_nsec;
    if (leftNs == 0)
        return {};
    return {before + leftNs, after + leftNs};
}

// Every descriptor taken, for as long as it lives: a timer can then only fall back on Qt's.
class DescriptorsTaken
{
public:
    DescriptorsTaken()
    {
        if (getrlimit(RLIMIT_NOFILE, &m_was) != 0)
            return;
        const std::vector<int> open = openDescriptors();
        rlimit full = m_was;
        full.rlim_cur = rlim_t(*std::max_element(open.begin(), open.end()) + 1);
        if (setrlimit(RLIMIT_NOFILE, &full) != 0)
            return;
        m_limited = true;
        for (int fd; (fd = dup(0)) >= 0;) // the gaps below the limit
            m_fillers.push_back(fd);
        m_full = errno == EMFILE;
    }
    ~DescriptorsTaken() { release(); }
    DescriptorsTaken(const DescriptorsTaken &) = delete;
    DescriptorsTaken &operator=(const DescriptorsTaken &) = delete;

    bool full() const { return m_full; }
    void release()
    {
        for (int fd : m_fillers)
            close(fd);
        m_fillers.clear();
        if (m_limited)
            setrlimit(RLIMIT_NOFILE, &m_was);
        m_limited = false;
    }

private:
    rlimit m_was{};
    std::vector<int> m_fillers;
    bool m_limited = false;
    bool m_full = false;
};

// One start of one of a row's tickers, begun at least apartUs after the
// previous step was over; or its stop, where ms is Stop.
struct Start
{
    int ticker;
    int ms;
    int apartUs = 0;
};
constexpr int Stop = -1;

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

Q_DECLARE_METATYPE(std::vector<Start>)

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

    // The descriptor is armed for the end that comes first, or for the last
    // of ends so close that handling them apart would cost a paint each.
    void theDescriptorIsArmedForTheEndDueFirst_data()
    {
        constexpr int Hour = 60 * 60 * 1000;
        QTest::addColumn<std::vector<Start>>("starts");
        QTest::addColumn<int>("armedFor"); // which of the starts
        QTest::newRow("restarted from 5 ms to an hour: no wake-up at the old end")
            << std::vector<Start>{{0, 5}, {0, Hour}} << 1;
        QTest::newRow("restarted from an hour to a second") << std::vector<Start>{{0, Hour}, {0, 1000}} << 1;
        // The sooner end stopped, the two left are weighed together.
        QTest::newRow("two ends 0.95 ms apart: the sooner, not both at the later")
            << std::vector<Start>{{0, Hour}, {1, Hour, 950}, {2, 1000}, {2, Stop}} << 0;
        QTest::newRow("two ends 50 ms apart, as a die of one beside a die of six: the sooner")
            << std::vector<Start>{{0, Hour + 50}, {1, Hour}} << 1;
    }
    void theDescriptorIsArmedForTheEndDueFirst()
    {
        QFETCH(std::vector<Start>, starts);
        QFETCH(int, armedFor);
        std::unique_ptr<OneShotTimer> tickers[3]
            = {Scheduler::instance().createTicker(), Scheduler::instance().createTicker(),
               Scheduler::instance().createTicker()};
        std::vector<Bracket> ends;
        std::int64_t previous = 0;
        for (const Start &start : starts) {
            spin(previous + std::int64_t(start.apartUs) * 1000 - nowNs());
            const std::int64_t before = nowNs();
            if (start.ms == Stop)
                tickers[start.ticker]->stop();
            else
                tickers[start.ticker]->start(start.ms);
            previous = nowNs();
            const std::int64_t waitNs = std::int64_t(start.ms) * 1000000;
            ends.push_back({before + waitNs, previous + waitNs});
        }
        const Bracket armed = armedEnd();
        QVERIFY2(armed.meets(ends[size_t(armedFor)]),
                 qPrintable(QStringLiteral("armed for %1, where that start ends within %2")
                                .arg(armed.toString(), ends[size_t(armedFor)].toString())));
    }

    // A wait that found no descriptor runs on Qt's timer; started again once
    // one is free, it moves to the descriptor and the old wait is gone.
    void aWaitMovedFromQtsTimerToTheDescriptorEndsOnlyThere()
    {
#ifdef __SANITIZE_ADDRESS__
        QSKIP("the sanitizers need descriptors of their own");
#endif
        make();
        DescriptorsTaken taken;
        QVERIFY(taken.full());
        m_timer->start(5);
        taken.release();
        QVERIFY(m_timer->isActive());
        QCOMPARE(timerfds(), 0);
        constexpr int Hour = 60 * 60 * 1000;
        const std::int64_t before = nowNs();
        m_timer->start(Hour);
        const std::int64_t after = nowNs();
        QVERIFY(armedEnd().meets({before + std::int64_t(Hour) * 1000000, after + std::int64_t(Hour) * 1000000}));
        // Qt's precise timers end in the order of their ends: once this one
        // has, the 5 ms wait would have too.
        bool later = false;
        QTimer::singleShot(5, Qt::PreciseTimer, this, [&later] { later = true; });
        QTRY_VERIFY(later);
        QCOMPARE(m_fired, 0);
        QVERIFY(m_timer->isActive());
    }

    // With every descriptor taken, a die still rolls and settles.
    void aDieRollsWhenNoDescriptorIsLeft()
    {
#ifdef __SANITIZE_ADDRESS__
        // The sanitizers open a pipe to check memory they report on, and with none left report falsely.
        QSKIP("the sanitizers need descriptors of their own");
#endif
        DescriptorsTaken taken;
        QVERIFY(taken.full());
        Die die;
        die.setInterval(5);
        QSignalSpy changed(&die, &Die::valueChanged);
        die.setRotate(true);
        const bool ticked = QTest::qWaitFor([&] { return changed.count() >= 3; });
        die.setRotate(false);
        const bool settled = QTest::qWaitFor([&] { return !die.hasTicker(); });
        taken.release();
        QVERIFY(ticked);
        QVERIFY(settled);
    }
};

QTEST_MAIN(TestTicker)
#include "test_ticker.moc"
