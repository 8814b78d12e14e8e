// The real program under a headless sway, dragged by a pointer the way a
// person drags: the disc's point that was pressed stays under the pointer, a
// drag at the see-through corners does what this sway does with them, a click
// moves nothing, and a right click after it still opens the menu.
#include "Sway.h"
#include "WindowOnScreen.h"

#include <QTest>

#include <memory>

using namespace WindowOnScreen;

namespace {

constexpr QPoint Bare{100, 300}; // the bare disc, clear of every element

QString where(QPoint p)
{
    return QStringLiteral("(%1, %2)").arg(p.x()).arg(p.y());
}

} // namespace

class TestSwayDrag : public QObject
{
    Q_OBJECT

private:
    Sway m_sway;
    std::unique_ptr<SwayClient> m_program;
    QRect m_window;

    QRect windowNow() const { return fromRoll(m_sway.screenshot(), 1); }

private slots:
    void initTestCase() { m_sway.startOrSkip(); }

    void init()
    {
        m_program = std::make_unique<SwayClient>(m_sway);
        m_window = m_program->showProgram();
        QVERIFY2(!m_window.isNull(), "the window shows");
    }
    void cleanup() { m_program.reset(); }

    // In steps, each a little past the tolerance or well within it, with a
    // pause after each as a hand makes; then let go.
    void dragByTheDiscKeepsThePressedPoint_data()
    {
        QTest::addColumn<QPoint>("step");
        QTest::addColumn<int>("steps");
        QTest::newRow("(-60, -30) in ten steps") << QPoint(-6, -3) << 10;
        QTest::newRow("(40, 0) in twenty steps") << QPoint(2, 0) << 20;
        QTest::newRow("(0, 48) in three steps") << QPoint(0, 16) << 3;
    }
    void dragByTheDiscKeepsThePressedPoint()
    {
        QFETCH(QPoint, step);
        QFETCH(int, steps);
        const QPoint from = m_window.topLeft() + Bare;
        QVERIFY(m_sway.pointTo(from));
        QVERIFY(m_sway.button(1, true));
        // A hand at rest a moment after its press, so the program has had it.
        QTest::qWait(500);
        for (int i = 1; i <= steps; ++i) {
            QTest::qWait(30);
            QVERIFY(m_sway.move(step));
        }
        QTest::qWait(30);
        QVERIFY(m_sway.button(1, false));
        const QPoint travel = step * steps;
        QRect moved;
        const bool followed
            = QTest::qWaitFor([&] { return (moved = windowNow()).topLeft() == m_window.topLeft() + travel; }, 5000);
        QVERIFY2(followed, qPrintable(QStringLiteral("the pointer moved %1, the window %2")
                                          .arg(where(travel), where(moved.topLeft() - m_window.topLeft()))));
        QCOMPARE(m_program->state(), QProcess::Running);
    }

    // Outside the disc the window is see-through. From sway 1.10 a press
    // there and a drag go to whatever lies beneath, and the window stays, as
    // on Weston and X11; sway 1.7 takes them for a drag by the title bar
    // (test_sway_rules), and the window follows the pointer.
    void dragAtTheCornerMovesTheWindowUntil1_10_data()
    {
        QTest::addColumn<QPoint>("at");
        QTest::newRow("top-left corner") << QPoint(10, 10);
        QTest::newRow("bottom-right corner") << QPoint(449, 449);
    }
    void dragAtTheCornerMovesTheWindowUntil1_10()
    {
        QFETCH(QPoint, at);
        const QPoint travel = Sway::movesByTheRectangle() ? QPoint(30, 30) : QPoint();
        QVERIFY(m_sway.pointTo(m_window.topLeft() + at));
        QVERIFY(m_sway.button(1, true));
        for (int i = 0; i < 6; ++i)
            QVERIFY(m_sway.move(QPoint(5, 5)));
        QVERIFY(m_sway.button(1, false));
        // Given the time a move would take to show.
        QTest::qWait(500);
        QRect moved;
        const bool asSwayDoes
            = QTest::qWaitFor([&] { return (moved = windowNow()).topLeft() == m_window.topLeft() + travel; }, 5000);
        QVERIFY2(asSwayDoes, qPrintable(QStringLiteral("the pointer moved (30, 30), the window %1")
                                            .arg(where(moved.topLeft() - m_window.topLeft()))));
        QCOMPARE(m_program->state(), QProcess::Running);
    }

    void clickOnTheDiscMovesNothingAndTheMenuStillOpens()
    {
        const QPoint spot = m_window.topLeft() + Bare;
        QVERIFY(m_sway.pointTo(spot));
        QVERIFY(m_sway.click(1));
        QTest::qWait(300);
        QCOMPARE(windowNow().topLeft(), m_window.topLeft());
        // The menu's second entry, Exit, just below and right of the pointer,
        // light where the bare disc was black.
        QVERIFY(m_sway.click(3));
        const QPoint exit = spot + QPoint(20, 32);
        QVERIFY2(QTest::qWaitFor([&] { return qGray(m_sway.screenshot().pixel(exit)) > 128; }, 10000),
                 "the menu shows");
        QCOMPARE(windowNow().topLeft(), m_window.topLeft());
        QVERIFY(m_sway.pointTo(exit));
        QVERIFY(m_sway.click(1));
        QVERIFY(m_program->waitForFinished(15000));
        QCOMPARE(m_program->exitCode(), 0);
    }
};

QTEST_GUILESS_MAIN(TestSwayDrag)
#include "test_sway_drag.moc"
