// ROLL's hold through the X server: a side button (8, 9 or 10 and up) pressed
// or let go while the left holds ROLL neither begins a hold nor keeps one, so
// the roll ends with the left's release; and a key's hold ends when another
// client's grab takes the key's release.
#include "XClient.h"
#include "XDisplay.h"

#include "dice/Die.h"
#include "layout/WindowLayout.h"
#include "ui/Form1Definition.h"

#include <QElapsedTimer>
#include <QTest>

#include <utility>

using namespace Form1Definition;
using namespace WindowLayout;

namespace {

QRect diceRow()
{
    return QRect(Dice[0].topLeft, QSize(Die::Side, Die::Side))
           | QRect(std::end(Dice)[-1].topLeft, QSize(Die::Side, Die::Side));
}

} // namespace

class TestHoldX11 : public QObject
{
    Q_OBJECT

private:
    XDisplay m_display;
    XClient *m_x = nullptr;
    QPoint m_origin;   // the window's top left on screen
    QList<int> m_down; // what the row pressed and has not let go, for cleanup
    bool m_keyDown = false;

    QPoint onScreen(QPoint client) const { return m_origin + client; }
    QImage dice() const { return m_display.grab(diceRow().translated(m_origin)); }
    // Beside the caption, where ROLL's face shows its colour.
    bool rollIsRed() const
    {
        return m_display.pixel(onScreen({Roll.geometry.left() + 8, Roll.geometry.center().y()}))
               == QColor(Roll.color).rgb();
    }

    // "move roll", "down 1", "up 10", "held" (wait until ROLL shows it is held), "wait 100".
    void play(const QStringList &steps)
    {
        for (const QString &step : steps) {
            const QStringList word = step.split(QLatin1Char(' '));
            if (word[0] == "move") {
                m_display.moveTo(word[1] == "roll" ? onScreen(Roll.geometry.center()) : m_origin - QPoint(30, 30));
            } else if (word[0] == "down") {
                m_display.press(word[1].toInt());
                m_down.append(word[1].toInt());
            } else if (word[0] == "up") {
                m_display.release(word[1].toInt());
                m_down.removeAll(word[1].toInt());
            } else if (word[0] == "held") {
                // The program has had the press: nothing after it is judged on an older picture.
                QTRY_VERIFY2(!rollIsRed(), "ROLL turns white while held");
            } else if (word[0] == "wait") {
                QTest::qWait(word[1].toInt());
            }
        }
    }

    // ROLL red, and the dice settle and then keep still for 300 ms.
    bool rollIsOver(QString *why)
    {
        QElapsedTimer clock;
        clock.start();
        while (!rollIsRed() && clock.elapsed() < 2000)
            QTest::qWait(20);
        if (!rollIsRed()) {
            *why = "ROLL is not red once the last holder is up";
            return false;
        }
        // The slowest die turns once more, 60 ms after the release.
        QImage before = dice();
        bool settled = false;
        while (!settled && clock.elapsed() < 3000) {
            QTest::qWait(100);
            const QImage now = dice();
            settled = now == before;
            before = now;
        }
        clock.restart();
        while (settled && clock.elapsed() < 300) {
            QTest::qWait(20);
            settled = dice() == before;
        }
        if (!settled)
            *why = "the dice keep changing once the last holder is up";
        return settled;
    }

private slots:
    void initTestCase() { QVERIFY(m_display.isOpen()); }

    void init()
    {
        m_display.moveTo({5, 5});
        m_x = new XClient;
        QVERIFY(m_x->launch(QStringLiteral(TUMBLEBOX_EXE)));
        m_origin = m_x->geometry().topLeft();
        QTRY_VERIFY(rollIsRed());
    }
    void cleanup()
    {
        for (int button : std::as_const(m_down))
            m_display.release(button);
        m_down.clear();
        if (std::exchange(m_keyDown, false))
            m_display.keyUp("r");
        delete m_x;
        m_x = nullptr;
    }

    void sideButtonNeitherBeginsNorKeepsAHold_data()
    {
        QTest::addColumn<QStringList>("steps");
        QTest::newRow("button 10 pressed while left holds ROLL, left up first") << QStringList{
            "move roll", "down 1", "held", "wait 200", "down 10", "wait 200", "up 1", "wait 100", "up 10"};
        QTest::newRow("button 10 pressed first, then left on ROLL, left up first") << QStringList{
            "move roll", "down 10", "wait 100", "down 1", "held", "wait 200", "up 1", "wait 100", "up 10"};
        QTest::newRow("button 10 let go before the left")
            << QStringList{"move roll", "down 1", "held", "down 10", "wait 100", "up 10", "wait 100", "up 1"};
        QTest::newRow("Back (8) pressed while left holds ROLL, left up first")
            << QStringList{"move roll", "down 1", "held", "wait 100", "down 8", "wait 100", "up 1", "wait 100", "up 8"};
        QTest::newRow("Forward (9) pressed while left holds ROLL, left up first")
            << QStringList{"move roll", "down 1", "held", "wait 100", "down 9", "wait 100", "up 1", "wait 100", "up 9"};
        QTest::newRow("button 12 pressed while left holds ROLL, left up first") << QStringList{
            "move roll", "down 1", "held", "wait 100", "down 12", "wait 100", "up 1", "wait 100", "up 12"};
        // Still down: a roll that lasted only while the side button stays down would show here.
        QTest::newRow("button 10 held down through a left press and release on ROLL")
            << QStringList{"move roll", "down 10", "wait 100", "down 1", "held", "wait 100", "up 1"};
        QTest::newRow("button 10 pressed while left holds ROLL, left let go off the window")
            << QStringList{"move roll", "down 1", "held", "down 10", "wait 100", "move outside", "up 1"};
    }
    void sideButtonNeitherBeginsNorKeepsAHold()
    {
        QFETCH(QStringList, steps);
        play(steps);
        QString why;
        QVERIFY2(rollIsOver(&why), qPrintable(why));
        // And ROLL is ROLL again: a left press rolls, its release ends the roll.
        play({"move roll", "down 1", "held", "up 1"});
        QVERIFY2(rollIsOver(&why), qPrintable(why));
    }

    // With no window manager the window never becomes active: the keys come
    // to it under the pointer, and no focus change tells of the grab.
    void keyHoldEndsWhenAnotherClientsGrabTakesTheRelease()
    {
        // Over a die, which has no hint: no balloon comes over the dice.
        m_display.moveTo(onScreen(Dice[0].topLeft + QPoint(Die::Side / 2, Die::Side / 2)));
        m_display.keyDown("r");
        m_keyDown = true;
        QTRY_VERIFY2(!rollIsRed(), "R holds ROLL");
        QVERIFY(XDisplay::grabElsewhere(QRect(0, 0, 40, 40), [this] {
            m_display.keyUp("r");
            m_keyDown = false;
        }));
        QString why;
        QVERIFY2(rollIsOver(&why), qPrintable(why));
    }
};

QTEST_GUILESS_MAIN(TestHoldX11)
#include "test_hold_x11.moc"
