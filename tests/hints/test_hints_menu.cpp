// The options menu on the disc, the help box and the way out.
#include "VirtualTimeWindow.h"

#include "app/TumbleboxApp.h"
#include "dice/Die.h"
#include "layout/WindowLayout.h"
#include "skin/ShapedButton.h"
#include "ui/HelpBox.h"
#include "ui/TForm1.h"

#include <QAbstractButton>
#include <QLabel>
#include <QMenu>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include <functional>

namespace {

// Runs the check once the help box is up, from inside its modal loop, then
// makes sure the box is gone so a failed check cannot hang the test.
void whileHelpIsOpen(TForm1 &form, std::function<void(HelpBox *)> check)
{
    // Queued before the blocking call below, so it runs once the box's modal loop handles events.
    // A failed check returns from the check alone, and the code after it still closes the box.
    QTimer::singleShot(0, &form, [check] {
        auto *box = qobject_cast<HelpBox *>(QApplication::activeModalWidget());
        QVERIFY2(box, "the help box is the modal window");
        check(box);
        // A check may have closed the box itself, as the key test does, and then there is nothing
        // left to dismiss.
        if (box->isVisible())
            box->done(QMessageBox::Cancel);
    });
    // Does not return until the box is closed, so a check may capture the caller's locals by
    // reference and its results are ready afterwards.
    form.Help2Click();
}

// Counts the window's WindowBlocked events.
class BlockWatch : public QObject
{
public:
    int blocked = 0;

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        // Adds 1 or 0, then returns false so that the window still gets the event.
        blocked += event->type() == QEvent::WindowBlocked;
        return false;
    }
};

} // namespace

// Works on the real form, made afresh for each test: the menu's entries, where a right click opens
// it, and what the entries do. Help runs its own modal loop and blocks its caller, so whatever
// inspects or closes the box is queued before it opens. Clicks that must find their own target go
// to the native window, while others go straight to a known widget.
class TestOptionsMenu : public QObject
{
    Q_OBJECT

private:
    VirtualTimeWindow<TForm1> m_fixture;
    TForm1 *m_form = nullptr;

private slots:
    void init()
    {
        m_form = m_fixture.make();
        m_form->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_form));
    }
    void cleanup() { m_fixture.drop(); }

    void twoEntriesInOrder()
    {
        const QList<QAction *> entries = m_form->PopupMenu1->actions();
        // Compares the pointers in order, so a swapped, extra or duplicate entry fails.
        QCOMPARE(entries, (QList<QAction *>{m_form->Help2, m_form->Exit3}));
        QCOMPARE(m_form->Help2->text(), QString::fromLatin1(WindowLayout::HelpItem));
        QCOMPARE(m_form->Exit3->text(), QString::fromLatin1(WindowLayout::ExitItem));
        for (QAction *entry : entries)
            QVERIFY(!entry->isSeparator());
        // The window's keys for them, in the menu's own column; the texts stay.
        QCOMPARE(m_form->Help2->shortcut(), QKeySequence(Qt::Key_F1));
        QCOMPARE(m_form->Exit3->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_Q));
        for (QAction *entry : entries)
            QVERIFY(entry->isShortcutVisibleInContextMenu());
    }

    void rightClickOpensTheMenuAtThePointer_data()
    {
        QTest::addColumn<QPoint>("where");
        QTest::addColumn<bool>("opens");
        QTest::newRow("disc") << QPoint(230, 40) << true;
        QTest::newRow("disc below the dice") << QPoint(230, 265) << true;
        QTest::newRow("die") << QPoint(70, 218) << true;
        QTest::newRow("ROLL") << QPoint(107, 349) << true;
        QTest::newRow("CLEAR") << QPoint(353, 349) << true;
        QTest::newRow("title banner") << QPoint(230, 120) << false;
        QTest::newRow("logo") << QPoint(228, 400) << false;
    }
    void rightClickOpensTheMenuAtThePointer()
    {
        QFETCH(QPoint, where);
        QFETCH(bool, opens);
        // Sent to the native window, so Qt picks the widget under the point. That is how a click
        // on a die or a button can be seen to open the menu as well.
        QTest::mouseClick(m_form->windowHandle(), Qt::RightButton, {}, where);
        if (!opens) {
            QVERIFY(!m_form->PopupMenu1->isVisible());
            return;
        }
        QTRY_VERIFY(m_form->PopupMenu1->isVisible());
        // The menu's position is in screen coordinates, so the clicked point is converted first.
        QCOMPARE(m_form->PopupMenu1->pos(), m_form->mapToGlobal(where));
        // A click elsewhere closes it and runs nothing.
        QSignalSpy closed(m_form, &TForm1::closed);
        // In the menu's own coordinates, (-20, -20) is above and to the left of it, outside its
        // entries.
        QTest::mouseClick(m_form->PopupMenu1, Qt::LeftButton, {}, QPoint(-20, -20));
        QTRY_VERIFY(!m_form->PopupMenu1->isVisible());
        QCOMPARE(closed.count(), 0);
        QVERIFY(QApplication::activeModalWidget() == nullptr);
    }

    void helpEntryShowsTheHelp()
    {
        bool shown = false;
        // Queued before the entry is triggered, since trigger() does not return while the box is
        // open. Closing the box here lets the test go on.
        QTimer::singleShot(0, m_form, [&] {
            auto *box = qobject_cast<HelpBox *>(QApplication::activeModalWidget());
            shown = box != nullptr;
            if (box)
                box->done(QMessageBox::Ok);
        });
        m_form->Help2->trigger();
        QVERIFY(shown);
    }

    void exitEntryClosesTheWindow()
    {
        QSignalSpy closed(m_form, &TForm1::closed);
        m_form->Exit3->trigger();
        // Exactly one signal: closing must not be announced twice.
        QCOMPARE(closed.count(), 1);
        QVERIFY(!m_form->isVisible());
    }

    void helpLines_data()
    {
        QTest::addColumn<int>("line");
        QTest::addColumn<QString>("text");
        QTest::newRow("roll") << 0 << "Click ROLL to roll dice.";
        QTest::newRow("hold") << 1 << "Hold ROLL to roll dice longer.";
        QTest::newRow("lock") << 2 << "Click on a die to lock it.";
        QTest::newRow("unlock") << 3 << "Click on die again to unlock it.";
        QTest::newRow("clear") << 4 << "Click on CLEAR to unlock all dice.";
        QTest::newRow("last line, as written") << 5 << "Thats it...Enjoy";
    }
    void helpLines()
    {
        QFETCH(int, line);
        QFETCH(QString, text);
        QString handed;
        // The text is copied out because the box is closed by the time the call returns.
        whileHelpIsOpen(*m_form, [&](HelpBox *box) { handed = box->text(); });
        // Single carriage returns between the lines; nothing after the last.
        QVERIFY(!handed.contains(QLatin1Char('\n')));
        const QStringList lines = handed.split(QLatin1Char('\r'));
        // A carriage return after the last line would add an empty seventh piece.
        QCOMPARE(lines.size(), 6);
        QCOMPARE(lines.at(line), text);
    }

    void helpBoxIsAPlainMessage()
    {
        whileHelpIsOpen(*m_form, [](HelpBox *box) {
            QCOMPARE(box->windowTitle(), QStringLiteral("Tumblebox"));
            QCOMPARE(box->icon(), QMessageBox::NoIcon);
            QCOMPARE(box->textFormat(), Qt::PlainText);
            QVERIFY(box->isModal());
            QCOMPARE(box->buttons().size(), 1);
            // A platform may put a mnemonic mark in the label, so "&OK" has to count as "OK".
            QCOMPARE(box->buttons().first()->text().remove(QLatin1Char('&')), QStringLiteral("OK"));
            // Each carriage return starts a line on screen.
            auto *label = box->findChild<QLabel *>(QStringLiteral("qt_msgbox_label"));
            QVERIFY(label);
            // A label that ran the lines together would be lower than six lines of its font.
            QVERIFY(label->height() >= 6 * label->fontMetrics().height());
            QVERIFY(label->width() <= box->screen()->geometry().width() / 2);
        });
    }

    void enterAndEscDismissIt_data()
    {
        QTest::addColumn<int>("key");
        QTest::newRow("Return") << int(Qt::Key_Return);
        QTest::newRow("keypad Enter") << int(Qt::Key_Enter);
        QTest::newRow("Esc") << int(Qt::Key_Escape);
    }
    void enterAndEscDismissIt()
    {
        QFETCH(int, key);
        bool closedByKey = false;
        whileHelpIsOpen(*m_form, [&](HelpBox *box) {
            QTest::keyClick(box, Qt::Key(key));
            // Read straight after the key, before the helper closes a box that is still open and
            // hides the failure.
            closedByKey = !box->isVisible();
        });
        QVERIFY(closedByKey);
    }

    void theWindowTakesNoInputWhileHelpIsOpen()
    {
        BlockWatch watch;
        m_form->installEventFilter(&watch);
        // Through the window, as the window system delivers it: this click does lock the die.
        const QPoint onDie(70, 218);
        QTest::mouseClick(m_form->windowHandle(), Qt::LeftButton, {}, onDie);
        // A tag of 0 is the locked state here. A second click that got through would unlock the
        // die and change it, which is what the later checks on the tag watch for.
        QCOMPARE(m_form->RxDice1->tag(), 0);
        // Pressed and not released, so ROLL is still held when the box opens. The second die shows
        // the rolling, as the first is locked.
        QTest::mousePress(m_form->fcShapeBtn1, Qt::LeftButton, {}, QPoint(40, 15));
        QVERIFY(m_form->RxDice2->rotate());
        whileHelpIsOpen(*m_form, [&](HelpBox *) {
            // The count was 0 before, so opening the box blocked the window once.
            QCOMPARE(watch.blocked, 1);
            // The held ROLL let go as the box came up: nothing is left rolling.
            QVERIFY(!m_form->fcShapeBtn1->isHeld());
            QCOMPARE(m_form->fcShapeBtn1->color(), QColor(255, 0, 0));
            for (Die *die : m_form->dice())
                QVERIFY(!die->rotate());
            // The same click now does not reach it.
            QTest::mouseClick(m_form->windowHandle(), Qt::LeftButton, {}, onDie);
            QCOMPARE(m_form->RxDice1->tag(), 0);
        });
        // Checked again after the box has gone, in case the blocked click was held back and
        // delivered late.
        QCOMPARE(m_form->RxDice1->tag(), 0);
    }
};

// The application object comes first because widgets need one. The test is destroyed before it,
// and the fixture with it, so no window outlives the application. The result of qExec() becomes
// the exit code, so failures show outside the process.
int main(int argc, char *argv[])
{
    TumbleboxApp app(argc, argv);
    TestOptionsMenu test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_hints_menu.moc"
