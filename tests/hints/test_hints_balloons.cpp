// When balloon hints show and hide, on virtual time, and what they say.
#include "VirtualTimeWindow.h"

#include "hints/BalloonHints.h"
#include "hints/BalloonWindow.h"
#include "ui/TForm1.h"

#include <QDialog>
#include <QHelpEvent>
#include <QTest>
#include <QToolTip>
#include <QWindow>

#include <utility>

namespace {

// A window laid out like the dice table: a hinted disc filling it, a hinted
// picture on it and an element without a hint of its own.
class Table : public QWidget
{
public:
    // The disc fills the window from its top-left corner, so points on the disc and points on the
    // table have the same coordinates. The logo and the die are children of the disc, not of the
    // table, which puts both on top of a widget that has a hint.
    Table()
    {
        // Without a frame, the 300 x 300 set below is exactly the area that takes the pointer.
        setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
        setGeometry(100, 100, 300, 300);
        disc = new QWidget(this);
        disc->setGeometry(rect());
        disc->setToolTip(QStringLiteral("Disc hint"));
        logo = new QWidget(disc);
        logo->setGeometry(100, 100, 50, 50);
        logo->setToolTip(QStringLiteral("Logo hint"));
        die = new QWidget(disc);
        // The die gets no tooltip text, so it covers x 200 to 249 of the disc with a place that
        // has nothing to say.
        die->setGeometry(200, 100, 50, 50);
        // Tracked moves it ignores travel on to the disc beneath.
        die->setMouseTracking(true);
        hints = new BalloonHints(this);
    }

    // Gives a point in table coordinates: the middle of the logo or of the die, or a spot 20
    // pixels past the right edge. Any other name, "disc" included, falls through to (30, 40),
    // where neither child lies, so a misspelt place silently means the disc.
    QPoint at(const QString &place) const
    {
        if (place == QLatin1String("logo"))
            return QPoint(125, 125);
        if (place == QLatin1String("die"))
            return QPoint(225, 125);
        if (place == QLatin1String("outside"))
            return QPoint(320, 20);
        return QPoint(30, 40);
    }

    QWidget *disc = nullptr;
    QWidget *logo = nullptr;
    QWidget *die = nullptr;
    BalloonHints *hints = nullptr;
};

} // namespace

// Drives the hints with simulated pointer moves and a clock that moves when a test advances it, so
// delays can be checked to the last unit without waiting. Most tests hover a place on the small
// table, advance the clock to just before a limit, then over it. The pause is 500 before a first
// hint and 50 when moving straight on from a showing one, and a balloon stays for 2500.
class TestBalloonHints : public QObject
{
    Q_OBJECT

private:
    VirtualTimeWindow<Table> m_fixture;
    // Borrowed from the fixture, which makes the window before each test and drops it afterwards.
    // It is null once a test has dropped the window itself.
    Table *m_table = nullptr;

    VirtualScheduler &clock() { return m_fixture.clock(); }
    void hover(const QString &place) { QTest::mouseMove(m_table, m_table->at(place)); }
    bool showing() const { return m_table->hints->isShowing(); }
    // With nothing showing this gives a null string, so comparing it with a hint fails cleanly and
    // the balloon is not touched.
    QString shown() const { return showing() ? m_table->hints->balloon()->text() : QString(); }

private slots:
    // Leaves the table on screen with the pointer parked outside it, so the first hover of a test
    // is a real entry and no pause is already running.
    void init()
    {
        m_table = m_fixture.make();
        m_table->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_table));
        QTest::mouseMove(m_table, m_table->at("outside"));
    }
    void cleanup() { m_fixture.drop(); }

    // Each element of the real main window.
    void hintPerElement_data()
    {
        QTest::addColumn<QPoint>("where");
        QTest::addColumn<QString>("hint");
        QTest::newRow("disc") << QPoint(230, 40) << "Right-Click for Options";
        QTest::newRow("disc below the dice") << QPoint(230, 265) << "Right-Click for Options";
        QTest::newRow("logo") << QPoint(228, 400) << "Visit us Online!";
        QTest::newRow("title banner") << QPoint(230, 120) << "";
        QTest::newRow("banner's black corner") << QPoint(67, 81) << "";
        QTest::newRow("leftmost die") << QPoint(70, 218) << "";
        QTest::newRow("middle die") << QPoint(230, 218) << "";
        QTest::newRow("rightmost die") << QPoint(390, 218) << "";
        QTest::newRow("ROLL") << QPoint(107, 349) << "";
        QTest::newRow("CLEAR") << QPoint(353, 349) << "";
    }
    // Uses the real form in place of the table. The clock belongs to the fixture and goes on
    // working after its window is dropped, so it times the form's hints too.
    void hintPerElement()
    {
        QFETCH(QPoint, where);
        QFETCH(QString, hint);
        m_fixture.dropWindow(); // one set of hints at a time
        m_table = nullptr;
        TForm1 form;
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        QVERIFY(form.RzBalloonHints1);
        QTest::mouseMove(&form, where);
        // No virtual time passes between the two moves, so the 500 below covers the full pause
        // counted from either of them.
        QTest::mouseMove(&form, where + QPoint(1, 1));
        clock().advance(500);
        const BalloonHints *hints = form.RzBalloonHints1;
        QCOMPARE(hints->isShowing() ? hints->balloon()->text() : QString(), hint);
    }

    void showsAfterThePauseForItsTime()
    {
        hover("disc");
        clock().advance(499);
        QVERIFY(!showing());
        clock().advance(1);
        QCOMPARE(shown(), QStringLiteral("Disc hint"));
        // Moving about on the same widget neither restarts nor moves it.
        const QRect placed = m_table->hints->balloon()->geometry();
        QTest::mouseMove(m_table, QPoint(40, 60));
        // The balloon came up at 500 and stays for 2500, so it is still there at 2999 and gone at
        // 3000.
        clock().advance(2499);
        QVERIFY(showing());
        QCOMPARE(m_table->hints->balloon()->geometry(), placed);
        clock().advance(1);
        QVERIFY(!showing());
        // Once gone it stays gone while the pointer stays.
        QTest::mouseMove(m_table, QPoint(50, 40));
        // Twenty times the pause: a hint that could come back by itself would have done so by now.
        clock().advance(10000);
        QVERIFY(!showing());
    }

    void balloonPointsAtThePointer()
    {
        hover("disc");
        clock().advance(500);
        const BalloonWindow *balloon = m_table->hints->balloon();
        const QPoint pointer = m_table->mapToGlobal(m_table->at("disc"));
        // QRect's bottom is the last row inside, so the row under the balloon is one further down.
        // With the pointer at (130, 140), the balloon's last row is 139 and its left column 130.
        QCOMPARE(balloon->geometry().bottomLeft() + QPoint(0, 1), pointer);
        QCOMPARE(balloon->geometry(), balloon->layout().window);
        // Neither flag set means above and to the right of the pointer, which is what makes the
        // bottom-left corner the one to compare.
        QVERIFY(!balloon->layout().below && !balloon->layout().left);
    }

    // The last column is the wait expected after arriving at the new place. It is 50 when a hint
    // was showing at the moment of a direct move between two hinted widgets, and 500 in the other
    // rows.
    void pauseWhenMovingOn_data()
    {
        QTest::addColumn<QString>("from");
        QTest::addColumn<int>("waitOnFrom");
        QTest::addColumn<QString>("via");
        QTest::addColumn<QString>("to");
        QTest::addColumn<int>("pause");

        QTest::newRow("disc to logo while a hint shows") << "disc" << 500 << ""
                                                         << "logo" << 50;
        QTest::newRow("logo out to the disc while a hint shows") << "logo" << 500 << ""
                                                                 << "disc" << 50;
        // At 300 no hint has come up yet. The 300 already waited does not count towards the logo's
        // pause, which runs its full 500.
        QTest::newRow("before the first hint showed") << "disc" << 300 << ""
                                                      << "logo" << 500;
        // 3000 is the pause of 500 plus the 2500 the balloon stays, so it has just gone when the
        // pointer moves.
        QTest::newRow("after the hint timed out") << "disc" << 3000 << ""
                                                  << "logo" << 500;
        // The 20 spent over the die is less than the short pause, yet the stop is enough to lose
        // it.
        QTest::newRow("across a die without a hint") << "disc" << 500 << "die"
                                                     << "logo" << 500;
        QTest::newRow("out of the window and back") << "logo" << 500 << "outside"
                                                    << "logo" << 500;
    }
    void pauseWhenMovingOn()
    {
        QFETCH(QString, from);
        QFETCH(int, waitOnFrom);
        QFETCH(QString, via);
        QFETCH(QString, to);
        QFETCH(int, pause);

        hover(from);
        clock().advance(waitOnFrom);
        if (!via.isEmpty()) {
            hover(via);
            clock().advance(20);
        }
        // The check that follows comes before the clock moves: the old balloon has to go during
        // the move itself, not on a timer.
        hover(to);
        QVERIFY2(!showing(), "the old hint goes as the pointer moves on");
        // One short of the expected pause, 49 or 499, then the last one, so a hint that comes too
        // early fails as well as one that comes too late.
        clock().advance(pause - 1);
        QVERIFY(!showing());
        clock().advance(1);
        // The expected text follows from the destination, told apart by its point because that is
        // what differs between the places.
        QCOMPARE(shown(),
                 m_table->at(to) == m_table->at("logo") ? QStringLiteral("Logo hint") : QStringLiteral("Disc hint"));
    }

    void hidesAndStaysHidden_data()
    {
        QTest::addColumn<QString>("what");
        QTest::newRow("pointer leaves the window") << "leave";
        QTest::newRow("left press") << "left";
        QTest::newRow("right press, as for the menu") << "right";
        QTest::newRow("wheel") << "wheel";
        QTest::newRow("key") << "key";
        QTest::newRow("a modal box blocks the window") << "modal";
    }
    void hidesAndStaysHidden()
    {
        QFETCH(QString, what);
        hover("disc");
        // The hint comes up at 500, so at 600 it has been showing for 100 and is far from timing
        // out by itself.
        clock().advance(600);
        QVERIFY(showing());

        // Built for all rows but shown in one. It has to outlive the branch that shows it, since
        // its destruction would unblock the window before the last checks.
        QDialog box;
        const QPoint here = m_table->at("disc");
        if (what == "leave") {
            hover("outside");
        } else if (what == "left" || what == "right") {
            QTest::mousePress(m_table, what == "left" ? Qt::LeftButton : Qt::RightButton, {}, here);
            QVERIFY(!showing());
            // Nor does a drag bring it back while the button is held.
            QTest::mouseMove(m_table, here + QPoint(10, 10));
            // Twice the full pause, with the button still down.
            clock().advance(1000);
            QVERIFY(!showing());
            QTest::mouseRelease(m_table, what == "left" ? Qt::LeftButton : Qt::RightButton, {}, here + QPoint(10, 10));
        } else if (what == "wheel") {
            // An angle of 120 is one notch of an ordinary wheel. The event goes straight to the
            // disc, the widget under the pointer.
            QWheelEvent wheel(here, m_table->mapToGlobal(here), {}, QPoint(0, 120), Qt::NoButton, {}, Qt::NoScrollPhase,
                              false);
            QApplication::sendEvent(m_table->disc, &wheel);
        } else if (what == "key") {
            QTest::keyClick(m_table, Qt::Key_Space);
        } else if (what == "modal") {
            box.setModal(true);
            // Unlike exec(), show() returns at once, so the test goes on while the box blocks the
            // table.
            box.show();
        }
        QVERIFY(!showing());
        // The first check shows that the hint goes at once, this wait that it does not return
        // while the pointer rests where it was.
        clock().advance(10000);
        QVERIFY(!showing());
    }

    // A hint was up when the button went down, but the press cancels the short pause: the next
    // small move has to wait 500, not 50.
    void aPressStartsTheFullPauseAgain()
    {
        hover("disc");
        clock().advance(600);
        QTest::mouseClick(m_table, Qt::LeftButton, {}, m_table->at("disc"));
        QTest::mouseMove(m_table, m_table->at("disc") + QPoint(3, 0));
        clock().advance(499);
        QVERIFY(!showing());
        clock().advance(1);
        QCOMPARE(shown(), QStringLiteral("Disc hint"));
    }

    // The die passes its moves to the disc, whose hint must not appear for them. Both moves stay
    // on the die, and 1000 is twice the time a hint would need.
    void aWidgetWithoutAHintShowsNoneOnAHintedOne()
    {
        hover("die");
        QTest::mouseMove(m_table, m_table->at("die") + QPoint(5, 5));
        clock().advance(1000);
        QVERIFY(!showing());
    }

    void qtsOwnTipNeverShows()
    {
        const QPoint here = m_table->at("disc");
        hover("disc");
        QHelpEvent help(QEvent::ToolTip, here, m_table->mapToGlobal(here));
        // sendEvent() returns whether the event was handled. An unhandled one would go on to Qt's
        // default tooltip.
        QVERIFY2(QApplication::sendEvent(m_table->disc, &help), "the tooltip event is taken");
        QVERIFY(!QToolTip::isVisible());
    }

    void balloonNeverTakesFocusOrMouse()
    {
        hover("logo");
        clock().advance(500);
        BalloonWindow *balloon = m_table->hints->balloon();
        QVERIFY(balloon->isVisible());
        QVERIFY(balloon->windowFlags().testFlag(Qt::ToolTip));
        QVERIFY(balloon->windowFlags().testFlag(Qt::FramelessWindowHint));
        QVERIFY(balloon->testAttribute(Qt::WA_ShowWithoutActivating));
        QVERIFY(balloon->testAttribute(Qt::WA_TransparentForMouseEvents));
        QVERIFY(balloon->testAttribute(Qt::WA_TranslucentBackground));
        // A widget has a window handle once its native window exists, so this comes after the
        // check that the balloon is visible.
        QCOMPARE(balloon->windowHandle()->transientParent(), m_table->windowHandle());
        // The mask cuts the window down to the drawn shape, leaving out the empty room around the
        // tail.
        QCOMPARE(balloon->mask(), balloon->layout().region());
        QVERIFY(QApplication::focusWidget() != balloon);
    }

    void balloonLooks()
    {
        hover("logo");
        clock().advance(500);
        BalloonWindow *balloon = m_table->hints->balloon();
        // The layout's coordinates are used directly as pixel positions in this image, which holds
        // at a device pixel ratio of 1.
        const QImage image = balloon->grab().toImage().convertToFormat(QImage::Format_ARGB32);
        const BalloonLayout &b = balloon->layout();
        const QRgb yellow = qRgb(255, 255, 0);
        const QRgb outline = QApplication::palette().color(QPalette::Dark).rgb();
        const auto at = [&](QPoint p) { return image.pixel(p); };

        // Five pixels in from the left lies past the outline and short of the text, which starts
        // 15 in. qRgb() colours have full alpha, so this also proves the fill opaque.
        QCOMPARE(at(QPoint(b.body.left() + 5, b.body.center().y())), yellow);
        QCOMPARE(at(b.circle.center()), yellow);
        QCOMPARE(at(b.oval.center()), yellow);
        // Outlines are sampled at the middle of a side, where rounded corners and curves cannot
        // shift the edge.
        QCOMPARE(at(QPoint(b.body.left(), b.body.center().y())), outline);
        QCOMPARE(at(QPoint(b.body.center().x(), b.body.top())), outline);
        QCOMPARE(at(QPoint(b.circle.left(), b.circle.center().y())), outline);
        // The balloon stands above and to the right of the pointer, so its top-left pixel is in
        // the empty strip over the tail, beside the body.
        QCOMPARE(qAlpha(at(QPoint(0, 0))), 0);
        // The text is drawn in the window-text colour, smoothed at its edges.
        const QRgb ink = QApplication::palette().color(QPalette::WindowText).rgb();
        const auto near = [ink](QRgb c) {
            // Less than 64 off in each channel admits partly blended strokes. With black ink it
            // still refuses the yellow fill, whose red and green are 255 away.
            return std::abs(qRed(c) - qRed(ink)) < 64 && std::abs(qGreen(c) - qGreen(ink)) < 64
                   && std::abs(qBlue(c) - qBlue(ink)) < 64;
        };
        int inked = 0;
        for (int y = b.text.top(); y <= b.text.bottom(); ++y) {
            for (int x = b.text.left(); x <= b.text.right(); ++x)
                inked += near(at(QPoint(x, y)));
        }
        // More than 20 such pixels, so a few stray ones do not pass for text.
        QVERIFY(inked > 20);
    }
};

QTEST_MAIN(TestBalloonHints)
#include "test_hints_balloons.moc"
