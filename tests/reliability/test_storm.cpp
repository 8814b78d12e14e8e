// A long random storm of everything a mouse can do to the main window, on
// virtual time, with the window's rules checked after every step.
//
// TUMBLEBOX_STORM_SEED replays a failing run; TUMBLEBOX_STORM_STEPS makes it longer.
#include "VirtualTimeWindow.h"

#include "dice/DiceRandom.h"
#include "dice/Die.h"
#include "skin/ImageForm.h"
#include "skin/Picture.h"
#include "skin/ShapedButton.h"
#include "ui/TForm1.h"
#include "weblink/Unit2.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QDesktopServices>
#include <QMenu>
#include <QMessageBox>
#include <QRandomGenerator>
#include <QTest>
#include <QTimer>

#include <array>

namespace {

constexpr qint64 SlowestPeriod = 60; // a die showing 6 at the press

struct Target
{
    QWidget *widget;
    QPoint at;
};

// Stands in for the desktop's opener, so the logo's clicks open nothing.
class Opener : public QObject
{
    Q_OBJECT

public:
    int opened = 0;

public slots:
    void open(const QUrl &) { ++opened; }
};

} // namespace

class TestStorm : public QObject
{
    Q_OBJECT

private:
    VirtualTimeWindow<TForm1> m_fixture;
    TForm1 *m_form = nullptr;
    TForm2 *m_form2 = nullptr;
    Opener m_opener;
    int m_logoClicks = 0;
    QRandomGenerator m_random;
    quint64 m_seed = 0;
    qint64 m_step = 0;

    // The mouse as X delivers it: everything goes to the widget that took the
    // first press until the last button is up.
    QWidget *m_grabber = nullptr;
    QPoint m_grabPoint;
    Qt::MouseButtons m_down;
    Qt::MouseButtons m_rollTaken; // held on, but no longer ROLL's
    qint64 m_lastRollRelease = -1000;
    int m_boxesSeen = 0;

    std::vector<Target> targets() const
    {
        std::vector<Target> list{
            {m_form->fcShapeBtn1, {40, 15}}, {m_form->fcShapeBtn1, {1, 1}}, // a cut-off corner
            {m_form->fcShapeBtn2, {40, 15}}, {m_form->fcImageForm1, {230, 265}}, {m_form->fcImageForm1, {60, 300}},
            {m_form->Image2, {160, 40}},     {m_form->Image1, {77, 75}},
        };
        for (Die *die : m_form->dice())
            list.push_back({die, {33, 33}});
        return list;
    }

    QString where() const
    {
        return QStringLiteral("step %1 of seed %2 (replay with TUMBLEBOX_STORM_SEED=%2)").arg(m_step).arg(m_seed);
    }

    // Delivers like the toolkit would: the cut-off corner of a button belongs to the disc.
    QWidget *receiver(const Target &t) const
    {
        QWidget *top = m_form->fcImageForm1;
        QWidget *hit = top->childAt(t.widget->mapTo(top, t.at));
        return hit ? hit : top;
    }

    void press(const Target &t, Qt::MouseButton button)
    {
        if (m_down & button)
            return;
        // With the menu up, it takes the mouse: a press beside it closes it and goes no further.
        if (m_form->PopupMenu1->isVisible()) {
            QTest::mouseClick(m_form->PopupMenu1, button, {}, QPoint(-3, -3));
            return;
        }
        if (!m_grabber) {
            m_grabber = receiver(t);
            m_grabPoint = m_grabber->mapFromGlobal(t.widget->mapToGlobal(t.at));
        }
        m_down |= button;
        QTest::mousePress(m_grabber, button, {}, m_grabPoint);
        // The toolkit asks for the context menu at the right button's press;
        // the window opens it at that button's release.
        if (button == Qt::RightButton && m_grabber) {
            QContextMenuEvent menuEvent(QContextMenuEvent::Mouse, m_grabPoint, m_grabber->mapToGlobal(m_grabPoint));
            QWidget *w = m_grabber;
            while (w) {
                menuEvent.ignore();
                QApplication::sendEvent(w, &menuEvent);
                if (menuEvent.isAccepted() || w == m_form->fcImageForm1)
                    break;
                w = w->parentWidget();
            }
        }
    }

    // What a person holds, whatever the program believes; a menu that opened
    // meanwhile took the pointer, and with it the hold.
    bool heldOnRoll() const { return m_grabber == m_form->fcShapeBtn1 && (m_down & ~m_rollTaken); }

    void release(Qt::MouseButton button)
    {
        if (!(m_down & button) || !m_grabber)
            return;
        const bool wasHeldOnRoll = heldOnRoll();
        m_down &= ~button;
        QMenu *menu = m_form->PopupMenu1;
        // With the menu up, it takes the mouse.
        QWidget *to = menu->isVisible() ? static_cast<QWidget *>(menu) : m_grabber;
        if (button == Qt::LeftButton && to == m_form->Image1)
            ++m_logoClicks;
        const bool menuWasUp = menu->isVisible();
        QTest::mouseRelease(to, button, {}, to == menu ? QPoint(-3, -3) : m_grabPoint);
        QCoreApplication::sendPostedEvents(); // the menu a right release opens
        m_rollTaken &= ~button;
        if (!menuWasUp && menu->isVisible() && heldOnRoll())
            m_rollTaken = m_down;
        if (!m_down)
            m_grabber = nullptr;
        if (wasHeldOnRoll && !heldOnRoll())
            m_lastRollRelease = m_fixture.clock().now();
    }

    void dismissMenu()
    {
        QMenu *menu = m_form->PopupMenu1;
        if (!menu->isVisible())
            return;
        // Whoever held a button through the menu lets go over it first.
        for (Qt::MouseButton b : {Qt::LeftButton, Qt::RightButton, Qt::MiddleButton})
            release(b);
        if (m_random.bounded(3) == 0) {
            // Help: a modal box that is answered at once.
            QTimer::singleShot(0, this, [this] {
                ++m_boxesSeen;
                if (QWidget *box = QApplication::activeModalWidget())
                    box->close();
            });
            menu->hide();
            m_form->Help2->trigger();
        } else {
            menu->hide();
        }
    }

    void checkRules(const std::array<int, 5> &facesBefore, const std::array<bool, 5> &lockedAndStill)
    {
        const auto dice = m_form->dice();
        for (int i = 0; i < 5; ++i) {
            Die *die = dice[i];
            QVERIFY2(die->value() >= 1 && die->value() <= 6, qPrintable(where()));
            QVERIFY2(die->tag() == 0 || die->tag() == 1, qPrintable(where()));
            QVERIFY2(
                die->color() == (die->tag() == 1 ? QColor(Qt::black) : QColor(Qt::blue)),
                qPrintable(
                    QStringLiteral("colour does not follow the lock of %1 at %2").arg(die->objectName(), where())));
            if (lockedAndStill[i])
                QVERIFY2(
                    die->value() == facesBefore[i],
                    qPrintable(
                        QStringLiteral("%1 changed while locked and still at %2").arg(die->objectName(), where())));
        }
        ShapedButton *roll = m_form->fcShapeBtn1;
        QVERIFY2((roll->color() == QColor(Qt::white)) == heldOnRoll(),
                 qPrintable("ROLL is white exactly while held: " + where()));
        QVERIFY2(roll->isHeld() == heldOnRoll(), qPrintable("ROLL's idea of the hold is wrong at " + where()));
        if (!heldOnRoll() && m_fixture.clock().now() - m_lastRollRelease > SlowestPeriod) {
            for (Die *die : dice)
                QVERIFY2(!die->hasTicker() && !die->rotate(),
                         qPrintable(QStringLiteral("%1 rolls with ROLL up at %2").arg(die->objectName(), where())));
        }
        QVERIFY2(QApplication::activeModalWidget() == nullptr, qPrintable("a box was left open at " + where()));
    }

private slots:
    void initTestCase()
    {
        m_seed = qEnvironmentVariableIsSet("TUMBLEBOX_STORM_SEED")
                     ? qEnvironmentVariable("TUMBLEBOX_STORM_SEED").toULongLong()
                     : QRandomGenerator::global()->generate64();
        qInfo("storm seed %llu", m_seed);
        m_random.seed(m_seed);
        m_form = m_fixture.make();
        m_form2 = new TForm2;
        Form2 = m_form2;
        QDesktopServices::setUrlHandler(QStringLiteral("file"), &m_opener, "open");
        m_form->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_form));
        DiceRandom::seed(m_seed);
    }
    void cleanupTestCase()
    {
        QDesktopServices::unsetUrlHandler(QStringLiteral("file"));
        Form2 = nullptr;
        delete m_form2;
        m_fixture.drop();
    }

    void storm()
    {
        const qint64 steps = qEnvironmentVariableIsSet("TUMBLEBOX_STORM_STEPS")
                                 ? qEnvironmentVariable("TUMBLEBOX_STORM_STEPS").toLongLong()
                                 : 100000;
        const auto all = targets();
        const Qt::MouseButton buttons[] = {Qt::LeftButton, Qt::LeftButton, Qt::RightButton, Qt::MiddleButton};
        for (m_step = 0; m_step < steps; ++m_step) {
            std::array<int, 5> faces;
            std::array<bool, 5> lockedAndStill;
            for (int i = 0; i < 5; ++i) {
                Die *die = m_form->dice()[i];
                faces[i] = die->value();
                lockedAndStill[i] = die->tag() == 0 && !die->hasTicker();
            }
            const Target &t = all[m_random.bounded(int(all.size()))];
            const Qt::MouseButton button = buttons[m_random.bounded(4)];
            const int action = m_random.bounded(10);
            if (qEnvironmentVariableIsSet("TUMBLEBOX_STORM_TRACE"))
                qInfo("step %lld: action %d on %s at %d,%d button %d; t=%lld held=%d", m_step, action,
                      qPrintable(t.widget->objectName()), t.at.x(), t.at.y(), int(button),
                      qint64(m_fixture.clock().now()), int(m_form->fcShapeBtn1->isHeld()));
            if (qEnvironmentVariableIsSet("TUMBLEBOX_STORM_TRACE"))
                qInfo("   down=%d grabber=%s taken=%d menu=%d white=%d", int(m_down),
                      m_grabber ? qPrintable(m_grabber->objectName()) : "-", int(m_rollTaken.toInt()),
                      int(m_form->PopupMenu1->isVisible()), int(m_form->fcShapeBtn1->color() == Qt::white));
            switch (action) {
            case 0:
            case 1:
                press(t, button);
                break;
            case 2:
            case 3:
                release(button);
                break;
            case 4:
                press(t, Qt::LeftButton);
                release(Qt::LeftButton);
                break;
            case 5: // a double-click: press, release, double-click, release
                if (!m_grabber && !m_form->PopupMenu1->isVisible()) {
                    press(t, Qt::LeftButton);
                    release(Qt::LeftButton);
                    QWidget *w = receiver(t);
                    const QPoint p = w->mapFromGlobal(t.widget->mapToGlobal(t.at));
                    QTest::mouseDClick(w, Qt::LeftButton, {}, p);
                    QTest::mouseRelease(w, Qt::LeftButton, {}, p);
                }
                break;
            case 6:
                dismissMenu();
                break;
            default:
                m_fixture.clock().advance(m_random.bounded(120));
                break;
            }
            // Dice only move in virtual time, so lock-and-still faces are checked across this step.
            checkRules(faces, lockedAndStill);
            QVERIFY2(m_opener.opened == m_logoClicks, qPrintable("every logo click opens the page once: " + where()));
            if (QTest::currentTestFailed())
                return;
        }
        qInfo("%d logo clicks, each opened once", m_logoClicks);
    }
};

QTEST_MAIN(TestStorm)
#include "test_storm.moc"
