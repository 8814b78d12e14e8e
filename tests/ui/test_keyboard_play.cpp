// The whole game by keyboard on the real main window, on virtual time: which
// key does what, the focus order and its mark, and ROLL held by a key through
// the same hold as a mouse button.
#include "OpenDisc.h"
#include "Pixels.h"
#include "VirtualTimeWindow.h"

#include "dice/DiceRandom.h"
#include "dice/Die.h"
#include "skin/ImageForm.h"
#include "skin/Picture.h"
#include "skin/ShapedButton.h"
#include "ui/Form1Definition.h"
#include "ui/HelpBox.h"
#include "ui/PopupMenu.h"
#include "ui/TForm1.h"

#include <QApplication>
#include <QDesktopServices>
#include <QKeyEvent>
#include <QMenu>
#include <QPainter>
#include <QSet>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <QtMath>

#include <algorithm>
#include <cmath>
#include <functional>

// The table of tabMovesTheFocusInScreenOrder carries its key as Qt::Key itself, which needs this
// declaration at global scope, ahead of the class. The other tables cast their keys to int and do
// without.
Q_DECLARE_METATYPE(Qt::Key)

namespace {

// The page link's opener, so the logo's key opens nothing.
class Opener : public QObject
{
    Q_OBJECT
public slots:
    // QDesktopServices finds this slot by the name given to setUrlHandler in init() and hands it
    // the URL, so the name and the single QUrl argument have to stay as they are.
    void open(const QUrl &) {}
};

} // namespace

// Every row gets a window of its own from init(), so locks, focus and a hold left by one row don't
// reach the next. The rows drive the window by keys and clicks, and compare what the window then
// reports or paints.
class TestKeyboardPlay : public QObject
{
    Q_OBJECT

private:
    // Makes the window and holds the virtual clock: time for a roll passes when a test calls
    // clock().advance(), not while the test waits.
    VirtualTimeWindow<TForm1> m_fixture;
    // Comes from m_fixture.make() in init() and goes with m_fixture.drop() in cleanup(), so it is
    // good only within a row.
    TForm1 *m_form = nullptr;
    Opener m_opener;

    ShapedButton *roll() const { return m_form->fcShapeBtn1; }
    // Null while no widget of the program has the keyboard focus; it can also be the window
    // itself, as after lock(). Callers that need an element have to check for both.
    QWidget *focused() const { return QApplication::focusWidget(); }

    // To the focused widget, as the keyboard sends it; QTest cannot flag a repeat.
    void send(QEvent::Type type, int key, Qt::KeyboardModifiers modifiers = {}, bool autoRepeat = false)
    {
        // An open popup gets the keys ahead of the focus widget, as Qt delivers them; with
        // neither, the window itself gets the event, which is the case of the rows with nothing
        // focused.
        QWidget *to = QApplication::activePopupWidget() ? QApplication::activePopupWidget() : focused();
        if (!to)
            to = m_form;
        // The event carries no text, so what is tested has to go by key code and modifiers.
        QKeyEvent event(type, key, modifiers, QString(), autoRepeat);
        // sendEvent returns once the handlers have run, so callers can check the outcome on the
        // next line. It doesn't go through Qt's shortcut map: a key sent here is seen only by key
        // event handlers, from the target up through its parents if they ignore it.
        QApplication::sendEvent(to, &event);
    }
    void tap(int key, Qt::KeyboardModifiers modifiers = {})
    {
        // Press and release each look up their target anew. If the press opens a popup or moves
        // the focus, the release goes to the new place, as it would from a real keyboard.
        send(QEvent::KeyPress, key, modifiers);
        send(QEvent::KeyRelease, key, modifiers);
    }
    void tabs(int count)
    {
        // With a null widget QTest sends the key to wherever the keyboard is at that moment, so
        // each Tab starts from where the last one led. The cast picks the QWidget overload; a bare
        // nullptr would fit the QWindow one as well. A count of 0 leaves nothing focused.
        for (int i = 0; i < count; ++i)
            QTest::keyClick(static_cast<QWidget *>(nullptr), Qt::Key_Tab);
    }
    QStringList locked() const
    {
        // The names come back sorted, not in screen order, so an expected list must be in name
        // order too: the second and fourth dice are {"RxDice2", "RxDice4"}.
        QStringList names;
        for (Die *die : m_form->dice()) {
            if (die->tag() == WindowLayout::Locked)
                names << die->objectName();
        }
        names.sort();
        return names;
    }
    void lock(const QStringList &names)
    {
        // A click toggles a die, so this locks only dice that were unlocked, as they are in a new
        // window. A name that fits no die is passed over silently; keyLocksAndUnlocks compares
        // locked() with its list afterwards to catch that.
        for (Die *die : m_form->dice()) {
            if (names.contains(die->objectName()))
                QTest::mouseClick(die, Qt::LeftButton, {}, QPoint(33, 33));
        }
        // The clicks took the focus; each case starts from none.
        m_form->setFocus(Qt::OtherFocusReason);
    }
    bool stillAll() const
    {
        // A die is at rest only when both signs are gone: its ticker no longer runs and its rotate
        // flag is down.
        const auto dice = m_form->dice();
        return std::none_of(dice.begin(), dice.end(), [](Die *d) { return d->hasTicker() || d->rotate(); });
    }
    // The window as painted, with the dice squares blacked out, since a roll changes their faces.
    QImage picture(bool withDice = true) const
    {
        // grab() paints the widgets into a pixmap of its own, so other windows over this one or a
        // compositor's effects can't get into the comparison.
        QImage image = m_form->grab().toImage();
        if (!withDice) {
            // The image keeps the device pixel ratio of the grab, so the painter takes logical
            // coordinates and the die rectangles cover the same squares at any scale.
            QPainter painter(&image);
            for (Die *die : m_form->dice())
                painter.fillRect(QRect(die->mapTo(m_form, QPoint(0, 0)), die->size()), Qt::black);
        }
        return image;
    }
    // Runs check once the modal box is up, from inside its loop, then makes sure it is gone.
    void whileModal(std::function<void(QWidget *)> check)
    {
        // Has to be called before the key that opens the box, because that call may not return
        // until the box is closed. The zero timer then fires in the box's own event loop. The
        // check is copied into the timer's lambda, since whileModal() has returned by then; what
        // the check refers to must still live in the caller.
        QTimer::singleShot(0, m_form, [check] {
            QWidget *box = QApplication::activeModalWidget();
            QVERIFY2(box, "a modal box is up");
            check(box);
            if (box && box->isVisible())
                box->close();
        });
    }

private slots:
    void init()
    {
        m_form = m_fixture.make();
        // A fixed seed gives every row the same run of random numbers, so a failure can be
        // repeated.
        DiceRandom::seed(20261225);
        m_form->show();
        // Until the window is active, QApplication::focusWidget() is null and Tab goes nowhere
        // useful, so no row may start earlier.
        QVERIFY(QTest::qWaitForWindowActive(m_form));
        // From here to cleanup() a file URL goes to m_opener's empty slot instead of the desktop,
        // so the rows that press or click the logo start no other program.
        QDesktopServices::setUrlHandler(QStringLiteral("file"), &m_opener, "open");
    }
    void cleanup()
    {
        QDesktopServices::unsetUrlHandler(QStringLiteral("file"));
        // A row that fails halfway can leave the menu open, and it would take the next row's keys
        // ahead of the window. It is closed while its window still exists.
        if (QWidget *popup = QApplication::activePopupWidget())
            popup->close();
        m_fixture.drop();
    }

    void atStartNothingHasTheFocus()
    {
        // findChildren goes down through all levels but leaves out the window itself, so focus on
        // the window counts as none here.
        for (QWidget *w : m_form->findChildren<QWidget *>())
            QVERIFY2(!w->hasFocus(), qPrintable(w->objectName()));
    }

    void tabMovesTheFocusInScreenOrder_data()
    {
        QTest::addColumn<Qt::Key>("key");
        QTest::addColumn<QStringList>("order");
        // The object names don't follow the screen: from left to right the dice are RxDice1, 2, 5,
        // 4, 3. The list has nine entries for eight elements; the ninth repeats the first and so
        // shows that the order wraps round.
        QTest::newRow("Tab: the dice left to right, ROLL, the logo, CLEAR, and round again")
            << Qt::Key_Tab << QStringList{"RxDice1",     "RxDice2", "RxDice5",     "RxDice4", "RxDice3",
                                          "fcShapeBtn1", "Image1",  "fcShapeBtn2", "RxDice1"};
        // Key_Backtab is what Qt makes of Shift+Tab, so the row needs no modifier. With nothing
        // focused, the first step back lands on the last element, CLEAR.
        QTest::newRow("Shift+Tab: the same backwards, from CLEAR")
            << Qt::Key_Backtab << QStringList{"fcShapeBtn2", "Image1",  "fcShapeBtn1", "RxDice3",    "RxDice4",
                                              "RxDice5",     "RxDice2", "RxDice1",     "fcShapeBtn2"};
    }
    void tabMovesTheFocusInScreenOrder()
    {
        QFETCH(Qt::Key, key);
        QFETCH(QStringList, order);
        QStringList seen;
        for (int i = 0; i < order.size(); ++i) {
            QTest::keyClick(static_cast<QWidget *>(nullptr), key);
            // A step that loses the focus is written down as "nothing", so the two lists keep the
            // same length and the failure shows at which step it went.
            seen << (focused() ? focused()->objectName() : QStringLiteral("nothing"));
        }
        QCOMPARE(seen, order);
    }

    // What each key does to the locks, and that none moves the focus, save
    // the one that opens the menu. Keys with Ctrl or Alt are not the
    // window's: they lock, clear and open nothing. Shift and the keypad's
    // flag leave a key as it is, save Shift+F10's menu.
    void keyLocksAndUnlocks_data()
    {
        QTest::addColumn<QStringList>("lockedBefore");
        QTest::addColumn<int>("tabs"); // how many Tabs first: 1 is the leftmost die, 6 ROLL, 7 the logo, 8 CLEAR
        QTest::addColumn<int>("key");
        // Modifiers travel as a plain int, so a row can combine two with |, and the test turns
        // them back into Qt::KeyboardModifiers.
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<QStringList>("lockedAfter");
        QTest::addColumn<bool>("menu");
        const QStringList none;
        // Two locked dice make a wrongly obeyed key visible: if Ctrl+2 were taken as 2, only
        // RxDice4 would remain, and if Ctrl+C were taken as C, neither would.
        const QStringList two{"RxDice2", "RxDice4"};
        const int ctrl = int(Qt::ControlModifier);
        const int alt = int(Qt::AltModifier);
        const int keypad = int(Qt::KeypadModifier);
        QTest::newRow("Space on the leftmost die locks it")
            << none << 1 << int(Qt::Key_Space) << 0 << QStringList{"RxDice1"} << false;
        QTest::newRow("Return on the middle die locks it")
            << none << 3 << int(Qt::Key_Return) << 0 << QStringList{"RxDice5"} << false;
        QTest::newRow("Enter on the keypad on the second die locks it")
            << none << 2 << int(Qt::Key_Enter) << 0 << QStringList{"RxDice2"} << false;
        QTest::newRow("Space on a locked die unlocks it")
            << QStringList{"RxDice4"} << 4 << int(Qt::Key_Space) << 0 << none << false;
        QTest::newRow("1 with nothing focused locks the leftmost die")
            << none << 0 << int(Qt::Key_1) << 0 << QStringList{"RxDice1"} << false;
        QTest::newRow("2 locks the second die from the left")
            << none << 0 << int(Qt::Key_2) << 0 << QStringList{"RxDice2"} << false;
        QTest::newRow("3 locks the middle die") << none << 0 << int(Qt::Key_3) << 0 << QStringList{"RxDice5"} << false;
        QTest::newRow("4 locks the fourth die") << none << 0 << int(Qt::Key_4) << 0 << QStringList{"RxDice4"} << false;
        // The digit counts places on the screen, not object names: 5 is the rightmost die,
        // RxDice3. ROLL has the focus here, so the row also shows that a digit works from an
        // element that isn't a die.
        QTest::newRow("5 on ROLL locks the rightmost die")
            << none << 6 << int(Qt::Key_5) << 0 << QStringList{"RxDice3"} << false;
        // The digit is pressed on its own die. Were the key acted on by both the die and the
        // window, it would toggle twice and RxDice2 would still be locked.
        QTest::newRow("2 on a locked second die unlocks it")
            << QStringList{"RxDice2", "RxDice3"} << 2 << int(Qt::Key_2) << 0 << QStringList{"RxDice3"} << false;
        QTest::newRow("C unlocks every die")
            << QStringList{"RxDice1", "RxDice5"} << 0 << int(Qt::Key_C) << 0 << none << false;
        QTest::newRow("C on a die unlocks every die")
            << QStringList{"RxDice4"} << 4 << int(Qt::Key_C) << 0 << none << false;
        QTest::newRow("Space on CLEAR unlocks every die")
            << QStringList{"RxDice1", "RxDice3"} << 8 << int(Qt::Key_Space) << 0 << none << false;
        QTest::newRow("Return on CLEAR unlocks every die")
            << QStringList{"RxDice2"} << 8 << int(Qt::Key_Return) << 0 << none << false;
        QTest::newRow("Enter on the keypad on CLEAR unlocks every die")
            << QStringList{"RxDice2", "RxDice4"} << 8 << int(Qt::Key_Enter) << 0 << none << false;
        // This key does start a roll, as keyHoldsRoll shows; the row is about the locks staying as
        // they were through it.
        QTest::newRow("Space on ROLL locks nothing")
            << QStringList{"RxDice2"} << 6 << int(Qt::Key_Space) << 0 << QStringList{"RxDice2"} << false;
        QTest::newRow("6 locks nothing") << none << 0 << int(Qt::Key_6) << 0 << none << false;
        QTest::newRow("a letter locks nothing")
            << QStringList{"RxDice2"} << 0 << int(Qt::Key_X) << 0 << QStringList{"RxDice2"} << false;
        QTest::newRow("Ctrl+C clears nothing") << two << 0 << int(Qt::Key_C) << ctrl << two << false;
        QTest::newRow("Alt+C clears nothing") << two << 0 << int(Qt::Key_C) << alt << two << false;
        QTest::newRow("Ctrl+C on a die clears nothing") << two << 3 << int(Qt::Key_C) << ctrl << two << false;
        QTest::newRow("Ctrl+1 locks nothing") << none << 0 << int(Qt::Key_1) << ctrl << none << false;
        QTest::newRow("Alt+3 locks nothing") << none << 0 << int(Qt::Key_3) << alt << none << false;
        QTest::newRow("Ctrl+2 unlocks nothing") << two << 0 << int(Qt::Key_2) << ctrl << two << false;
        QTest::newRow("Alt+5 on ROLL locks nothing") << none << 6 << int(Qt::Key_5) << alt << none << false;
        QTest::newRow("keypad Enter on CLEAR unlocks every die")
            << two << 8 << int(Qt::Key_Enter) << keypad << none << false;
        QTest::newRow("keypad Enter on the middle die locks it")
            << none << 3 << int(Qt::Key_Enter) << keypad << QStringList{"RxDice5"} << false;
        QTest::newRow("keypad 2 locks the second die")
            << none << 0 << int(Qt::Key_2) << keypad << QStringList{"RxDice2"} << false;
        QTest::newRow("F10 alone opens no menu") << none << 0 << int(Qt::Key_F10) << 0 << none << false;
        QTest::newRow("F10 alone on ROLL opens no menu") << none << 6 << int(Qt::Key_F10) << 0 << none << false;
        QTest::newRow("Ctrl+F10 opens no menu") << none << 0 << int(Qt::Key_F10) << ctrl << none << false;
        // Ctrl is down as well as Shift here, so a check that only asks whether Shift is among the
        // modifiers would wrongly open the menu.
        QTest::newRow("Ctrl+Shift+F10 opens no menu")
            << none << 0 << int(Qt::Key_F10) << (ctrl | int(Qt::ShiftModifier)) << none << false;
        QTest::newRow("Alt+Menu opens no menu") << none << 0 << int(Qt::Key_Menu) << alt << none << false;
        // The one row that expects the menu, and so the one whose focus isn't compared afterwards.
        QTest::newRow("Shift+F10 opens the menu")
            << none << 0 << int(Qt::Key_F10) << int(Qt::ShiftModifier) << none << true;
    }
    void keyLocksAndUnlocks()
    {
        QFETCH(QStringList, lockedBefore);
        QFETCH(int, tabs);
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QFETCH(QStringList, lockedAfter);
        QFETCH(bool, menu);
        lock(lockedBefore);
        // The local variable from QFETCH hides the method of the same name, hence this->.
        this->tabs(tabs);
        // Settles the starting point: the clicks locked just the dice asked for, and tabbing over
        // them changed none.
        QCOMPARE(locked(), lockedBefore);
        QWidget *before = focused();
        tap(key, Qt::KeyboardModifiers(modifiers));
        m_fixture.clock().advance(1000); // a roll, if one began, settles
        QCoreApplication::processEvents();
        QCOMPARE(locked(), lockedAfter);
        QCOMPARE(m_form->PopupMenu1->isVisible(), menu);
        // An open menu may hold the keyboard focus itself, so the comparison is made only when
        // none was expected.
        if (!menu)
            QCOMPARE(focused(), before);
        // After press and release no key may leave ROLL held, whether it rolled or not.
        QVERIFY(!roll()->isHeld());
    }

    // The key's own repeats do nothing: only its first press counts.
    void autoRepeatIsIgnored_data()
    {
        QTest::addColumn<int>("tabs");
        QTest::addColumn<int>("key");
        QTest::addColumn<QStringList>("lockedAfter");
        QTest::newRow("1 held") << 0 << int(Qt::Key_1) << QStringList{"RxDice1"};
        QTest::newRow("Space held on a die") << 2 << int(Qt::Key_Space) << QStringList{"RxDice2"};
        QTest::newRow("Return held on a die") << 3 << int(Qt::Key_Return) << QStringList{"RxDice5"};
    }
    void autoRepeatIsIgnored()
    {
        QFETCH(int, tabs);
        QFETCH(int, key);
        QFETCH(QStringList, lockedAfter);
        this->tabs(tabs);
        send(QEvent::KeyPress, key);
        // The count must be odd. If repeats counted, the first press and five more would toggle
        // six times and leave the die unlocked, which fails the test. With four repeats it would
        // be five toggles, the die would end up locked, and the fault would go unseen. The same
        // holds for a die that acted on releases: five repeated and one real.
        for (int i = 0; i < 5; ++i) {
            send(QEvent::KeyRelease, key, {}, true);
            send(QEvent::KeyPress, key, {}, true);
        }
        send(QEvent::KeyRelease, key);
        QCOMPARE(locked(), lockedAfter);
    }

    void logoKeyFollowsTheLink_data()
    {
        QTest::addColumn<int>("key");
        QTest::newRow("Space") << int(Qt::Key_Space);
        QTest::newRow("Return") << int(Qt::Key_Return);
    }
    void logoKeyFollowsTheLink()
    {
        QFETCH(int, key);
        QSignalSpy clicked(m_form->Image1, &Picture::clicked);
        // Five dice and ROLL come before the logo, so it is the seventh stop.
        tabs(7);
        QCOMPARE(focused(), m_form->Image1);
        tap(key);
        // Exactly one: a logo that acted on both the press and the release would count two.
        QCOMPARE(clicked.count(), 1);
    }

    // Space on a focused ROLL or R anywhere holds ROLL as a button does: one
    // begin, one end, and whatever takes a mouse hold away takes this one.
    void keyHoldsRoll_data()
    {
        QTest::addColumn<int>("tabs");
        QTest::addColumn<int>("key");
        // Names the way the hold is taken away; keyHoldsRoll() picks its branch by this word.
        QTest::addColumn<QString>("end");
        QTest::newRow("Space on ROLL, let go") << 6 << int(Qt::Key_Space) << "release";
        QTest::newRow("R with nothing focused, let go") << 0 << int(Qt::Key_R) << "release";
        QTest::newRow("R on a die, let go") << 2 << int(Qt::Key_R) << "release";
        QTest::newRow("R on ROLL, let go") << 6 << int(Qt::Key_R) << "release";
        // Space holds ROLL only through ROLL's own focus, so moving the focus on ends the hold
        // while the key is still down.
        QTest::newRow("Space on ROLL, the focus moved on by Tab") << 6 << int(Qt::Key_Space) << "tab";
        QTest::newRow("Space on ROLL, the window goes inactive") << 6 << int(Qt::Key_Space) << "deactivate";
        QTest::newRow("R, the window goes inactive") << 0 << int(Qt::Key_R) << "deactivate";
        QTest::newRow("R, the menu opens") << 0 << int(Qt::Key_R) << "menu";
        QTest::newRow("Space on ROLL, the menu opens") << 6 << int(Qt::Key_Space) << "menu";
        QTest::newRow("R, the help box opens") << 0 << int(Qt::Key_R) << "help";
    }
    void keyHoldsRoll()
    {
        QFETCH(int, tabs);
        QFETCH(int, key);
        QFETCH(QString, end);
        // Both spies are in place before the first key, so the counts below cover the whole life
        // of the hold.
        QSignalSpy down(roll(), &ShapedButton::mouseDown);
        QSignalSpy up(roll(), &ShapedButton::mouseUp);
        this->tabs(tabs);
        send(QEvent::KeyPress, key);
        QCOMPARE(roll()->color(), QColor(WindowLayout::RollHeldColor));
        // Colour and dice are checked apart: the held colour shows that the button took the press,
        // the turning die that the roll began with it.
        QVERIFY(m_form->RxDice1->rotate());
        // X11's repeats: release and press pairs, all flagged.
        for (int i = 0; i < 10; ++i) {
            // Ten rounds of 40 ms make 400 ms of virtual holding. A repeat taken for a real
            // release would show as a second mouseDown or as an early mouseUp.
            m_fixture.clock().advance(40);
            send(QEvent::KeyRelease, key, {}, true);
            send(QEvent::KeyPress, key, {}, true);
        }
        QVERIFY(roll()->isHeld());
        QCOMPARE(down.count(), 1);
        QCOMPARE(up.count(), 0);

        QWidget other;
        if (end == "release") {
            send(QEvent::KeyRelease, key);
        } else if (end == "tab") {
            QTest::keyClick(static_cast<QWidget *>(nullptr), Qt::Key_Tab);
        } else if (end == "deactivate") {
            // Another window of the program takes the activation. It is declared outside this
            // branch so that it lives to the end of the test; destroyed here, it could hand the
            // activation back before the checks.
            other.show();
            other.activateWindow();
            // Activation is granted by the window system and arrives as an event later, so this
            // has to wait for it.
            QTRY_VERIFY(!m_form->isActiveWindow());
        } else if (end == "menu") {
            tap(Qt::Key_F10, Qt::ShiftModifier);
            QTRY_VERIFY(m_form->PopupMenu1->isVisible());
        } else if (end == "help") {
            // Checked from inside the box's loop: the hold must be gone while the box is up, not
            // merely once it has closed.
            whileModal([this](QWidget *) { QVERIFY(!roll()->isHeld()); });
            tap(Qt::Key_F1);
        }
        QVERIFY(!roll()->isHeld());
        // However the hold ended, the form hears of it through the same single mouseUp, and the
        // colour goes back with it.
        QCOMPARE(up.count(), 1);
        QCOMPARE(roll()->color(), QColor(WindowLayout::RollColor));
        // The dice need a little virtual time after the end of the hold to come to rest.
        m_fixture.clock().advance(200);
        QVERIFY(stillAll());
        // The key's late release, where it comes at all, ends nothing more.
        send(QEvent::KeyRelease, key);
        // Counts as before: a release that comes after the hold was taken away neither ends it a
        // second time nor starts another.
        QCOMPARE(down.count(), 1);
        QCOMPARE(up.count(), 1);
    }

    // The first holder's press begins the hold and the last one's release ends
    // it: ROLL's handlers run once each, however many hold it together.
    void oneHoldForEveryHolder_data()
    {
        // Each step, then whether ROLL is held after it.
        QTest::addColumn<QStringList>("steps");
        // A step is three words: what to do, with what, and + or - for held or not afterwards.
        // Here the left button began the hold, yet its release leaves ROLL held because the right
        // is still down; only "up right" ends it.
        QTest::newRow("left, then right, left up, right up")
            << QStringList{"down left +", "down right +", "up left +", "up right -"};
        QTest::newRow("left, then middle, middle up, left up")
            << QStringList{"down left +", "down middle +", "up middle +", "up left -"};
        QTest::newRow("R, then left on ROLL, R up, left up")
            << QStringList{"key R +", "down left +", "unkey R +", "up left -"};
        QTest::newRow("left on ROLL, then R, left up, R up")
            << QStringList{"down left +", "key R +", "up left +", "unkey R -"};
        QTest::newRow("Space on ROLL and R, Space up, R up")
            << QStringList{"focus roll -", "key Space +", "key R +", "unkey Space +", "unkey R -"};
        // Tab takes away Space's share, since ROLL loses the focus, but R doesn't depend on the
        // focus and keeps the hold until it goes up.
        QTest::newRow("Space on ROLL and R, Tab to the logo, R up")
            << QStringList{"focus roll -", "key Space +", "key R +", "tab logo +", "unkey R -"};
        // The left's release has to end the hold although Back is still down, so Back is not
        // counted among the holders at all.
        QTest::newRow("the Back button neither begins nor keeps it")
            << QStringList{"down back -", "down left +", "up left -", "up back -"};
    }
    void oneHoldForEveryHolder()
    {
        QFETCH(QStringList, steps);
        QSignalSpy down(roll(), &ShapedButton::mouseDown);
        QSignalSpy up(roll(), &ShapedButton::mouseUp);
        const QMap<QString, Qt::MouseButton> buttons{{"left", Qt::LeftButton},
                                                     {"right", Qt::RightButton},
                                                     {"middle", Qt::MiddleButton},
                                                     {"back", Qt::BackButton}};
        const QMap<QString, int> keys{{"R", Qt::Key_R}, {"Space", Qt::Key_Space}};
        for (int i = 0; i < steps.size(); ++i) {
            // The sign is read as word[2], so each step needs its middle word even where nothing
            // reads it, as in "focus roll -" and "tab logo +".
            const QStringList word = steps[i].split(u' ');
            if (word[0] == "focus") {
                tabs(6);
            } else if (word[0] == "tab") {
                // One Tab, whatever the step's second word says; it reaches the logo because ROLL
                // had the focus.
                tabs(1);
            } else if (word[0] == "down") {
                QTest::mousePress(roll(), buttons[word[1]], {}, QPoint(40, 15));
            } else if (word[0] == "up") {
                QTest::mouseRelease(roll(), buttons[word[1]], {}, QPoint(40, 15));
            } else if (word[0] == "key") {
                send(QEvent::KeyPress, keys[word[1]]);
            } else if (word[0] == "unkey") {
                send(QEvent::KeyRelease, keys[word[1]]);
            }
            // Checked after every step, not just at the end, so a hold that broke off and began
            // again between steps is caught where it happens.
            QVERIFY2(roll()->isHeld() == (word[2] == "+"), qPrintable(steps[i]));
        }
        if (QWidget *popup = QApplication::activePopupWidget())
            popup->close(); // the right release asked for the menu
        // One of each over the whole sequence: a second holder joining, or the first one leaving,
        // must not run ROLL's handlers again.
        QCOMPARE(down.count(), 1);
        QCOMPARE(up.count(), 1);
    }

    // The menu at the focused element, or at the disc's centre; Escape closes it.
    void menuKeysOpenTheMenuWhereTheFocusIs_data()
    {
        QTest::addColumn<int>("tabs");
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        // The object name of the element at whose centre the menu should open; fcImageForm1, the
        // disc, stands for nothing focused.
        QTest::addColumn<QString>("at");
        QTest::newRow("Menu key, nothing focused") << 0 << int(Qt::Key_Menu) << 0 << "fcImageForm1";
        QTest::newRow("Shift+F10, nothing focused")
            << 0 << int(Qt::Key_F10) << int(Qt::ShiftModifier) << "fcImageForm1";
        QTest::newRow("Menu key on the middle die") << 3 << int(Qt::Key_Menu) << 0 << "RxDice5";
        QTest::newRow("Shift+F10 on ROLL") << 6 << int(Qt::Key_F10) << int(Qt::ShiftModifier) << "fcShapeBtn1";
        QTest::newRow("Menu key on the logo") << 7 << int(Qt::Key_Menu) << 0 << "Image1";
    }
    void menuKeysOpenTheMenuWhereTheFocusIs()
    {
        QFETCH(int, tabs);
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QFETCH(QString, at);
        this->tabs(tabs);
        tap(key, Qt::KeyboardModifiers(modifiers));
        QTRY_VERIFY(m_form->PopupMenu1->isVisible());
        QWidget *element = m_form->findChild<QWidget *>(at);
        // pos() is the menu's top left corner in screen coordinates, so the element's centre is
        // mapped to the screen before comparing.
        QCOMPARE(m_form->PopupMenu1->pos(), element->mapToGlobal(element->rect().center()));
        // Opened by key, at its first entry, as a desktop menu is.
        QCOMPARE(m_form->PopupMenu1->activeAction(), m_form->Help2);
        // While the menu is open the application's focus widget can be the menu itself. The window
        // still remembers which of its own widgets had the focus, and that is the one to get it
        // back.
        QWidget *focusBefore = focused() == m_form->PopupMenu1 ? m_form->focusWidget() : focused();
        QSignalSpy dismissed(static_cast<PopupMenu *>(m_form->PopupMenu1), &PopupMenu::dismissedByKey);
        // Down and then Up shows that the menu really has the keyboard, and leaves it on its first
        // entry again before Escape.
        QTest::keyClick(m_form->PopupMenu1, Qt::Key_Down);
        QCOMPARE(m_form->PopupMenu1->activeAction(), m_form->Exit3);
        QTest::keyClick(m_form->PopupMenu1, Qt::Key_Up);
        QCOMPARE(m_form->PopupMenu1->activeAction(), m_form->Help2);
        // Escape with the opening key's modifiers still held, as mutter 48 leaves
        // Shift after Shift+F10: it never tells the menu that Shift went up.
        QTest::keyClick(m_form->PopupMenu1, Qt::Key_Escape, Qt::KeyboardModifiers(modifiers));
        QTRY_VERIFY(!m_form->PopupMenu1->isVisible());
        // Escape must close the menu alone and not pass through to the window behind it.
        QVERIFY(m_form->isVisible());
        // The focus is back where it was, and that is told once.
        QTRY_COMPARE(dismissed.size(), 1);
        // The signal carries the widget that got the focus back, so the receiver need not ask for
        // it.
        QCOMPARE(dismissed.first().first().value<QWidget *>(), focusBefore);
        QCOMPARE(m_form->focusWidget(), focusBefore);
    }

    // Help chosen from the menu opened by key: the box has the keyboard, and
    // no focus is given back, nor told, behind it.
    void helpFromTheKeyMenuGivesNoFocusBack()
    {
        // Puts the focus on a die first, so there is a focus that could wrongly be given back.
        tabs(2);
        tap(Qt::Key_Menu);
        QTRY_VERIFY(m_form->PopupMenu1->isVisible());
        QSignalSpy dismissed(static_cast<PopupMenu *>(m_form->PopupMenu1), &PopupMenu::dismissedByKey);
        bool shown = false;
        // The check only notes the kind of box; whileModal() closes it afterwards. It is set up
        // before Return, because the box may open within that key's handling.
        whileModal([&shown](QWidget *box) { shown = qobject_cast<HelpBox *>(box) != nullptr; });
        QTest::keyClick(m_form->PopupMenu1, Qt::Key_Return);
        QTRY_VERIFY(shown);
        // Lets anything still queued be delivered, since a count of 0 taken too early would prove
        // nothing.
        QCoreApplication::processEvents();
        QCOMPARE(dismissed.size(), 0);
    }

    // A right click opens the menu as it always did: nothing highlighted, and
    // closed, it tells of no focus given back.
    void menuByMouseHighlightsNothing()
    {
        QSignalSpy dismissed(static_cast<PopupMenu *>(m_form->PopupMenu1), &PopupMenu::dismissedByKey);
        // Sent to the native window rather than to a widget, so Qt itself finds the widget under
        // the point and goes through its full mouse delivery.
        QTest::mouseClick(m_form->windowHandle(), Qt::RightButton, {}, OpenDisc);
        QTRY_VERIFY(m_form->PopupMenu1->isVisible());
        QCOMPARE(m_form->PopupMenu1->activeAction(), nullptr);
        QTest::keyClick(m_form->PopupMenu1, Qt::Key_Escape);
        QTRY_VERIFY(!m_form->PopupMenu1->isVisible());
        QCoreApplication::processEvents();
        QCOMPARE(dismissed.size(), 0);
    }

    // Return on the entry the keys reached chooses it; Ctrl+Q quits from anywhere in the window.
    void menuEntryAndCtrlQQuit_data()
    {
        QTest::addColumn<bool>("byMenu");
        QTest::newRow("Shift+F10, Down, Return") << true;
        QTest::newRow("Ctrl+Q on a die") << false;
    }
    void menuEntryAndCtrlQQuit()
    {
        QFETCH(bool, byMenu);
        // Watches the form's own closed signal, so both ways out are judged by the same sign.
        QSignalSpy closed(m_form, &TForm1::closed);
        tabs(2);
        if (byMenu) {
            tap(Qt::Key_F10, Qt::ShiftModifier);
            QTRY_VERIFY(m_form->PopupMenu1->isVisible());
            // The menu opens on Help2, so one Down reaches Exit3 before Return chooses it.
            QTest::keyClick(m_form->PopupMenu1, Qt::Key_Down);
            QTest::keyClick(m_form->PopupMenu1, Qt::Key_Return);
        } else {
            tap(Qt::Key_Q, Qt::ControlModifier);
        }
        QTRY_COMPARE(closed.size(), 1);
    }

    void f1OpensHelpAndEscapeClosesIt()
    {
        bool shown = false;
        whileModal([&shown](QWidget *box) {
            shown = qobject_cast<HelpBox *>(box) != nullptr;
            // Escape is sent from inside the box's loop, and the box must already be hidden when
            // the key returns; whileModal() then has nothing left to close.
            QTest::keyClick(box, Qt::Key_Escape);
            QVERIFY(!box->isVisible());
        });
        // Doesn't return until the box is closed, which is why shown can be read straight
        // afterwards without waiting.
        tap(Qt::Key_F1);
        QVERIFY(shown);
    }

    // A mouse user never sees focus: a click takes it, the disc's leaves it,
    // and the window stays pixel for pixel as it was.
    void clickMovesTheFocusAndDrawsNoMark()
    {
        const QImage start = picture();
        // A second reference without the dice, for the comparison after the roll, which leaves
        // other faces showing.
        const QImage startBesideDice = picture(false);
        QTest::mouseClick(m_form->RxDice2, Qt::LeftButton, {}, QPoint(33, 33));
        QCOMPARE(focused(), m_form->RxDice2);
        // The second click unlocks the die again; left locked, it would differ from the start
        // picture for a reason other than focus.
        QTest::mouseClick(m_form->RxDice2, Qt::LeftButton, {}, QPoint(33, 33));
        QTest::mouseClick(m_form->fcShapeBtn2, Qt::LeftButton, {}, QPoint(40, 15));
        QCOMPARE(focused(), m_form->fcShapeBtn2);
        // The open disc takes no focus, so CLEAR must still have it after this click.
        QTest::mouseClick(m_form->fcImageForm1, Qt::LeftButton, {}, OpenDisc);
        QCOMPARE(focused(), m_form->fcShapeBtn2);
        QTest::mouseClick(m_form->Image1, Qt::LeftButton, {}, QPoint(70, 70));
        QCOMPARE(focused(), m_form->Image1);
        QCOMPARE(Pixels::changed(picture(), start), QRect());
        QTest::mouseClick(roll(), Qt::LeftButton, {}, QPoint(40, 15));
        // A full second of virtual time lets the roll end and ROLL's colour return before the
        // picture is taken.
        m_fixture.clock().advance(1000);
        QCOMPARE(focused(), roll());
        QCOMPARE(Pixels::changed(picture(false), startBesideDice), QRect());
    }

    // After Tab to one die and a click on another, the keys act on the one
    // clicked, and the next key rings it.
    void keysFollowTheClick()
    {
        // Tab first, so that the focus is on another die and was put there by key; the click then
        // has to take over from it.
        tabs(1);
        Die *clicked = m_form->diceOnScreen()[3];
        QTest::mouseClick(clicked, Qt::LeftButton, {}, QPoint(33, 33));
        QCoreApplication::processEvents();
        QCOMPARE(clicked->tag(), WindowLayout::Locked);
        const QImage afterClick = picture();
        // The ring may lie outside the die, so the allowed area is the die's square widened by 6
        // px on each side.
        const QRect around = QRect(clicked->mapTo(m_form, QPoint(0, 0)), clicked->size()).adjusted(-6, -6, 6, 6);
        tap(Qt::Key_Space);
        QCoreApplication::processEvents();
        QCOMPARE(clicked->tag(), WindowLayout::Unlocked);
        // No die at all may be locked: this also shows that Space didn't go to the die that Tab
        // had reached.
        QCOMPARE(locked(), QStringList());
        const QRect ring = Pixels::changed(picture(), afterClick);
        QVERIFY2(!ring.isEmpty() && around.contains(ring), "the key rings the clicked die");
    }

    // The logo's ring beside its silver rim: at least 2 px wide all round, at
    // least 3:1 against the rim's silver and against the black it lies on; at
    // two device pixels per pixel, as wide in device pixels twice over, so as
    // sharp as the picture.
    void logoRingStandsOutFromItsRim()
    {
        const QImage start = picture();
        tabs(7);
        QCOMPARE(focused(), m_form->Image1);
        const QImage ringed = picture();
        // Sampling below works in logical pixels from the centre, while the image is read in
        // device pixels; this converts between them.
        const qreal ratio = ringed.devicePixelRatio();
        // Taken as a QRectF, since QRect::center() works in whole pixels: for a width of 144 it
        // gives 71, where the true middle is 72. The logo's geometry is relative to the disc, so
        // the disc's own position is added.
        const QPointF centre = QRectF(m_form->Image1->geometry()).translated(m_form->fcImageForm1->pos()).center();
        // Relative luminance as WCAG defines it, from 0 for black to 1 for white. The channels are
        // made linear first, then weighted, with green counting most and blue least.
        const auto luminance = [](QRgb c) {
            const auto channel = [](int v) {
                const double s = v / 255.0;
                return s <= 0.03928 ? s / 12.92 : std::pow((s + 0.055) / 1.055, 2.4);
            };
            return 0.2126 * channel(qRed(c)) + 0.7152 * channel(qGreen(c)) + 0.0722 * channel(qBlue(c));
        };
        // The WCAG contrast ratio; the order of the arguments doesn't matter. White on black gives
        // 1.05 / 0.05 = 21.
        const auto contrast = [](double a, double b) { return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05); };
        // The device pixel at a radius and angle from the logo's centre. Scaling comes before
        // rounding, so at ratio 2 half a logical pixel still leads to a different device pixel.
        // Since y grows downwards, 90 degrees points down.
        const auto along = [&](int degrees, double r) {
            const double angle = qDegreesToRadians(double(degrees));
            return ((centre + QPointF(std::cos(angle), std::sin(angle)) * r) * ratio).toPoint();
        };
        // The rim ends about 72 px out; the ring follows it 3 px further.
        double silver = 0;
        // Read from the picture without the ring, every 5 degrees, and the brightest value kept.
        for (int degrees = 0; degrees < 360; degrees += 5) {
            for (double r = 60; r <= 72; r += 0.5)
                silver = std::max(silver, luminance(start.pixel(along(degrees, r))));
        }
        // Guards the search itself: had it missed the rim, silver would stay dark and the contrast
        // checks below would compare the ring with the wrong thing.
        QVERIFY2(silver > 0.5, "the rim's silver is found");
        for (int degrees = 0; degrees < 360; degrees += 10) {
            // A set, because samples a quarter of a device pixel apart hit the same pixel several
            // times, and each pixel may count only once towards the width.
            QSet<QPair<int, int>> line;
            double lineLuminance = 0;
            for (double r = 72; r <= 79; r += 0.25 / ratio) {
                const QPoint p = along(degrees, r);
                const QRgb now = ringed.pixel(p);
                // The line's own pixels, a strong blue where the picture was dark.
                if (now != start.pixel(p) && qBlue(now) > 200 && qRed(now) < 120) {
                    line.insert({p.x(), p.y()});
                    lineLuminance = std::max(lineLuminance, luminance(now));
                }
            }
            // Two logical pixels, so 2 device pixels at ratio 1 and 4 at ratio 2. It comes before
            // the contrast checks because without any ring pixel lineLuminance would still be 0.
            QVERIFY2(
                line.size() >= 2 * ratio,
                qPrintable(QString("at %1 degrees the ring is %2 device pixels wide").arg(degrees).arg(line.size())));
            // With silver at luminance 0.5, a darker ring passes up to 0.55 / 3 - 0.05, about
            // 0.13. Together with the check against black, this leaves only a narrow band for the
            // ring's colour; brighter silver widens it.
            QVERIFY2(contrast(lineLuminance, silver) >= 3,
                     qPrintable(QString("at %1 degrees the ring stands out from the silver by %2:1")
                                    .arg(degrees)
                                    .arg(contrast(lineLuminance, silver), 0, 'f', 2)));
            // Against black the ring needs a luminance of at least 0.1, as (0.1 + 0.05) / 0.05 =
            // 3.
            QVERIFY2(contrast(lineLuminance, 0) >= 3,
                     qPrintable(QString("at %1 degrees the ring stands out from the black by %2:1")
                                    .arg(degrees)
                                    .arg(contrast(lineLuminance, 0), 0, 'f', 2)));
        }
    }

    // After Tab, only the focused element's surroundings change: its ring.
    void tabDrawsARingAroundTheFocusedElementOnly_data()
    {
        // One to eight Tabs stop at each focusable element once: five dice, ROLL, the logo and
        // CLEAR.
        QTest::addColumn<int>("tabs");
        for (int tabs = 1; tabs <= 8; ++tabs)
            QTest::newRow(qPrintable(QStringLiteral("Tab %1 times").arg(tabs))) << tabs;
    }
    void tabDrawsARingAroundTheFocusedElementOnly()
    {
        QFETCH(int, tabs);
        const QImage start = picture();
        this->tabs(tabs);
        QWidget *element = focused();
        // The window itself can hold the focus, and a ring test on it would accept a change almost
        // anywhere, so it is ruled out first.
        QVERIFY(element && element != m_form);
        // The rectangle around everything that changed, so a stray mark elsewhere in the window
        // stretches it beyond the element and fails the check below.
        const QRect area = Pixels::changed(picture(), start);
        QVERIFY2(!area.isEmpty(), "a ring shows");
        const QRect around = QRect(element->mapTo(m_form, QPoint(0, 0)), element->size()).adjusted(-6, -6, 6, 6);
        QVERIFY2(around.contains(area), qPrintable(QStringLiteral("%1 changed %2,%3 %4x%5")
                                                       .arg(element->objectName())
                                                       .arg(area.x())
                                                       .arg(area.y())
                                                       .arg(area.width())
                                                       .arg(area.height())));
        // Back to where the focus was: every ring is gone, pixel for pixel.
        m_form->setFocus(Qt::OtherFocusReason);
        // Compared with the picture from before the first Tab, so a ring that left even one pixel
        // behind shows up here.
        QCOMPARE(Pixels::changed(picture(), start), QRect());
    }
};

// Makes a full QApplication, which the widgets need. Opener and the test class are declared with
// Q_OBJECT in this source file, so their moc output has to be included at its end.
QTEST_MAIN(TestKeyboardPlay)
#include "test_keyboard_play.moc"
