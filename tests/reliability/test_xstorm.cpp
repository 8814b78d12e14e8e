// A random storm of real X input against the running program: every button
// on every element and beside the window, double clicks, drags off the screen,
// ROLL held while the menu comes and goes, and another client grabbing the
// pointer and keyboard. At each checkpoint, with every button up, the dice
// keep still and ROLL is red; at the end the program is alive and its menu opens.
//
// TUMBLEBOX_XSTORM_SEED replays a run; TUMBLEBOX_XSTORM_STEPS makes it longer.
#include "QuietOpener.h"
#include "RollOnScreen.h"
#include "XClient.h"
#include "XDisplay.h"

#include "dice/Die.h"
#include "layout/WindowLayout.h"
#include "ui/Form1Definition.h"

#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>

using namespace Form1Definition;
using namespace WindowLayout;

namespace {

constexpr qint64 DefaultSteps = 300;
constexpr int CheckpointEvery = 40;

enum class Place { Roll, Clear, Die, Logo, Banner, Disc, Beside, FarAway, OffScreen, Count };

} // namespace

class TestXStorm : public QObject
{
    Q_OBJECT

private:
    XDisplay m_display;
    QuietOpener m_opener;
    XClient *m_x = nullptr;
    QPoint m_origin;
    QRandomGenerator m_random;
    quint64 m_seed = 0;
    qint64 m_step = 0;
    QString m_action;
    // Where a menu may be up: from the last right release until a checkpoint shows it gone.
    QRect m_menuMayBe;

    QString where() const
    {
        return QStringLiteral("step %1 (%2) of seed %3 (replay with TUMBLEBOX_XSTORM_SEED=%3)")
            .arg(m_step)
            .arg(m_action)
            .arg(m_seed);
    }

    QPoint onScreen(QPoint client) const { return m_origin + client; }

    // A point somewhere on the element, never quite the same.
    QPoint point(Place place)
    {
        auto inside = [this](const QRect &r) {
            const QRect in = r.adjusted(4, 4, -4, -4);
            return onScreen(QPoint(in.left() + m_random.bounded(in.width()), in.top() + m_random.bounded(in.height())));
        };
        switch (place) {
        case Place::Roll:
            return inside(Roll.geometry);
        case Place::Clear:
            return inside(Clear.geometry);
        case Place::Die:
            return inside(QRect(Dice[m_random.bounded(5)].topLeft, QSize(Die::Side, Die::Side)));
        case Place::Logo:
            return inside(LogoRect);
        case Place::Banner:
            return inside(BannerRect);
        case Place::Disc:
            // The bare disc between the dice and the logo.
            return inside(QRect(QPoint(LogoRect.left(), Dice[0].topLeft.y() + Die::Side),
                                QPoint(LogoRect.right(), LogoRect.top())));
        case Place::Beside:
            return m_origin + QPoint(-20 - m_random.bounded(60), m_random.bounded(460));
        case Place::FarAway:
            return {5 + m_random.bounded(40), 5 + m_random.bounded(40)};
        case Place::OffScreen:
        case Place::Count:
            break;
        }
        const QSize screen = m_display.screenSize();
        return {m_random.bounded(2) ? -200 : screen.width() + 200, m_random.bounded(screen.height())};
    }

    Place anyPlace() { return Place(m_random.bounded(int(Place::Count))); }

    // A point off the menu that may be up, so no click of the storm ever picks Exit.
    QPoint safePoint(Place place)
    {
        for (int tries = 0; tries < 20; ++tries) {
            const QPoint p = point(place);
            if (!m_menuMayBe.contains(p))
                return p;
            place = anyPlace();
        }
        return point(Place::FarAway);
    }

    void moveTo(QPoint p) { m_display.moveTo(p); }
    void press(int button) { m_display.press(button); }
    void release(int button)
    {
        const bool menuAsked = button == 3 && (m_display.buttonsDown() & 4u);
        m_display.release(button);
        if (menuAsked)
            m_menuMayBe |= QRect(m_display.pointer() - QPoint(4, 4), QSize(160, 80));
    }
    void click(int button)
    {
        press(button);
        release(button);
    }
    int anyButton() { return 1 + m_random.bounded(3); }
    int buttonUp()
    {
        const unsigned down = m_display.buttonsDown();
        for (int tries = 0; tries < 6; ++tries) {
            const int b = anyButton();
            if (!(down & (1u << (b - 1))))
                return b;
        }
        return 0;
    }
    void pause() { QTest::qWait(m_random.bounded(40)); }

    static QString describe(const QStringList &windows)
    {
        QString text;
        for (const QString &w : windows) {
            const QRect g = XClient::geometryOf(w);
            text += QStringLiteral("%1x%2 at %3,%4; ").arg(g.width()).arg(g.height()).arg(g.x()).arg(g.y());
        }
        return text;
    }

    QStringList windows() const
    {
        const QString found
            = XClient::xdotool({"search", "--onlyvisible", "--pid", QString::number(m_x->process().processId())});
        QStringList list = found.isEmpty() ? QStringList() : found.split(QLatin1Char('\n'));
        list.removeAll(m_x->window());
        return list;
    }

    bool waitForWindows(bool any, int ms)
    {
        return QTest::qWaitFor([&] { return windows().isEmpty() != any; }, ms);
    }

    // Puts the window back where it started, should a drag have moved it.
    void bringHome()
    {
        const QPoint home = QRect(QPoint(0, 0), m_display.screenSize()).center() - QPoint(229, 229);
        if (m_x->geometry().topLeft() != home) {
            XClient::xdotool({"windowmove", m_x->window(), QString::number(home.x()), QString::number(home.y())});
            QTRY_COMPARE(m_x->geometry().topLeft(), home);
        }
        m_origin = home;
    }

    // The menu or the help box is up: close it the way a person might.
    void closeWhatIsOpen()
    {
        for (int round = 0; round < 10 && !windows().isEmpty(); ++round) {
            m_display.key("Escape");
            if (waitForWindows(false, 300))
                return;
            for (const QString &other : windows()) {
                const QRect g = XClient::geometryOf(other);
                if (g.width() > 150 && g.height() > 80) {
                    // The help box takes keys only with the pointer over it.
                    moveTo(g.center());
                    m_display.key("Escape");
                } else if (const int b = buttonUp()) {
                    // A menu that opened while another client held the keyboard never got it:
                    // a click on the banner, beside the menu, closes it.
                    QPoint beside = onScreen(BannerRect.topLeft() + QPoint(20, 20));
                    if (g.contains(beside))
                        beside = onScreen(BannerRect.bottomRight() - QPoint(20, 20));
                    moveTo(beside);
                    click(b);
                }
            }
            waitForWindows(false, 500);
        }
    }

    // ROLL held while the menu opens; then Escape, a click elsewhere, or Help and its box.
    void rollHeldThroughTheMenu()
    {
        // From free hands and nothing open, so ROLL surely gets the press.
        for (int b : {1, 2, 3})
            release(b);
        if (!m_menuMayBe.isEmpty())
            waitForWindows(true, 1000);
        closeWhatIsOpen();
        m_menuMayBe = {};
        bringHome();
        const int holder = 1 + m_random.bounded(2);
        moveTo(point(Place::Roll));
        press(holder);
        pause();
        moveTo(point(m_random.bounded(2) ? Place::Disc : Place::Die));
        press(3);
        pause();
        release(3);
        QVERIFY2(waitForWindows(true, 5000), qPrintable("the menu opens with ROLL held: " + where()));
        switch (m_random.bounded(3)) {
        case 0:
            m_display.key("Escape");
            break;
        case 1:
            moveTo(point(Place::FarAway));
            m_display.click(holder == 1 ? 2 : 1);
            break;
        default:
            m_display.key("Down");
            m_display.key("Return");
            // Whatever the choice opens is up once the program has handled the keys.
            QVERIFY2(m_display.roundTrip(m_x->window().toULong()), qPrintable("the program answers: " + where()));
            closeWhatIsOpen();
            break;
        }
        QVERIFY2(waitForWindows(false, 5000) || (closeWhatIsOpen(), windows().isEmpty()),
                 qPrintable("the menu closes: " + where()));
        m_menuMayBe = {};
        moveTo(point(anyPlace()));
        release(holder);
    }

    void grabbedByAnotherClient()
    {
        const QRect cover = QRect(point(anyPlace()), QSize(100 + m_random.bounded(300), 50 + m_random.bounded(200)));
        const unsigned down = m_display.buttonsDown();
        const bool had = XDisplay::grabElsewhere(cover, [this] {
            for (int i = 0; i < 3; ++i) {
                moveTo(safePoint(anyPlace()));
                click(anyButton());
                QTest::qWait(20);
            }
        });
        m_action += QStringLiteral(", buttons %1 down, grabs %2").arg(down).arg(had ? "had" : "refused");
    }

    void step()
    {
        switch (m_random.bounded(12)) {
        case 0:
        case 1:
        case 2: {
            const int b = buttonUp();
            m_action = QStringLiteral("press %1").arg(b);
            if (b) {
                moveTo(safePoint(anyPlace()));
                press(b);
            }
            break;
        }
        case 3:
        case 4: {
            const int b = anyButton();
            m_action = QStringLiteral("release %1").arg(b);
            if (m_random.bounded(2))
                moveTo(safePoint(anyPlace()));
            release(b);
            break;
        }
        case 5: {
            const int b = buttonUp();
            m_action = QStringLiteral("click %1").arg(b);
            if (b) {
                moveTo(safePoint(anyPlace()));
                press(b);
                release(b);
            }
            break;
        }
        case 6:
            m_action = QStringLiteral("double click");
            if (!(m_display.buttonsDown() & 1u)) {
                moveTo(safePoint(anyPlace()));
                m_display.click(1);
                m_display.click(1);
            }
            break;
        case 7: {
            const int b = buttonUp();
            m_action = QStringLiteral("drag off the screen with %1").arg(b);
            if (b) {
                moveTo(safePoint(anyPlace()));
                press(b);
                const QPoint to = point(Place::OffScreen);
                const QPoint from = m_display.pointer();
                for (int i = 1; i <= 4; ++i)
                    moveTo(from + (to - from) * i / 4);
                if (m_random.bounded(2))
                    release(b);
            }
            break;
        }
        case 8:
            m_action = QStringLiteral("ROLL held through the menu");
            rollHeldThroughTheMenu();
            break;
        case 9:
            m_action = QStringLiteral("another client grabs");
            grabbedByAnotherClient();
            break;
        default:
            m_action = QStringLiteral("wait");
            QTest::qWait(m_random.bounded(150));
            break;
        }
        pause();
    }

    // Every button up and nothing of ours open: ROLL red, the dice still for 300 ms.
    void checkpoint()
    {
        for (int b : {1, 2, 3})
            release(b);
        // Off the window, so no balloon comes up over the dice.
        moveTo(point(Place::FarAway));
        // A right release opens the menu a moment later; a busy machine makes that moment long.
        if (!m_menuMayBe.isEmpty())
            waitForWindows(true, 1000);
        closeWhatIsOpen();
        QVERIFY2(windows().isEmpty(),
                 qPrintable("nothing of the program is left open: " + describe(windows()) + where()));
        m_menuMayBe = {};
        QVERIFY2(m_display.buttonsDown() == 0, qPrintable(where()));
        bringHome();
        QString why;
        QVERIFY2(RollOnScreen(m_display, m_x->window().toULong(), m_origin).isOver(&why),
                 qPrintable(why + ": " + where()));
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_display.isOpen());
        m_seed = qEnvironmentVariableIsSet("TUMBLEBOX_XSTORM_SEED")
                     ? qEnvironmentVariable("TUMBLEBOX_XSTORM_SEED").toULongLong()
                     : QRandomGenerator::global()->generate64();
        qInfo("X storm seed %llu", m_seed);
        m_random.seed(m_seed);
        QVERIFY(m_opener.isReady());
        m_display.moveTo({5, 5});
        m_x = new XClient;
        QVERIFY(m_x->launch(QStringLiteral(TUMBLEBOX_EXE), {}, m_opener.environment()));
        m_origin = m_x->geometry().topLeft();
        QTRY_VERIFY(RollOnScreen(m_display, m_x->window().toULong(), m_origin).rollIsRed());
    }
    void cleanupTestCase()
    {
        for (int b : {1, 2, 3})
            m_display.release(b);
        delete m_x;
    }

    void storm()
    {
        const qint64 steps = qEnvironmentVariableIsSet("TUMBLEBOX_XSTORM_STEPS")
                                 ? qEnvironmentVariable("TUMBLEBOX_XSTORM_STEPS").toLongLong()
                                 : DefaultSteps;
        const bool trace = qEnvironmentVariableIsSet("TUMBLEBOX_XSTORM_TRACE");
        for (m_step = 0; m_step < steps; ++m_step) {
            step();
            if (trace)
                qInfo("step %lld: %s, pointer at %d,%d, buttons %u down", m_step, qPrintable(m_action),
                      m_display.pointer().x(), m_display.pointer().y(), m_display.buttonsDown());
            QVERIFY2(m_x->process().state() == QProcess::Running, qPrintable("the program runs: " + where()));
            if (QTest::currentTestFailed())
                return;
            if (m_step % CheckpointEvery == CheckpointEvery - 1) {
                checkpoint();
                if (QTest::currentTestFailed())
                    return;
            }
        }
        m_action = QStringLiteral("the end");
        checkpoint();
        // Alive, and the menu still opens.
        moveTo(point(Place::Disc));
        m_display.click(3);
        QVERIFY2(waitForWindows(true, 5000), qPrintable("the menu opens at the end: " + where()));
        m_display.key("Escape");
        QVERIFY(waitForWindows(false, 5000));
    }
};

QTEST_GUILESS_MAIN(TestXStorm)
#include "test_xstorm.moc"
