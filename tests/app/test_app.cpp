// The application object: title, windows, the loop's end and the error box.
#include "app/ErrorBox.h"
#include "app/TumbleboxApp.h"
#include "base/QtScheduler.h"
#include "dice/Die.h"
#include "ui/HandlerGuard.h"
#include "ui/HelpBox.h"
#include "skin/Picture.h"
#include "skin/ShapedButton.h"
#include "ui/TForm1.h"
#include "weblink/Unit2.h"

#include <QAbstractButton>
#include <QMenu>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QProxyStyle>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include <stdexcept>
#include <utility>

namespace {

// A widget whose click fails inside its guard, standing in for any handler
// that can: it returns its error, or throws it.
class FailingWidget : public QWidget
{
public:
    // Chooses how the click fails: false returns the message from the guarded function, true
    // throws it. Both must end in the same box text.
    bool throws = false;

protected:
    // Only the press is handled, so one click, a press and a release, gives exactly one error.
    void mousePressEvent(QMouseEvent *) override
    {
        HandlerGuard::run([this] {
            if (throws)
                throw std::runtime_error("Cannot create file /x/home.htm");
            return QStringLiteral("Cannot create file /x/home.htm");
        });
    }
};

} // namespace

// Errors go to a presenter that collects their texts, so a test can read them without a box on
// screen. Tests about the box itself take the presenter out first. The application object is the
// one main() makes.
class TestApp : public QObject
{
    Q_OBJECT

private:
    // The texts as the presenter receives them, with the full stop rule already applied: "tick
    // failed" arrives as "tick failed."
    QStringList m_shown;

private slots:
    void init()
    {
        m_shown.clear();
        // Without a presenter, ErrorBox::show() opens a modal box and does not return until it is
        // closed, which would hold up any test that has nobody to press OK.
        ErrorBox::setPresenter([this](const QString &text) { m_shown << text; });
    }
    void cleanup() { ErrorBox::setPresenter(nullptr); }

    void titleAndVersion()
    {
        QCOMPARE(QApplication::applicationDisplayName(), QStringLiteral("Tumblebox"));
        QCOMPARE(QApplication::applicationVersion(), QStringLiteral("1.0.0.0"));
        // The test runner's own arguments never reach the application.
        QCOMPARE(QCoreApplication::arguments().size(), 1);
    }

    void fullStopRule_data()
    {
        // The last character decides: a stop is added only if it sorts after '.', which is 0x2E.
        // Space (0x20), '!' (0x21) and ',' (0x2C) sort before it and the text stays; '/' (0x2F),
        // digits and letters sort after it and get one. An empty text has no last character and
        // stays empty.
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("shown");
        QTest::newRow("letter gets a stop") << "Stream write error"
                                            << "Stream write error.";
        QTest::newRow("ends in a stop") << "Done."
                                        << "Done.";
        QTest::newRow("ends in a space") << "Trailing "
                                         << "Trailing ";
        QTest::newRow("exclamation sorts before the stop") << "Oops!"
                                                           << "Oops!";
        QTest::newRow("comma sorts before the stop") << "a,"
                                                     << "a,";
        QTest::newRow("slash sorts after the stop") << "/tmp/"
                                                    << "/tmp/.";
        QTest::newRow("digit") << "Error 5"
                               << "Error 5.";
        QTest::newRow("non-ASCII letter")
            << QString::fromUtf8("Fehler: Datei fehlt, é") << QString::fromUtf8("Fehler: Datei fehlt, é.");
        QTest::newRow("empty stays empty") << ""
                                           << "";
    }
    void fullStopRule()
    {
        QFETCH(QString, message);
        QFETCH(QString, shown);
        QCOMPARE(ErrorBox::text(message), shown);
    }

    void errorFromAClickIsShownAndTheLoopGoesOn_data()
    {
        QTest::addColumn<bool>("throws");
        QTest::newRow("returned") << false;
        QTest::newRow("thrown inside the guard") << true;
    }
    void errorFromAClickIsShownAndTheLoopGoesOn()
    {
        QFETCH(bool, throws);
        FailingWidget widget;
        widget.throws = throws;
        widget.resize(50, 50);
        QTest::mouseClick(&widget, Qt::LeftButton);
        QCOMPARE(m_shown, QStringList{"Cannot create file /x/home.htm."});
        // The second click shows that the first failure left the widget and its guard working.
        QTest::mouseClick(&widget, Qt::LeftButton);
        QCOMPARE(m_shown.size(), 2);
    }

    // The logo's own handler reports through its guard, with nothing thrown.
    void errorFromTheLogoReachesTheBox()
    {
        TForm1 form;
        // The old pointer is put back by the scope guard, also when a failing QCOMPARE returns
        // early, so later tests do not find Form2 emptied.
        TForm2 *const made = std::exchange(Form2, nullptr); // no page buffer: the link cannot work
        auto restore = qScopeGuard([made] { Form2 = made; });
        form.Image1->click();
        QCOMPARE(m_shown, QStringList{"The page buffer is missing."});
    }

    // The last resort: a throw that no guard caught still reaches the box.
    void errorFromATickIsShownAndTheLoopGoesOn()
    {
        QtScheduler real;
        auto timer = real.createTimer();
        int ticks = 0;
        timer->setCallback([&] {
            // The timer is started again before the throw, since nothing after the throw runs.
            // Ticks 1 and 2 start the next one and tick 3 does not, so exactly three errors are
            // expected.
            if (++ticks < 3)
                timer->start(1);
            throw std::runtime_error("tick failed");
        });
        timer->start(1);
        QTRY_COMPARE(ticks, 3);
        QCOMPARE(m_shown, QStringList({"tick failed.", "tick failed.", "tick failed."}));
        // A later event that still arrives proves that the event loop outlived the three throws.
        bool later = false;
        QTimer::singleShot(0, this, [&] { later = true; });
        QTRY_VERIFY(later);
    }

    void theBoxIsModalCaptionedAndHasOneOk()
    {
        // Takes out the collecting presenter so that the real box opens.
        ErrorBox::setPresenter(nullptr);
        QString title, text;
        QMessageBox::Icon icon = QMessageBox::NoIcon;
        int buttons = 0;
        // Queued before show(), because show() blocks until the box closes. The function runs
        // inside the box's own event loop, copies what the checks need into locals, and ends by
        // pressing OK, which lets show() return.
        QTimer::singleShot(0, this, [&] {
            auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
            QVERIFY(box);
            title = box->windowTitle();
            text = box->text();
            icon = box->icon();
            buttons = int(box->buttons().size());
            QVERIFY(ErrorBox::isShowing());
            ErrorBox::show(QStringLiteral("a second error while the box is up")); // dropped, never stacked
            box->button(QMessageBox::Ok)->click();
        });
        ErrorBox::show(QStringLiteral("Stream write error"));
        QCOMPARE(title, QStringLiteral("Tumblebox"));
        QCOMPARE(text, QStringLiteral("Stream write error."));
        QCOMPARE(icon, QMessageBox::Critical);
        QCOMPARE(buttons, 1);
        QVERIFY(!ErrorBox::isShowing());
    }

    void okButtonIsPlainLikeTheHelpBoxs()
    {
        // Stands for a desktop whose dialogs put icons on their buttons, as Fusion does on X11.
        class IconButtonsStyle : public QProxyStyle
        {
        public:
            IconButtonsStyle()
                : QProxyStyle(QStringLiteral("fusion"))
            {
            }
            int styleHint(StyleHint hint, const QStyleOption *option, const QWidget *widget,
                          QStyleHintReturn *returned) const override
            {
                // Only this hint is answered here; all others go on to Fusion through the proxy.
                if (hint == SH_DialogButtonBox_ButtonsHaveIcons)
                    return 1;
                return QProxyStyle::styleHint(hint, option, widget, returned);
            }
        };
        // Kept by name because QApplication owns the style it is given and deletes it when another
        // is set. The style is put back before the checks, so a failing check cannot leave the
        // icons on for later tests.
        const QString styleBefore = QApplication::style()->name();
        QApplication::setStyle(new IconButtonsStyle);
        ErrorBox::setPresenter(nullptr);
        bool errorOkHasIcon = false;
        QTimer::singleShot(0, this, [&] {
            auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
            QVERIFY(box);
            errorOkHasIcon = !box->button(QMessageBox::Ok)->icon().isNull();
            box->button(QMessageBox::Ok)->click();
        });
        ErrorBox::show(QStringLiteral("Stream write error"));
        const bool helpOkHasIcon = !HelpBox().button(QMessageBox::Ok)->icon().isNull();
        QApplication::setStyle(styleBefore);
        QVERIFY(!helpOkHasIcon);
        QVERIFY(!errorOkHasIcon);
    }

    void formsInOrderAndForm2NeverShown()
    {
        // The cast holds because main() makes the one application object as a TumbleboxApp.
        auto &app = *static_cast<TumbleboxApp *>(QCoreApplication::instance());
        app.createForms();
        QVERIFY(Form1 && Form2);
        QCOMPARE(Form2->WebSourceMemo()->toPlainText(), QStringLiteral("WebSourceMemo"));
        int exitCode = -1;
        // Queued before run(), so it fires once the loop is going and the windows are up. Closing
        // Form1 at its end is what makes run() return.
        QTimer::singleShot(0, this, [&] {
            QVERIFY(Form1->isVisible());
            QVERIFY(!Form2->isVisible());
            QWidgetList visible;
            for (QWidget *w : QApplication::topLevelWidgets()) {
                if (w->isVisible())
                    visible << w;
            }
            // The full list is compared, so any other visible top-level window would fail the
            // test, not just Form2.
            QCOMPARE(visible, QWidgetList{Form1});
            Form1->close();
        });
        exitCode = app.run();
        QCOMPARE(exitCode, 0);
        QVERIFY(!Form2->isVisible());
    }

    void everyWayOfClosingEndsTheLoop_data()
    {
        QTest::addColumn<QString>("how");
        QTest::newRow("Exit entry") << "exit";
        QTest::newRow("desktop's close command") << "close";
        QTest::newRow("Exit while dice settle") << "exit-rolling";
    }
    void everyWayOfClosingEndsTheLoop()
    {
        QFETCH(QString, how);
        auto &app = *static_cast<TumbleboxApp *>(QCoreApplication::instance());
        app.createForms();
        QTimer::singleShot(0, this, [&] {
            if (how == "close") {
                // windowHandle() is null until the native window exists, so this has to run from
                // inside the loop, after Form1 has been shown.
                Form1->windowHandle()->close(); // as the task-bar button's Close asks the window system
                return;
            }
            // Press and release start a roll and leave the dice settling; the ticker check makes
            // sure that RxDice5 is still moving when Exit is triggered.
            if (how == "exit-rolling") {
                QTest::mousePress(Form1->fcShapeBtn1, Qt::LeftButton);
                QTest::mouseRelease(Form1->fcShapeBtn1, Qt::LeftButton);
                QVERIFY(Form1->RxDice5->hasTicker());
            }
            Form1->Exit3->trigger();
        });
        QCOMPARE(app.run(), 0);
    }
};

int main(int argc, char *argv[])
{
    char extra[] = "-unknown-option-the-program-ignores";
    // Built by hand in place of the runner's argv, with the closing null that argv has. Both
    // arrays are declared before app and so outlive it.
    char *programArgs[] = {argv[0], extra, nullptr};
    TumbleboxApp app(2, programArgs);
    TestApp test;
    // The runner's real arguments go to the test library here, so options such as the name of a
    // single test still work.
    return QTest::qExec(&test, argc, argv);
}

#include "test_app.moc"
