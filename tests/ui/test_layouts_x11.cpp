// The window's keys on other keyboard layouts, pressed by keycode through the
// X server as a person's fingers press them, with the layout switched while
// the program runs: the digit keys lock the dice with or without Shift and on
// the keypad, C unlocks them, the key that types r rolls (where it types no
// Latin letter, the key that types r in its Latin group, or with none, the
// key engraved R), and a held R ends at its own release, whatever AltGr or a
// group switch made of it.
#include "KeyboardLayouts.h"
#include "Pixels.h"
#include "ProgramOnX.h"
#include "QuietOpener.h"
#include "XClient.h"
#include "XDisplay.h"

#include "layout/WindowLayout.h"

#include <QElapsedTimer>
#include <QTest>

#include <cstdlib>
#include <iterator>
#include <utility>

using namespace KeyboardLayouts;
using namespace WindowLayout;

namespace {

QRect dieRect(int place)
{
    return {DiePlaces[place], QSize(DieSide, DieSide)};
}

// Between two taps of keys: Qt takes a press within 10 ms of the same key's
// release for the server's auto-repeat.
constexpr int TapGapMs = 40;

} // namespace

class TestLayoutsX11 : public QObject
{
    Q_OBJECT

private:
    XDisplay m_display;
    QuietOpener m_opener;
    ProgramOnX m_program{m_display};
    bool m_numLock = false;

    unsigned long window() const { return m_program.window(); }
    QRect frame() const { return m_program.frame(); } // on screen
    RollOnScreen &roll() const { return m_program.roll(); }
    QImage grabWindow() const { return m_display.grab(frame()); }
    bool handled() { return m_display.roundTrip(window()); }

    void key(int code, bool down) { m_display.keyCode(unsigned(code), down); }
    void tap(int code, int modifier = 0)
    {
        QTest::qWait(TapGapMs);
        if (modifier)
            key(modifier, true);
        key(code, true);
        key(code, false);
        if (modifier)
            key(modifier, false);
    }

    // ROLL white under R, the dice rolling, and ROLL white still once the
    // server's repeats have come for a second.
    void checkRolling(const char *when)
    {
        const QImage start = roll().dice();
        QVERIFY2(QTest::qWaitFor([&] { return roll().rollIsHeld(); }, 3000),
                 qPrintable(QString("ROLL turns white under the key, %1").arg(when)));
        QVERIFY2(QTest::qWaitFor([&] { return roll().dice() != start; }, 3000),
                 qPrintable(QString("the dice roll, %1").arg(when)));
        QElapsedTimer held;
        held.start();
        while (held.elapsed() < 1000) {
            QTest::qWait(50);
            QVERIFY2(roll().rollIsHeld(),
                     qPrintable(QString("ROLL turned red %1 ms into the hold, %2").arg(held.elapsed()).arg(when)));
        }
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_display.isOpen());
        QVERIFY2(m_display.repeatsKeys(), "the X server repeats held keys");
        QVERIFY2(!XClient::run(QStringLiteral("xprop"), {"-root", "_NET_SUPPORTING_WM_CHECK"}).contains("not found"),
                 "a window manager runs on the screen");
        QVERIFY2(setLayout({"us"}), "setxkbmap sets the layout");
        QVERIFY(m_opener.isReady());
    }

    void init()
    {
        QVERIFY(setLayout({"us"}));
        QVERIFY2(m_program.start(QStringLiteral(TUMBLEBOX_EXE), m_opener.environment()), "the window shows");
        XClient::xdotool({"windowactivate", "--sync", m_program.client().window()});
        QVERIFY2(QTest::qWaitFor([&] { return m_display.inputFocus() == window(); }, 5000),
                 "the program's window has the keyboard focus");
        // A key that is no letter or digit, so the program has read the
        // keymap before each test switches it.
        tap(Code::Minus);
        QVERIFY(handled());
    }
    void cleanup()
    {
        for (int code : {Code::R, Code::DvorakR, Code::ShiftL, Code::CapsLock, Code::AltGr})
            key(code, false);
        if (std::exchange(m_numLock, false))
            tap(Code::NumLock);
        m_program.stop();
        setLayout({"us"});
    }

    void digitKeysLockTheDiceAndCClears_data() { addDigitRows(); }
    void digitKeysLockTheDiceAndCClears()
    {
        QFETCH(QStringList, layout);
        QFETCH(int, groupKey);
        QFETCH(QString, how);
        QFETCH(int, c);
        QVERIFY(setLayout(layout));
        if (groupKey)
            tap(groupKey);
        const bool keypad = how.startsWith("keypad");
        if (keypad) {
            tap(Code::NumLock);
            m_numLock = true;
        }
        QVERIFY(handled());
        const QImage start = grabWindow();
        for (int place = 0; place < int(std::size(DiePlaces)); ++place) {
            const QImage before = grabWindow();
            if (keypad)
                tap(Code::Keypad[place]);
            else
                tap(Code::Digit1 + place, how.contains("Shift") ? Code::ShiftL : 0);
            QVERIFY(handled());
            QRect changed;
            const bool locked = QTest::qWaitFor(
                [&] {
                    changed = Pixels::changed(before, grabWindow());
                    return !changed.isEmpty();
                },
                3000);
            QVERIFY2(locked, qPrintable(QString("key %1 locks the die at that place").arg(place + 1)));
            QVERIFY2(dieRect(place).contains(changed),
                     qPrintable(QString("key %1 changes only the die at that place").arg(place + 1)));
        }
        tap(c, how.contains("Shift") ? Code::ShiftL : 0);
        QVERIFY(handled());
        QVERIFY2(QTest::qWaitFor([&] { return grabWindow() == start; }, 3000), "C unlocks every die");
    }

    void heldREndsAtItsRelease_data() { addHoldRows(); }
    void heldREndsAtItsRelease()
    {
        QFETCH(QStringList, layout);
        QFETCH(QList<int>, steps);
        // The key held is the one pressed before the first hold.
        const int r = steps[steps.indexOf(Held) - 1];
        QVERIFY(setLayout(layout));
        QVERIFY(handled());
        for (qsizetype i = 0; i < steps.size(); ++i) {
            const int step = steps[i];
            if (step == Held) {
                checkRolling(qPrintable(QString("after %1 steps").arg(i)));
                if (QTest::currentTestFailed())
                    return;
                continue;
            }
            QTest::qWait(TapGapMs);
            key(std::abs(step), step > 0);
            if (step == -r) {
                // The release itself ends the hold, not the program's later look
                // at the server (every 100 ms): ROLL is red once the program has
                // handled it, or at most two turns of its loop later, once what
                // it drew is out (on a busy machine, now and then, it is not by
                // the first). Qt draws on a 5 ms timer of its own, which the
                // pings outrun: each turn gives it that, far within the 100 ms.
                for (int turn = 0; turn < 3 && !roll().rollIsRed(); ++turn) {
                    if (turn)
                        QTest::qWait(15);
                    QVERIFY(handled());
                }
                if (!roll().rollIsRed()) {
                    QElapsedTimer since;
                    since.start();
                    const bool later = QTest::qWaitFor([&] { return roll().rollIsRed(); }, 3000);
                    QFAIL(qPrintable(QString("ROLL not red once the program has handled R's release%1")
                                         .arg(later ? QString(", but %1 ms later").arg(since.elapsed()) : "")));
                }
            }
        }
        QString why;
        QVERIFY2(roll().isOver(&why), qPrintable(why));
    }

    // Dvorak's key at QWERTY's R types p, and its key at QWERTY's C types j.
    void keysOfOtherLettersDoNothing()
    {
        QVERIFY(setLayout({"-layout", "us", "-variant", "dvorak"}));
        QVERIFY(handled());
        const QImage start = grabWindow();
        tap(Code::Digit1 + 1);
        // Drawn by now, or a die drawn late would look like one that rolled.
        QVERIFY2(QTest::qWaitFor([&] { return grabWindow() != start; }, 3000), "2 locks the second die");
        QVERIFY(handled());
        const QImage locked = grabWindow();
        key(Code::R, true);
        QTest::qWait(1000);
        QVERIFY(handled());
        QVERIFY2(roll().rollIsRed(), "ROLL stays red");
        key(Code::R, false);
        tap(Code::C);
        QVERIFY(handled());
        QVERIFY2(grabWindow() == locked, "nothing rolls and the die stays locked");
    }

    // xmodmap changes the keymap by the core protocol, which XKB tells as a
    // map change rather than a new keyboard: the digit it puts on a key locks.
    void keymapChangedWhileRunningIsRead()
    {
        const QImage start = grabWindow();
        QProcess xmodmap;
        xmodmap.start(QStringLiteral("xmodmap"), {"-e", "keycode 10 = ampersand 1"});
        if (!xmodmap.waitForStarted())
            QSKIP("needs xmodmap (x11-xserver-utils)");
        QVERIFY(xmodmap.waitForFinished(15000) && xmodmap.exitCode() == 0);
        QVERIFY(handled());
        tap(Code::Digit1);
        QVERIFY(handled());
        QVERIFY2(QTest::qWaitFor([&] { return !grabWindow().isNull() && grabWindow() != start; }, 3000),
                 "the key that now types & and 1 locks the first die");
        QVERIFY2(dieRect(0).contains(Pixels::changed(start, grabWindow())), "and changes nothing else");
    }
};

QTEST_MAIN(TestLayoutsX11)
#include "test_layouts_x11.moc"
