// Canaries: each row shows that a rule of mutter's or KWin's own on X11, which
// the program lives with or works around, still holds, against a bare
// frameless Qt window with none of the program's code. A row that fails says
// what may change.
#include "Canaries.h"
#include "WindowManager.h"
#include "XClient.h"

#include <QApplication>
#include <QScreen>
#include <QTest>
#include <QWidget>

#include <memory>

namespace {

constexpr int Side = 200;

QString where(QPoint p)
{
    return QStringLiteral("(%1, %2)").arg(p.x()).arg(p.y());
}

// Where the window is on the screen once the window manager has stopped moving it.
QPoint settledAt(const QWidget &window)
{
    const QString id = QString::number(window.winId());
    QPoint last(-1, -1), now = XClient::geometryOf(id).topLeft();
    (void)QTest::qWaitFor(
        [&] {
            QTest::qWait(50);
            return std::exchange(last, std::exchange(now, XClient::geometryOf(id).topLeft())) == now;
        },
        5000);
    return now;
}

// The bare window at the screen's right edge, then asked to go half past it.
struct PastTheEdge
{
    QPoint asked, kept, qtSays;
};
bool pushPastTheEdge(PastTheEdge &seen)
{
    QWidget window;
    window.setWindowFlags(Qt::FramelessWindowHint);
    window.setFixedSize(Side, Side);
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    window.move(screen.right() + 1 - Side, 100);
    window.show();
    if (!QTest::qWaitForWindowExposed(&window))
        return false;
    settledAt(window);
    seen.asked = QPoint(screen.right() + 1 - Side / 2, 100);
    window.move(seen.asked);
    seen.kept = settledAt(window);
    // Time for any word of it to reach Qt.
    QTest::qWait(200);
    seen.qtSays = window.pos();
    return true;
}

using Probe = bool (*)(QString &seen);

// A window asked to go past the screen's edge is kept on the screen: a drag
// stops there while the pointer goes on, whatever the program asks.
bool keptOnTheScreen(QString &seen)
{
    PastTheEdge past;
    if (!pushPastTheEdge(past))
        return seen = QStringLiteral("the bare window never showed"), false;
    seen = QStringLiteral("asked to go to %1, the window is at %2").arg(where(past.asked), where(past.kept));
    return past.kept.x() + Side <= QGuiApplication::primaryScreen()->geometry().right() + 1;
}

// Held back where it already was, the window hears nothing of it: Qt's
// position stays where the program asked it to go.
bool heldBackWithoutAWord(QString &seen)
{
    PastTheEdge past;
    if (!pushPastTheEdge(past))
        return seen = QStringLiteral("the bare window never showed"), false;
    seen = QStringLiteral("asked to go to %1 and kept at %2, Qt says %3")
               .arg(where(past.asked), where(past.kept), where(past.qtSays));
    return past.kept != past.asked && past.qtSays == past.asked;
}

const Canaries::Rule<Probe> Rules[] = {
    {"a window asked past the screen's edge is kept on the screen", keptOnTheScreen,
     "a drag may now take the window past the edge (docs/platforms.md)"},
    {"a window held back where it was is told nothing", heldBackWithoutAWord,
     "the drag may start from Qt's own position again (skin/ImageForm.cpp, mousePressEvent)"},
};

} // namespace

class TestWindowManagerRules : public QObject
{
    Q_OBJECT

private:
    WindowManager m_manager;

private slots:
    void initTestCase_data()
    {
        QTest::addColumn<QString>("manager");
        QTest::newRow("mutter") << QStringLiteral("mutter");
        QTest::newRow("kwin") << QStringLiteral("kwin");
    }

    void init()
    {
        QFETCH_GLOBAL(QString, manager);
        const QString lacking = WindowManager::missing(manager);
        if (!lacking.isEmpty())
            QSKIP(qPrintable(lacking));
        QVERIFY2(m_manager.use(manager), qPrintable(m_manager.log()));
    }

    void stillHolds_data() { Canaries::addRows(Rules); }
    void stillHolds()
    {
        QFETCH(int, rule);
        QString seen;
        const bool holds = Rules[rule].probe(seen);
        qInfo("%s: %s", qPrintable(m_manager.running()), qPrintable(seen));
        QVERIFY2(holds, qPrintable(Canaries::noLonger(m_manager.running(), seen, Rules[rule].meaning)));
    }
};

QTEST_MAIN(TestWindowManagerRules)
#include "test_window_manager_rules.moc"
