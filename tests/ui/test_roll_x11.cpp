// ROLL's hold on the running program, through the X server: whatever opens
// while ROLL is held, the roll ends once every button is up, and a button that
// was down when the menu opened chooses nothing in it.
#include "Pixels.h"
#include "ProgramOnX.h"
#include "XDisplay.h"

#include "dice/Die.h"
#include "layout/WindowLayout.h"
#include "ui/Form1Definition.h"

#include <QTest>

#include <memory>

using namespace Form1Definition;
using namespace WindowLayout;

namespace {

// Client points, from the window's own definition.
QPoint rollPoint()
{
    return Roll.geometry.center();
}
QPoint diePoint()
{
    return Dice[1].topLeft + QPoint(Die::Side / 2, Die::Side / 2);
}
// The bare disc between the dice and the logo.
QPoint discPoint()
{
    return {BannerRect.center().x(), (Dice[0].topLeft.y() + Die::Side + LogoRect.top()) / 2};
}

} // namespace

class TestRollX11 : public QObject
{
    Q_OBJECT

private:
    XDisplay m_display;
    ProgramOnX m_program{m_display};

    QPoint onScreen(QPoint client) const { return m_program.onScreen(client); }
    QImage dice() const { return m_program.roll().dice(); }
    bool rollIsRed() const { return m_program.roll().rollIsRed(); }
    bool rollIsOver(QString *why) const { return m_program.roll().isOver(why); }
    bool programHandledAll() { return m_display.roundTrip(m_program.window()); }

    QPoint place(const QString &name) const
    {
        if (name == "roll")
            return onScreen(rollPoint());
        if (name == "die")
            return onScreen(diePoint());
        if (name == "disc")
            return onScreen(discPoint());
        return onScreen(QPoint(-30, -30)); // outside
    }

    // Each step as xdotool would take it: "move roll", "down 1", "up 1", "click 3", "key Escape";
    // or a wait until the program has shown it handled what came before: "held" (ROLL
    // white), "menu" (up), "closed" (no menu), "handled" (a round trip with the program).
    void play(const QStringList &steps)
    {
        for (const QString &step : steps) {
            const QStringList word = step.split(QLatin1Char(' '));
            if (word[0] == "move")
                m_display.moveTo(place(word[1]));
            else if (word[0] == "down")
                m_display.press(word[1].toInt());
            else if (word[0] == "up")
                m_display.release(word[1].toInt());
            else if (word[0] == "click")
                m_display.click(word[1].toInt());
            else if (word[0] == "key")
                m_display.key(qPrintable(word[1]));
            else if (word[0] == "held")
                QVERIFY2(QTest::qWaitFor([this] { return m_program.roll().rollIsHeld(); }, 5000), "ROLL turns white");
            else if (word[0] == "menu")
                QVERIFY2(QTest::qWaitFor([this] { return !menuOnScreen().isEmpty(); }, 5000), "the menu opens");
            else if (word[0] == "closed")
                QVERIFY2(QTest::qWaitFor([this] { return menuOnScreen().isEmpty(); }, 5000), "the menu closes");
            else if (word[0] == "handled")
                QVERIFY2(programHandledAll(), "the program answers");
        }
    }

    QRect menuOnScreen() const
    {
        for (const QString &w :
             XClient::xdotool({"search", "--onlyvisible", "--pid", QString::number(m_program.process().processId())})
                 .split(QLatin1Char('\n'))) {
            if (!w.isEmpty() && w != m_program.client().window()) {
                const QRect r = XClient::geometryOf(w);
                // Balloons are windows of the program too, and yellow.
                if (Pixels::count(m_display.grab(r), [](QRgb c) { return c == qRgb(255, 255, 0); }) == 0)
                    return r;
            }
        }
        return {};
    }

private slots:
    void initTestCase() { QVERIFY(m_display.isOpen()); }

    void init() { QVERIFY2(m_program.start(QStringLiteral(TUMBLEBOX_EXE)), "the window shows with ROLL red"); }
    void cleanup()
    {
        for (int button : {1, 2, 3})
            m_display.release(button);
        m_program.stop();
    }

    void rollEndsOnceEveryButtonIsUp_data()
    {
        QTest::addColumn<QStringList>("steps");
        QTest::newRow("menu opened and closed by Escape while left holds ROLL")
            << QStringList{"move roll", "down 1", "held", "click 3", "menu", "key Escape", "closed", "up 1"};
        QTest::newRow("left click while right holds ROLL")
            << QStringList{"move roll", "down 3", "held", "click 1", "handled", "up 3", "handled", "key Escape"};
        QTest::newRow("left holds ROLL, right-clicks on the disc and a die, left let go outside")
            << QStringList{"move roll", "down 1",  "held",         "move disc", "click 3", "menu",      "move die",
                           "click 3",   "handled", "move outside", "up 1",      "handled", "key Escape"};
        QTest::newRow("middle on ROLL while the right press that closed the menu is still down")
            << QStringList{"move disc", "click 3", "menu", "move roll", "down 3", "closed",
                           "down 2",    "handled", "up 2", "handled",   "up 3"};
        QTest::newRow("middle holds ROLL, menu opened and closed by a click elsewhere") << QStringList{
            "move roll", "down 2", "held", "move disc", "click 3", "menu", "move outside", "click 1", "closed", "up 2"};
    }
    void rollEndsOnceEveryButtonIsUp()
    {
        QFETCH(QStringList, steps);
        play(steps);
        if (QTest::currentTestFailed())
            return;
        QString why;
        QVERIFY2(rollIsOver(&why), qPrintable(why));
        // And ROLL is ROLL again: a left click rolls and ends.
        play({"move roll", "click 1"});
        QVERIFY2(rollIsOver(&why), qPrintable(why));
    }

    // The menu shows when the right button comes up, as on the desktop the
    // program was made for: a right press on ROLL rolls for as long as it is held.
    void rightPressOnRollRollsUntilItsReleaseThenTheMenuShows()
    {
        m_display.moveTo(place("roll"));
        m_display.press(3);
        const QImage start = dice();
        QTRY_VERIFY(dice() != start);
        QVERIFY(!rollIsRed());
        QVERIFY2(menuOnScreen().isEmpty(), "no menu while the button is down");
        QTest::qWait(200);
        QVERIFY(!rollIsRed());
        m_display.release(3);
        QTRY_VERIFY(!menuOnScreen().isEmpty());
        QCOMPARE(menuOnScreen().topLeft(), place("roll"));
        QString why;
        QVERIFY2(rollIsOver(&why), qPrintable(why));
    }

    // A release of a button that was down when the menu opened chooses nothing;
    // a click chooses.
    void buttonHeldThroughTheMenuChoosesNothing()
    {
        // Put the disc in the screen's bottom-right corner, so the menu flips above the pointer.
        const QSize screen = m_display.screenSize();
        const QPoint corner(screen.width() - 8, screen.height() - 8);
        const QPoint nearEdge(380, 380); // on the disc, towards its lower right
        XClient::xdotool({"windowmove", m_program.client().window(), QString::number(corner.x() - nearEdge.x()),
                          QString::number(corner.y() - nearEdge.y())});
        QTRY_COMPARE(m_program.client().geometry().topLeft(), corner - nearEdge);
        m_program.follow();
        QTRY_VERIFY(rollIsRed());

        m_display.moveTo(place("roll"));
        m_display.press(2);
        m_display.moveTo(corner);
        m_display.click(3);
        QTRY_VERIFY(!menuOnScreen().isEmpty());
        const QRect menu = menuOnScreen();
        QVERIFY2(menu.bottom() < corner.y() && menu.right() < screen.width(),
                 qPrintable(QString("the menu flips above the pointer: %1,%2 %3x%4")
                                .arg(menu.x())
                                .arg(menu.y())
                                .arg(menu.width())
                                .arg(menu.height())));
        const QPoint exit(menu.center().x(), menu.top() + menu.height() * 3 / 4);
        m_display.moveTo(exit);
        QVERIFY2(programHandledAll(), "the menu has seen the pointer come over Exit");
        m_display.release(2);
        QVERIFY2(!m_program.process().waitForFinished(1000), "letting go of the middle button chose Exit");
        QVERIFY2(!menuOnScreen().isEmpty(), "the menu stays up");
        QString why;
        QVERIFY2(rollIsOver(&why), qPrintable(why));

        m_display.click(1);
        QVERIFY(m_program.process().waitForFinished(10000));
        QCOMPARE(m_program.process().exitStatus(), QProcess::NormalExit);
        QCOMPARE(m_program.process().exitCode(), 0);
    }
};

QTEST_GUILESS_MAIN(TestRollX11)
#include "test_roll_x11.moc"
