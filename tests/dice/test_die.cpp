// The die control on its own: its ticker, its tick rule and its click.
#include "VirtualScheduler.h"

#include "dice/DiceRandom.h"
#include "dice/Die.h"

#include <QSignalSpy>
#include <QTest>

#include <cmath>

class TestDie : public QObject
{
    Q_OBJECT

private slots:
    void settingTheSameValueDoesNothing()
    {
        Die die;
        die.setValue(4);
        QSignalSpy changed(&die, &Die::valueChanged);
        die.setValue(4);
        QCOMPARE(changed.count(), 0);
        die.setValue(5);
        QCOMPARE(changed.count(), 1);
    }

    void tickerLivesOnlyWhileRollingOrSettling()
    {
        VirtualTimeGuard time;
        Die die;
        die.setInterval(40);
        QCOMPARE(time.scheduler.liveTimers(), 0);
        die.setRotate(true);
        die.setRotate(true);
        QCOMPARE(time.scheduler.liveTimers(), 1);
        QSignalSpy changed(&die, &Die::valueChanged);
        time.scheduler.advance(39);
        QCOMPARE(changed.count(), 0); // no face changes when rolling starts
        time.scheduler.advance(1);
        QCOMPARE(changed.count(), 1);
        die.setRotate(false);
        QVERIFY(die.hasTicker()); // switching off does not stop the ticker
        time.scheduler.advance(40);
        QCOMPARE(changed.count(), 2); // its next tick still changes the face
        QVERIFY(!die.hasTicker());
        QCOMPARE(time.scheduler.liveTimers(), 0);
        time.scheduler.advance(1000);
        QCOMPARE(changed.count(), 2);
    }

    void newIntervalAppliesFromTheNextWait()
    {
        VirtualTimeGuard time;
        Die die;
        die.setInterval(50);
        die.setRotate(true);
        QSignalSpy changed(&die, &Die::valueChanged);
        time.scheduler.advance(10);
        die.setInterval(10); // the wait already running is not cut short
        time.scheduler.advance(39);
        QCOMPARE(changed.count(), 0);
        time.scheduler.advance(1);
        QCOMPARE(changed.count(), 1);
        time.scheduler.advance(10);
        QCOMPARE(changed.count(), 2);
    }

    // From face f the next face is f - 1 (2 from face 1) with probability 2/6,
    // each other face 1/6, and never f itself.
    void tickRuleTransitionFrequencies()
    {
        VirtualTimeGuard time;
        Die die;
        DiceRandom::seed(7);
        die.setInterval(1);
        int counts[7][7] = {};
        int from = die.value();
        connect(&die, &Die::valueChanged, this, [&](int to) {
            ++counts[from][to];
            from = to;
        });
        die.setRotate(true);
        time.scheduler.advance(600000);
        for (int f = 1; f <= 6; ++f) {
            int total = 0;
            for (int t = 1; t <= 6; ++t)
                total += counts[f][t];
            QVERIFY(total > 50000);
            QCOMPARE(counts[f][f], 0);
            const int favoured = f == 1 ? 2 : f - 1;
            for (int t = 1; t <= 6; ++t) {
                if (t == f)
                    continue;
                const double p = t == favoured ? 2.0 / 6 : 1.0 / 6;
                const double expected = p * total;
                const double sigma = std::sqrt(total * p * (1 - p));
                // Six sigma: a fixed seed makes this exact, the bound keeps it honest.
                QVERIFY2(std::abs(counts[f][t] - expected) < 6 * sigma,
                         qPrintable(QStringLiteral("%1 -> %2: %3 of %4").arg(f).arg(t).arg(counts[f][t]).arg(total)));
            }
        }
    }

    void clickIsALeftPressAndReleaseInside_data()
    {
        QTest::addColumn<Qt::MouseButton>("button");
        QTest::addColumn<QPoint>("releaseAt");
        QTest::addColumn<int>("clicks");
        QTest::newRow("left inside") << Qt::LeftButton << QPoint(30, 30) << 1;
        QTest::newRow("left released outside") << Qt::LeftButton << QPoint(80, 30) << 0;
        QTest::newRow("right") << Qt::RightButton << QPoint(30, 30) << 0;
        QTest::newRow("middle") << Qt::MiddleButton << QPoint(30, 30) << 0;
    }
    void clickIsALeftPressAndReleaseInside()
    {
        QFETCH(Qt::MouseButton, button);
        QFETCH(QPoint, releaseAt);
        QFETCH(int, clicks);
        Die die;
        QSignalSpy clicked(&die, &Die::clicked);
        QTest::mousePress(&die, button, {}, QPoint(30, 30));
        QTest::mouseRelease(&die, button, {}, releaseAt);
        QCOMPARE(clicked.count(), clicks);
    }

    void doubleClickIsOneClickAndADoubleClick()
    {
        Die die;
        QSignalSpy clicked(&die, &Die::clicked);
        QSignalSpy doubled(&die, &Die::doubleClicked);
        // What the desktop sends for a double-click: press, release, double-click, release.
        QTest::mouseClick(&die, Qt::LeftButton, {}, QPoint(30, 30));
        QTest::mouseDClick(&die, Qt::LeftButton, {}, QPoint(30, 30));
        QTest::mouseRelease(&die, Qt::LeftButton, {}, QPoint(30, 30));
        QCOMPARE(clicked.count(), 1);
        QCOMPARE(doubled.count(), 1);
    }

    void handPointerAndFocusByClick()
    {
        Die die;
        // The hand comes from the desktop's cursor theme, read only once the pointer is over a die.
        QVERIFY(!die.testAttribute(Qt::WA_SetCursor));
        QEnterEvent enter(QPointF(30, 30), QPointF(30, 30), QPointF(30, 30));
        QCoreApplication::sendEvent(&die, &enter);
        QCOMPARE(die.cursor().shape(), Qt::PointingHandCursor);
        // Tab gives it the focus, and a click once it is done, not at its press.
        QCOMPARE(die.focusPolicy(), Qt::TabFocus);
    }
};

QTEST_MAIN(TestDie)
#include "test_die.moc"
