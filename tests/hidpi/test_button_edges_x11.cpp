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
#include <QtMath>

#include <memory>

namespace {

// How much of each device pixel the outline of a button at rect covers, from
// 0 to 255, at scale device pixels per pixel, the image's top-left device
// pixel starting at offset (within a pixel) before the button's.
QImage coverage(QSize device, const QRectF &rect, qreal scale, QPointF offset)
{
    QImage covered(device, QImage::Format_ARGB32_Premultiplied);
    covered.fill(Qt::transparent);
    QPainter painter(&covered);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.translate(offset);
    painter.scale(scale, scale);
    painter.fillPath(ShapedButton::outline(rect), Qt::white);
    return covered;
}

} // namespace

class TestButtonEdgesX11 : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<XClient> m_shown; // the program, at m_scale
    qreal m_scale = 0;

    // One at a time: the larger window would cover the smaller.
    XClient *shownAt(qreal scale)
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
        QTest::addColumn<qreal>("scale");
        QTest::addColumn<QRect>("button");
        QTest::addColumn<QColor>("colour");
        QTest::addColumn<bool>("held");
        // At 1.25 and 1.5 the buttons start within a device pixel.
        for (qreal scale : {1.25, 1.5, 2.0, 3.0}) {
            QTest::addRow("ROLL at %g", scale)
                << scale << WindowLayout::RollRect << QColor(WindowLayout::RollColor) << false;
            QTest::addRow("CLEAR at %g", scale)
                << scale << WindowLayout::ClearRect << QColor(WindowLayout::ClearColor) << false;
            // Its colour changes while the window stays: the edges follow.
            QTest::addRow("ROLL held at %g", scale)
                << scale << WindowLayout::RollRect << QColor(WindowLayout::RollHeldColor) << true;
        }
    }
    // Within a few pixels of the outline, away from the caption, each device
    // pixel shows the button's colour over the black disc in the share the
    // outline covers of it.
    void edgesFollowTheOutline()
    {
        QFETCH(qreal, scale);
        QFETCH(QRect, button);
        QFETCH(QColor, colour);
        QFETCH(bool, held);
        XClient *client = shownAt(scale);
        QVERIFY2(client, "the window is mapped and painted");
        const QPointF start = QPointF(button.topLeft()) * scale;
        const QPoint first(qFloor(start.x()), qFloor(start.y()));
        const QPointF offset = start - QPointF(first);
        const QSize size(qCeil(offset.x() + button.width() * scale), qCeil(offset.y() + button.height() * scale));
        const QRect device(client->geometry().topLeft() + first, size);
        QImage screen = XClient::grabScreen().convertToFormat(QImage::Format_RGB32);
        QVERIFY2(screen.rect().contains(device), "the button is on the screen");
        if (held) {
            const QPoint middle = device.center();
            XClient::xdotool({"mousemove", QString::number(middle.x()), QString::number(middle.y()), "mousedown", "1"});
            QVERIFY2(QTest::qWaitFor(
                         [&] {
                             screen = XClient::grabScreen().convertToFormat(QImage::Format_RGB32);
                             return screen.pixelColor(device.topLeft() + (QPointF(15, 15) * scale).toPoint()) == colour;
                         },
                         5000),
                     "the button shows its held colour");
        }
        const auto letGo = qScopeGuard([&] {
            if (held)
                XClient::xdotool({"mouseup", "1"});
        });

        const QRectF whole(QPointF(), QSizeF(button.size()));
        const QImage covered = coverage(size, whole, scale, offset);
        const QImage core = coverage(size, whole.adjusted(3, 3, -3, -3), scale, offset);
        int checked = 0;
        QStringList wrong;
        // Where the button's rectangle ends within a device pixel, Qt clips
        // the widget at that pixel's edge: the row or column it cuts is the
        // disc's. The outline's corners are judged wherever they lie.
        const auto cut = [](int at, int last, qreal from, qreal to) {
            return (at == 0 && from != qFloor(from)) || (at == last && to != qFloor(to));
        };
        const qreal right = offset.x() + button.width() * scale, bottom = offset.y() + button.height() * scale;
        for (int y = 0; y < covered.height(); ++y) {
            for (int x = 0; x < covered.width(); ++x) {
                if (qAlpha(core.pixel(x, y)) == 255)
                    continue; // the caption's side of the edge
                if (cut(x, size.width() - 1, offset.x(), right) || cut(y, size.height() - 1, offset.y(), bottom))
                    continue;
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
