// The window's keys on other keyboard layouts under Weston, whose keymap is
// the one the test's X screen has when it starts: keys pressed by keycode
// reach the program through the compositor, as a person's would. The digit
// keys lock the dice with Shift and without and on the keypad, C clears, the
// key that types r rolls (on a Russian layout, the key engraved R), and a held
// R ends at its own release whatever AltGr or a group switch made of it. The
// keymap is read whole at a key, however many changes came before it.
#include "KeyboardLayouts.h"
#include "Pixels.h"
#include "RollOnOutput.h"
#include "Weston.h"
#include "WindowOnScreen.h"
#include "XDisplay.h"

#include "layout/WindowLayout.h"

#include <QElapsedTimer>
#include <QTest>

#include <cstdlib>
#include <iterator>
#include <memory>
#include <utility>

using namespace KeyboardLayouts;
using namespace WindowOnScreen;

class TestWaylandLayouts : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<Weston> m_weston;
    std::unique_ptr<WestonClient> m_program;
    XDisplay m_display;
    QRect m_window; // on the output
    bool m_numLock = false;

    QImage shot() const { return m_weston->screenshot(); }
    RollOnOutput roll() const
    {
        return RollOnOutput([this] { return shot(); }, m_window);
    }

    // Weston with the layout, and the program on it with the keyboard's focus.
    void start(const QStringList &layout)
    {
        QVERIFY2(setLayout(layout), "setxkbmap sets the layout");
        m_weston = std::make_unique<Weston>();
        QVERIFY2(m_weston->start(Weston::Backend::X11, QSize(800, 600)), qPrintable(m_weston->log()));
        // The X screen gives the keyboard to the window under the pointer: Weston's.
        QProcess find;
        find.start(QStringLiteral("xdotool"), {"search", "--class", "^Weston Compositor$"});
        find.waitForFinished(10000);
        const QString window = QString::fromLocal8Bit(find.readAllStandardOutput()).section('\n', 0, 0).trimmed();
        QVERIFY2(!window.isEmpty(), "Weston's window is on the X screen");
        QProcess where;
        where.start(QStringLiteral("xdotool"), {"getwindowgeometry", "--shell", window});
        where.waitForFinished(10000);
        QPoint output;
        for (const QString &line : QString::fromLocal8Bit(where.readAllStandardOutput()).split('\n')) {
            if (line.startsWith("X="))
                output.setX(line.mid(2).toInt());
            else if (line.startsWith("Y="))
                output.setY(line.mid(2).toInt());
        }
        m_display.moveTo(output + QPoint(2, 2));
        m_program = std::make_unique<WestonClient>(*m_weston);
        m_program->start(QStringLiteral(TUMBLEBOX_EXE));
        QVERIFY(m_program->waitForStarted());
        QVERIFY(QTest::qWaitFor(
            [&] { return !(m_window = fromRoll(shot(), 1)).isNull() || m_program->state() != QProcess::Running; },
            20000));
        QVERIFY2(!m_window.isNull(), "the window shows");
    }

    void key(int code, bool down)
    {
        // Apart from the last key, as a person's strokes are.
        QTest::qWait(40);
        m_display.keyCode(unsigned(code), down);
    }

    // The program started on a layout, die 2 locked by key, and then a key
    // that is no letter or digit tapped: the program has read the keymap it
    // has now. first: the dice row as it was before the lock.
    void secondDieLockedOn(const QStringList &layout, QImage *first)
    {
        start(layout);
        if (QTest::currentTestFailed())
            return;
        const QRect row = roll().diceRow();
        *first = shot().copy(row);
        key(Code::Digit1 + 1, true);
        key(Code::Digit1 + 1, false);
        QVERIFY2(QTest::qWaitFor([&] { return shot().copy(row) != *first; }, 5000), "2 locks the second die");
        key(Code::Minus, true);
        key(Code::Minus, false);
    }

private slots:
    void initTestCase()
    {
        const QString lacking = Weston::missing();
        if (!lacking.isEmpty())
            QSKIP(qPrintable(lacking));
        QVERIFY2(m_display.isOpen(), "needs an X screen: run it through ctest, which starts one for it");
    }
    void cleanup()
    {
        for (int code : {Code::R, Code::DvorakR, Code::ShiftL, Code::CapsLock, Code::AltGr})
            m_display.keyCode(unsigned(code), false);
        if (std::exchange(m_numLock, false)) {
            key(Code::NumLock, true);
            key(Code::NumLock, false);
        }
        m_program.reset();
        m_weston.reset();
        setLayout({"us"});
    }

    void digitKeysLockTheDiceAndCClears_data() { addDigitRows(); }
    void digitKeysLockTheDiceAndCClears()
    {
        QFETCH(QStringList, layout);
        QFETCH(int, groupKey);
        QFETCH(QString, how);
        QFETCH(int, c);
        start(layout);
        if (QTest::currentTestFailed())
            return;
        if (groupKey) {
            key(groupKey, true);
            key(groupKey, false);
        }
        const bool keypad = how.startsWith("keypad");
        const bool shift = how.contains("Shift");
        if (keypad) {
            key(Code::NumLock, true);
            key(Code::NumLock, false);
            m_numLock = true;
        }
        const QImage first = shot();
        const QRect row = roll().diceRow();
        for (int place = 0; place < int(std::size(WindowLayout::DiePlaces)); ++place) {
            const QImage before = shot();
            const int digit = keypad ? Code::Keypad[place] : Code::Digit1 + place;
            if (shift)
                key(Code::ShiftL, true);
            key(digit, true);
            key(digit, false);
            if (shift)
                key(Code::ShiftL, false);
            QRect changedNow;
            const bool locked = QTest::qWaitFor(
                [&] {
                    const QImage now = shot();
                    changedNow = Pixels::changed(before, now, row);
                    return !changedNow.isEmpty();
                },
                5000);
            QVERIFY2(locked, qPrintable(QString("key %1 locks the die at that place").arg(place + 1)));
            QVERIFY2(roll().dieRect(place).contains(changedNow),
                     qPrintable(QString("key %1 changes only the die at that place").arg(place + 1)));
        }
        if (shift)
            key(Code::ShiftL, true);
        key(c, true);
        key(c, false);
        if (shift)
            key(Code::ShiftL, false);
        QVERIFY2(QTest::qWaitFor([&] { return shot().copy(row) == first.copy(row); }, 5000), "C unlocks every die");
    }

    void heldREndsAtItsRelease_data() { addHoldRows(); }
    void heldREndsAtItsRelease()
    {
        QFETCH(QStringList, layout);
        QFETCH(QList<int>, steps);
        start(layout);
        if (QTest::currentTestFailed())
            return;
        for (const int step : steps) {
            if (step != Held) {
                key(std::abs(step), step > 0);
                continue;
            }
            QVERIFY2(roll().held(), "R holds ROLL");
            QTest::qWait(1000);
            QVERIFY2(roll().face(shot()) == 0xffffff, "the repeats keep the hold");
        }
        QVERIFY2(roll().over(), "the roll ends at R's release");
        QCOMPARE(m_program->state(), QProcess::Running);
    }

    // A layout switched while the program runs, as the compositor sends it
    // anew: on Dvorak the key at QWERTY's C types j and does nothing; switched
    // to Russian, it types с, whose Latin group's letter is c, and clears.
    void layoutSwitchedWhileRunningIsRead()
    {
        QImage first;
        secondDieLockedOn({"-layout", "us", "-variant", "dvorak"}, &first);
        if (QTest::currentTestFailed())
            return;
        const QRect row = roll().diceRow();
        QVERIFY(setLayout({"-layout", "ru,us"}));
        // Tapped until the compositor's new keymap has come: before, the key types j.
        const bool cleared = QTest::qWaitFor(
            [&] {
                key(Code::C, true);
                key(Code::C, false);
                return QTest::qWaitFor([&] { return shot().copy(row) == first; }, 300);
            },
            15000);
        QVERIFY2(cleared, "the key that types с on the new layout clears");
        QCOMPARE(m_program->state(), QProcess::Running);
    }

    // Three layout changes before a key: each keymap comes as a message of its
    // own, and the key that types с on the last layout clears at its first press.
    void layoutsSwitchedThriceAreReadAtTheNextKey()
    {
        QImage first;
        secondDieLockedOn({"us"}, &first);
        if (QTest::currentTestFailed())
            return;
        const QRect row = roll().diceRow();
        for (const QStringList &layout : {QStringList{"-layout", "us", "-variant", "dvorak"}, QStringList{"de"},
                                          QStringList{"-layout", "ru,us"}}) {
            QVERIFY(setLayout(layout));
            // Weston sends each keymap as the X server tells it of the change,
            // long before this.
            QTest::qWait(1500);
        }
        key(Code::C, true);
        key(Code::C, false);
        QVERIFY2(QTest::qWaitFor([&] { return shot().copy(row) == first; }, 5000),
                 "the key that types с clears at its first press");
        QCOMPARE(m_program->state(), QProcess::Running);
    }
};

QTEST_MAIN(TestWaylandLayouts)
#include "test_wayland_layouts.moc"
