// The real program on the X screen at two device pixels per pixel: its size,
// its shape and what it puts on the screen, as the X server sees them.
#include "XClient.h"
#include "assets/BuiltInPicture.h"
#include "assets/SkinPicture.h"
#include "layout/WindowLayout.h"

#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <QTest>
#include <QTransform>

namespace {

// Runs the built program as a separate process with this factor in QT_SCALE_FACTOR and checks it
// through the X server. initTestCase photographs the empty screen, launches the program and waits
// until it has painted; the tests after it depend on the window id, frame and screenshot it
// stores. Positions known in window pixels are multiplied by Scale before they meet device pixels.
constexpr int Scale = 2;

QImage grabScreen()
{
    // RGB32 has no alpha to vary, so pixels of two grabs can be compared as whole values.
    return XClient::grabScreen().convertToFormat(QImage::Format_RGB32);
}

bool yellowish(QRgb c)
{
    return qRed(c) > 200 && qGreen(c) > 200 && qBlue(c) < 80;
}

bool pinkish(QRgb c)
{
    return qRed(c) > 150 && qBlue(c) > 150 && qGreen(c) < 110 && std::abs(qRed(c) - qBlue(c)) < 90;
}

} // namespace

class TestHiDpiX11 : public QObject
{
    Q_OBJECT

private:
    XClient m_x;
    QString m_window;
    QRect m_frame; // in device pixels
    QImage m_before;

private slots:
    void initTestCase()
    {
        QVERIFY2(!qEnvironmentVariableIsEmpty("DISPLAY"), "needs an X screen: run it through ctest, which starts one for it");
        // Must come before the launch: the last test compares the screen outside the disc with
        // this picture.
        m_before = grabScreen();
        QVERIFY(!m_before.isNull());

        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("QT_QPA_PLATFORM", "xcb");
        env.insert("QT_SCALE_FACTOR", QString::number(Scale));
        QVERIFY2(m_x.launch(QStringLiteral(TUMBLEBOX_EXE), {}, env), "the window is mapped");
        m_window = m_x.window();
        m_frame = m_x.geometry();
        // Painted once ROLL shows red, clear of its caption and its rounded corners.
        const QRect rollRect = WindowLayout::RollRect;
        // Half the button's height in from its left and top edges, which is on its middle line
        // near the left end. Only the offset is scaled, as m_frame is already in device pixels.
        const QPoint roll
            = m_frame.topLeft() + (rollRect.topLeft() + QPoint(rollRect.height(), rollRect.height()) / 2) * Scale;
        // A mapped window may not have painted yet, so the screen is grabbed again and again for
        // up to 15 seconds.
        QVERIFY(QTest::qWaitFor([&] { return grabScreen().pixelColor(roll) == QColor(Qt::red); }, 15000));
    }

    void windowIsTwiceTheSizeInDevicePixels() { QCOMPARE(m_frame.size(), QSize(460, 460) * Scale); }

    void shapeIsTheDiscAtTwiceTheSize()
    {
        const QString info = XClient::run(QStringLiteral("xwininfo"), {"-shape", "-id", m_window});
        static const QRegularExpression extents(QStringLiteral("Window shape extents:\\s+(\\S+)"));
        const auto match = extents.match(info);
        QVERIFY2(match.hasMatch(), qPrintable(info));
        // The 1x disc spans pixels 1 to 458.
        QCOMPARE(match.captured(1), QStringLiteral("916x916+2+2"));
    }

    void pointerIsOursOnlyOnTheDisc_data()
    {
        QTest::addColumn<QPoint>("device"); // window-relative device pixel
        QTest::addColumn<bool>("ours");
        QTest::newRow("top-left corner") << QPoint(0, 0) << false;
        QTest::newRow("bottom-right corner") << QPoint(919, 919) << false;
        // The scaled disc is centred on 460 with a radius of 458. This pixel's centre is 327.5
        // away on both axes, about 463 along the diagonal, so it misses by some five pixels.
        QTest::newRow("just outside the rim on the diagonal") << QPoint(132, 132) << false;
        QTest::newRow("centre") << QPoint(460, 530) << true;
        QTest::newRow("disc's left edge") << QPoint(2, 458) << true;
        // Window pixel 1 is the disc's first column and covers device columns 2 and 3, so column 1
        // is still outside. At the bottom, window pixel 458 covers rows 916 and 917, and 918 is
        // the first row out.
        QTest::newRow("column left of the disc") << QPoint(1, 458) << false;
        QTest::newRow("disc's bottom edge") << QPoint(461, 917) << true;
        QTest::newRow("row below the disc") << QPoint(461, 918) << false;
    }
    void pointerIsOursOnlyOnTheDisc()
    {
        QFETCH(QPoint, device);
        QFETCH(bool, ours);
        const QPoint at = m_frame.topLeft() + device;
        XClient::xdotool({"mousemove", QString::number(at.x()), QString::number(at.y())});
        QCOMPARE(XClient::windowUnderPointer() == m_window, ours);
    }

    void screenShowsNoKeyColourAndNothingOutsideTheDisc()
    {
        const QImage screen = grabScreen();
        const QImage picture = BuiltInPicture::read(QString::fromLatin1(WindowLayout::BackgroundPicture));
        // Scaling turns each mask pixel into a 2 x 2 block; the shift by the frame's corner then
        // puts the region in screen coordinates, as the loop below needs.
        const QRegion disc = QTransform::fromScale(Scale, Scale)
                                 .map(SkinPicture::opaqueRegion(picture, WindowLayout::TransparentColor))
                                 .translated(m_frame.topLeft());
        int yellow = 0, pink = 0, outsideChanged = 0;
        for (int y = m_frame.top(); y <= m_frame.bottom(); ++y) {
            for (int x = m_frame.left(); x <= m_frame.right(); ++x) {
                const QRgb c = screen.pixel(x, y);
                yellow += yellowish(c);
                pink += pinkish(c);
                if (!disc.contains(QPoint(x, y)))
                    outsideChanged += c != m_before.pixel(x, y);
            }
        }
        QCOMPARE(yellow, 0);
        QCOMPARE(pink, 0);
        QCOMPARE(outsideChanged, 0);
    }
};

QTEST_GUILESS_MAIN(TestHiDpiX11)
#include "test_hidpi_x11.moc"
