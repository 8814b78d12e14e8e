// The real program under GNOME's and KDE's own compositors, mutter and KWin,
// each nested on the test's X screen, as a Wayland client and as an X client
// of the compositor's Xwayland. A plain green window fills the output behind
// it: what shows through the window's corners, where presses that fall
// through them land, and another window for the pointer to be on.
#include "BareDisc.h"
#include "Canaries.h"
#include "NestedDesktop.h"
#include "Pixels.h"
#include "ProcessWords.h"
#include "ProgramRun.h"
#include "WindowOnScreen.h"

#include "layout/WindowLayout.h"

#include <QApplication>
#include <QDir>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include <cstdio>

using namespace WindowOnScreen;

namespace {

constexpr QRgb Green = 0xff208040;
// A spot on the bare disc, clear of every element.
constexpr QPoint Bare{100, 300};
constexpr QSize Output{1024, 768};
constexpr int OvalWidth = 16; // the wider of a balloon's two bubbles

// The window behind: it fills the output and says each press it gets.
class Behind : public QWidget
{
public:
    Behind()
    {
        setWindowFlags(Qt::FramelessWindowHint);
        setAutoFillBackground(true);
        setPalette(QPalette(QColor(Green)));
    }

protected:
    void mousePressEvent(QMouseEvent *) override
    {
        std::printf("press\n");
        std::fflush(stdout);
    }
};

int behind(int argc, char **argv)
{
    QApplication app(argc, argv);
    Behind window;
    QScreen *screen = QGuiApplication::primaryScreen();
    window.setGeometry(screen->geometry());
    // A compositor may say its output's size, or its scale, only after the start.
    QObject::connect(screen, &QScreen::geometryChanged, &window, [&](const QRect &to) { window.setGeometry(to); });
    window.show();
    return app.exec();
}

bool green(QRgb c)
{
    return (c & 0xffffff) == (Green & 0xffffff);
}

bool balloonYellow(QRgb c)
{
    return (c & 0xffffff) == 0xffff00;
}

bool menuLight(QRgb c)
{
    return qRed(c) > 200 && qRed(c) == qGreen(c) && qGreen(c) == qBlue(c);
}

} // namespace

class TestNestedDesktops : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<NestedDesktop> m_desktop;
    std::unique_ptr<NestedClient> m_behind;
    std::unique_ptr<NestedClient> m_program;
    ProcessWords m_behindSaid;
    QRect m_window; // on the output, in device pixels
    int m_scale = 1;
    bool m_ready = false; // all of startUnder() went well
    QImage m_beneath;     // the output before the program showed

    QImage shot() const { return m_desktop->screenshot(); }
    QRect windowNow() const { return fromRoll(shot(), m_scale); }
    // A point of the window, in its own pixels, on the output.
    QPoint at(QPoint inWindow) const { return m_window.topLeft() + inWindow * m_scale; }
    void pointTo(QPoint output) const { m_desktop->pointTo(output); }
    void xdotool(const QStringList &arguments) const { m_desktop->xdotool(arguments); }
    bool behindHeardAPress()
    {
        m_behindSaid.take(*m_behind, 50);
        return m_behindSaid.has("press");
    }

    // The session started, the green window and then the program shown on it.
    void startUnder(NestedDesktop::Session session, int scale = 1,
                    QProcessEnvironment base = QProcessEnvironment::systemEnvironment(), bool bareDisc = false,
                    bool scaleStored = true)
    {
        const QString lacking = NestedDesktop::missing(session);
        if (!lacking.isEmpty())
            QSKIP(qPrintable(lacking));
        QVERIFY2(!qEnvironmentVariableIsEmpty("DISPLAY"),
                 "needs an X screen: run it through ctest, which starts one for it");
        m_scale = scale;
        m_desktop = std::make_unique<NestedDesktop>();
        const QSize output = scale == 1 ? Output : QSize(1200, 1000);
        QVERIFY2(m_desktop->start(session, output, scale, scaleStored), qPrintable(m_desktop->log()));
        pointTo(QPoint(2, output.height() - 3));
        // A Wayland client, as most of a desktop's own programs now are.
        m_behind = std::make_unique<NestedClient>(*m_desktop, QProcessEnvironment::systemEnvironment(),
                                                  NestedDesktop::Client::Wayland);
        m_behind->setProcessChannelMode(QProcess::ForwardedErrorChannel);
        m_behind->start(QCoreApplication::applicationFilePath(), {"--behind"});
        QVERIFY2(QTest::qWaitFor(
                     [&] {
                         const QImage s = shot();
                         return Pixels::count(s, green, QRect(QPoint(), output).adjusted(0, 60, 0, -60))
                                > output.width() * (output.height() - 120) * 9 / 10;
                     },
                     30000),
                 "the green window fills the output");
        m_beneath = shot();
        m_program = std::make_unique<NestedClient>(*m_desktop, base);
        if (bareDisc)
            m_program->setProcessChannelMode(QProcess::ForwardedErrorChannel);
        if (bareDisc)
            m_program->start(QCoreApplication::applicationFilePath(), {"--bare-disc"});
        else
            m_program->start(QStringLiteral(TUMBLEBOX_EXE));
        QVERIFY(m_program->waitForStarted());
        // Settled where the compositor places it.
        QRect last;
        QVERIFY2(QTest::qWaitFor(
                     [&] {
                         last = std::exchange(m_window, bareDisc ? WindowOnScreen::pureRed(shot()) : windowNow());
                         return (!m_window.isNull() && m_window == last) || m_program->state() != QProcess::Running;
                     },
                     20000),
                 "the window shows");
        QVERIFY2(!m_window.isNull(), "the window shows");
        m_ready = true;
    }

    // Light grey that was not there before: the menu.
    int menuPixels(const QImage &before) const
    {
        const QImage now = shot();
        return Pixels::countChanged(before, now, menuLight, now.rect());
    }
    bool menuShows(const QImage &before) const
    {
        return QTest::qWaitFor([&] { return menuPixels(before) > 1000; }, 10000);
    }
    bool menuGone(const QImage &before) const
    {
        return QTest::qWaitFor([&] { return menuPixels(before) < 100; }, 10000);
    }

private slots:
    void cleanup()
    {
        m_program.reset();
        m_behind.reset();
        m_desktop.reset();
        m_behindSaid.clear();
        m_ready = false;
    }

    // Round and borderless: no title bar, no frame, no shadow box; the
    // window behind shows at the square's corners and just outside it. A press
    // and a drag at a corner go to the window behind, and the program's stays.
    void roundWithSeeThroughCorners_data() { NestedDesktop::addRows(); }
    void roundWithSeeThroughCorners()
    {
        const NestedDesktop::Session session = NestedDesktop::rowSession();
        startUnder(session);
        if (!m_ready)
            return;
        const QImage s = shot();
        const QRect w = m_window;
        for (const QPoint corner : {QPoint(4, 4), QPoint(455, 4), QPoint(4, 455), QPoint(455, 455)})
            QVERIFY2(
                s.pixel(at(corner)) == m_beneath.pixel(at(corner)),
                qPrintable(QStringLiteral("the corner at (%1, %2) shows through").arg(corner.x()).arg(corner.y())));
        // A title bar, a frame or a shadow would lie in these bands.
        for (const QRect band :
             {QRect(w.left(), w.top() - 40, w.width(), 38), QRect(w.left() - 30, w.top(), 28, w.height()),
              QRect(w.right() + 3, w.top(), 28, w.height()), QRect(w.left(), w.bottom() + 3, w.width(), 28)}) {
            const QRect on = band & s.rect();
            QCOMPARE(Pixels::changed(m_beneath, s, on), QRect());
        }
        QVERIFY(s.pixel(at(QPoint(230, 12))) != m_beneath.pixel(at(QPoint(230, 12))));

        const QPoint corner = at(QPoint(10, 10));
        // KWin's Xwayland keeps such a press from both windows (rulesStillHold).
        // Under mutter's Xwayland the window behind heard it in most runs, and
        // in some, on a loaded machine, heard none of three tries a second
        // apart; either way the program's window stays.
        const bool lost = session.compositor == NestedDesktop::Compositor::KWin && session.xwayland;
        const bool mayBeLost = session.compositor == NestedDesktop::Compositor::Mutter && session.xwayland;
        bool heard = false;
        for (int tries = 0; tries < 3 && !heard; ++tries) {
            QTest::qWait(1000);
            pointTo(corner);
            xdotool({"mousedown", "1"});
            for (int i = 1; i <= 6; ++i)
                pointTo(corner + QPoint(5, 5) * i);
            xdotool({"mouseup", "1"});
            heard = QTest::qWaitFor([&] { return behindHeardAPress(); }, lost ? 500 : 3000);
            if (!heard)
                QCOMPARE(windowNow(), m_window);
        }
        if (mayBeLost && !heard)
            qInfo("mutter's Xwayland: the window behind heard no press at the corner");
        else
            QCOMPARE(heard, !lost);
    }
    // A balloon by the pointer; the menu there by the right button, and by
    // Shift+F10 with the pointer on another window. Closed with Escape, that
    // one leaves no balloon behind, though Qt then tells the disc the pointer
    // is back where it last saw it.
    void menuByPointerAndByKey_data() { NestedDesktop::addRows(); }
    void menuByPointerAndByKey()
    {
        const NestedDesktop::Session session = NestedDesktop::rowSession();
        startUnder(session);
        if (!m_ready)
            return;
        const auto balloonPixels = [&] {
            const QImage now = shot();
            return Pixels::count(now, balloonYellow);
        };
        const QPoint spot = at(Bare);
        pointTo(spot - QPoint(1, 0));
        pointTo(spot);
        QVERIFY2(QTest::qWaitFor([&] { return balloonPixels() > 1000; }, 10000), "a balloon shows by the pointer");
        QImage before = shot();
        xdotool({"click", "3"});
        QVERIFY2(menuShows(before), "the right button opens the menu");
        const QImage open = shot();
        QVERIFY2(Pixels::count(open, menuLight, QRect(spot, QSize(250, 150))) > 1000, "the menu is by the pointer");
        xdotool({"key", "Escape"});
        QVERIFY2(menuGone(before), "Escape closes the menu");

        const QPoint elsewhere(Output.width() - 20, Output.height() - 20);
        QVERIFY(!m_window.contains(elsewhere));
        pointTo(elsewhere);
        QVERIFY2(QTest::qWaitFor([&] { return balloonPixels() == 0; }, 10000), "no balloon before the key");
        // The menu then opens at the first die, where the pointer never was.
        xdotool({"key", "Tab"});
        QTest::qWait(300);
        before = shot();
        // Down until the menu shows, as a person's press lasts.
        xdotool({"keydown", "shift+F10"});
        const bool byKey = menuShows(before);
        xdotool({"keyup", "shift+F10"});
        QVERIFY2(byKey, "Shift+F10 opens the menu");
        xdotool({"key", "Escape"});
        // Under mutter 48 the menu still holds Shift here: it sends no change of modifiers at Shift's release.
        QVERIFY2(menuGone(before), "Escape closes the menu");
        // Past the pause before a hint, within the time one would stay.
        QTest::qWait(WindowLayout::HintPause + 1500);
        QCOMPARE(balloonPixels(), 0);
        QCOMPARE(m_program->state(), QProcess::Running);
    }

    // With the window dragged against the screen's top-right corner, a
    // balloon shows for a pointer near the top and near the right edge, and
    // its tail's small bubble sits at the pointer, wherever the balloon went.
    void balloonsAtTheScreensEdges_data()
    {
        NestedDesktop::addRows(", near the top");
        NestedDesktop::addRows(", at the right edge", false);
    }
    void balloonsAtTheScreensEdges()
    {
        startUnder(NestedDesktop::rowSession());
        if (!m_ready)
            return;
        // The disc's top at the output's top, its right part past the right edge.
        // KWin lags behind a drag (dragMovesTheWindow): a second one makes up for it.
        const QPoint to(Output.width() - 330, 0);
        for (int tries = 0; tries < 4 && m_window.topLeft() != to; ++tries) {
            const QPoint from = at(Bare);
            const QPoint travel = to - m_window.topLeft();
            pointTo(from);
            xdotool({"mousedown", "1"});
            for (int i = 1; i <= 10; ++i)
                pointTo(from + travel * i / 10);
            int wiggle = 0;
            (void)QTest::qWaitFor(
                [&] {
                    pointTo(from + travel + QPoint(0, ++wiggle % 2));
                    pointTo(from + travel);
                    return windowNow().topLeft() == to;
                },
                3000);
            xdotool({"mouseup", "1"});
            QTest::qWait(300);
            m_window = windowNow();
        }
        QVERIFY2(
            m_window.top() <= 2 && m_window.right() >= Output.width() - 1,
            qPrintable(QStringLiteral("the window is in the corner, at (%1, %2)").arg(m_window.x()).arg(m_window.y())));
        struct Spot
        {
            const char *name;
            QPoint at;
        };
        // The output's right edge, in the window. A spot just inside it, below
        // the dice (which show no hint) and right of the logo, is on the bare
        // disc wherever the compositor stopped the window.
        const int right = Output.width() - 1 - m_window.left();
        const bool nearTheTop = QByteArray(QTest::currentDataTag()).endsWith("top");
        for (const Spot spot :
             {nearTheTop ? Spot{"near the top", QPoint(231, 30)} : Spot{"at the right edge", QPoint(right - 8, 265)}}) {
            const QPoint p = at(spot.at);
            pointTo(QPoint(Output.width() / 2, Output.height() - 5));
            QVERIFY(QTest::qWaitFor(
                [&] {
                    const QImage s = shot();
                    return Pixels::count(s, balloonYellow) == 0;
                },
                10000));
            pointTo(p - QPoint(0, 1));
            pointTo(p);
            QRect balloon;
            QImage s;
            const bool shows = QTest::qWaitFor(
                [&] {
                    s = shot();
                    balloon = Pixels::box(s, balloonYellow);
                    return balloon.width() > 40;
                },
                5000);
            QVERIFY2(shows, qPrintable(QStringLiteral("a balloon shows %1").arg(QLatin1String(spot.name))));
            // The body: the rows of yellow wider than the bubbles. The tail leads
            // from it to the pointer, whose picture may cover the small bubble, so
            // the pointer lies off the body's corner on both axes, and near the balloon.
            QRect body;
            for (int y = balloon.top(); y <= balloon.bottom(); ++y) {
                const QRect row = Pixels::box(s, balloonYellow, QRect(balloon.left(), y, balloon.width(), 1));
                if (row.width() > 2 * OvalWidth)
                    body |= row;
            }
            const auto off = [](int v, int low, int high) { return v < low ? low - v : v > high ? v - high : 0; };
            const int dx = off(p.x(), body.left(), body.right()), dy = off(p.y(), body.top(), body.bottom());
            const bool tailAtThePointer = dx >= 15 && dy >= 15 && dx <= 40 && dy <= 40;
            QVERIFY2(tailAtThePointer,
                     qPrintable(QStringLiteral("%1 the balloon's body (%2, %3 %4 x %5) leaves room for its tail to "
                                               "the pointer (%6, %7)")
                                    .arg(QLatin1String(spot.name))
                                    .arg(body.x())
                                    .arg(body.y())
                                    .arg(body.width())
                                    .arg(body.height())
                                    .arg(p.x())
                                    .arg(p.y())));
        }
    }

    // Canaries: each row shows that a compositor's own rule, which the
    // program lives with, still holds for a bare disc window with none of the
    // program's code. A row that fails says what may change.
    void rulesStillHold_data()
    {
        QTest::addColumn<int>("compositor");
        QTest::addColumn<bool>("xwayland");
        QTest::addColumn<int>("scale");
        QTest::addColumn<QString>("meaning");
        QTest::newRow("kwin xwayland: a press outside an X window's shape reaches no window")
            << int(NestedDesktop::Compositor::KWin) << true << 1
            << "presses in the see-through corners may now reach the window behind (docs/platforms.md)";
        QTest::newRow("mutter: a new window is placed off the middle before mutter 48, in it since")
            << int(NestedDesktop::Compositor::Mutter) << false << 1
            << "the window may now open in the middle, and the help box by it (docs/platforms.md)";
        QTest::newRow("kwin: --scale 2 alone scales a window before KWin 6, not since")
            << int(NestedDesktop::Compositor::KWin) << false << 2
            << "KWin now takes the scale from --scale, and NestedDesktop need no longer write it into KWin's own "
               "output settings (docs/platforms.md)";
    }
    void rulesStillHold()
    {
        QFETCH(int, scale);
        QFETCH(QString, meaning);
        const NestedDesktop::Session session = NestedDesktop::rowSession();
        // At scale 2 with none of KWin's own output settings written: what --scale does alone.
        startUnder(session, scale, QProcessEnvironment::systemEnvironment(), true, scale == 1);
        if (!m_ready)
            return;
        QString seen;
        bool holds = false;
        if (scale != 1) {
            seen = QStringLiteral("a %1 pixel wide window drawn %2 device pixels wide with --scale %3")
                       .arg(BareDisc::Side)
                       .arg(m_window.width())
                       .arg(scale);
            const int drawnAt = NestedDesktop::majorVersion(session.compositor) >= 6 ? 1 : scale;
            holds = std::abs(m_window.width() - BareDisc::Side * drawnAt) <= 4;
        } else if (session.xwayland) {
            const QPoint corner = m_window.topLeft() + QPoint(10, 10);
            QTest::qWait(500);
            pointTo(corner);
            xdotool({"click", "1"});
            QTest::qWait(1000);
            ProcessWords disc;
            disc.take(*m_program, 50);
            const bool discHeard = disc.has("press");
            const bool behindHeard = behindHeardAPress();
            seen = QStringLiteral("the bare window %1 it, the window behind %2")
                       .arg(discHeard ? "heard" : "did not hear", behindHeard ? "heard it" : "did not");
            holds = !discHeard && !behindHeard;
        } else {
            const QPoint middle = QRect(QPoint(), Output).center() - m_window.center();
            seen = QStringLiteral("a 300 x 300 window placed at (%1, %2) on a %3 x %4 output")
                       .arg(m_window.x())
                       .arg(m_window.y())
                       .arg(Output.width())
                       .arg(Output.height());
            // mutter 48 puts it in the middle.
            holds = NestedDesktop::majorVersion(session.compositor) >= 48 ? middle.manhattanLength() <= 40
                                                                          : middle.manhattanLength() > 40;
        }
        QVERIFY2(holds, qPrintable(Canaries::noLonger(QStringLiteral("compositor"), seen, meaning)));
    }

    // A drag on the disc moves the window with the pointer, pixel for pixel.
    void dragMovesTheWindow_data()
    {
        NestedDesktop::addRows(", across the screen");
        // The pointer held at the screen's left edge while the hand goes on, then back.
        NestedDesktop::addRows(", past the edge and back", false);
    }
    void dragMovesTheWindow()
    {
        const NestedDesktop::Session session = NestedDesktop::rowSession();
        startUnder(session);
        if (!m_ready)
            return;
        const bool kwinWayland = session.compositor == NestedDesktop::Compositor::KWin && !session.xwayland;
        const bool pastTheEdge = QByteArray(QTest::currentDataTag()).endsWith("back");
        const QPoint from = at(Bare);
        pointTo(from);
        xdotool({"mousedown", "1"});
        // KWin keeps under the pointer the point where it is when the move is
        // asked for, not the pressed one (lateMoveStillHolds): a hand at rest as
        // it presses, until the program's request is in.
        if (kwinWayland)
            QTest::qWait(500);
        QPoint travel(-40, 60);
        if (pastTheEdge) {
            // Relative motion, as a mouse's: the pointer stops at the edge. Far
            // enough for a window placed anywhere, KWin's in the middle too.
            for (int i = 0; i < 25; ++i)
                xdotool({"mousemove_relative", "--", "-30", "0"});
            for (int i = 0; i < 10; ++i)
                xdotool({"mousemove_relative", "--", "20", "0"});
            travel = QPoint(200 - from.x(), 0);
        } else {
            for (int i = 1; i <= 10; ++i)
                pointTo(from + travel * i / 10);
        }
        QRect moved;
        int wiggle = 0;
        // The last motion may reach the compositor before the move it asked for: nudge it.
        const bool followed = QTest::qWaitFor(
            [&] {
                pointTo(from + travel + QPoint(0, ++wiggle % 2));
                pointTo(from + travel);
                return (moved = windowNow()).topLeft() == m_window.topLeft() + travel;
            },
            5000);
        xdotool({"mouseup", "1"});
        QVERIFY2(followed, qPrintable(QStringLiteral("the window moved (%1, %2) for (%3, %4)")
                                          .arg(moved.left() - m_window.left())
                                          .arg(moved.top() - m_window.top())
                                          .arg(travel.x())
                                          .arg(travel.y())));
    }

    // Canary: a bare disc asks for its move a while after the press, the
    // pointer having moved in between. KWin keeps under the pointer the point
    // where it was when the move was asked for, so a window lags by the motion
    // before the request; mutter keeps the pressed point. The program asks at
    // the press, and what lag is left under KWin is KWin's rule.
    void lateMoveStillHolds_data()
    {
        QTest::addColumn<int>("compositor");
        QTest::addColumn<bool>("xwayland");
        QTest::newRow("kwin: a move keeps the point where the pointer was when it was asked for")
            << int(NestedDesktop::Compositor::KWin) << false;
        QTest::newRow("mutter: a move keeps the pressed point, however late it was asked for")
            << int(NestedDesktop::Compositor::Mutter) << false;
    }
    void lateMoveStillHolds()
    {
        const NestedDesktop::Session session = NestedDesktop::rowSession();
        QProcessEnvironment late = QProcessEnvironment::systemEnvironment();
        late.insert(QStringLiteral("BARE_DISC_MOVE_AFTER_PRESS"), QStringLiteral("1"));
        startUnder(session, 1, late, true);
        if (!m_ready)
            return;
        const QPoint from = m_window.center(), before(40, 30), after(60, 50);
        ProcessWords said;
        const auto heard = [&](const char *word) { return said.heard(*m_program, word, 10000); };
        pointTo(from);
        xdotool({"mousedown", "1"});
        for (int i = 1; i <= 10; ++i)
            pointTo(from + before * i / 10);
        QVERIFY2(heard("asked"), "the bare disc asked for its move");
        QTest::qWait(500); // for the request to reach the compositor
        for (int i = 1; i <= 10; ++i)
            pointTo(from + before + after * i / 10);
        const bool kwin = session.compositor == NestedDesktop::Compositor::KWin;
        const QPoint want = kwin ? after : before + after;
        QPoint moved;
        int wiggle = 0;
        const bool holds = QTest::qWaitFor(
            [&] {
                pointTo(from + before + after + QPoint(0, ++wiggle % 2));
                pointTo(from + before + after);
                return (moved = WindowOnScreen::pureRed(shot()).topLeft() - m_window.topLeft()) == want;
            },
            5000);
        xdotool({"mouseup", "1"});
        QVERIFY2(holds, qPrintable(QStringLiteral("This compositor no longer does it (the window moved (%1, %2) for "
                                                  "(%3, %4) after the request and (%5, %6) before); see whether %7")
                                       .arg(moved.x())
                                       .arg(moved.y())
                                       .arg(after.x())
                                       .arg(after.y())
                                       .arg(before.x())
                                       .arg(before.y())
                                       .arg(kwin ? "the drag row still needs its pause after the press "
                                                   "(docs/platforms.md)"
                                                 : "the drag still keeps the pressed point (docs/platforms.md)")));
    }

    // Exit in the menu, or Ctrl+Q after Tab has ringed the first die, ends it with 0.
    void exitAndCtrlQEndTheProgram_data()
    {
        NestedDesktop::addRows(", Exit");
        NestedDesktop::addRows(", Ctrl+Q", false);
    }
    void exitAndCtrlQEndTheProgram()
    {
        startUnder(NestedDesktop::rowSession());
        if (!m_ready)
            return;
        if (QByteArray(QTest::currentDataTag()).endsWith("Exit")) {
            const QPoint spot = at(Bare);
            pointTo(spot);
            const QImage before = shot();
            xdotool({"click", "3"});
            QVERIFY(menuShows(before));
            const QRect menu = Pixels::changed(before, shot(), menuLight, QRect(spot, QSize(250, 150)));
            // Help above, Exit below.
            pointTo(QPoint(menu.center().x(), menu.top() + menu.height() * 3 / 4));
            xdotool({"click", "1"});
        } else {
            const QRect die(at(WindowLayout::DiePlaces[0]), QSize(WindowLayout::DieSide, WindowLayout::DieSide));
            const QRect ring = die.adjusted(-8, -8, 8, 8);
            const QImage before = shot();
            xdotool({"key", "Tab"});
            QVERIFY2(QTest::qWaitFor([&] { return !Pixels::changed(before, shot(), ring).isNull(); }, 10000),
                     "the focus ring shows round the first die");
            xdotool({"key", "ctrl+q"});
        }
        QVERIFY(m_program->waitForFinished(10000));
        QCOMPARE(m_program->exitStatus(), QProcess::NormalExit);
        QCOMPARE(m_program->exitCode(), 0);
    }

    // A click on the logo hands the desktop's opener the page.
    void logoOpensThePage_data() { NestedDesktop::addRows(); }
    void logoOpensThePage()
    {
        QTemporaryDir folder;
        const QString bin = folder.filePath(QStringLiteral("bin/"));
        QVERIFY(ProgramRun::makeRecordingOpener(bin));
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("PATH"), bin + QLatin1Char(':') + env.value(QStringLiteral("PATH")));
        startUnder(NestedDesktop::rowSession(), 1, env);
        if (!m_ready)
            return;
        pointTo(at(WindowLayout::LogoRect.center()));
        xdotool({"click", "1"});
        QByteArray opened;
        QVERIFY2(
            QTest::qWaitFor(
                [&] { return (opened = ProgramRun::readFile(bin + QStringLiteral("opened"))).contains("file://"); },
                10000),
            opened.constData());
    }

    // Where the compositor scales, the window keeps its size in its own pixels
    // and draws at the device's: ROLL twice as wide in device pixels.
    void hidpi_data() { NestedDesktop::addRows(); }
    void hidpi()
    {
        const NestedDesktop::Session session = NestedDesktop::rowSession();
        if (session.xwayland)
            QSKIP("Xwayland scales no X client: docs/platforms.md says what each compositor shows");
        startUnder(session, 2);
        if (!m_ready)
            return;
        const QImage s = shot();
        const QRect red = pureRed(s);
        QVERIFY2(std::abs(red.width() - WindowLayout::RollRect.width() * 2) <= 4,
                 qPrintable(QStringLiteral("ROLL is %1 device pixels wide").arg(red.width())));
        for (const QPoint corner : {QPoint(4, 4), QPoint(455, 455)})
            QCOMPARE(s.pixel(at(corner)), m_beneath.pixel(at(corner)));
    }
};

int main(int argc, char **argv)
{
    if (argc == 2 && qstrcmp(argv[1], "--behind") == 0)
        return behind(argc, argv);
    if (argc == 2 && qstrcmp(argv[1], "--bare-disc") == 0)
        return BareDisc::run(argc, argv,
                             qEnvironmentVariableIsSet("BARE_DISC_MOVE_AFTER_PRESS") ? BareDisc::Move::AfterPress
                                                                                     : BareDisc::Move::Never);
    QCoreApplication app(argc, argv);
    TestNestedDesktops test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "test_nested_desktops.moc"
