// The roll cycle on the real main window, on virtual time.
#include "VirtualTimeWindow.h"

#include "dice/DiceRandom.h"
#include "dice/Die.h"
#include "ui/Form1Definition.h"
#include "skin/ShapedButton.h"
#include "ui/TForm1.h"

#include <QMenu>
#include <QSignalSpy>
#include <QTest>
#include <QWindow>

#include <algorithm>
#include <map>
#include <vector>

namespace {

// Every face change of every die, with the virtual time it happened at.
struct ChangeLog
{
    // Each connection keeps this log's address and lasts as long as its die, so the log must stay
    // where it was built, and the dice must be at rest before it goes out of scope.
    ChangeLog(TForm1 &form, VirtualScheduler &clock)
    {
        for (Die *die : form.dice())
            QObject::connect(die, &Die::valueChanged, die, [this, die, &clock](int face) {
                changes[die].push_back({clock.now(), face});
            });
    }
    struct Change
    {
        qint64 at;
        int face;
    };
    std::map<Die *, std::vector<Change>> changes;
    // Looks up with find rather than [], so it stays const and adds no entry: a die that never
    // changed counts as 0.
    int count(Die *die) const
    {
        auto it = changes.find(die);
        return it == changes.end() ? 0 : int(it->second.size());
    }
};

} // namespace

// Timing rule behind the numbers below: a press on ROLL gives each die a period of its current
// face × 10 ms, and that period holds until the next press, whatever faces come up meanwhile. A
// release only clears rotate; the tick already waiting still changes the face, then the ticker
// goes.
class TestRollCycle : public QObject
{
    Q_OBJECT

private:
    VirtualTimeWindow<TForm1> m_fixture;
    TForm1 *m_form = nullptr;
    int m_otherTimers = 0; // the window's own, such as the hints'

    VirtualScheduler &clock() { return m_fixture.clock(); }
    ShapedButton *roll() { return m_form->fcShapeBtn1; }
    // Sent straight to the button, so the window need not be shown. Tests that need the menu send
    // their events through the QWindow instead.
    void press(Qt::MouseButton button = Qt::LeftButton) { QTest::mousePress(roll(), button, {}, QPoint(40, 15)); }
    void release(Qt::MouseButton button = Qt::LeftButton) { QTest::mouseRelease(roll(), button, {}, QPoint(40, 15)); }
    // A click toggles: calling this on a locked die unlocks it again.
    void lock(Die *die) { QTest::mouseClick(die, Qt::LeftButton, {}, QPoint(33, 33)); }
    // Both conditions count, because a released die has rotate() false while its ticker still
    // waits for the last tick.
    bool stillAll() const
    {
        const auto dice = m_form->dice();
        return std::none_of(dice.begin(), dice.end(), [](Die *d) { return d->hasTicker() || d->rotate(); });
    }
    // A failing check returns from this helper only: the test is marked failed, but its remaining
    // lines still run.
    void checkColorFollowsTag()
    {
        for (Die *die : m_form->dice()) {
            QVERIFY(die->tag() == 0 || die->tag() == 1);
            QCOMPARE(die->color(), die->tag() == 1 ? QColor(Qt::black) : QColor(Qt::blue));
        }
    }

private slots:
    void init()
    {
        m_form = m_fixture.make();
        // Counted before any roll, so a later count equal to this one means that no die has left a
        // ticker behind.
        m_otherTimers = clock().liveTimers();
        DiceRandom::seed(20261222);
    }
    void cleanup() { m_fixture.drop(); }

    void startsUnlockedReadingOneToFive()
    {
        auto dice = m_form->dice();
        // Sorted by position on the window, so the test does not depend on the order dice()
        // returns. Left to right the faces read 1 to 5, but the names do not follow: RxDice5 is in
        // the middle showing 3, and RxDice3 is last showing 5.
        std::sort(dice.begin(), dice.end(), [](Die *a, Die *b) { return a->x() < b->x(); });
        QStringList names;
        for (int i = 0; i < 5; ++i) {
            QCOMPARE(dice[i]->value(), i + 1);
            QCOMPARE(dice[i]->tag(), 1);
            QCOMPARE(dice[i]->color(), QColor(Qt::black));
            QVERIFY(!dice[i]->rotate());
            names << dice[i]->objectName();
        }
        QCOMPARE(names, QStringList({"RxDice1", "RxDice2", "RxDice5", "RxDice4", "RxDice3"}));
        QCOMPARE(roll()->color(), QColor(Qt::red));
    }

    void quickPressChangesEachDieOnceAfterOnePeriod()
    {
        ChangeLog log(*m_form, clock());
        std::map<Die *, int> before;
        for (Die *die : m_form->dice())
            before[die] = die->value();
        // No virtual time passes between press and release, so each ticker is started and switched
        // off within its first wait. That wait still runs out: the die showing 5 changes once, at
        // 50 ms.
        press();
        release();
        clock().advance(1000);
        for (Die *die : m_form->dice()) {
            QCOMPARE(log.count(die), 1);
            QCOMPARE(log.changes[die][0].at, qint64(before[die] * 10));
            QVERIFY(log.changes[die][0].face != before[die]);
            // The new face has not altered the interval; it still comes from the face at the
            // press.
            QCOMPARE(die->interval(), uint(before[die] * 10));
        }
        QVERIFY(stillAll());
        QCOMPARE(clock().liveTimers(), m_otherTimers);
    }

    void heldRollTicksAtItsPeriodThenSettlesOnce()
    {
        ChangeLog log(*m_form, clock());
        std::map<Die *, int> period;
        for (Die *die : m_form->dice())
            period[die] = die->value() * 10;
        press();
        QCOMPARE(roll()->color(), QColor(Qt::white));
        // 600 is a multiple of all five periods, 10 to 50 ms, so each die has a tick due exactly
        // at the end: 60, 30, 20, 15 and 12 ticks. Another length may leave a die partway through
        // a wait.
        clock().advance(600);
        for (Die *die : m_form->dice()) {
            const auto &changes = log.changes[die];
            QCOMPARE(int(changes.size()), 600 / period[die]);
            // Tick i falls at (i + 1) periods from the press, which happens at virtual time 0;
            // advancing the clock before the press would shift every expected time.
            for (size_t i = 0; i < changes.size(); ++i)
                QCOMPARE(changes[i].at, qint64((i + 1) * period[die]));
        }
        std::map<Die *, int> seen;
        for (Die *die : m_form->dice())
            seen[die] = log.count(die);
        release();
        QCOMPARE(roll()->color(), QColor(Qt::red));
        clock().advance(1000);
        for (Die *die : m_form->dice())
            QCOMPARE(log.count(die), seen[die] + 1);
        QVERIFY(stillAll());
    }

    void everyTickShowsAnotherFace()
    {
        std::map<Die *, int> last;
        for (Die *die : m_form->dice()) {
            last[die] = die->value();
            connect(die, &Die::valueChanged, this, [&last, die](int face) {
                QVERIFY(face != last[die]);
                QVERIFY(face >= 1 && face <= 6);
                last[die] = face;
            });
        }
        press();
        clock().advance(5000);
        release();
        // Longer than the longest period here, 50 ms, so every die makes its last change while the
        // local map the handlers write to still exists.
        clock().advance(100);
        for (Die *die : m_form->dice())
            QCOMPARE(die->value(), last[die]);
    }

    void allLockedOnlyFlashesRoll()
    {
        for (Die *die : m_form->dice())
            lock(die);
        checkColorFollowsTag();
        // A face other than the period each die had, to see the interval recomputed.
        m_form->RxDice3->setInterval(999);
        ChangeLog log(*m_form, clock());
        press();
        QCOMPARE(roll()->color(), QColor(Qt::white));
        // RxDice3 shows 5, so the press puts 50 in place of 999: the interval is set for locked
        // dice too, though no ticker starts for them.
        QCOMPARE(m_form->RxDice3->interval(), 50u);
        clock().advance(500);
        release();
        clock().advance(500);
        QCOMPARE(roll()->color(), QColor(Qt::red));
        for (Die *die : m_form->dice())
            QCOMPARE(log.count(die), 0);
        QCOMPARE(clock().liveTimers(), m_otherTimers);
    }

    void lockedDieKeepsFaceUntilUnlocked()
    {
        Die *kept = m_form->RxDice4;
        lock(kept);
        QCOMPARE(kept->tag(), 0);
        QCOMPARE(kept->color(), QColor(Qt::blue));
        ChangeLog log(*m_form, clock());
        for (int round = 0; round < 5; ++round) {
            press();
            clock().advance(200);
            release();
            clock().advance(200);
        }
        QCOMPARE(log.count(kept), 0);
        // More than one change per round, so the unlocked die really rolled instead of only
        // settling. A period is at most 60 ms, which gives at least three ticks in each 200 ms
        // hold.
        QVERIFY(log.count(m_form->RxDice1) > 5);
        lock(kept);
        checkColorFollowsTag();
        press();
        clock().advance(100);
        release();
        clock().advance(100);
        QVERIFY(log.count(kept) > 0);
    }

    void pressDuringSettlingRollsOnWithoutAGap()
    {
        Die *die = m_form->RxDice5; // face 3: ticks every 30 ms
        // With the others locked, this die's ticker is the only one that can alter the live timer
        // count compared below.
        for (Die *other : m_form->dice()) {
            if (other != die)
                lock(other);
        }
        ChangeLog log(*m_form, clock());
        press();
        clock().advance(35); // one tick at 30, the next wait ends at 60
        release();
        clock().advance(10);
        QVERIFY(die->hasTicker());
        const int live = clock().liveTimers();
        press(); // the wait in progress is kept; the new period (this face × 10) applies after it
        QCOMPARE(clock().liveTimers(), live); // the same ticker, not a new one
        // Read before the tick at 60 changes the face again, since the second press took its
        // period from this one.
        const int faceAtSecondPress = die->value();
        // The clock goes from 45 to 60, where the wait begun at 30 ends. If the face at the second
        // press was 2, the next tick comes at 80.
        clock().advance(15);
        QCOMPARE(log.count(die), 2);
        QCOMPARE(log.changes[die][1].at, qint64(60));
        QVERIFY(die->rotate());
        clock().advance(faceAtSecondPress * 10);
        QCOMPARE(log.count(die), 3);
        QCOMPARE(log.changes[die][2].at, qint64(60 + faceAtSecondPress * 10));
        release();
        clock().advance(100);
        QCOMPARE(log.count(die), 4);
    }

    void lockingAfterReleaseDoesNotSaveTheFinalChange()
    {
        Die *die = m_form->RxDice2; // face 2: ticks every 20 ms
        ChangeLog log(*m_form, clock());
        press();
        release();
        // The lock comes while the first wait is running. Locking keeps a die out of the next roll
        // but does not stop a ticker already started, so the change at 20 ms still happens.
        lock(die);
        clock().advance(100);
        QCOMPARE(log.count(die), 1);
        QCOMPARE(die->color(), QColor(Qt::blue));
        QVERIFY(stillAll());
    }

    void clearUnlocksAll_data()
    {
        // The numbers are indexes into dice(), not positions on the window or faces.
        QTest::addColumn<QList<int>>("locked");
        QTest::newRow("none locked changes nothing") << QList<int>{};
        QTest::newRow("one locked") << QList<int>{2};
        QTest::newRow("all locked") << QList<int>{0, 1, 2, 3, 4};
    }
    void clearUnlocksAll()
    {
        QFETCH(QList<int>, locked);
        const auto dice = m_form->dice();
        for (int i : locked)
            lock(dice[i]);
        std::vector<int> faces;
        for (Die *die : dice)
            faces.push_back(die->value());
        QTest::mouseClick(m_form->fcShapeBtn2, Qt::LeftButton, {}, QPoint(40, 15));
        for (int i = 0; i < 5; ++i) {
            QCOMPARE(dice[i]->tag(), 1);
            QCOMPARE(dice[i]->value(), faces[i]);
        }
        checkColorFollowsTag();
    }

    // The menu shows when the right button comes up, so a right press on ROLL
    // rolls for as long as it is held; a menu opening ends any hold left.
    void rightPressRollsUntilItsReleaseThenTheMenuShows()
    {
        QVERIFY(m_form->PopupMenu1);
        m_form->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_form));
        // Through the window, so the toolkit itself turns the press into a menu request.
        QWindow *window = m_form->windowHandle();
        const QPoint onRoll = roll()->mapTo(m_form, QPoint(40, 15));
        QTest::mousePress(window, Qt::RightButton, {}, onRoll);
        clock().advance(100);
        // Gives a menu requested at the press the chance to open, so the check that it is hidden
        // means something.
        QCoreApplication::processEvents();
        QVERIFY(!m_form->PopupMenu1->isVisible());
        QCOMPARE(roll()->color(), QColor(Qt::white));
        QVERIFY(m_form->RxDice1->rotate());
        QTest::mouseRelease(window, Qt::RightButton, {}, onRoll);
        QVERIFY(!m_form->RxDice1->rotate());
        QCOMPARE(roll()->color(), QColor(Qt::red));
        QTRY_VERIFY(m_form->PopupMenu1->isVisible());
        QCOMPARE(m_form->PopupMenu1->pos(), m_form->mapToGlobal(onRoll));
        clock().advance(100);
        QVERIFY(stillAll());
        // An open popup keeps the pointer, so it is closed before the test ends.
        m_form->PopupMenu1->close();
    }

    void menuOpeningEndsTheHoldOfTheOtherButtons()
    {
        m_form->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_form));
        QWindow *window = m_form->windowHandle();
        const QPoint onRoll = roll()->mapTo(m_form, QPoint(40, 15));
        QTest::mousePress(window, Qt::LeftButton, {}, onRoll);
        QTest::mousePress(window, Qt::RightButton, {}, onRoll);
        QTest::mouseRelease(window, Qt::RightButton, {}, onRoll);
        QTRY_VERIFY(m_form->PopupMenu1->isVisible());
        // The menu has the pointer now; the left button's release may never come back.
        QCOMPARE(roll()->color(), QColor(Qt::red));
        QVERIFY(!roll()->isHeld());
        clock().advance(100);
        QVERIFY(stillAll());
        m_form->PopupMenu1->close();
        // The late release finds no hold to end and must leave ROLL as it is.
        QTest::mouseRelease(window, Qt::LeftButton, {}, onRoll);
        QCOMPARE(roll()->color(), QColor(Qt::red));
    }

    // Closing a window whose ROLL is held ends the hold; by then the window
    // is no longer a TForm1, so nothing may act on it as one.
    void closingWithRollHeldReachesNoHalfGoneWindow()
    {
        m_form->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_form));
        press();
        QVERIFY(roll()->isHeld());
        QStringList heardBy;
        // The form is captured by value because m_form is cleared below. metaObject() is virtual,
        // so during destruction it names the part still alive: "TForm1" while that destructor
        // runs, "QWidget" once only the base is left. Hearing no mouseUp at all passes too.
        QObject::connect(roll(), &ShapedButton::mouseUp, roll(), [&heardBy, form = m_form] {
            heardBy << QString::fromLatin1(form->metaObject()->className());
        });
        m_fixture.dropWindow();
        // The window is gone, so the pointer is cleared; cleanup() still calls drop() on the
        // fixture afterwards.
        m_form = nullptr;
        QVERIFY2(!heardBy.contains(QStringLiteral("QWidget")), qPrintable(heardBy.join(u',')));
    }

    void rollEndsAtTheLastButtonReleased()
    {
        press(Qt::LeftButton);
        press(Qt::MiddleButton);
        // The first release leaves the left button down, so the roll goes on: the hold ends with
        // the last button up, not with the first.
        release(Qt::MiddleButton);
        QCOMPARE(roll()->color(), QColor(Qt::white));
        QVERIFY(m_form->RxDice1->rotate());
        release(Qt::LeftButton);
        QCOMPARE(roll()->color(), QColor(Qt::red));
        QVERIFY(!m_form->RxDice1->rotate());
    }
};

QTEST_MAIN(TestRollCycle)
#include "test_rollcycle.moc"
