// ROLL's hold on the running program, through the X server: whatever opens
// while ROLL is held, the roll ends once every button is up, and a button that
// was down when the menu opened chooses nothing in it.
#include "RollOnScreen.h"
#include "XClient.h"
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
    XClient *m_x = nullptr;
    QPoint m_origin; // the window's top left on screen
    std::unique_ptr<RollOnScreen> m_roll;

    QPoint onScreen(QPoint client) const { return m_origin + client; }
    QImage dice() const { return m_roll->dice(); }
    bool rollIsRed() const { return m_roll->rollIsRed(); }
    bool rollIsOver(QString *why) const { return m_roll->isOver(why); }
    bool programHandledAll() { return m_display.roundTrip(m_x->window().toULong()); }

    QPoint place(const QString &name) const
    {
        if (name == "roll")
            return onScreen(rollPoint());
        if (name == "die")
            return onScreen(diePoint());
        if (name == "disc")
            return onScreen(discPoint());
        return m_origin - QPoint(30, 30); // outside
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
                QVERIFY2(QTest::qWaitFor([this] { return m_roll->rollIsHeld(); }, 5000), "ROLL turns white");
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
             XClient::xdotool({"search", "--onlyvisible", "--pid", QString::number(m_x->process().processId())})
                 .split(QLatin1Char('\n'))) {
            if (!w.isEmpty() && w != m_x->window()) {
                const QRect r = XClient::geometryOf(w);
                // Balloons are windows of the program too, and yellow.
                const QImage shot = m_display.grab(r);
                bool yellow = false;
                for (int y = 0; y < shot.height() && !yellow; ++y) {
                    for (int x = 0; x < shot.width() && !yellow; ++x)
                        yellow = shot.pixel(x, y) == qRgb(255, 255, 0);
                }
                if (!yellow)
                    return r;
            }
        }
        return {};
    }

private slots:
    void initTestCase() { QVERIFY(m_display.isOpen()); }

    void init()
    {
        m_display.moveTo({5, 5});
        m_x = new XClient;
        QVERIFY(m_x->launch(QStringLiteral(TUMBLEBOX_EXE)));
        m_origin = m_x->geometry().topLeft();
        m_roll = std::make_unique<RollOnScreen>(m_display, m_x->window().toULong(), m_origin);
        QTRY_VERIFY(rollIsRed());
    }
    void cleanup()
    {
        for (int button : {1, 2, 3})
            m_display.release(button);
        m_roll.reset();
        delete m_x;
        m_x = nullptr;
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
        XClient::xdotool({"windowmove", m_x->window(), QString::number(corner.x() - nearEdge.x()),
                          QString::number(corner.y() - nearEdge.y())});
        QTRY_COMPARE(m_x->geometry().topLeft(), corner - nearEdge);
        m_origin = m_x->geometry().topLeft();
        m_roll->moveTo(m_origin);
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
        QVERIFY2(!m_x->process().waitForFinished(1000), "letting go of the middle button chose Exit");
        QVERIFY2(!menuOnScreen().isEmpty(), "the menu stays up");
        QString why;
        QVERIFY2(rollIsOver(&why), qPrintable(why));

        m_display.click(1);
        QVERIFY(m_x->process().waitForFinished(10000));
        QCOMPARE(m_x->process().exitStatus(), QProcess::NormalExit);
        QCOMPARE(m_x->process().exitCode(), 0);
    }
};

QTEST_GUILESS_MAIN(TestRollX11)
#include "test_roll_x11.moc"
