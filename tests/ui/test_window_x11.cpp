// The running program on a real X screen, driven through the X server.
#include "Backdrop.h"
#include "OpenDisc.h"
#include "QuietOpener.h"
#include "RollOnScreen.h"
#include "XClient.h"
#include "XDisplay.h"

#include "layout/WindowLayout.h"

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

using namespace WindowLayout;

// Where the clicks aim, from the program's own layout.
const QPoint OnDisc = OpenDisc;
const QPoint OnDie = DiePlaces[0] + QPoint(DieSide / 2, DieSide / 2);
const QPoint OnRoll = RollRect.center();
const QPoint OnBanner = BannerRect.center();
const QPoint OnBannersCorner = BannerRect.topLeft() + QPoint(2, 2); // black, left out when drawn
const QPoint OnLogo = LogoRect.center();
const QRect DiceRow(DiePlaces[0], QPoint(std::end(DiePlaces)[-1].x() + DieSide - 1, DiePlaces[0].y() + DieSide - 1));

QImage diceRow(const XClient &x)
{
    return XClient::grabScreen().copy(DiceRow.translated(x.geometry().topLeft()));
}

} // namespace

class TestWindowX11 : public QObject
{
    Q_OBJECT

private:
    Backdrop m_backdrop;
    XDisplay m_display;
    QuietOpener m_opener;
    XClient *m_x = nullptr;

    // A pointer action that must change nothing has no condition to wait for:
    // the program has handled it once it answers.
    void programHandledAll() { QVERIFY2(m_display.roundTrip(m_x->window().toULong()), "the program answers"); }

    // X delivers the moves and the release in order, so the window has
    // followed the last move by the time the program reads the release.
    void drag(QPoint fromClient, QPoint travel)
    {
        const QPoint from = m_x->toScreen(fromClient);
        XClient::xdotool({"mousemove", QString::number(from.x()), QString::number(from.y())});
        XClient::xdotool({"mousedown", "1"});
        XClient::xdotool({"mousemove", QString::number(from.x() + travel.x()), QString::number(from.y() + travel.y())});
        XClient::xdotool({"mouseup", "1"});
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_display.isOpen());
        QVERIFY(m_backdrop.cover());
        QVERIFY(m_opener.isReady());
    }

    void init()
    {
        // Each start finds the pointer away from where the window will be, as a desktop's usually is.
        const QRect screen = QGuiApplication::primaryScreen()->geometry();
        XClient::xdotool({"mousemove", QString::number(screen.right()), QString::number(screen.bottom())});
        m_x = new XClient;
        QVERIFY(m_x->launch(QStringLiteral(TUMBLEBOX_EXE), {}, m_opener.environment()));
    }
    void cleanup()
    {
        delete m_x;
        m_x = nullptr;
    }

    // With no window manager the window never becomes active; the keys reach
    // it under the pointer all the same, and Tab shows where the focus went,
    // on the logo's picture too.
    void tabRingsTheFocusWithNoWindowManager_data()
    {
        QTest::addColumn<int>("tabs");
        QTest::addColumn<QRect>("changes"); // where the ring must show
        QTest::newRow("die 1") << 1 << QRect(DiePlaces[0], QSize(DieSide, DieSide)).adjusted(-8, -8, 8, 8);
        QTest::newRow("the logo, on its picture") << 7 << LogoRect.adjusted(0, 6, 0, -6);
    }
    void tabRingsTheFocusWithNoWindowManager()
    {
        QFETCH(int, tabs);
        QFETCH(QRect, changes);
        const QRect frame = m_x->geometry();
        // Over the rightmost die, which shows no balloon.
        const QPoint over = std::end(DiePlaces)[-1] + QPoint(DieSide / 2, DieSide / 2);
        m_display.moveTo(frame.topLeft() + over);
        programHandledAll();
        const QRect watched = changes.translated(frame.topLeft());
        const QImage before = XClient::grabScreen().copy(watched);
        // Paced as a person's taps: Qt takes a press within 10 ms of the same
        // key's release for the server's auto-repeat.
        for (int i = 0; i < tabs; ++i) {
            QTest::qWait(40);
            m_display.key("Tab");
        }
        programHandledAll();
        QVERIFY2(QTest::qWaitFor([&] { return XClient::grabScreen().copy(watched) != before; }, 5000),
                 "a ring shows around the focused element");
        // The keys reached the window, which no window manager made active.
        QVERIFY(m_display.inputFocus() != m_x->window().toULong());
    }

    void roundWindowCentredOnTheDesktop()
    {
        const QRect screen = QGuiApplication::primaryScreen()->geometry();
        const QRect frame = m_x->geometry();
        // The picture's own size, checked apart from the layout.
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
        // The icon comes just after the first frame, as a task bar then hears.
        QTRY_VERIFY_WITH_TIMEOUT(!XClient::run(QStringLiteral("xprop"), {"-len", "8", "-id", window, "_NET_WM_ICON"})
                                      .contains(QLatin1String("not found")),
                                 5000);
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
        QCOMPARE(sizes, QList<int>(WindowLayout::IconSizes.begin(), WindowLayout::IconSizes.end()));
    }

    void cornerClicksFallThrough()
    {
        m_backdrop.presses = 0;
        // Corners of the 460 px square outside the disc, checked apart from the layout.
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
        programHandledAll();
        QCOMPARE(m_x->geometry(), before);
        // And the disc itself is ours.
        const QPoint centre = m_x->toScreen(OnDisc);
        XClient::xdotool({"mousemove", QString::number(centre.x()), QString::number(centre.y())});
        QCOMPARE(XClient::windowUnderPointer(), m_x->window());
    }

    void dragFollowsThePointerPastTheTolerance_data()
    {
        QTest::addColumn<QPoint>("from");
        QTest::addColumn<QPoint>("travel");
        QTest::addColumn<bool>("moves");
        // The tolerance's own numbers, checked apart from the layout.
        QTest::newRow("5 px right stays") << OnDisc << QPoint(5, 0) << false;
        QTest::newRow("5 px diagonal stays") << OnDisc << QPoint(-5, 5) << false;
        QTest::newRow("6 px down moves") << OnDisc << QPoint(0, 6) << true;
        QTest::newRow("long drag moves by the travel") << QPoint(60, 300) << QPoint(-120, 85) << true;
        QTest::newRow("on the banner never drags") << OnBanner << QPoint(90, 70) << false;
        QTest::newRow("on the banner's black never drags") << OnBannersCorner << QPoint(90, 70) << false;
        QTest::newRow("on the logo never drags") << OnLogo << QPoint(-90, 40) << false;
        QTest::newRow("on a die never drags") << OnDie << QPoint(60, 60) << false;
    }
    void dragFollowsThePointerPastTheTolerance()
    {
        QFETCH(QPoint, from);
        QFETCH(QPoint, travel);
        QFETCH(bool, moves);
        const QRect before = m_x->geometry();
        drag(from, travel);
        if (!moves)
            programHandledAll();
        QTRY_COMPARE(m_x->geometry().topLeft() - before.topLeft(), moves ? travel : QPoint());
    }

    void holdingRollTumblesAndReleasingSettles()
    {
        const QImage start = diceRow(*m_x);
        const QPoint roll = m_x->toScreen(OnRoll);
        XClient::xdotool({"mousemove", QString::number(roll.x()), QString::number(roll.y())});
        XClient::xdotool({"mousedown", "1"});
        const bool changed = QTest::qWaitFor([&] { return diceRow(*m_x) != start; }, 500);
        XClient::xdotool({"mouseup", "1"});
        QVERIFY2(changed, "the faces change while ROLL is held");
        QString why;
        QVERIFY2(RollOnScreen(m_display, m_x->window().toULong(), m_x->geometry().topLeft()).isOver(&why),
                 qPrintable(why));
    }
};

QTEST_MAIN(TestWindowX11)
#include "test_window_x11.moc"
