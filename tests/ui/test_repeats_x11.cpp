// The X server's repeats of a held key that Qt does not flag as repeats.
// Qt 6.4's xcb plug-in flags a repeat's release only when the press that
// follows is already in its queue; read apart, as on a busy machine or through
// a proxy, the pair comes as a plain release and press. While the server still
// holds the key, that release must end no hold: the application's input filter
// (KeyRepeats) eats it and the press after it.
//
// Here the events reach the window in this process as the plug-in would hand
// them over, unflagged, while XTest holds the key down on the real server, which
// the filter asks. The keyboard's focus is on no window, so the server's own
// events for the key go nowhere and only these reach the program.
#include "XDisplay.h"

#include "skin/ShapedButton.h"
#include "ui/TForm1.h"

#include <QKeyEvent>
#include <QSignalSpy>
#include <QTest>
#include <QWindow>

#include <memory>
#include <utility>

class TestRepeatsX11 : public QObject
{
    Q_OBJECT

private:
    XDisplay m_display;
    std::unique_ptr<TForm1> m_form;
    QByteArray m_down; // the key the row holds on the server, for cleanup

    ShapedButton *roll() const { return m_form->fcShapeBtn1; }

    // To the window, as the xcb plug-in hands a key event over: the app's filter sees it first.
    void send(QEvent::Type type, int key, const char *keysymName, bool autoRepeat = false)
    {
        QKeyEvent event(type, key, Qt::NoModifier, m_display.keycode(keysymName), 0, 0, QString(), autoRepeat);
        QCoreApplication::sendEvent(m_form->windowHandle(), &event);
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_display.isOpen());
        m_display.focusNowhere();
    }
    void init()
    {
        m_form = std::make_unique<TForm1>();
        m_form->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_form.get()));
        QCOMPARE(m_display.inputFocus(), 0ul); // the server's key events reach no window
    }
    void cleanup()
    {
        if (!m_down.isEmpty())
            m_display.keyUp(std::exchange(m_down, QByteArray()).constData());
        m_form.reset();
    }

    void unflaggedRepeatsOfAHeldKeyKeepTheHold_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<QByteArray>("name"); // as X knows it
        QTest::addColumn<bool>("onRoll");     // ROLL has the focus
        QTest::newRow("R with nothing focused") << int(Qt::Key_R) << QByteArray("r") << false;
        QTest::newRow("Space on ROLL") << int(Qt::Key_Space) << QByteArray("space") << true;
    }
    void unflaggedRepeatsOfAHeldKeyKeepTheHold()
    {
        QFETCH(int, key);
        QFETCH(QByteArray, name);
        QFETCH(bool, onRoll);
        if (onRoll)
            roll()->setFocus(Qt::TabFocusReason);
        QSignalSpy down(roll(), &ShapedButton::mouseDown);
        QSignalSpy up(roll(), &ShapedButton::mouseUp);

        m_down = name;
        m_display.keyDown(name.constData());
        send(QEvent::KeyPress, key, name.constData());
        QVERIFY(roll()->isHeld());
        // The server's repeats while it holds the key, first flagged, then not,
        // the program's own look at the server (every 100 ms) among them.
        for (int i = 0; i < 10; ++i) {
            QTest::qWait(40);
            const bool flagged = i < 2;
            send(QEvent::KeyRelease, key, name.constData(), flagged);
            QVERIFY2(roll()->isHeld(), qPrintable(QStringLiteral("repeat %1's release ended the hold").arg(i + 1)));
            send(QEvent::KeyPress, key, name.constData(), flagged);
        }
        QTest::qWait(250);
        QVERIFY(roll()->isHeld());
        QCOMPARE(down.count(), 1);
        QCOMPARE(up.count(), 0);

        // Let go on the server: the release that follows is the key's own.
        m_display.keyUp(std::exchange(m_down, QByteArray()).constData());
        send(QEvent::KeyRelease, key, name.constData());
        QVERIFY(!roll()->isHeld());
        QCOMPARE(down.count(), 1);
        QCOMPARE(up.count(), 1);
        // And a new press is a new hold.
        m_down = name;
        m_display.keyDown(name.constData());
        send(QEvent::KeyPress, key, name.constData());
        QVERIFY(roll()->isHeld());
        QCOMPARE(down.count(), 2);
        m_display.keyUp(std::exchange(m_down, QByteArray()).constData());
        send(QEvent::KeyRelease, key, name.constData());
        QVERIFY(!roll()->isHeld());
        QCOMPARE(up.count(), 2);
    }

    // A repeat's release eaten, then its press gone to another window, as the
    // focus left between the two: the key's next press is a press again.
    void repeatPressGoneElsewhereLeavesTheNextPress()
    {
        QSignalSpy down(roll(), &ShapedButton::mouseDown);
        m_down = "r";
        m_display.keyDown("r");
        send(QEvent::KeyPress, Qt::Key_R, "r");
        QVERIFY(roll()->isHeld());
        send(QEvent::KeyRelease, Qt::Key_R, "r");
        QVERIFY2(roll()->isHeld(), "the repeat's release ended the hold");
        QFocusEvent away(QEvent::FocusOut, Qt::ActiveWindowFocusReason);
        QCoreApplication::sendEvent(m_form->windowHandle(), &away);
        m_display.keyUp(std::exchange(m_down, QByteArray()).constData());
        QTRY_VERIFY(!roll()->isHeld());

        m_down = "r";
        m_display.keyDown("r");
        send(QEvent::KeyPress, Qt::Key_R, "r");
        QVERIFY2(roll()->isHeld(), "R's next press holds ROLL");
        QCOMPARE(down.count(), 2);
        m_display.keyUp(std::exchange(m_down, QByteArray()).constData());
        send(QEvent::KeyRelease, Qt::Key_R, "r");
        QVERIFY(!roll()->isHeld());
    }
};

QTEST_MAIN(TestRepeatsX11)
#include "test_repeats_x11.moc"
