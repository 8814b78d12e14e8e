// The running program under the window managers of GNOME and KDE on X11,
// mutter and KWin, a row each, on the test's own X screen and through the X
// server: what a person sees and does there with the mouse and the keys.
#include "Backdrop.h"
#include "KeyboardLayouts.h"
#include "OpenDisc.h"
#include "ProgramRun.h"
#include "WindowManager.h"
#include "XClient.h"
#include "XDisplay.h"

#include "layout/WindowLayout.h"

#include <QFile>
#include <QGuiApplication>
#include <QScopeGuard>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>

#include <cmath>
#include <memory>

using namespace WindowLayout;

namespace {

const QColor BackdropColor(0, 160, 80);
// How far a window manager's frame or shadow would reach past the window.
constexpr int AroundWindow = 40;
const QPoint OnDie = DiePlaces[0] + QPoint(DieSide / 2, DieSide / 2);
// Open disc at the left of the window, away from every element.
const QPoint OnDiscsLeft(40, OpenDisc.y());

// Where the desktop's setting doubles every pixel, as well as where it does not.
void scaleRows()
{
    QTest::addColumn<int>("scale");
    QTest::newRow("at one device pixel per pixel") << 1;
    QTest::newRow("at two device pixels per pixel") << 2;
}

} // namespace

class TestWindowManagers : public QObject
{
    Q_OBJECT

private:
    WindowManager m_manager;
    std::unique_ptr<Backdrop> m_backdrop;
    XDisplay m_display;
    QTemporaryDir m_fakeBin;
    std::unique_ptr<XClient> m_x;
    int m_scale = 1;

    QString opened() const { return m_fakeBin.filePath(QStringLiteral("opened")); }
    unsigned long window() const { return m_x->window().toULong(); }
    bool handled() { return m_display.roundTrip(window()); }
    QRect frame() const { return m_x->geometry(); }
    QPoint on(QPoint client) const { return frame().topLeft() + client * m_scale; }

    void launch(int scale)
    {
        m_scale = scale;
        QProcessEnvironment env = m_manager.environment();
        env.insert(QStringLiteral("PATH"), m_fakeBin.path() + QLatin1Char(':') + env.value(QStringLiteral("PATH")));
        env.insert(QStringLiteral("QT_SCALE_FACTOR"), QString::number(scale));
        m_x = std::make_unique<XClient>();
        QVERIFY(m_x->launch(QStringLiteral(TUMBLEBOX_EXE), {}, env));
        QVERIFY(handled());
    }

    QStringList othersShown() const { return m_x->othersShown(); }

    // As a click on its task bar entry would; says whether the keys now go to it.
    bool activate()
    {
        XClient::xdotool({"windowactivate", "--sync", m_x->window()});
        return QTest::qWaitFor([&] { return m_display.inputFocus() == window(); }, 5000);
    }

    void keys(const QList<const char *> &held, const char *tapped)
    {
        // A tap within 10 ms of the same key's release Qt takes for a repeat.
        QTest::qWait(40);
        for (const char *key : held)
            m_display.keyDown(key);
        m_display.key(tapped);
        for (auto key = held.rbegin(); key != held.rend(); ++key)
            m_display.keyUp(*key);
    }

    // Press on the window at a point of it, move the pointer by travel, let go.
    // In four steps of whole pixels of the window's at either scale, as a hand moves, so the window manager hears each
    // request; a window that follows catches up with each step before the next one (under KWin on a loaded machine the
    // last of a quick burst was twice seen lost: the window stopped one step short).
    void drag(QPoint fromScreen, QPoint travel, bool follows)
    {
        const QPoint start = frame().topLeft();
        m_display.moveTo(fromScreen);
        m_display.press(1);
        for (int step = 1; step <= 4; ++step) {
            m_display.moveTo(fromScreen + travel * step / 4);
            if (follows)
                QTRY_COMPARE(frame().topLeft() - start, travel * step / 4);
        }
        m_display.release(1);
        QVERIFY(handled());
    }

    // The window's place once it has left from and the window manager has
    // stopped moving it: the same over a few looks in a row.
    QPoint settledAwayFrom(QPoint from)
    {
        QPoint now = frame().topLeft();
        int same = 0;
        (void)QTest::qWaitFor(
            [&] {
                QTest::qWait(50);
                const QPoint last = std::exchange(now, frame().topLeft());
                same = now == last && now != from ? same + 1 : 0;
                return same == 4;
            },
            10000);
        return now;
    }

private slots:
    void initTestCase_data()
    {
        QTest::addColumn<QString>("manager");
        QTest::newRow("mutter") << QStringLiteral("mutter");
        QTest::newRow("kwin") << QStringLiteral("kwin");
    }

    void initTestCase()
    {
        QVERIFY(m_display.isOpen());
        QVERIFY(m_fakeBin.isValid());
        QVERIFY(ProgramRun::makeRecordingOpener(m_fakeBin.path() + QLatin1Char('/')));
    }

    void init()
    {
        QFETCH_GLOBAL(QString, manager);
        const QString lacking = WindowManager::missing(manager);
        if (!lacking.isEmpty())
            QSKIP(qPrintable(lacking));
        if (m_manager.running() != manager) {
            QVERIFY2(m_manager.use(manager), qPrintable(m_manager.log()));
            // A new one in each session, as a desktop's own: a window manager
            // that takes over a window already shown may not paint it. Exposed
            // is not yet on the screen either: the compositor shows it in its
            // own time. A window manager just started on a loaded machine
            // sometimes never painted the first one it was shown (mutter, both
            // releases), so one that has not shown is shown again.
            const QPoint middle = QRect(QPoint(0, 0), m_display.screenSize()).center();
            bool shown = false;
            for (int attempt = 0; attempt < 3 && !shown; ++attempt) {
                m_backdrop.reset();
                m_backdrop = std::make_unique<Backdrop>(BackdropColor);
                // Beneath every other window whatever is clicked.
                m_backdrop->setWindowFlag(Qt::WindowStaysOnBottomHint);
                QVERIFY(m_backdrop->cover());
                shown = QTest::qWaitFor([&] { return m_display.pixel(middle) == BackdropColor.rgb(); }, 10000);
                if (!shown)
                    qInfo("%s left the backdrop unpainted; showing it again", qPrintable(manager));
            }
            QVERIFY2(shown, "the backdrop never showed on the screen");
        }
        // Each start finds the pointer away from where the window will be.
        m_display.moveTo({5, 5});
        QFile::remove(opened());
    }

    void cleanup()
    {
        for (const char *key : {"Shift_L", "Control_L", "F10", "Escape"})
            m_display.keyUp(key);
        m_display.release(1);
        m_display.release(3);
        m_x.reset();
    }

    // No frame, no title bar, no shadow: around the disc, in the square's
    // corners and past it, the screen shows what lies beneath. The window
    // manager's settings of scale leave the picture as it is at either scale.
    void windowIsARoundDiscAlone_data() { scaleRows(); }
    void windowIsARoundDiscAlone()
    {
        QFETCH(int, scale);
        launch(scale);
        const QRect window = frame();
        QCOMPARE(window.size(), QSize(BackgroundSide, BackgroundSide) * scale);
        const QRect around = window.adjusted(-AroundWindow, -AroundWindow, AroundWindow, AroundWindow);
        const QImage shot = m_display.grab(around);
        const QPointF centre = QRectF(window.translated(-around.topLeft())).center();
        const qreal radius = BackgroundSide * scale / 2.0;
        int beneath = 0, disc = 0;
        QStringList wrong;
        for (int y = 0; y < shot.height(); ++y) {
            for (int x = 0; x < shot.width(); ++x) {
                const qreal distance = std::hypot(x + 0.5 - centre.x(), y + 0.5 - centre.y());
                const bool isBackdrop = shot.pixel(x, y) == BackdropColor.rgb();
                if (distance > radius + 1) {
                    beneath += isBackdrop;
                    if (!isBackdrop && wrong.size() < 5)
                        wrong << QStringLiteral("(%1, %2) is #%3")
                                     .arg(x - AroundWindow)
                                     .arg(y - AroundWindow)
                                     .arg(shot.pixel(x, y) & 0xffffff, 6, 16, QLatin1Char('0'));
                } else if (distance < radius - 4 * scale) {
                    disc += !isBackdrop;
                }
            }
        }
        QVERIFY2(wrong.isEmpty(), qPrintable(QStringLiteral("not the backdrop outside the disc, from the window's "
                                                            "corner: %1")
                                                 .arg(wrong.join(QStringLiteral(", ")))));
        QVERIFY(beneath > 0);
        const qreal discArea = M_PI * (radius - 4 * scale) * (radius - 4 * scale);
        QVERIFY2(disc > discArea * 0.97, "the disc is the window's own");
    }

    // A press in a corner of the square, outside the disc, goes to the window
    // beneath; a drag there leaves the window where it is.
    void cornersPassPressesBeneath()
    {
        launch(1);
        const QRect before = frame();
        m_backdrop->presses = 0;
        const QList<QPoint> corners{{2, 2}, {457, 2}, {2, 457}, {457, 457}};
        for (QPoint corner : corners) {
            m_display.moveTo(on(corner));
            m_display.click(1);
        }
        QTRY_COMPARE(m_backdrop->presses, int(corners.size()));
        drag(on({3, 3}), {60, 60}, false);
        QCOMPARE(frame(), before);
        // Still above what was clicked, and the disc still its own.
        m_display.moveTo(on(OpenDisc));
        QCOMPARE(XClient::windowUnderPointer(), m_x->window());
    }

    // The disc drags the window by the pointer's travel, also after the
    // window manager has stopped it at the screen's edge while the pointer
    // went on: the next drag starts from where the window is, not from where
    // the program last asked for it.
    void dragStartsWhereTheWindowIs_data() { scaleRows(); }
    void dragStartsWhereTheWindowIs()
    {
        QFETCH(int, scale);
        launch(scale);
        const QRect screen(QPoint(0, 0), m_display.screenSize());
        const QPoint start = frame().topLeft();
        drag(on(OpenDisc), QPoint(-80, 40), true);
        QTRY_COMPARE(frame().topLeft() - start, QPoint(-80, 40));

        // Past the right edge, where the window manager stops the window, and
        // on once it has: the pointer ends on the disc, inside the screen.
        const QPoint from = on(OnDiscsLeft);
        const QPoint toTheEdge(screen.width() - frame().right() + 50, 0), beyond(200, 0);
        const QPoint beforePush = frame().topLeft();
        m_display.moveTo(from);
        m_display.press(1);
        m_display.moveTo(from + toTheEdge);
        const QPoint stopped = settledAwayFrom(beforePush);
        QVERIFY(handled());
        for (int step = 1; step <= 4; ++step) {
            m_display.moveTo(from + toTheEdge + beyond * step / 4);
            QVERIFY(handled());
        }
        m_display.release(1);
        QVERIFY(handled());
        QCOMPARE(frame().topLeft(), stopped);
        qInfo("%s: the pointer went %d px past where the window stopped", qPrintable(m_manager.running()),
              (from + toTheEdge + beyond - stopped).x() - OnDiscsLeft.x() * scale);

        // Back by less than that.
        const QPoint back(-120, 0);
        drag(from + toTheEdge + beyond, back, true);
        QTRY_COMPARE(frame().topLeft() - stopped, back);
    }

    // The menu by the right button at the pointer, and by Shift+F10 with the keys.
    // The menu's keys are found by what they stand for, on other layouts too.
    void menuOpens_data()
    {
        QTest::addColumn<bool>("byKey");
        QTest::addColumn<QStringList>("layout");
        QTest::newRow("right-click on the disc") << false << QStringList{"us"};
        QTest::newRow("Shift+F10") << true << QStringList{"us"};
        QTest::newRow("Shift+F10, French") << true << QStringList{"fr"};
        QTest::newRow("Shift+F10, Russian with US beside it") << true << QStringList{"ru,us"};
    }
    void menuOpens()
    {
        QFETCH(bool, byKey);
        QFETCH(QStringList, layout);
        QVERIFY2(KeyboardLayouts::setLayout({"-layout", layout.join(QLatin1Char(','))}), "setxkbmap sets the layout");
        const auto usAgain = qScopeGuard([] { KeyboardLayouts::setLayout({"-layout", "us"}); });
        launch(1);
        if (byKey) {
            QVERIFY2(activate(), "the window has the keyboard focus");
            keys({"Shift_L"}, "F10");
        } else {
            m_display.moveTo(on(OpenDisc));
            m_display.click(3);
        }
        QTRY_VERIFY_WITH_TIMEOUT(!othersShown().isEmpty(), 5000);
        const QRect menu = XClient::geometryOf(othersShown().first());
        QVERIFY2(frame().contains(menu.topLeft()), "the menu opens on the window");
        if (!byKey)
            QVERIFY(std::abs(menu.left() - on(OpenDisc).x()) <= 2 && std::abs(menu.top() - on(OpenDisc).y()) <= 2);
        keys({}, "Escape");
        QTRY_VERIFY_WITH_TIMEOUT(othersShown().isEmpty(), 5000);
    }

    // The pointer resting on the disc shows its balloon, yellow, by the pointer.
    void balloonShows()
    {
        launch(1);
        m_display.moveTo(on(OpenDisc));
        QVERIFY(handled());
        QTRY_VERIFY_WITH_TIMEOUT(!othersShown().isEmpty(), 5000);
        const QRect balloon = XClient::geometryOf(othersShown().first());
        QVERIFY(balloon.isValid());
        QTRY_COMPARE_WITH_TIMEOUT(m_display.pixel(balloon.center()), BalloonColor.rgb(), 5000);
    }

    // Tab rings the first die once the window manager gives the window the keys.
    void tabRingsTheFocus()
    {
        launch(1);
        QVERIFY2(activate(), "the window has the keyboard focus");
        const QRect ring = QRect(on(DiePlaces[0]), QSize(DieSide, DieSide)).adjusted(-8, -8, 8, 8);
        const QImage before = m_display.grab(ring);
        keys({}, "Tab");
        QTRY_VERIFY_WITH_TIMEOUT(m_display.grab(ring) != before, 5000);
        // The die itself keeps its face.
        QCOMPARE(m_display.grab(QRect(on(OnDie), QSize(1, 1))),
                 before.copy(QRect(OnDie - DiePlaces[0] + QPoint(8, 8), QSize(1, 1))));
    }

    void programEnds_data()
    {
        QTest::addColumn<bool>("byMenu");
        QTest::newRow("Exit in the menu") << true;
        QTest::newRow("Ctrl+Q") << false;
    }
    void programEnds()
    {
        QFETCH(bool, byMenu);
        launch(1);
        if (byMenu) {
            m_display.moveTo(on(OpenDisc));
            m_display.click(3);
            QTRY_VERIFY_WITH_TIMEOUT(!othersShown().isEmpty(), 5000);
            const QRect menu = XClient::geometryOf(othersShown().first());
            // Help, then Exit: the lower entry.
            m_display.moveTo(QPoint(menu.center().x(), menu.top() + menu.height() * 3 / 4));
            m_display.click(1);
        } else {
            QVERIFY2(activate(), "the window has the keyboard focus");
            keys({"Control_L"}, "q");
        }
        QVERIFY(m_x->process().waitForFinished(10000));
        QCOMPARE(m_x->process().exitStatus(), QProcess::NormalExit);
        QCOMPARE(m_x->process().exitCode(), 0);
    }

    // A click on the logo hands the home page to the desktop's opener.
    void logoOpensThePage()
    {
        launch(1);
        ProgramRun::clickLogo(*m_x);
        QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(opened()), 10000);
        const QByteArray url = ProgramRun::readFile(opened()).trimmed();
        QVERIFY2(url.startsWith("file://") && url.endsWith("/home.htm"), url.constData());
    }
};

QTEST_MAIN(TestWindowManagers)
#include "test_window_managers.moc"
