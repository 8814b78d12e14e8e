// Keyboard play against the running program, through the X server, on a
// screen with a window manager and the server's key auto-repeat on: a held
// Space or R holds ROLL through the repeats, and the roll ends at the release,
// when another window takes the focus, or when the menu opens. Grabs of the
// window show that the keyboard adds a focus ring only, around the focused
// element: none at start, and none from the mouse.
#include "OpenDisc.h"
#include "Pixels.h"
#include "ProgramOnX.h"
#include "QuietOpener.h"
#include "XClient.h"
#include "XDisplay.h"

#include "layout/WindowLayout.h"

#include <QElapsedTimer>
#include <QPainter>
#include <QProcess>
#include <QTest>
#include <QWidget>

#include <iterator>

using namespace WindowLayout;

namespace {

QRect dieRect(int index)
{
    return {DiePlaces[index], QSize(DieSide, DieSide)};
}
const QRect DiceRow = dieRect(0) | dieRect(int(std::size(DiePlaces)) - 1);

// How far around its element a focus ring may reach.
constexpr int RingMargin = 8;
// Between two taps of keys.
constexpr int TapGapMs = 40;
// How long a held key holds ROLL before the row ends the hold: past the
// server's repeat delay, so several repeats come within it.
constexpr int HoldMs = 1500;
// That many of the server's repeats at least within the hold.
constexpr unsigned RepeatsInHold = 3;

QString describe(const QRect &r)
{
    return QStringLiteral("%1x%2 at %3,%4").arg(r.width()).arg(r.height()).arg(r.x()).arg(r.y());
}

} // namespace

class TestKeysX11 : public QObject
{
    Q_OBJECT

private:
    XDisplay m_display;
    QuietOpener m_opener;
    ProgramOnX m_program{m_display};
    QElapsedTimer m_sinceTap;

    unsigned long window() const { return m_program.window(); }
    QRect frame() const { return m_program.frame(); } // on screen
    RollOnScreen &roll() const { return m_program.roll(); }
    QImage grabWindow() const { return m_display.grab(frame()); }
    bool handled() { return m_display.roundTrip(window()); }

    // "Tab", "r", "Shift_L+F10": key names as X knows them; the modifiers are held while the last key is tapped.
    void press(const QString &keys)
    {
        // Qt takes a press that comes within 10 ms of the same key's release for
        // the server's auto-repeat; a person's quickest taps are further apart.
        (void)QTest::qWaitFor([this] { return m_sinceTap.hasExpired(TapGapMs); }, TapGapMs);
        const QStringList names = keys.split(QLatin1Char('+'));
        for (qsizetype i = 0; i + 1 < names.size(); ++i)
            m_display.keyDown(qPrintable(names[i]));
        m_display.key(qPrintable(names.last()));
        for (qsizetype i = names.size() - 2; i >= 0; --i)
            m_display.keyUp(qPrintable(names[i]));
        m_sinceTap.start();
    }

    QStringList othersShown() const { return m_program.client().othersShown(); }

    // The window manager gives the window the focus, as a user's click on its task bar entry would.
    bool activate(const QString &id)
    {
        XClient::xdotool({"windowactivate", "--sync", id});
        return QTest::qWaitFor([&] { return m_display.inputFocus() == id.toULong(); }, 5000);
    }

    // A die's lock as its square's border shows it.
    bool lockedOnScreen(int index) const
    {
        return m_display.pixel(frame().topLeft() + DiePlaces[index]) == LockedColor.rgb();
    }

    // Outside the elements, where nothing but a ring ever changes: the band
    // around each die and button, and the logo with its surroundings.
    QStringList ringedAreas(const QImage &start) const
    {
        const QImage now = grabWindow();
        // Whether anything changed around the element, leaving out what lies in the rectangles.
        const auto changedAround = [&](const QRect &element, const QList<QRect> &leftOut) {
            QImage a = start, b = now;
            for (QImage *image : {&a, &b}) {
                QPainter blank(image);
                for (const QRect &r : leftOut)
                    blank.fillRect(r, Qt::black);
            }
            return !Pixels::changed(a, b, element.adjusted(-RingMargin, -RingMargin, RingMargin, RingMargin)).isNull();
        };
        QStringList ringed;
        QList<QRect> elements{RollRect, ClearRect};
        for (int die = 0; die < int(std::size(DiePlaces)); ++die)
            elements << dieRect(die);
        for (const QRect &element : elements) {
            if (changedAround(element, {element}))
                ringed << describe(element);
        }
        // ROLL and CLEAR reach into the logo's surroundings.
        if (changedAround(LogoRect, {RollRect, ClearRect}))
            ringed << QStringLiteral("the logo");
        return ringed;
    }

    void clickOn(QPoint client)
    {
        m_display.moveTo(frame().topLeft() + client);
        m_display.click(1);
        // Off the window, so that no balloon lies over the next grab.
        m_display.moveTo({5, 5});
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_display.isOpen());
        QVERIFY2(m_display.repeatsKeys(), "the X server repeats held keys");
        // Repeats that came only after the hold would leave its rows blind to them.
        unsigned delay = 0;
        unsigned interval = 0;
        QVERIFY2(m_display.repeatTiming(&delay, &interval), "the X server tells its repeat timing");
        QVERIFY2(delay + RepeatsInHold * interval < unsigned(HoldMs),
                 qPrintable(QStringLiteral("the server's first repeats come %1 ms and %2 ms apart: within a %3 ms "
                                           "hold fewer than %4 of them")
                                .arg(delay)
                                .arg(interval)
                                .arg(HoldMs)
                                .arg(RepeatsInHold)));
        for (const char *key : {"space", "r"})
            QVERIFY2(m_display.repeatsKey(key), qPrintable(QStringLiteral("the X server repeats %1").arg(key)));
        QVERIFY2(!XClient::run(QStringLiteral("xprop"), {"-root", "_NET_SUPPORTING_WM_CHECK"}).contains("not found"),
                 "a window manager runs on the screen");
        QVERIFY(m_opener.isReady());
    }

    void init()
    {
        QVERIFY2(m_program.start(QStringLiteral(TUMBLEBOX_EXE), m_opener.environment()), "the window shows");
        QVERIFY2(activate(m_program.client().window()), "the program's window has the keyboard focus");
        QVERIFY(handled());
    }
    void cleanup()
    {
        for (const char *key : {"space", "r", "Shift_L", "Menu", "F10", "Control_L", "Tab", "Down"})
            m_display.keyUp(key);
        m_display.release(1);
        m_program.stop();
    }

    void heldKeyRollsUntilTheHoldEnds_data()
    {
        QTest::addColumn<QStringList>("before");
        QTest::addColumn<QString>("holder");
        QTest::addColumn<QString>("ending");
        const QStringList toRoll(6, QStringLiteral("Tab")); // the five dice, then ROLL
        for (const QString ending :
             {"release", "another window takes the focus", "Menu", "Shift_L+Menu", "Shift_L+F10"}) {
            QTest::addRow("Space on ROLL focused by Tab, ended by %s", qPrintable(ending))
                << toRoll << QStringLiteral("space") << ending;
            QTest::addRow("R with nothing focused, ended by %s", qPrintable(ending))
                << QStringList() << QStringLiteral("r") << ending;
        }
    }
    void heldKeyRollsUntilTheHoldEnds()
    {
        QFETCH(QStringList, before);
        QFETCH(QString, holder);
        QFETCH(QString, ending);
        for (const QString &keys : before)
            press(keys);
        QVERIFY(handled());
        const QImage start = roll().dice();

        m_display.keyDown(qPrintable(holder));
        QVERIFY2(QTest::qWaitFor([&] { return roll().rollIsHeld(); }, 3000), "ROLL turns white under the key");
        QVERIFY2(QTest::qWaitFor([&] { return roll().dice() != start; }, 3000), "the dice roll");
        // Held past the server's repeat delay: its release and press pairs must not end the roll.
        QElapsedTimer held;
        held.start();
        while (held.elapsed() < HoldMs) {
            QTest::qWait(50);
            if (!roll().rollIsHeld()) {
                const qint64 at = held.elapsed();
                const bool again = QTest::qWaitFor([&] { return roll().rollIsHeld(); }, 500);
                QFAIL(qPrintable(QString("ROLL turned red %1 ms into the hold%2")
                                     .arg(at)
                                     .arg(again ? ", then white again: a repeat's release ended the hold and its "
                                                  "press began another"
                                                : "")));
            }
        }
        QVERIFY(handled());
        QVERIFY2(roll().rollIsHeld(), "ROLL still white once the repeats are handled");

        QWidget other;
        if (ending == "release") {
            m_display.keyUp(qPrintable(holder));
        } else if (ending == "another window takes the focus") {
            other.setWindowTitle(QStringLiteral("Another program"));
            other.setGeometry(20, 20, 160, 100);
            other.show();
            QVERIFY(QTest::qWaitForWindowExposed(&other));
            QVERIFY2(activate(QString::number(other.winId())), "the other window takes the focus");
        } else {
            press(ending);
            QVERIFY2(QTest::qWaitFor([&] { return !othersShown().isEmpty(); }, 5000), "the menu opens");
        }
        QString why;
        QVERIFY2(roll().isOver(&why), qPrintable(why));
        // The key's late release changes nothing.
        m_display.keyUp(qPrintable(holder));
        QVERIFY2(roll().isOver(&why), qPrintable("after the key's release: " + why));
    }

    // The server's repeats of a held key, which Qt flags, act as presses: a
    // held Tab goes on past the dice, a held Down round the menu's entries.
    void heldKeyRepeatsAct_data()
    {
        QTest::addColumn<QString>("opener"); // tapped before the hold
        QTest::addColumn<QString>("held");
        QTest::newRow("Tab held: the ring leaves the dice") << QString() << QStringLiteral("Tab");
        QTest::newRow("Down held in the menu opened by key: back to the first entry")
            << QStringLiteral("Menu") << QStringLiteral("Down");
    }
    void heldKeyRepeatsAct()
    {
        QFETCH(QString, opener);
        QFETCH(QString, held);
        const QImage start = grabWindow();
        QRect menu;
        if (!opener.isEmpty()) {
            press(opener);
            QStringList menus;
            QVERIFY2(QTest::qWaitFor([&] { return !(menus = othersShown()).isEmpty(); }, 5000), "the menu opens");
            menu = XClient::geometryOf(menus.first());
        }
        QVERIFY(handled());
        // With the first entry highlighted, as it opened.
        const QImage opened = menu.isNull() ? QImage() : m_display.grab(menu);
        m_display.keyDown(qPrintable(held));
        bool moved = false;
        if (menu.isNull()) {
            moved = QTest::qWaitFor(
                [&] {
                    const QStringList ringed = ringedAreas(start);
                    return ringed.contains(describe(RollRect)) || ringed.contains(describe(ClearRect))
                           || ringed.contains(QStringLiteral("the logo"));
                },
                5000);
        } else {
            bool left = false;
            moved = QTest::qWaitFor(
                [&] {
                    const bool first = m_display.grab(menu) == opened;
                    left = left || !first;
                    return left && first;
                },
                5000);
        }
        m_display.keyUp(qPrintable(held));
        QVERIFY2(moved, qPrintable(held + " held moved only once"));
    }

    // No ring at start, once the window manager has given the window the
    // focus: around each element it looks as it does once a press on the
    // bare disc has put every ring away, and as Tab then changes it.
    void noRingAtStart()
    {
        QVERIFY(handled());
        const QImage start = grabWindow();
        clickOn(OpenDisc);
        QVERIFY2(QTest::qWaitFor([&] { return othersShown().isEmpty(); }, 5000), "no balloon or menu is up");
        QVERIFY(handled());
        QCOMPARE(ringedAreas(start), QStringList());
        press("Tab");
        QVERIFY(handled());
        const QStringList first{describe(dieRect(0))};
        QVERIFY2(QTest::qWaitFor([&] { return ringedAreas(start) == first; }, 3000), "Tab rings the first die");
    }

    void mouseClickDrawsNoMark_data()
    {
        QTest::addColumn<QPoint>("at");
        QTest::addColumn<QRect>("effect"); // where the click itself may change the window
        QTest::addColumn<bool>("changes"); // and whether it surely does
        QTest::newRow("a die, which locks") << dieRect(1).center() << dieRect(1) << true;
        QTest::newRow("ROLL, which rolls") << RollRect.center() << DiceRow << false;
        QTest::newRow("CLEAR, with nothing locked") << ClearRect.center() << QRect() << false;
        QTest::newRow("the logo, which opens the page") << LogoRect.center() << QRect() << false;
    }
    void mouseClickDrawsNoMark()
    {
        QFETCH(QPoint, at);
        QFETCH(QRect, effect);
        QFETCH(bool, changes);
        const QImage before = grabWindow();
        clickOn(at);
        QString why;
        QVERIFY2(roll().isOver(&why), qPrintable(why));
        QVERIFY2(QTest::qWaitFor([&] { return othersShown().isEmpty(); }, 5000), "no balloon or menu is up");
        QVERIFY(handled());
        const QRect changed = Pixels::changed(before, grabWindow());
        QVERIFY2(changed.isEmpty() || effect.contains(changed),
                 qPrintable("the click changed " + describe(changed) + ", beyond " + describe(effect)));
        if (changes)
            QVERIFY2(!changed.isEmpty(), "the click has its effect");
    }

    // A click moves the focus: Space then acts on the die clicked, not on the one Tab reached.
    void keysActOnTheElementClicked()
    {
        press(QStringLiteral("Tab")); // die 1
        QVERIFY(handled());
        clickOn(dieRect(3).center());
        QVERIFY(handled());
        QVERIFY2(QTest::qWaitFor([&] { return lockedOnScreen(3); }, 3000), "the click locks die 4");
        press(QStringLiteral("space"));
        QVERIFY(handled());
        QVERIFY2(QTest::qWaitFor([&] { return !lockedOnScreen(3); }, 3000), "Space unlocks die 4, which was clicked");
        QVERIFY2(!lockedOnScreen(0), "die 1, which Tab reached, stays unlocked");
    }

    // What is no click on an element leaves the focus where Tab put it: Space
    // then locks die 1.
    void focusStaysWithoutAClick_data()
    {
        QTest::addColumn<QPoint>("pressAt");
        QTest::addColumn<QPoint>("releaseAt");
        QTest::newRow("a click on the title banner") << BannerRect.center() << BannerRect.center();
        QTest::newRow("a press on CLEAR, dragged off it") << ClearRect.center() << OpenDisc;
    }
    void focusStaysWithoutAClick()
    {
        QFETCH(QPoint, pressAt);
        QFETCH(QPoint, releaseAt);
        press(QStringLiteral("Tab")); // die 1
        QVERIFY(handled());
        m_display.moveTo(frame().topLeft() + pressAt);
        m_display.press(1);
        QVERIFY(handled());
        m_display.moveTo(frame().topLeft() + releaseAt);
        m_display.release(1);
        m_display.moveTo({5, 5});
        QVERIFY(handled());
        press(QStringLiteral("space"));
        QVERIFY(handled());
        QVERIFY2(QTest::qWaitFor([&] { return lockedOnScreen(0); }, 3000), "Space locks die 1, which Tab reached");
    }

    // Return or Enter, a click by key, during a Space hold is a short hold of
    // its own: ROLL stays white until Space comes up, as under a mouse click.
    void clickKeyLeavesASpaceHoldAlone_data()
    {
        QTest::addColumn<QString>("click");
        QTest::newRow("Return") << QStringLiteral("Return");
        QTest::newRow("Enter on the keypad") << QStringLiteral("KP_Enter");
    }
    void clickKeyLeavesASpaceHoldAlone()
    {
        QFETCH(QString, click);
        for (int i = 0; i < 6; ++i)
            press(QStringLiteral("Tab")); // ROLL
        QVERIFY(handled());
        m_display.keyDown("space");
        QVERIFY2(QTest::qWaitFor([&] { return roll().rollIsHeld(); }, 3000), "ROLL turns white under Space");
        press(click);
        QVERIFY(handled());
        QTest::qWait(200);
        QVERIFY(handled());
        QVERIFY2(roll().rollIsHeld(), qPrintable(click + " left ROLL white while Space holds it"));
        m_display.keyUp("space");
        QString why;
        QVERIFY2(roll().isOver(&why), qPrintable("after Space comes up: " + why));
    }

    // A game by the mouse alone: dice locked, a roll held, CLEAR, the menu
    // opened and left; no grab on the way shows a ring.
    void mouseOnlyGameShowsNoRing()
    {
        const QImage start = grabWindow();
        const auto noRing = [&](const char *after) {
            QVERIFY(handled());
            const QStringList ringed = ringedAreas(start);
            QVERIFY2(ringed.isEmpty(), qPrintable(QString("after %1, a ring around %2").arg(after, ringed.join(", "))));
        };
        clickOn(dieRect(1).center());
        noRing("a click on die 2");
        clickOn(dieRect(4).center());
        noRing("a click on die 5");
        // As X sends a double-click: press, release, press, release.
        m_display.moveTo(frame().topLeft() + dieRect(2).center());
        m_display.click(1);
        m_display.click(1);
        m_display.moveTo({5, 5});
        noRing("a double-click on die 3");
        m_display.moveTo(frame().topLeft() + RollRect.center());
        m_display.press(1);
        QTest::qWait(300);
        noRing("ROLL pressed");
        m_display.release(1);
        QString why;
        QVERIFY2(roll().isOver(&why), qPrintable(why));
        noRing("ROLL released");
        clickOn(ClearRect.center());
        noRing("a click on CLEAR");
        m_display.moveTo(frame().topLeft() + OpenDisc);
        m_display.click(3);
        QVERIFY2(QTest::qWaitFor([&] { return !othersShown().isEmpty(); }, 5000), "the menu opens");
        m_display.moveTo({5, 5});
        m_display.click(1); // beside the window: the menu closes
        QVERIFY2(QTest::qWaitFor([&] { return othersShown().isEmpty(); }, 5000), "the menu closes");
        noRing("the menu");
        clickOn(OpenDisc);
        noRing("a click on the disc");
    }

    void ctrlQQuits_data()
    {
        QTest::addColumn<QString>("keys");
        QTest::newRow("Ctrl+Q") << QStringLiteral("Control_L+q");
        QTest::newRow("Ctrl+Shift+Q") << QStringLiteral("Control_L+Shift_L+q");
    }
    void ctrlQQuits()
    {
        QFETCH(QString, keys);
        press(keys);
        QVERIFY2(m_program.process().waitForFinished(10000), qPrintable(keys + " ends the program"));
        QCOMPARE(m_program.process().exitStatus(), QProcess::NormalExit);
        QCOMPARE(m_program.process().exitCode(), 0);
    }

    // The menu shows the entries' keys in a column of their own, right of the texts.
    void menuShowsTheKeys()
    {
        m_display.moveTo(frame().topLeft() + OpenDisc);
        m_display.click(3);
        QStringList menus;
        QVERIFY2(QTest::qWaitFor([&] { return !(menus = othersShown()).isEmpty(); }, 5000), "the menu opens");
        m_display.moveTo({5, 5});
        QVERIFY(handled());
        QTest::qWait(200);
        const QRect menu = XClient::geometryOf(menus.first());
        const QImage shown = m_display.grab(menu);
        if (qEnvironmentVariableIsSet("TUMBLEBOX_SAVE_MENU"))
            shown.save(qEnvironmentVariable("TUMBLEBOX_SAVE_MENU"));
        // Each entry's half of the menu: its right part, past the longest text, holds the key.
        for (int entry = 0; entry < 2; ++entry) {
            const int top = shown.height() * entry / 2, bottom = shown.height() * (entry + 1) / 2;
            const QRgb paper = shown.pixel(shown.width() / 2, top + 3);
            int inked = 0;
            for (int y = top + 3; y < bottom - 3; ++y) {
                for (int x = shown.width() * 11 / 20; x < shown.width() - 4; ++x)
                    inked += shown.pixel(x, y) != paper;
            }
            QVERIFY2(inked > 20, qPrintable(QString("entry %1 shows no key beside its text").arg(entry + 1)));
        }
    }

    void tabRingsOnlyTheFocusedElement_data()
    {
        QTest::addColumn<QStringList>("keys");
        QTest::addColumn<QRect>("focused");
        QStringList tabs;
        for (int die = 0; die < int(std::size(DiePlaces)); ++die) {
            tabs << QStringLiteral("Tab");
            QTest::addRow("Tab %d: die %d", die + 1, die + 1) << tabs << dieRect(die);
        }
        QTest::newRow("Tab 6: ROLL") << QStringList(6, "Tab") << RollRect;
        QTest::newRow("Tab 7: the logo") << QStringList(7, "Tab") << LogoRect;
        QTest::newRow("Tab 8: CLEAR") << QStringList(8, "Tab") << ClearRect;
        QTest::newRow("Shift+Tab from ROLL: die 5") << (QStringList(6, "Tab") << "Shift_L+Tab") << dieRect(4);
    }
    void tabRingsOnlyTheFocusedElement()
    {
        QFETCH(QStringList, keys);
        QFETCH(QRect, focused);
        const QImage before = grabWindow();
        for (const QString &k : keys)
            press(k);
        QVERIFY(handled());
        // The ring may come a turn of the program's loop after the key: wait for
        // it around the focused element, with nothing changed anywhere else.
        const QRect allowed = focused.adjusted(-RingMargin, -RingMargin, RingMargin, RingMargin);
        QRect changed;
        const bool ringed = QTest::qWaitFor(
            [&] {
                changed = Pixels::changed(before, grabWindow());
                return !changed.isEmpty() && allowed.contains(changed);
            },
            5000);
        QVERIFY2(!changed.isEmpty(), "a focus ring shows after Tab");
        QVERIFY2(ringed, qPrintable("Tab changed " + describe(changed) + ", beyond " + describe(allowed)));
        // And it stays so once the program has handled all.
        QVERIFY(handled());
        QVERIFY2(allowed.contains(Pixels::changed(before, grabWindow())), "only the ring around the focused element");
    }
};

QTEST_MAIN(TestKeysX11)
#include "test_keys_x11.moc"
