// ROLL's and CLEAR's edges on the X screen at more than one device pixel per
// pixel: drawn at the screen's own resolution, as the buttons' outline gives
// them, not in the steps of a mask in whole window pixels.
#include "XClient.h"
#include "layout/WindowLayout.h"
#include "skin/ShapedButton.h"

#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QScopeGuard>
#include <QTest>

#include <memory>

namespace {

// How much of each device pixel the outline covers, from 0 to 255, for a
// button of this size at scale device pixels per pixel.
QImage coverage(QSize size, int scale)
{
    QImage covered(size * scale, QImage::Format_ARGB32_Premultiplied);
    covered.fill(Qt::transparent);
    QPainter painter(&covered);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.scale(scale, scale);
    painter.fillPath(ShapedButton::outline(QRectF(QPointF(), QSizeF(size))), Qt::white);
    return covered;
}

} // namespace

class TestButtonEdgesX11 : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<XClient> m_shown; // the program, at m_scale
    int m_scale = 0;

    // One at a time: the larger window would cover the smaller.
    XClient *shownAt(int scale)
    {
        auto &client = m_shown;
        if (m_scale != scale) {
            client.reset();
            m_scale = scale;
            client = std::make_unique<XClient>();
            QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
            env.insert("QT_QPA_PLATFORM", "xcb");
            env.insert("QT_SCALE_FACTOR", QString::number(scale));
            if (!client->launch(QStringLiteral(TUMBLEBOX_EXE), {}, env)) {
                m_scale = 0;
                return nullptr;
            }
        }
        return client.get();
    }

private slots:
    void initTestCase()
    {
        QVERIFY2(!qEnvironmentVariableIsEmpty("DISPLAY"),
                 "needs an X screen: run it through ctest, which starts one for it");
    }

    void edgesFollowTheOutline_data()
    {
        QTest::addColumn<int>("scale");
        QTest::addColumn<QRect>("button");
        QTest::addColumn<QColor>("colour");
        QTest::addColumn<bool>("held");
        for (int scale : {2, 3}) {
            QTest::addRow("ROLL at %d", scale)
                << scale << WindowLayout::RollRect << QColor(WindowLayout::RollColor) << false;
            QTest::addRow("CLEAR at %d", scale)
                << scale << WindowLayout::ClearRect << QColor(WindowLayout::ClearColor) << false;
            // Its colour changes while the window stays: the edges follow.
            QTest::addRow("ROLL held at %d", scale)
                << scale << WindowLayout::RollRect << QColor(WindowLayout::RollHeldColor) << true;
        }
    }
    // Within a few pixels of the outline, away from the caption, each device
    // pixel shows the button's colour over the black disc in the share the
    // outline covers of it.
    void edgesFollowTheOutline()
    {
        QFETCH(int, scale);
        QFETCH(QRect, button);
        QFETCH(QColor, colour);
        QFETCH(bool, held);
        XClient *client = shownAt(scale);
        QVERIFY2(client, "the window is mapped and painted");
        const QRect device(client->geometry().topLeft() + button.topLeft() * scale, button.size() * scale);
        QImage screen = XClient::grabScreen().convertToFormat(QImage::Format_RGB32);
        QVERIFY2(screen.rect().contains(device), "the button is on the screen");
        if (held) {
            const QPoint middle = device.center();
            XClient::xdotool({"mousemove", QString::number(middle.x()), QString::number(middle.y()), "mousedown", "1"});
            QVERIFY2(QTest::qWaitFor(
                         [&] {
                             screen = XClient::grabScreen().convertToFormat(QImage::Format_RGB32);
                             return screen.pixelColor(device.topLeft() + QPoint(15, 15) * scale) == colour;
                         },
                         5000),
                     "the button shows its held colour");
        }
        const auto letGo = qScopeGuard([&] {
            if (held)
                XClient::xdotool({"mouseup", "1"});
        });

        const QImage covered = coverage(button.size(), scale);
        const QSize inner = button.size() - QSize(6, 6);
        QImage core(covered.size(), QImage::Format_ARGB32_Premultiplied);
        core.fill(Qt::transparent);
        {
            QPainter painter(&core);
            painter.drawImage(QPoint(3, 3) * scale, coverage(inner, scale));
        }
        int checked = 0;
        QStringList wrong;
        for (int y = 0; y < covered.height(); ++y) {
            for (int x = 0; x < covered.width(); ++x) {
                if (qAlpha(core.pixel(x, y)) == 255)
                    continue; // the caption's side of the edge
                ++checked;
                const qreal share = qAlpha(covered.pixel(x, y)) / 255.0;
                const QRgb shown = screen.pixel(device.topLeft() + QPoint(x, y));
                const int off = qMax(qMax(std::abs(qRed(shown) - qRound(colour.red() * share)),
                                          std::abs(qGreen(shown) - qRound(colour.green() * share))),
                                     std::abs(qBlue(shown) - qRound(colour.blue() * share)));
                if (off > 40)
                    wrong << QStringLiteral("(%1,%2) %3 where %4% is covered")
                                 .arg(x)
                                 .arg(y)
                                 .arg(QColor(shown).name())
                                 .arg(qRound(share * 100));
            }
        }
        QVERIFY(checked > 0);
        QVERIFY2(wrong.isEmpty(), qPrintable(QStringLiteral("%1 of %2 edge pixels differ, first: %3")
                                                 .arg(wrong.size())
                                                 .arg(checked)
                                                 .arg(wrong.mid(0, 8).join(QStringLiteral("; ")))));
    }

    // The edges drawn finer take no more of the pointer: a press where the
    // button's shape, in window pixels, leaves off reaches the disc.
    void pressesTakenByTheShape_data()
    {
        QTest::addColumn<int>("scale");
        QTest::addColumn<QPoint>("at"); // in ROLL, in window pixels
        QTest::addColumn<bool>("holds");
        for (int scale : {2, 3}) {
            QTest::addRow("cut-off top-left corner at %d", scale) << scale << QPoint(1, 1) << false;
            QTest::addRow("cut-off bottom-right corner at %d", scale) << scale << QPoint(78, 28) << false;
            QTest::addRow("just inside the top edge at %d", scale) << scale << QPoint(40, 0) << true;
            QTest::addRow("middle at %d", scale) << scale << QPoint(15, 15) << true;
        }
    }
    void pressesTakenByTheShape()
    {
        QFETCH(int, scale);
        QFETCH(QPoint, at);
        QFETCH(bool, holds);
        XClient *client = shownAt(scale);
        QVERIFY2(client, "the window is mapped and painted");
        const QRect roll = WindowLayout::RollRect;
        QCOMPARE(
            ShapedButton::outline(QRectF(QPointF(), QSizeF(roll.size()))).contains(QPointF(at) + QPointF(0.5, 0.5)),
            holds);
        const QPoint origin = client->geometry().topLeft();
        const QPoint device = origin + (roll.topLeft() + at) * scale + QPoint(scale, scale) / 2;
        const QPoint face = origin + (roll.topLeft() + QPoint(15, 15)) * scale;
        XClient::xdotool({"mousemove", QString::number(device.x()), QString::number(device.y()), "mousedown", "1"});
        const auto letGo = qScopeGuard([] { XClient::xdotool({"mouseup", "1"}); });
        const bool held = QTest::qWaitFor(
            [&] { return XClient::grabScreen().pixelColor(face) == QColor(WindowLayout::RollHeldColor); }, 1000);
        QCOMPARE(held, holds);
    }
};

QTEST_GUILESS_MAIN(TestButtonEdgesX11)
#include "test_button_edges_x11.moc"
