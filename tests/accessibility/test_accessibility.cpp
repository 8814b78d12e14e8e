// What a screen reader learns about the window through Qt's accessibility interfaces.
#include "VirtualTimeWindow.h"

#include "accessibility/AccessibleElements.h"
#include "accessibility/KeyHelp.h"
#include "dice/Die.h"
#include "hints/BalloonWindow.h"
#include "skin/Picture.h"
#include "skin/ShapedButton.h"
#include "ui/HelpBox.h"
#include "ui/TForm1.h"
#include "ui/WindowKeys.h"

#include <QAccessible>
#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QTest>

#include <algorithm>

namespace {

// One accessibility event, cut down to who raised it and its type. record() adds these in the
// order they arrive and heard() counts them. The pointer is mostly compared, not followed, so an
// entry is only good for the window of the current test.
struct Heard
{
    QObject *object;
    QAccessible::Event type;
};
// File-wide because the listener is a plain function with no object to write to. init() empties it
// before each test, and a test that counts from a later moment empties it again itself.
std::vector<Heard> g_heard;
// What notifications said as they showed: a screen reader reads those out
// wherever its focus is.
QStringList g_news;

// The listener that initTestCase() installs. An event may come without an interface, so that is
// checked before its role is asked. The name is read while the event is being handled, so g_news
// keeps the words as they stood when the notification showed, whatever the object says later.
void record(QAccessibleEvent *event)
{
    g_heard.push_back({event->object(), event->type()});
    QAccessibleInterface *iface = event->accessibleInterface();
    if (event->type() == QAccessible::ObjectShow && iface && iface->role() == QAccessible::Notification)
        g_news << iface->text(QAccessible::Name);
}

// Counts the events of one type that came from exactly this object since g_heard was last emptied.
// Tests use 0 to prove silence and 1 to prove that something was told without being repeated.
int heard(QObject *object, QAccessible::Event type)
{
    return int(std::count_if(g_heard.begin(), g_heard.end(),
                             [&](const Heard &h) { return h.object == object && h.type == type; }));
}

} // namespace

// Each test gets a new form from m_fixture, so locks, faces and focus do not carry over from one
// to the next. Dice move by the fixture's clock: a test rolls them by advancing it, without
// waiting in real time.
class TestAccessibility : public QObject
{
    Q_OBJECT

private:
    VirtualTimeWindow<TForm1> m_fixture;
    TForm1 *m_form = nullptr;

    // The interface belongs to Qt's accessibility cache, so callers must not delete it. The result
    // is null for an object that has no interface, which is why the tests check it where that can
    // happen.
    static QAccessibleInterface *of(QObject *o) { return QAccessible::queryAccessibleInterface(o); }

    // The faces as the eye reads them, left to right, the locked dice's places and the sum.
    QString facesOnScreen() const
    {
        // Sorted by x because the names do not follow the places on screen: RxDice5 lies third
        // from the left and RxDice3 fifth. Sorting by name would put faces and lock numbers in the
        // wrong order.
        auto dice = m_form->dice();
        std::sort(dice.begin(), dice.end(), [](Die *a, Die *b) { return a->x() < b->x(); });
        static const QStringList words{"one", "two", "three", "four", "five", "six"};
        QStringList faces;
        QStringList locked;
        int total = 0;
        for (Die *die : dice) {
            // Faces run from 1 to 6 and the words from index 0, so a 3 takes words[2], "three".
            faces << words[die->value() - 1];
            total += die->value();
            // A tag of 0 marks a locked die. The face has already been added, so faces.size() is
            // the die's place counted from 1.
            if (die->tag() == 0)
                locked << QString::number(faces.size());
        }
        QString said = QStringLiteral("Dice: ") + faces.join(QStringLiteral(", ")) + QLatin1Char('.');
        if (!locked.isEmpty()) {
            // The last place is taken off first, so that what remains tells whether an "and" is
            // needed. With 2 alone the list is then empty and gives " Locked: 2."; with 1, 2 and 5
            // it holds 1 and 2 and gives " Locked: 1, 2 and 5."
            const QString last = locked.takeLast();
            said += QStringLiteral(" Locked: ") + (locked.isEmpty() ? last : locked.join(", ") + " and " + last) + '.';
        }
        // With the faces one to five from left to right and the second die locked, the whole is
        // "Dice: one, two, three, four, five. Locked: 2. Total 15". No full stop follows the
        // total.
        return said + QStringLiteral(" Total ") + QString::number(total);
    }

private slots:
    void initTestCase() { AccessibleElements::setListener(record); }
    // The listener is shared by the whole process, so it is taken out once the last test is done.
    void cleanupTestCase() { AccessibleElements::setListener(nullptr); }
    void init()
    {
        // Emptied before the form is made, so events raised while it is made and attached stay in
        // the lists and count for the test.
        g_heard.clear();
        g_news.clear();
        m_form = m_fixture.make();
        // attach() works on a finished form, so it has to follow make(). Each new form needs its
        // own call.
        AccessibleElements::attach(m_form);
    }
    void cleanup() { m_fixture.drop(); }

    void elementsHaveNamesAndRoles_data()
    {
        // The form's starting faces are part of these names: the dice show one to five from left
        // to right. The die's number is its place on screen, not the digit in its object name.
        QTest::addColumn<QString>("element");
        QTest::addColumn<int>("role");
        QTest::addColumn<QString>("name");
        QTest::newRow("leftmost die") << "RxDice1" << int(QAccessible::Button) << "Die 1, one, not locked";
        QTest::newRow("middle die is the fifth by name")
            << "RxDice5" << int(QAccessible::Button) << "Die 3, three, not locked";
        QTest::newRow("rightmost die") << "RxDice3" << int(QAccessible::Button) << "Die 5, five, not locked";
        QTest::newRow("ROLL") << "fcShapeBtn1" << int(QAccessible::Button) << "Roll";
        QTest::newRow("CLEAR") << "fcShapeBtn2" << int(QAccessible::Button) << "Clear";
        QTest::newRow("logo") << "Image1" << int(QAccessible::Link) << "Tumblebox home page";
        QTest::newRow("banner") << "Image2" << int(QAccessible::Graphic) << "Tumblebox";
    }
    void elementsHaveNamesAndRoles()
    {
        QFETCH(QString, element);
        QFETCH(int, role);
        QFETCH(QString, name);
        QWidget *w = m_form->findChild<QWidget *>(element);
        QVERIFY(w);
        QAccessibleInterface *iface = of(w);
        QVERIFY(iface);
        // Compared as int because the table's role column holds ints.
        QCOMPARE(int(iface->role()), role);
        QCOMPARE(iface->text(QAccessible::Name), name);
    }

    // What a reader says as the focus lands: focusable, and focused while it has the focus.
    void elementsTakeTheFocus_data()
    {
        QTest::addColumn<QString>("element");
        QTest::addColumn<bool>("focusable");
        QTest::newRow("leftmost die") << "RxDice1" << true;
        QTest::newRow("middle die") << "RxDice5" << true;
        QTest::newRow("rightmost die") << "RxDice3" << true;
        QTest::newRow("ROLL") << "fcShapeBtn1" << true;
        QTest::newRow("CLEAR") << "fcShapeBtn2" << true;
        QTest::newRow("logo") << "Image1" << true;
        QTest::newRow("banner only shows") << "Image2" << false;
    }
    void elementsTakeTheFocus()
    {
        QFETCH(QString, element);
        QFETCH(bool, focusable);
        QWidget *w = m_form->findChild<QWidget *>(element);
        QVERIFY(w);
        QCOMPARE(bool(of(w)->state().focusable), focusable);
        // The banner's row ends here: it must not be focusable, so there is no focus to follow.
        if (!focusable)
            return;
        m_form->show();
        m_form->activateWindow();
        // A widget gets the real focus only in the active window, so the test waits for activation
        // before it calls setFocus().
        QVERIFY(QTest::qWaitForWindowActive(m_form));
        w->setFocus(Qt::TabFocusReason);
        QVERIFY(of(w)->state().focused);
        // Only one element says it has the focus.
        for (QWidget *other : m_form->findChildren<QWidget *>()) {
            // Some child widgets may have no interface; those cannot claim the focus and are
            // passed over.
            if (other != w && of(other))
                QVERIFY2(!of(other)->state().focused, qPrintable(other->objectName()));
        }
    }

    // Each element's description tells its keys, numbered as the reader
    // counts the dice: word for word, as a screen reader reads them today.
    void descriptionsTellTheKeys_data()
    {
        QTest::addColumn<QString>("element");
        QTest::addColumn<QString>("description");
        // An empty element name stands for the window itself; the test turns it into m_form and
        // does not search for a child.
        QTest::newRow("window tells the keys that work anywhere")
            << ""
            << "Tab and Shift+Tab move between the dice and the buttons. Hold R to roll. 1 to 5 lock or unlock the "
               "die at that place, C unlocks all. The Menu key or Shift+F10 opens the menu, F1 opens Help, Escape "
               "closes them. Ctrl+Q quits.";
        QTest::newRow("leftmost die is 1") << "RxDice1"
                                           << "Space, Return or 1 locks it or unlocks it.";
        QTest::newRow("second die is 2") << "RxDice2"
                                         << "Space, Return or 2 locks it or unlocks it.";
        QTest::newRow("middle die is 3, whatever its name") << "RxDice5"
                                                            << "Space, Return or 3 locks it or unlocks it.";
        QTest::newRow("rightmost die is 5") << "RxDice3"
                                            << "Space, Return or 5 locks it or unlocks it.";
        QTest::newRow("ROLL is held") << "fcShapeBtn1"
                                      << "Hold Space, or R anywhere, to roll the unlocked dice.";
        QTest::newRow("CLEAR") << "fcShapeBtn2"
                               << "Space, Return or C unlocks all dice.";
        QTest::newRow("logo keeps its hint first") << "Image1"
                                                   << "Visit us Online! Space or Return opens it.";
        QTest::newRow("banner has none") << "Image2"
                                         << "";
    }
    void descriptionsTellTheKeys()
    {
        QFETCH(QString, element);
        QFETCH(QString, description);
        QWidget *w = element.isEmpty() ? m_form : m_form->findChild<QWidget *>(element);
        QVERIFY(w);
        QCOMPARE(of(w)->text(QAccessible::Description), description);
        // Read when asked: nothing was set on the widget, which would have
        // started Qt's accessibility bridge while the window was made.
        QVERIFY(w->accessibleDescription().isEmpty());
        QVERIFY(w->accessibleName().isEmpty());
    }

    // The key handling and the spoken help both read the key table: a key
    // changed there changes what it does and what is said of it.
    void keyTableDrivesKeysAndWords_data()
    {
        // Each row moves one action from oldKey to newKey. windowSays is a piece of the window's
        // help that must appear only after the move; elementSays is the whole text for the
        // element, and is not checked when element is empty, as for Help.
        QTest::addColumn<int>("action");
        QTest::addColumn<int>("oldKey");
        QTest::addColumn<int>("newKey");
        QTest::addColumn<QString>("element");
        QTest::addColumn<QString>("windowSays");
        QTest::addColumn<QString>("elementSays");
        QTest::newRow("roll by T") << int(WindowKeys::Action::Roll) << int(Qt::Key_R) << int(Qt::Key_T) << "fcShapeBtn1"
                                   << "Hold T to roll."
                                   << "Hold Space, or T anywhere, to roll the unlocked dice.";
        QTest::newRow("clear by X") << int(WindowKeys::Action::Clear) << int(Qt::Key_C) << int(Qt::Key_X)
                                    << "fcShapeBtn2"
                                    << "X unlocks all."
                                    << "Space, Return or X unlocks all dice.";
        QTest::newRow("help by F2") << int(WindowKeys::Action::Help) << int(Qt::Key_F1) << int(Qt::Key_F2) << ""
                                    << "F2 opens Help,"
                                    << "";
    }
    void keyTableDrivesKeysAndWords()
    {
        QFETCH(int, action);
        QFETCH(int, oldKey);
        QFETCH(int, newKey);
        QFETCH(QString, element);
        QFETCH(QString, windowSays);
        QFETCH(QString, elementSays);
        // A copy, so the table that the program and the other tests read stays as it is. The
        // functions under test take the table as an argument, which lets the changed copy be tried
        // beside the real one.
        std::vector<WindowKeys::Row> keys(WindowKeys::table().begin(), WindowKeys::table().end());
        for (WindowKeys::Row &row : keys) {
            // Only the first chord of the action's row is changed; other chords and the modifiers
            // stay.
            if (int(row.action) == action)
                row.chords[0].key = newKey;
        }
        // Turns a key press without modifiers into the number of the action it finds in the given
        // table, or -1 when nothing matches.
        const auto actionOf = [&](int key, WindowKeys::Table table) {
            const QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
            const std::optional<WindowKeys::Match> match = WindowKeys::match(press, table);
            return match ? int(match->action) : -1;
        };
        // Three sides of one move, for example R to T: R rolls by the real table, T rolls by the
        // copy, and R no longer rolls by the copy. The last would fail if a key were also fixed
        // somewhere outside the table.
        QCOMPARE(actionOf(oldKey, WindowKeys::table()), action);
        QCOMPARE(actionOf(newKey, keys), action);
        QVERIFY(actionOf(oldKey, keys) != action);
        const QString window = KeyHelp::ofWindow(keys);
        QVERIFY2(window.contains(windowSays), qPrintable(window));
        // The real table must not give the new words already, or the check before this one would
        // pass without the changed key having had any effect.
        QVERIFY2(!KeyHelp::ofWindow(WindowKeys::table()).contains(windowSays), qPrintable(windowSays));
        if (!element.isEmpty())
            QCOMPARE(KeyHelp::of(m_form->findChild<QWidget *>(element), keys), elementSays);
    }

    void aDieTellsItsLockByName()
    {
        Die *die = m_form->RxDice2;
        // The same interface is asked before and after the clicks, so the name has to be worked
        // out from the die at each question and not kept from the first.
        QAccessibleInterface *iface = of(die);
        QTest::mouseClick(die, Qt::LeftButton);
        QCOMPARE(iface->text(QAccessible::Name), QStringLiteral("Die 2, two, locked"));
        QTest::mouseClick(m_form->fcShapeBtn2, Qt::LeftButton);
        QCOMPARE(iface->text(QAccessible::Name), QStringLiteral("Die 2, two, not locked"));
    }

    // The lock is in the name's own words; a checked state would have Orca say
    // "check box not checked" at each focus and "checked" again at each lock.
    void lockIsNoCheckedState()
    {
        Die *die = m_form->RxDice4;
        QAccessibleInterface *iface = of(die);
        QTest::mouseClick(die, Qt::LeftButton);
        QVERIFY(!iface->state().checkable);
        QVERIFY(!iface->state().checked);
        // Nothing empties g_heard after init() here, so the 0 covers the making of the form as
        // well as the click.
        QCOMPARE(heard(die, QAccessible::StateChanged), 0);
    }

    // By key, focused or not: the news tells it, once, and no die's state
    // changes. Where the reader hears the focused die's new name, that tells
    // the focused die's lock, and the news does not tell it again.
    void eachLockIsToldOnce_data()
    {
        QTest::addColumn<int>("tabs"); // to the focus: 0 none, 2 the second die, 6 ROLL
        QTest::addColumn<int>("key");
        QTest::addColumn<QStringList>("news");
        QTest::addColumn<bool>("ofTheFocus");
        QTest::newRow("Space on the focused die")
            << 2 << int(Qt::Key_Space) << QStringList{"Die 2, two, locked"} << true;
        QTest::newRow("2 with the second die focused")
            << 2 << int(Qt::Key_2) << QStringList{"Die 2, two, locked"} << true;
        QTest::newRow("3 with ROLL focused") << 6 << int(Qt::Key_3) << QStringList{"Die 3, three, locked"} << false;
        // The focused die is unlocked too, but the expected news speaks of all dice, so this row
        // does not count as news of the focus and is always expected in g_news.
        QTest::newRow("C with the locked second die focused")
            << 2 << int(Qt::Key_C) << QStringList{"All dice unlocked"} << false;
    }
    void eachLockIsToldOnce()
    {
        QFETCH(int, tabs);
        QFETCH(int, key);
        QFETCH(QStringList, news);
        QFETCH(bool, ofTheFocus);
        m_form->show();
        m_form->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(m_form));
        // C needs a locked die to undo. That lock is news of its own, so its events are run now
        // and swept away with the Tab presses' events when the lists are emptied below.
        if (key == Qt::Key_C) {
            m_form->RxDice2->click();
            QCoreApplication::processEvents();
        }
        // The focus moves with each Tab, so the widget that receives the next one is looked up
        // anew each time. Two presses reach the second die; six pass all five dice and reach ROLL.
        for (int i = 0; i < tabs; ++i)
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        g_heard.clear();
        g_news.clear();
        QWidget *focus = QApplication::focusWidget();
        QTest::keyClick(focus, Qt::Key(key));
        QCoreApplication::processEvents();
        // Where a focused element's new name is read out, the lock must arrive as one NameChanged
        // on that die and the expected news becomes empty. Elsewhere the list stays as the row
        // gives it, and the notification is the one thing that tells the lock.
        if (ofTheFocus && AccessibleElements::FocusedNameChangesAreRead) {
            QCOMPARE(heard(focus, QAccessible::NameChanged), 1);
            QCOMPARE(of(focus)->text(QAccessible::Name), news.constFirst());
            news.clear();
        }
        QCOMPARE(g_news, news);
        for (Die *die : m_form->dice())
            QCOMPARE(heard(die, QAccessible::StateChanged), 0);
    }

    // A click gives the die the focus once the lock is done, so a reader that
    // reads it there reads it locked; the lock is news, once, as any click's.
    void clickGivesTheFocusOnceItsLockIsDone()
    {
        m_form->show();
        m_form->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(m_form));
        // The window is shown and active here, unlike in clicksAreTold(), because the die can take
        // the focus from a click only then.
        Die *die = m_form->RxDice2;
        QTest::mouseClick(die, Qt::LeftButton);
        QCoreApplication::processEvents();
        QVERIFY(die->hasFocus());
        QCOMPARE(of(die)->text(QAccessible::Name), QStringLiteral("Die 2, two, locked"));
        QCOMPARE(g_news, QStringList{"Die 2, two, locked"});
    }

    // Orca reads a window's description each time it becomes active: the keys
    // are told as the program starts, not again after each box.
    void windowTellsItsKeysUntilItFirstGivesTheKeyboardAway()
    {
        QAccessibleInterface *iface = of(m_form);
        m_form->show();
        m_form->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(m_form));
        QVERIFY(iface->text(QAccessible::Description).contains(QStringLiteral("Shift+F10")));
        // A plain second window is enough to take the keyboard away. Both activations are waited
        // for, so the form has really lost it and got it back before its description is asked
        // again.
        QWidget box;
        box.show();
        box.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&box));
        box.close();
        m_form->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(m_form));
        QCOMPARE(iface->text(QAccessible::Description), QString());
    }

    void faceIsToldOnceTheDieIsStill()
    {
        Die *die = m_form->RxDice2;
        QAccessibleInterface *iface = of(die);
        QTest::mousePress(m_form->fcShapeBtn1, Qt::LeftButton);
        // While ROLL is held the name gives neither face nor lock, since the face is not settled.
        QCOMPARE(iface->text(QAccessible::Name), QStringLiteral("Die 2, rolling"));
        QVERIFY(of(m_form->fcShapeBtn1)->state().pressed);
        // Emptied after the press, so the change of the name to "rolling" is not counted; what is
        // left to count is the tumbles and then the settling.
        g_heard.clear();
        m_fixture.clock().advance(1000); // fifty tumbles, none of them read out
        QCOMPARE(heard(die, QAccessible::NameChanged), 0);
        QTest::mouseRelease(m_form->fcShapeBtn1, Qt::LeftButton);
        m_fixture.clock().advance(100);
        QCOMPARE(heard(die, QAccessible::NameChanged), 1);
        QVERIFY(!of(m_form->fcShapeBtn1)->state().pressed);
        const QStringList words{"one", "two", "three", "four", "five", "six"};
        // The roll decides the face, so the expected word is taken from the die: a value of 4 must
        // read "Die 2, four, not locked".
        QCOMPARE(iface->text(QAccessible::Name), QStringLiteral("Die 2, ") + words[die->value() - 1] + ", not locked");
    }

    void newsIsReadFromAStatusLine()
    {
        // Orca reads a notification out as it shows, wherever its focus is, and
        // leaves out the word "notification" when a status bar holds it.
        QTest::mouseClick(m_form->RxDice1, Qt::LeftButton);
        QCoreApplication::processEvents();
        QCOMPARE(g_news.size(), 1);
        QObject *note = nullptr;
        // Keeps the object of the last ObjectShow event. The news list has just been shown to hold
        // one entry, and the pointer left here is the object behind it.
        for (const Heard &h : g_heard) {
            if (h.type == QAccessible::ObjectShow)
                note = h.object;
        }
        QAccessibleInterface *iface = of(note);
        QVERIFY(iface);
        QCOMPARE(iface->role(), QAccessible::Notification);
        QVERIFY(iface->parent());
        QCOMPARE(iface->parent()->role(), QAccessible::StatusBar);
        // The link must hold both ways: the note names the status bar as its parent, and the bar
        // finds the note as its first child.
        QCOMPARE(iface->parent()->indexOfChild(iface), 0);
        // Nobody sees it: the disc looks and takes clicks as before.
        QVERIFY(!qobject_cast<QWidget *>(note)->isVisibleTo(m_form));
    }

    void clicksAreTold_data()
    {
        QTest::addColumn<QStringList>("clicks");
        QTest::addColumn<QStringList>("news");
        QTest::newRow("a click locks a die") << QStringList{"RxDice4"} << QStringList{"Die 4, four, locked"};
        QTest::newRow("a second click unlocks it")
            << QStringList{"RxDice4", "RxDice4"} << QStringList{"Die 4, four, locked", "Die 4, four, not locked"};
        QTest::newRow("CLEAR tells of all dice at once, not of each")
            << QStringList{"RxDice1", "RxDice3", "fcShapeBtn2"}
            << QStringList{"Die 1, one, locked", "Die 5, five, locked", "All dice unlocked"};
        QTest::newRow("CLEAR with nothing locked") << QStringList{"fcShapeBtn2"} << QStringList{"All dice unlocked"};
    }
    void clicksAreTold()
    {
        QFETCH(QStringList, clicks);
        QFETCH(QStringList, news);
        // In a window that is not active, so no click gives the focus and each is told as news.
        for (const QString &name : clicks) {
            QTest::mouseClick(m_form->findChild<QWidget *>(name), Qt::LeftButton);
            // Run after each click, so that one click's news is recorded before the next click
            // changes the die again. The expected lists hold one entry for each lock, in click
            // order.
            QCoreApplication::processEvents();
        }
        QCOMPARE(g_news, news);
    }

    void rollIsToldOnceTheDiceAreStill_data()
    {
        QTest::addColumn<QStringList>("locked");
        QTest::newRow("every die rolls") << QStringList{};
        QTest::newRow("a locked die keeps its place in the list") << QStringList{"RxDice2"};
        QTest::newRow("two locked dice, named by place on screen") << QStringList{"RxDice2", "RxDice3"};
        QTest::newRow("nothing rolls: the faces are told at once")
            << QStringList{"RxDice1", "RxDice2", "RxDice3", "RxDice4", "RxDice5"};
    }
    void rollIsToldOnceTheDiceAreStill()
    {
        QFETCH(QStringList, locked);
        // Locking by click is news as well, so it is run and emptied before the roll; what g_news
        // holds afterwards comes from the roll alone.
        for (const QString &name : locked)
            QTest::mouseClick(m_form->findChild<QWidget *>(name), Qt::LeftButton);
        QCoreApplication::processEvents();
        g_news.clear();
        QTest::mousePress(m_form->fcShapeBtn1, Qt::LeftButton);
        m_fixture.clock().advance(1000);
        // Nothing may be told while the button is held, also in the row where all dice are locked
        // and none is moving.
        QVERIFY(g_news.isEmpty());
        QTest::mouseRelease(m_form->fcShapeBtn1, Qt::LeftButton);
        m_fixture.clock().advance(100); // the slowest die settles within 60 ms
        QCOMPARE(g_news, QStringList{facesOnScreen()});
        // Another second on the clock shows that the faces are not told a second time.
        m_fixture.clock().advance(1000);
        QCOMPARE(g_news.size(), 1);
    }

    void screenReaderPressRollsAndTells()
    {
        // One action stands for press and release: no release follows, yet the dice must come to
        // rest and be told. The news is still empty straight after it and comes once the clock has
        // moved on.
        of(m_form->fcShapeBtn1)->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        QVERIFY(g_news.isEmpty());
        m_fixture.clock().advance(100);
        QCOMPARE(g_news, QStringList{facesOnScreen()});
    }

    void balloonIsAToolTipCarryingItsText()
    {
        // Made on the stack with the form as its parent, so it is gone before cleanup() drops the
        // form and is not deleted twice.
        BalloonWindow balloon(m_form);
        balloon.popUp(QStringLiteral("Visit us Online!"), QPoint(200, 200));
        QAccessibleInterface *iface = of(&balloon);
        QCOMPARE(iface->role(), QAccessible::ToolTip);
        QCOMPARE(iface->text(QAccessible::Name), QStringLiteral("Visit us Online!"));
    }

    void helpIsReadLineByLine()
    {
        HelpBox box(m_form);
        // This is the object name that QMessageBox gives the label holding its text. The check
        // that follows stops the test if no such label is found.
        auto *label = box.findChild<QLabel *>(QStringLiteral("qt_msgbox_label"));
        QVERIFY(label);
        // Screen readers drop the carriage returns that break the lines on screen.
        QCOMPARE(label->text(), HelpBox::helpText());
        const QString read = of(label)->text(QAccessible::Name);
        // The text on screen is split at carriage returns and the spoken one at line feeds. Equal
        // lists mean the same lines in the same order, with only the separator changed.
        QCOMPARE(read.split(QLatin1Char('\n')), HelpBox::helpText().split(QLatin1Char('\r')));
    }

    void actionsDoWhatAClickDoes()
    {
        of(m_form->RxDice1)->actionInterface()->doAction(QAccessibleActionInterface::toggleAction());
        QCOMPARE(m_form->RxDice1->tag(), 0);
        // The second die is left unlocked, so it has to take part in the roll; its face is kept to
        // be compared once the dice are at rest.
        const int face = m_form->RxDice2->value();
        of(m_form->fcShapeBtn1)->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        m_fixture.clock().advance(100);
        QVERIFY(m_form->RxDice2->value() != face);
        QCOMPARE(m_form->fcShapeBtn1->color(), QColor(Qt::red));
        // The banner still gives an action interface, but one that offers no actions.
        QVERIFY(of(m_form->Image2)->actionInterface()->actionNames().isEmpty());
    }
};

// Makes the QApplication and runs the private slots as tests. The class is declared in this source
// file, so the moc output has to be included below it.
QTEST_MAIN(TestAccessibility)
#include "test_accessibility.moc"
