// Canaries: each row shows that a rule of sway's own, which the program lives
// with or works around, still holds, against a bare shaped Qt window with none
// of the program's code. A row that fails says what may change.
#include "BareDisc.h"
#include "Canaries.h"
#include "ProcessWords.h"
#include "Sway.h"
#include "WindowOnScreen.h"

#include <QApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QTest>

#include <cstdio>
#include <memory>

namespace {

// A plain blue window for beneath the bare one, which sway tiles over the
// whole output. It says on its output each press it gets.
class Beneath : public QWidget
{
protected:
    void paintEvent(QPaintEvent *) override { QPainter(this).fillRect(rect(), QColor(0, 0, 255)); }
    void mousePressEvent(QMouseEvent *event) override
    {
        std::printf("press %d\n", int(event->button()));
        std::fflush(stdout);
    }
};

int bareWindow(int argc, char **argv)
{
    const QByteArray move = argv[2];
    if (move == "beneath") {
        QApplication app(argc, argv);
        Beneath window;
        window.show();
        return app.exec();
    }
    return BareDisc::run(argc, argv,
                         move == "at-motion"       ? BareDisc::Move::AtMotion
                         : move == "after-release" ? BareDisc::Move::AfterRelease
                                                   : BareDisc::Move::Never);
}

QString where(QPoint p)
{
    return QStringLiteral("(%1, %2)").arg(p.x()).arg(p.y());
}

struct Shown
{
    std::unique_ptr<SwayClient> process;
    QRect disc;
    ProcessWords said;
    bool saw(const char *what) { return said.heard(*process, what, 5000); }
};

bool show(Sway &sway, const char *move, Shown &shown, QString &seen)
{
    if (!sway.pointTo(QPoint(2, 2)) || !QTest::qWaitFor([&] { return WindowOnScreen::pureRed(sway.screenshot()).isNull(); }, 10000))
        return seen = QStringLiteral("the last window is still there"), false;
    shown.process = std::make_unique<SwayClient>(sway);
    shown.process->setProcessChannelMode(QProcess::ForwardedErrorChannel);
    shown.process->start(sway.installed(QCoreApplication::applicationFilePath()), {"--bare-window", move});
    if (!QTest::qWaitFor([&] { return WindowOnScreen::pureRed(sway.screenshot()).width() == BareDisc::Side; }, 20000))
        return seen = QStringLiteral("the bare window never showed"), false;
    // Settled where sway places it.
    QTest::qWait(200);
    shown.disc = WindowOnScreen::pureRed(sway.screenshot());
    return true;
}

// Where the window's disc is once it has stayed put a moment.
QPoint settledAt(Sway &sway)
{
    QRect last, now;
    (void)QTest::qWaitFor(
        [&] {
            last = std::exchange(now, WindowOnScreen::pureRed(sway.screenshot()));
            return !now.isNull() && now == last;
        },
        5000);
    return now.topLeft();
}

using Probe = bool (*)(Sway &sway, QString &seen);

// A press at the square's corner, outside the disc. sway 1.7 takes a press in
// a floating window's rectangle that none of its surface's input region takes
// for one on the window's title bar, and moves the window with the pointer:
// neither that window nor the one beneath hears of it. sway 1.10 hands
// it to the window beneath, as Weston does.
bool pressOutsideTheInputRegionMovesTheWindowUntil1_10(Sway &sway, QString &seen)
{
    SwayClient beneath(sway);
    beneath.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    beneath.start(sway.installed(QCoreApplication::applicationFilePath()), {"--bare-window", "beneath"});
    if (!QTest::qWaitFor([&] { return (sway.screenshot().pixel(500, 700) & 0xffffff) == 0x0000ff; }, 20000))
        return seen = QStringLiteral("the window beneath never showed"), false;
    Shown shown;
    if (!show(sway, "never", shown, seen))
        return false;
    beneath.readAllStandardOutput();
    if (!sway.pointTo(shown.disc.topLeft() + QPoint(10, 10)) || !sway.button(1, true))
        return seen = QStringLiteral("no pointer"), false;
    for (int i = 0; i < 6; ++i)
        sway.move(QPoint(5, 5));
    sway.button(1, false);
    const QPoint moved = settledAt(sway) - shown.disc.topLeft();
    shown.process->waitForReadyRead(200);
    const bool heard = shown.process->readAllStandardOutput().contains("press");
    beneath.waitForReadyRead(200);
    const bool heardBeneath = beneath.readAllStandardOutput().contains("press 1");
    seen = QStringLiteral("sway %1: the pointer moved (30, 30), the window %2; the window %3 the press, the one "
                          "beneath %4 it")
               .arg(Sway::version().toString(), where(moved), heard ? "got" : "did not get",
                    heardBeneath ? "got" : "did not get");
    if (heard)
        return false;
    if (Sway::movesByTheRectangle())
        return moved == QPoint(30, 30) && !heardBeneath;
    return moved.isNull() && heardBeneath;
}

// A move asked for once the pointer has moved from the press: sway keeps under
// the pointer the window's point where the pointer was when asked.
bool moveKeepsThePointWhereItWasAsked(Sway &sway, QString &seen)
{
    Shown shown;
    if (!show(sway, "at-motion", shown, seen))
        return false;
    if (!sway.pointTo(shown.disc.center()) || !sway.button(1, true))
        return seen = QStringLiteral("no pointer"), false;
    // Time enough for a move asked for at the press to be asked.
    QTest::qWait(500);
    sway.move(QPoint(20, 0));
    const bool asked = shown.saw("asked");
    // Time for sway to take the request, which it reads in its own time.
    QTest::qWait(300);
    for (int i = 0; i < 4; ++i)
        sway.move(QPoint(5, 0));
    sway.button(1, false);
    const QPoint moved = settledAt(sway) - shown.disc.topLeft();
    seen = QStringLiteral("the pointer moved (40, 0), %1 after its first 20; the window %2")
               .arg(asked ? "the move asked for" : "no move asked for", where(moved));
    // Behind by the first 20 at least: more if sway had the request later.
    return asked && moved.y() == 0 && moved.x() > 0 && moved.x() <= 20;
}

// A move asked for after the button's release, with the latest input serial as
// Qt sends it, the release's: sway starts a move with no button down, and the
// window follows the pointer until the next button goes up.
bool moveAskedAfterTheReleaseFollowsThePointer(Sway &sway, QString &seen)
{
    Shown shown;
    if (!show(sway, "after-release", shown, seen))
        return false;
    if (!sway.pointTo(shown.disc.center()) || !sway.button(1, true) || !sway.button(1, false))
        return seen = QStringLiteral("no pointer"), false;
    const bool asked = shown.saw("asked");
    QTest::qWait(300);
    for (int i = 0; i < 5; ++i)
        sway.move(QPoint(0, 5));
    const QPoint moved = settledAt(sway) - shown.disc.topLeft();
    // Let go of it, so the next row starts clear.
    sway.button(1, true);
    sway.button(1, false);
    seen = QStringLiteral("%1; with every button up, the pointer moved (0, 25), the window %2")
               .arg(asked ? "the move asked for after the release" : "no move asked for", where(moved));
    // All of it, or what came after sway had the request.
    return asked && moved.x() == 0 && moved.y() > 0 && moved.y() <= 25;
}

const Canaries::Rule<Probe> Rules[] = {
    {"a press outside the input region moves a floating window before 1.10, and goes beneath from it",
     pressOutsideTheInputRegionMovesTheWindowUntil1_10,
     "docs/platforms.md still says what the see-through corners do on this sway"},
    {"a move keeps the point where the pointer was when it was asked for", moveKeepsThePointWhereItWasAsked,
     "the move need not be asked for at the press (ui/ImageForm.cpp, startSystemMove)"},
    {"a move asked for with a release's serial follows the pointer with no button down",
     moveAskedAfterTheReleaseFollowsThePointer,
     "the check that the button is still down before the move is asked for (ui/ImageForm.cpp, startSystemMove)"},
};

} // namespace

class TestSwayRules : public QObject
{
    Q_OBJECT

private:
    Sway m_sway;

private slots:
    void initTestCase() { m_sway.startOrSkip(); }

    void stillHolds_data() { Canaries::addRows(Rules); }
    void stillHolds()
    {
        QFETCH(int, rule);
        QString seen;
        const bool holds = Rules[rule].probe(m_sway, seen);
        QVERIFY2(holds, qPrintable(Canaries::noLonger(QStringLiteral("sway"), seen, Rules[rule].meaning)));
    }
};

int main(int argc, char **argv)
{
    if (argc == 3 && qstrcmp(argv[1], "--bare-window") == 0)
        return bareWindow(argc, argv);
    QCoreApplication app(argc, argv);
    TestSwayRules test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "test_sway_rules.moc"
