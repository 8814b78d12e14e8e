// The running program on a real X screen: the balloon a hover brings up, the
// options menu, the help box and Exit, all driven through the X server.
#include "Backdrop.h"
#include "OpenDisc.h"
#include "Pixels.h"
#include "StopProcess.h"
#include "XClient.h"

#include "layout/WindowLayout.h"

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QProcess>
#include <QScreen>
#include <QTest>
#include <QWidget>

namespace {

const QRgb Teal = qRgb(0, 128, 128); // behind the program
// The balloon's colour, checked apart from the layout.
const QRgb Yellow = qRgb(255, 255, 0);

QString xdotool(const QStringList &arguments)
{
    return XClient::xdotool(arguments);
}

void pointerTo(QPoint at)
{
    xdotool({"mousemove", QString::number(at.x()), QString::number(at.y())});
}

QImage screenShot()
{
    return QGuiApplication::primaryScreen()->grabWindow(0).toImage().convertToFormat(QImage::Format_RGB32);
}

// The bounding box of the pure yellow on screen: the balloon's fill.
QRect yellowOn(const QImage &shot)
{
    return Pixels::box(shot, Pixels::is(Yellow));
}

QStringList visibleWindowsOf(const QProcess &process)
{
    const QString found = xdotool({"search", "--onlyvisible", "--pid", QString::number(process.processId())});
    return found.isEmpty() ? QStringList() : found.split(QLatin1Char('\n'));
}

} // namespace

class TestHintsX11 : public QObject
{
    Q_OBJECT

private:
    Backdrop m_backdrop{QColor(Teal)};
    QProcess m_program;
    QRect m_window; // the main window on screen

    QPoint onWindow(QPoint client) const { return m_window.topLeft() + client; }

private slots:
    void initTestCase()
    {
        QVERIFY(m_backdrop.cover());
        pointerTo(QPoint(5, 5));
    }

    void init()
    {
        m_program.setProcessChannelMode(QProcess::ForwardedChannels);
        m_program.start(QStringLiteral(TUMBLEBOX_EXE), {});
        QVERIFY(m_program.waitForStarted());
        QTRY_VERIFY_WITH_TIMEOUT(!visibleWindowsOf(m_program).isEmpty(), 15000);
        m_window = XClient::geometryOf(visibleWindowsOf(m_program).first());
        QCOMPARE(m_window.size(), QSize(460, 460));
        QTRY_VERIFY(screenShot().pixel(onWindow(QPoint(230, 40))) != Teal); // painted
    }
    void cleanup()
    {
        pointerTo(QPoint(5, 5));
        stopProcess(m_program, 3000);
    }

    void hoverOnTheDiscShowsABalloonForAWhile()
    {
        const QPoint spot = onWindow(QPoint(230, 40));
        QElapsedTimer since;
        since.start();
        pointerTo(spot);

        QRect balloon;
        while (balloon.isEmpty() && since.elapsed() < 5000) {
            QTest::qWait(20);
            balloon = yellowOn(screenShot());
        }
        const qint64 appeared = since.elapsed();
        QVERIFY2(!balloon.isEmpty(), "a yellow balloon shows");
        QVERIFY2(appeared >= 450, qPrintable(QString("shown after %1 ms").arg(appeared)));
        QVERIFY2(appeared < 3000, qPrintable(QString("shown after %1 ms").arg(appeared)));

        // Above and to the right of the pointer, its small bubble at the pointer.
        const QImage shot = screenShot();
        QVERIFY(balloon.left() > spot.x() && balloon.bottom() < spot.y());
        QCOMPARE(shot.pixel(spot + QPoint(4, -4)), Yellow);
        // The body is the yellow down to the first row without any, above the bubbles.
        int bodyBottom = balloon.top();
        while (yellowOn(shot.copy(balloon.left(), bodyBottom + 1, balloon.width(), 1)).isValid())
            ++bodyBottom;
        const QRect bodyFill
            = yellowOn(shot.copy(QRect(QPoint(0, balloon.top()), QPoint(shot.width() - 1, bodyBottom))))
                  .translated(0, balloon.top());
        QVERIFY(bodyFill.bottom() < balloon.bottom() && bodyFill.left() > balloon.left());
        // Shaped: the body's rounded corners and the room beside the bubbles show what lies behind.
        const QRect body = bodyFill.adjusted(-1, -1, 1, 1);
        QCOMPARE(shot.pixel(body.topRight()), Teal);
        QCOMPARE(shot.pixel(body.topLeft()), Teal);
        QCOMPARE(shot.pixel(QPoint(spot.x(), body.top())), Teal);
        // Outlined, not just filled.
        QVERIFY(shot.pixel(QPoint(body.left(), body.center().y())) != Yellow);
        QVERIFY(shot.pixel(QPoint(body.left(), body.center().y())) != Teal);

        // It goes by itself after its time, the pointer still there.
        while (!yellowOn(screenShot()).isEmpty() && since.elapsed() < 10000)
            QTest::qWait(50);
        const qint64 gone = since.elapsed();
        QVERIFY2(yellowOn(screenShot()).isEmpty(), "the balloon goes away");
        QVERIFY2(gone - appeared >= 2000, qPrintable(QString("stayed %1 ms").arg(gone - appeared)));
    }

    void menuHelpAndExit()
    {
        const QPoint spot = onWindow(OpenDisc);
        pointerTo(spot);
        xdotool({"click", "3"});
        // The menu opens with its corner at the pointer, over the black disc.
        QTRY_VERIFY(qGray(screenShot().pixel(spot + QPoint(6, 6))) > 128);
        xdotool({"key", "Down", "Return"});
        // The help box comes up in the middle of the screen.
        QTRY_COMPARE(visibleWindowsOf(m_program).size(), 2);
        QRect box;
        for (const QString &w : visibleWindowsOf(m_program)) {
            if (XClient::geometryOf(w) != m_window)
                box = XClient::geometryOf(w);
        }
        const QRect screen = QGuiApplication::primaryScreen()->geometry();
        QVERIFY2(
            std::abs(box.center().x() - screen.center().x()) <= 1
                && std::abs(box.center().y() - screen.center().y()) <= 1,
            qPrintable(QString("box at %1,%2 %3x%4").arg(box.x()).arg(box.y()).arg(box.width()).arg(box.height())));
        pointerTo(box.center());
        xdotool({"key", "Escape"});
        QTRY_COMPARE(visibleWindowsOf(m_program).size(), 1);

        pointerTo(spot);
        xdotool({"click", "3"});
        QTRY_VERIFY(qGray(screenShot().pixel(spot + QPoint(6, 6))) > 128);
        xdotool({"key", "Down", "Down", "Return"});
        QVERIFY(m_program.waitForFinished(10000));
        QCOMPARE(m_program.exitStatus(), QProcess::NormalExit);
        QCOMPARE(m_program.exitCode(), 0);
    }
};

QTEST_MAIN(TestHintsX11)
#include "test_hints_x11.moc"
