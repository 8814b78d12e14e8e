// The real program under a headless Weston: it starts, draws only its disc,
// with the desktop showing through the corners, and stays up. The headless
// compositor has no input devices; test_wayland_input drives it by mouse.
#include "Pixels.h"
#include "Weston.h"
#include "WindowOnScreen.h"

#include <QProcess>
#include <QTest>

using namespace WindowOnScreen;

class TestWaylandProgram : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        const QString lacking = Weston::missing();
        if (!lacking.isEmpty())
            QSKIP(qPrintable(lacking));
    }

    void startsAsADiscAndStaysUp_data()
    {
        QTest::addColumn<int>("scale");
        QTest::newRow("output at 1") << 1;
        QTest::newRow("output at 2, double-size art") << 2;
    }
    void startsAsADiscAndStaysUp()
    {
        QFETCH(int, scale);
        Weston weston;
        QVERIFY2(weston.start(Weston::Backend::Headless, QSize(800, 600), scale), qPrintable(weston.log()));
        const QImage desktop = weston.screenshot();

        WestonClient program(weston);
        program.start(QStringLiteral(TUMBLEBOX_EXE));
        QVERIFY(program.waitForStarted());
        QImage shot;
        QRect drawn;
        // Shown once the whole disc is on screen.
        QVERIFY(QTest::qWaitFor(
            [&] {
                shot = weston.screenshot();
                drawn = Pixels::changed(desktop, shot);
                return drawn.size() == QSize(458, 458) * scale || program.state() != QProcess::Running;
            },
            20000));
        QCOMPARE(program.state(), QProcess::Running);
        QCOMPARE(drawn.size(), QSize(458, 458) * scale);

        // Only the disc shows: the window's corners are the desktop behind it.
        const QRect window = drawn.adjusted(-scale, -scale, scale, scale);
        QCOMPARE(fromRoll(shot, scale), window);
        for (QPoint corner : {window.topLeft(), window.topRight(), window.bottomLeft(), window.bottomRight(),
                              window.topLeft() + QPoint(60, 60) * scale})
            QCOMPARE(shot.pixel(corner), Weston::Desktop);
        int yellow = 0, pink = 0;
        for (int y = window.top(); y <= window.bottom(); ++y) {
            for (int x = window.left(); x <= window.right(); ++x) {
                yellow += yellowish(shot.pixel(x, y));
                pink += pinkish(shot.pixel(x, y));
            }
        }
        QCOMPARE(yellow, 0);
        QCOMPARE(pink, 0);
        // The elements at their places: CLEAR's face, a black die square, the bare disc.
        QCOMPARE(shot.pixelColor(window.topLeft() + QPoint(323, 349) * scale), QColor(Qt::blue));
        QCOMPARE(shot.pixelColor(window.topLeft() + QPoint(38, 186) * scale), QColor(Qt::black));
        QCOMPARE(shot.pixelColor(window.topLeft() + QPoint(100, 300) * scale), QColor(Qt::black));
        if (scale > 1) {
            // Crisp: the first die's face is the double-size picture, pixel for pixel.
            QImage face = QImage(QStringLiteral(":/assets/dice1@2x.png")).convertToFormat(QImage::Format_RGB32);
            const QRgb key = face.pixel(0, face.height() - 1);
            const QPoint at = window.topLeft() + QPoint(38, 186) * scale;
            int differing = 0;
            for (int y = 0; y < face.height(); ++y) {
                for (int x = 0; x < face.width(); ++x) {
                    const QRgb want = face.pixel(x, y) == key ? qRgb(0, 0, 0) : face.pixel(x, y);
                    differing += shot.pixel(at + QPoint(x, y)) != want;
                }
            }
            QCOMPARE(differing, 0);
        }

        // Still up, and unchanged, after another round trip through the compositor.
        QCOMPARE(weston.screenshot(), shot);
        QCOMPARE(program.state(), QProcess::Running);
        program.terminate();
        QVERIFY(program.waitForFinished(10000));
    }
};

QTEST_GUILESS_MAIN(TestWaylandProgram)
#include "test_wayland_program.moc"
