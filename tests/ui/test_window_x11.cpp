// The running program on a real X screen, driven through the X server.
#include "XClient.h"

#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QMouseEvent>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <QWidget>

#include <algorithm>

namespace {

// Lies behind the program's window and counts the clicks that fall through.
class Backdrop : public QWidget
{
public:
    int presses = 0;

protected:
    void mousePressEvent(QMouseEvent *) override { ++presses; }
};

void sleepMs(int ms)
{
    QTest::qWait(ms);
}

QImage diceRow(const XClient &x)
{
    const QPoint origin = x.toScreen(QPoint(37, 185));
    return XClient::grabScreen().copy(QRect(origin, QSize(386, 66)));
}

} // namespace

class TestWindowX11 : public QObject
{
    Q_OBJECT

private:
    Backdrop m_backdrop;
    QTemporaryDir m_bin;
    XClient *m_x = nullptr;

    void drag(QPoint fromClient, QPoint travel)
    {
        const QPoint from = m_x->toScreen(fromClient);
        XClient::xdotool({"mousemove", QString::number(from.x()), QString::number(from.y())});
        XClient::xdotool({"mousedown", "1"});
        XClient::xdotool({"mousemove", QString::number(from.x() + travel.x()), QString::number(from.y() + travel.y())});
        sleepMs(150);
        XClient::xdotool({"mouseup", "1"});
        sleepMs(150);
    }

private slots:
    void initTestCase()
    {
        m_backdrop.setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
        m_backdrop.setGeometry(QGuiApplication::primaryScreen()->geometry());
        m_backdrop.show();
        QVERIFY(QTest::qWaitForWindowExposed(&m_backdrop));
        // A desktop opener that does nothing, should a press on the logo ever count as a click.
        QFile opener(m_bin.filePath("xdg-open"));
        QVERIFY(opener.open(QIODevice::WriteOnly));
        opener.write("#!/bin/sh\nexit 0\n");
        opener.close();
        opener.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }

    void init()
    {
        // Each start finds the pointer away from where the window will be, as a desktop's usually is.
        const QRect screen = QGuiApplication::primaryScreen()->geometry();
        XClient::xdotool({"mousemove", QString::number(screen.right()), QString::number(screen.bottom())});
        m_x = new XClient;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("PATH", m_bin.path() + ":" + env.value("PATH"));
        QVERIFY(m_x->launch(QStringLiteral(TUMBLEBOX_EXE), {}, env));
    }
    void cleanup()
    {
        delete m_x;
        m_x = nullptr;
    }

    void roundWindowCentredOnTheDesktop()
    {
        const QRect screen = QGuiApplication::primaryScreen()->geometry();
        const QRect frame = m_x->geometry();
        QCOMPARE(frame.size(), QSize(460, 460));
        QCOMPARE(frame.center(), screen.center());
    }

    void windowOffersEveryIconSize_data()
    {
        QTest::addColumn<int>("scale");
        QTest::newRow("one device pixel per pixel") << 1;
        // The window system counts icon sizes in device pixels too.
        QTest::newRow("two device pixels per pixel") << 2;
    }
    void windowOffersEveryIconSize()
    {
        QFETCH(int, scale);
        XClient scaled;
        QString window = m_x->window();
        if (scale != 1) {
            QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
            env.insert("QT_SCALE_FACTOR", QString::number(scale));
            QVERIFY(scaled.launch(QStringLiteral(TUMBLEBOX_EXE), {}, env));
            window = scaled.window();
        }
        // Task bars and switchers pick the size they show; one they must scale looks blurred.
        // xprop reads 250,000 bytes unless told otherwise; all six take about 360,000.
        const QString text = XClient::run(QStringLiteral("xprop"),
                                          {"-len", "4000000", "-notype", "-id", window, "32c", "_NET_WM_ICON"});
        const QStringList words = text.section(QLatin1Char('='), 1).split(QLatin1Char(','), Qt::SkipEmptyParts);
        QList<quint32> values;
        for (const QString &word : words)
            values << word.trimmed().toUInt();
        // Each icon: width, height, then its pixels as non-premultiplied ARGB.
        QList<int> sizes;
        for (qsizetype at = 0; at + 2 <= values.size();) {
            const int width = int(values.at(at)), height = int(values.at(at + 1));
            QCOMPARE(width, height);
            QVERIFY(at + 2 + qsizetype(width) * height <= values.size());
            sizes << width;
            // The picture drawn for this size, not another one scaled: the same coverage
            // everywhere, the same colour where it is opaque.
            const QImage drawn = QImage(QStringLiteral(TUMBLEBOX_ASSETS_DIR "/icons/%1.png").arg(width))
                                     .convertToFormat(QImage::Format_ARGB32);
            QCOMPARE(drawn.size(), QSize(width, height));
            for (int y = 0; y < height; ++y) {
                for (int x = 0; x < width; ++x) {
                    const QRgb shown = values.at(at + 2 + qsizetype(y) * width + x);
                    const QRgb expected = drawn.pixel(x, y);
                    QCOMPARE(qAlpha(shown), qAlpha(expected));
                    if (qAlpha(expected) == 255)
                        QCOMPARE(shown, expected);
                }
            }
            at += 2 + qsizetype(width) * height;
        }
        std::sort(sizes.begin(), sizes.end());
        QCOMPARE(sizes, QList<int>({16, 32, 48, 64, 128, 256}));
    }

    // The captions come from the skin's lettering: nothing reads the desktop's
    // fonts (fontconfig's caches, font files) until a hint, menu or box needs them.
    void firstFrameReadsNoFonts()
    {
        const QPoint rollFace = m_x->toScreen(QPoint(67 + 10, 334 + 15));
        QTRY_COMPARE(XClient::grabScreen().pixelColor(rollFace), QColor(Qt::red));
        QFile maps(QStringLiteral("/proc/%1/maps").arg(m_x->process().processId()));
        QVERIFY(maps.open(QIODevice::ReadOnly));
        const QByteArray mapped = maps.readAll();
        for (const char *font : {".cache-", ".ttf", ".otf", ".pfb", ".pcf"})
            QVERIFY2(!mapped.contains(font), font);
    }

    void cornerClicksFallThrough()
    {
        m_backdrop.presses = 0;
        for (QPoint corner : {QPoint(2, 2), QPoint(457, 2), QPoint(2, 457), QPoint(457, 457)}) {
            const QPoint at = m_x->toScreen(corner);
            XClient::xdotool({"mousemove", QString::number(at.x()), QString::number(at.y())});
            QVERIFY(XClient::windowUnderPointer() != m_x->window());
            XClient::xdotool({"click", "1"});
        }
        QTRY_COMPARE(m_backdrop.presses, 4);
        // Grabbing the corner and pulling does not move the program.
        const QRect before = m_x->geometry();
        drag(QPoint(3, 3), QPoint(60, 60));
        QCOMPARE(m_x->geometry(), before);
        // And the disc itself is ours.
        const QPoint centre = m_x->toScreen(QPoint(230, 265));
        XClient::xdotool({"mousemove", QString::number(centre.x()), QString::number(centre.y())});
        QCOMPARE(XClient::windowUnderPointer(), m_x->window());
    }

    void dragFollowsThePointerPastTheTolerance_data()
    {
        QTest::addColumn<QPoint>("from");
        QTest::addColumn<QPoint>("travel");
        QTest::addColumn<bool>("moves");
        QTest::newRow("5 px right stays") << QPoint(230, 265) << QPoint(5, 0) << false;
        QTest::newRow("5 px diagonal stays") << QPoint(230, 265) << QPoint(-5, 5) << false;
        QTest::newRow("6 px down moves") << QPoint(230, 265) << QPoint(0, 6) << true;
        QTest::newRow("long drag moves by the travel") << QPoint(60, 300) << QPoint(-120, 85) << true;
        QTest::newRow("on the banner never drags") << QPoint(230, 120) << QPoint(90, 70) << false;
        QTest::newRow("on the banner's black never drags") << QPoint(67, 81) << QPoint(90, 70) << false;
        QTest::newRow("on the logo never drags") << QPoint(228, 350) << QPoint(-90, 40) << false;
        QTest::newRow("on a die never drags") << QPoint(70, 218) << QPoint(60, 60) << false;
    }
    void dragFollowsThePointerPastTheTolerance()
    {
        QFETCH(QPoint, from);
        QFETCH(QPoint, travel);
        QFETCH(bool, moves);
        const QRect before = m_x->geometry();
        drag(from, travel);
        const QRect after = m_x->geometry();
        QCOMPARE(after.topLeft() - before.topLeft(), moves ? travel : QPoint());
    }

    void holdingRollTumblesAndReleasingSettles()
    {
        const QImage start = diceRow(*m_x);
        const QPoint roll = m_x->toScreen(QPoint(107, 349));
        XClient::xdotool({"mousemove", QString::number(roll.x()), QString::number(roll.y())});
        XClient::xdotool({"mousedown", "1"});
        bool changed = false;
        for (int i = 0; i < 10 && !changed; ++i) {
            sleepMs(50);
            changed = diceRow(*m_x) != start;
        }
        XClient::xdotool({"mouseup", "1"});
        QVERIFY2(changed, "the faces change while ROLL is held");
        sleepMs(300); // longer than the slowest die's last period
        const QImage settled = diceRow(*m_x);
        sleepMs(400);
        QCOMPARE(diceRow(*m_x), settled);
    }
};

QTEST_MAIN(TestWindowX11)
#include "test_window_x11.moc"
