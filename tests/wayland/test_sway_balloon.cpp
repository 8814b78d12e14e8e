// The real program under a headless sway, as an unprivileged user, with a
// pointer: a hint's balloon sits above and to the right of the hinted spot,
// wherever on the window that spot is, as it does on X11.
#include "Pixels.h"
#include "Sway.h"

#include <QTest>

#include <memory>

namespace {

// The bounding box of the balloon's pure yellow.
QRect yellowOn(const QImage &shot)
{
    return Pixels::box(shot, Pixels::is(0xffff00));
}

// The balloon once it has settled: the same box in two shots running; null if none settles.
QRect settledBalloon(Sway &sway)
{
    QRect balloon, last;
    const bool settled = QTest::qWaitFor(
        [&] {
            last = std::exchange(balloon, yellowOn(sway.screenshot()));
            return !balloon.isNull() && balloon == last;
        },
        10000);
    return settled ? balloon : QRect();
}

QString describe(const QRect &balloon, const QPoint &spot)
{
    return QStringLiteral("balloon %1,%2 %3x%4, spot %5,%6")
        .arg(balloon.x())
        .arg(balloon.y())
        .arg(balloon.width())
        .arg(balloon.height())
        .arg(spot.x())
        .arg(spot.y());
}

} // namespace

class TestSwayBalloon : public QObject
{
    Q_OBJECT

private:
    Sway m_sway;
    std::unique_ptr<SwayClient> m_program;
    QRect m_window;

private slots:
    void initTestCase()
    {
        if (!m_sway.startOrSkip())
            return;
        m_program = std::make_unique<SwayClient>(m_sway);
        m_window = m_program->showProgram();
        QVERIFY2(!m_window.isNull(), "the window shows");
    }
    void cleanupTestCase() { m_program.reset(); }

    void balloonSitsAboveAndRightOfTheSpot_data()
    {
        QTest::addColumn<QPoint>("local");
        QTest::newRow("bare disc, middle left") << QPoint(100, 300);
        QTest::newRow("bare disc, near the window's top") << QPoint(230, 30);
        QTest::newRow("bare disc, near the window's top left") << QPoint(110, 70);
        QTest::newRow("logo") << QPoint(200, 400);
    }
    void balloonSitsAboveAndRightOfTheSpot()
    {
        QFETCH(QPoint, local);
        // Off the window first, so the last balloon is gone and the next one waits its full pause.
        QVERIFY(m_sway.pointTo(QPoint(2, 2)));
        QVERIFY(QTest::qWaitFor([&] { return yellowOn(m_sway.screenshot()).isNull(); }, 10000));

        const QPoint spot = m_window.topLeft() + local;
        QVERIFY(m_sway.pointTo(spot));
        const QRect balloon = settledBalloon(m_sway);
        QVERIFY(!balloon.isNull());
        QVERIFY2(balloon.width() > 50 && balloon.height() > 40,
                 qPrintable(QStringLiteral("%1x%2").arg(balloon.width()).arg(balloon.height())));
        // Its tail's corner at the spot: the pointer's own picture may hide a pixel or two there.
        const QString where = describe(balloon, spot);
        QVERIFY2(std::abs(balloon.left() - spot.x()) <= 3, qPrintable(where));
        QVERIFY2(std::abs(balloon.bottom() - spot.y()) <= 3, qPrintable(where));
        QCOMPARE(m_program->state(), QProcess::Running);
    }

    void atTheOutputsTopItStaysOnTheOutput()
    {
        // An output little taller than the window, which sway centres on it:
        // above the disc's top there is no room for a balloon.
        Sway low;
        const QSize output(640, 480);
        QVERIFY2(low.start(output), qPrintable(low.log()));
        SwayClient program(low);
        const QRect window = program.showProgram();
        QVERIFY2(!window.isNull() && window.top() < 40, "the window shows near the output's top");
        const QPoint spot = window.topLeft() + QPoint(230, 30);
        QVERIFY(low.pointTo(spot));
        const QRect balloon = settledBalloon(low);
        QVERIFY(!balloon.isNull());
        const QString where = describe(balloon, spot);
        QVERIFY2(QRect(QPoint(), output).contains(balloon), qPrintable(where));
        // Flipped below the spot, its tail leading up and left to it (the
        // pointer's picture may cover the small bubble at the spot itself).
        const QPoint off = balloon.topLeft() - spot;
        QVERIFY2(off.x() >= 0 && off.y() > 0 && off.x() <= 20 && off.y() <= 20, qPrintable(where));
    }
};

QTEST_GUILESS_MAIN(TestSwayBalloon)
#include "test_sway_balloon.moc"
