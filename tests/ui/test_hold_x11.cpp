// ROLL's hold through the X server: a side button (8, 9 or 10 and up) pressed
// or let go while the left holds ROLL neither begins a hold nor keeps one, so
// the roll ends with the left's release; and a key's hold ends when another
// client's grab takes the key's release.
#include "ProgramOnX.h"
#include "XDisplay.h"

#include "dice/Die.h"
#include "layout/WindowLayout.h"
#include "ui/Form1Definition.h"

#include <QTest>

#include <memory>
#include <utility>

using namespace Form1Definition;
using namespace WindowLayout;

class TestHoldX11 : public QObject
{
    Q_OBJECT

private:
    XDisplay m_display;
    ProgramOnX m_program{m_display};
    QList<int> m_down; // what the row pressed and has not let go, for cleanup
    QByteArray m_heldKey; // the key the row holds down, for cleanup

    QPoint onScreen(QPoint client) const { return m_program.onScreen(client); }
    bool rollIsOver(QString *why) const { return m_program.roll().isOver(why); }

    // "move roll", "down 1", "up 10", "held" (wait until ROLL shows it is held), "wait 100".
    void play(const QStringList &steps)
    {
        for (const QString &step : steps) {
            const QStringList word = step.split(QLatin1Char(' '));
            if (word[0] == "move") {
                m_display.moveTo(word[1] == "roll" ? onScreen(Roll.geometry.center()) : onScreen(QPoint(-30, -30)));
            } else if (word[0] == "down") {
                m_display.press(word[1].toInt());
                m_down.append(word[1].toInt());
            } else if (word[0] == "up") {
                m_display.release(word[1].toInt());
                m_down.removeAll(word[1].toInt());
            } else if (word[0] == "held") {
                // The program has had the press: nothing after it is judged on an older picture.
                QTRY_VERIFY2(m_program.roll().rollIsHeld(), "ROLL turns white while held");
            } else if (word[0] == "wait") {
                QTest::qWait(word[1].toInt());
            }
        }
    }

private slots:
    void initTestCase() { QVERIFY(m_display.isOpen()); }

    void init()
    {
        QVERIFY2(m_program.start(QStringLiteral(TUMBLEBOX_EXE)), "the window shows with ROLL red");
    }
    void cleanup()
    {
        for (int button : std::as_const(m_down))
            m_display.release(button);
        m_down.clear();
        if (!m_heldKey.isEmpty())
            m_display.keyUp(std::exchange(m_heldKey, QByteArray()).constData());
        m_program.stop();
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
    // to it under the pointer, and no focus change tells of the grab. The
    // program asks the X server now and then whether the key is still down:
    // let go at once, before its first look, or held past several of them.
    void keyHoldEndsWhenAnotherClientsGrabTakesTheRelease_data()
    {
        QTest::addColumn<int>("tabs"); // 6 focuses ROLL
        QTest::addColumn<QString>("key");
        QTest::addColumn<int>("heldMs"); // held this long before the grab
        QTest::newRow("R, let go at once") << 0 << "r" << 0;
        QTest::newRow("R, held past several checks") << 0 << "r" << 600;
        QTest::newRow("Space on ROLL, let go at once") << 6 << "space" << 0;
        QTest::newRow("Space on ROLL, held past several checks") << 6 << "space" << 600;
    }
    void keyHoldEndsWhenAnotherClientsGrabTakesTheRelease()
    {
        QFETCH(int, tabs);
        QFETCH(QString, key);
        QFETCH(int, heldMs);
        // Over a die, which has no hint: no balloon comes over the dice.
        m_display.moveTo(onScreen(Dice[0].topLeft + QPoint(Die::Side / 2, Die::Side / 2)));
        for (int i = 0; i < tabs; ++i) {
            m_display.key("Tab");
            QTest::qWait(40); // apart, so Qt takes none for the server's repeat
        }
        QVERIFY(m_display.roundTrip(m_program.window()));
        m_heldKey = key.toLatin1();
        m_display.keyDown(m_heldKey.constData());
        QTRY_VERIFY2(m_program.roll().rollIsHeld(), qPrintable(key + " holds ROLL"));
        QTest::qWait(heldMs);
        QVERIFY2(m_program.roll().rollIsHeld(), qPrintable(key + " still holds ROLL"));
        bool keyboardTaken = false;
        QVERIFY(XDisplay::grabElsewhere(QRect(0, 0, 40, 40), [this, &keyboardTaken] {
            keyboardTaken = m_display.keyboardIsGrabbedElsewhere();
            m_display.keyUp(std::exchange(m_heldKey, QByteArray()).constData());
        }));
        QVERIFY2(keyboardTaken, "another client held the keyboard as the key went up");
        QString why;
        QVERIFY2(rollIsOver(&why), qPrintable(why));
    }
};

QTEST_GUILESS_MAIN(TestHoldX11)
#include "test_hold_x11.moc"
