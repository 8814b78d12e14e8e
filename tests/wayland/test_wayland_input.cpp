// The real program under Weston with the mouse: Weston runs as a window on
// the test's X screen, so xdotool's pointer reaches the program through the
// compositor, as a person's would. Hint, drag, menu and Exit; and ROLL held by
// a key through Weston's key repeat.
#include "Pixels.h"
#include "RollOnOutput.h"
#include "Weston.h"
#include "WindowOnScreen.h"

#include "layout/WindowLayout.h"

#include <QElapsedTimer>
#include <QPainter>
#include <QTest>

using namespace WindowOnScreen;

namespace {

QString xdotool(const QStringList &arguments)
{
    QProcess p;
    p.start(QStringLiteral("xdotool"), arguments);
    p.waitForFinished(10000);
    return QString::fromLocal8Bit(p.readAllStandardOutput()).trimmed();
}

// A spot on the bare disc, clear of every element.
constexpr QPoint Bare{100, 300};

// The menu's light grey.
bool light(QRgb c)
{
    return qRed(c) > 200 && qRed(c) == qGreen(c) && qGreen(c) == qBlue(c);
}

} // namespace

class TestWaylandInput : public QObject
{
    Q_OBJECT

private:
    Weston m_weston;
    QPoint m_output; // the output's top-left on the X screen
    std::unique_ptr<WestonClient> m_program;
    QRect m_window; // on the output

    // The pointer to a point of the output.
    void pointTo(QPoint output)
    {
        const QPoint at = m_output + output;
        xdotool({"mousemove", QString::number(at.x()), QString::number(at.y())});
    }

    QRect windowNow() const { return fromRoll(m_weston.screenshot(), 1); }

    RollOnOutput roll() const
    {
        return RollOnOutput([this] { return m_weston.screenshot(); }, m_window);
    }
    // Light grey that was not there before, away from the dice and ROLL, which change by themselves.
    int menuPixels(const QImage &before) const
    {
        const QImage shot = m_weston.screenshot();
        if (shot.size() != before.size())
            return 0;
        QImage now = shot;
        QImage then = before;
        for (QImage *image : {&now, &then}) {
            QPainter blank(image);
            blank.fillRect(roll().diceRow(), Qt::black);
            blank.fillRect(WindowLayout::RollRect.translated(m_window.topLeft()), Qt::black);
        }
        return Pixels::countChanged(then, now, light, now.rect());
    }

private slots:
    void initTestCase()
    {
        const QString lacking = Weston::missing();
        if (!lacking.isEmpty())
            QSKIP(qPrintable(lacking));
        QVERIFY2(!qEnvironmentVariableIsEmpty("DISPLAY"),
                 "needs an X screen: run it through ctest, which starts one for it");
        QVERIFY2(m_weston.start(Weston::Backend::X11, QSize(800, 600)), qPrintable(m_weston.log()));
        const QString window = xdotool({"search", "--class", "^Weston Compositor$"}).section('\n', 0, 0);
        QVERIFY2(!window.isEmpty(), "Weston's window is on the X screen");
        for (const QString &line : xdotool({"getwindowgeometry", "--shell", window}).split('\n')) {
            if (line.startsWith("X="))
                m_output.setX(line.mid(2).toInt());
            else if (line.startsWith("Y="))
                m_output.setY(line.mid(2).toInt());
        }
    }

    void init()
    {
        // Out of the way, so no hint starts before a test asks for one.
        pointTo(QPoint(2, 2));
        // The last test's window gone, so its picture is not taken for the new one.
        QVERIFY(QTest::qWaitFor([&] { return windowNow().isNull(); }, 10000));
        m_program = std::make_unique<WestonClient>(m_weston);
        m_program->start(QStringLiteral(TUMBLEBOX_EXE));
        QVERIFY(m_program->waitForStarted());
        QVERIFY(QTest::qWaitFor(
            [&] { return !(m_window = windowNow()).isNull() || m_program->state() != QProcess::Running; }, 20000));
        QVERIFY2(!m_window.isNull(), "the window shows");
    }
    void cleanup() { m_program.reset(); }

    void hintShowsAsABalloonByThePointer()
    {
        const QPoint spot = m_window.topLeft() + Bare;
        pointTo(spot - QPoint(1, 0));
        pointTo(spot);
        // The balloon is a tool-tip window: on Wayland a popup, which needs its main window as parent.
        QVERIFY(QTest::qWaitFor(
            [&] {
                const QRect near(spot - QPoint(150, 150), spot + QPoint(249, 149));
                return Pixels::count(m_weston.screenshot(), Pixels::is(0xffff00), near) > 1000;
            },
            10000));
        QCOMPARE(m_program->state(), QProcess::Running);
    }

    void dragMovesTheWindowWithThePointer()
    {
        const QPoint from = m_window.topLeft() + Bare;
        const QPoint travel(-60, 45);
        pointTo(from);
        xdotool({"mousedown", "1"});
        // Past the tolerance the program hands the move to the compositor, which
        // moves the window on the pointer's next motions.
        pointTo(from + QPoint(0, 10));
        int wiggle = 0;
        const bool moving = QTest::qWaitFor(
            [&] {
                pointTo(from + travel + QPoint(0, ++wiggle % 2));
                return windowNow().topLeft() != m_window.topLeft();
            },
            10000);
        pointTo(from + travel);
        QRect moved;
        const bool followed
            = QTest::qWaitFor([&] { return (moved = windowNow()).topLeft() == m_window.topLeft() + travel; }, 10000);
        xdotool({"mouseup", "1"});
        QVERIFY2(moving, "the compositor moves the window");
        QVERIFY2(followed, "the press point stays under the pointer");
        QCOMPARE(moved.topLeft(), m_window.topLeft() + travel);
    }

    // Outside the disc the window is see-through: a press there and a drag
    // reach whatever lies beneath, as on X11, and the window stays.
    void dragAtTheCornerLeavesTheWindow_data()
    {
        QTest::addColumn<QPoint>("at");
        QTest::newRow("top-left corner") << QPoint(10, 10);
        QTest::newRow("bottom-right corner") << QPoint(449, 449);
    }
    void dragAtTheCornerLeavesTheWindow()
    {
        QFETCH(QPoint, at);
        const QPoint from = m_window.topLeft() + at;
        pointTo(from);
        xdotool({"mousedown", "1"});
        for (int i = 1; i <= 6; ++i)
            pointTo(from + QPoint(5, 5) * i);
        xdotool({"mouseup", "1"});
        // Given the time a move would take to show.
        QTest::qWait(500);
        QCOMPARE(windowNow().topLeft(), m_window.topLeft());
    }

    void clickOnTheDiscMovesNothingAndTheMenuStillOpens()
    {
        const QPoint spot = m_window.topLeft() + Bare;
        pointTo(spot);
        xdotool({"click", "1"});
        QTest::qWait(300);
        QCOMPARE(windowNow().topLeft(), m_window.topLeft());
        const QImage before = m_weston.screenshot();
        xdotool({"click", "3"});
        QVERIFY2(QTest::qWaitFor([&] { return menuPixels(before) > 1000; }, 10000), "the menu opens");
        QCOMPARE(windowNow().topLeft(), m_window.topLeft());
        xdotool({"key", "Escape"});
        QVERIFY(QTest::qWaitFor([&] { return menuPixels(before) < 100; }, 10000));
    }

    // Auto-repeat, as Weston asks its clients to make it, starts 400 ms into a
    // hold: each row holds its key for 1.5 s, past many repeats.
    void keyHoldEndsTheRoll_data()
    {
        QTest::addColumn<QStringList>("before");
        QTest::addColumn<QString>("held");
        QTest::addColumn<QString>("meanwhile");
        const QStringList toRoll(6, QStringLiteral("Tab")); // the five dice, then ROLL
        QTest::newRow("R, at its release") << QStringList{} << "r"
                                           << "";
        QTest::newRow("Space on ROLL reached by Tab, at its release") << toRoll << "space"
                                                                      << "";
        QTest::newRow("R, when Shift+F10 opens the menu") << QStringList{} << "r"
                                                          << "shift+F10";
        QTest::newRow("R, when the Menu key opens the menu") << QStringList{} << "r"
                                                             << "Menu";
        QTest::newRow("Space on ROLL, when Shift+F10 opens the menu") << toRoll << "space"
                                                                      << "shift+F10";
    }
    void keyHoldEndsTheRoll()
    {
        QFETCH(QStringList, before);
        QFETCH(QString, held);
        QFETCH(QString, meanwhile);
        for (const QString &key : before)
            xdotool({"key", key});
        xdotool({"keydown", held});
        const bool rolling = roll().held();
        if (!rolling)
            xdotool({"keyup", held});
        QVERIFY2(rolling, "the key holds ROLL");
        QTest::qWait(1500);
        const QImage beforeMenu = m_weston.screenshot();
        const bool stillHeld = roll().face(beforeMenu) == 0xffffff;
        if (meanwhile.isEmpty()) {
            xdotool({"keyup", held});
            QVERIFY2(stillHeld, "the repeats keep the hold");
            QVERIFY2(roll().over(), "the roll ends at the release");
            return;
        }
        // Down until the menu shows, as a person's press lasts: Weston refuses a
        // popup asked for with a key's press once that key has come up.
        const auto menuShows = [&] { return QTest::qWaitFor([&] { return menuPixels(beforeMenu) > 1000; }, 10000); };
        xdotool({"keydown", meanwhile});
        const bool menu = menuShows();
        xdotool({"keyup", meanwhile});
        const bool over = menu && roll().over();
        const bool stays = over && menuShows();
        xdotool({"keyup", held});
        QVERIFY2(stillHeld, "the repeats keep the hold");
        QVERIFY2(menu, "the menu opens");
        QVERIFY2(over, "the menu ends the roll while the key is still down");
        QVERIFY2(stays, "the menu stays open");
        xdotool({"key", "Escape"});
        QVERIFY2(QTest::qWaitFor([&] { return menuPixels(beforeMenu) < 100; }, 10000), "Escape closes the menu");
        QVERIFY2(roll().over(), "nothing rolls once the menu is gone and the key is up");
        QCOMPARE(m_program->state(), QProcess::Running);
    }

    void menuOpensAtThePointerAndExitEndsWithZero()
    {
        const QPoint spot = m_window.topLeft() + Bare;
        pointTo(spot);
        const QImage before = m_weston.screenshot();
        xdotool({"click", "3"});
        // The menu is a popup of the main window: light, plain and just below and right of the pointer.
        QRect menu;
        QVERIFY(QTest::qWaitFor(
            [&] {
                menu = Pixels::changed(before, m_weston.screenshot(), light, QRect(spot, QSize(250, 150)));
                return menu.width() > 40 && menu.height() > 30;
            },
            10000));
        QVERIFY(menu.top() - spot.y() < 10 && menu.left() - spot.x() < 10);
        // Help above, Exit below.
        const QPoint exit(menu.center().x(), menu.top() + menu.height() * 3 / 4);
        pointTo(exit);
        xdotool({"click", "1"});
        QVERIFY(m_program->waitForFinished(10000));
        QCOMPARE(m_program->exitStatus(), QProcess::NormalExit);
        QCOMPARE(m_program->exitCode(), 0);
    }
};

QTEST_GUILESS_MAIN(TestWaylandInput)
#include "test_wayland_input.moc"
