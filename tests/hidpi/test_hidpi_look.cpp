// The main window at more than one device pixel per pixel, read from a grab.
// Each CTest row runs it at another QT_SCALE_FACTOR.
#include "VirtualScheduler.h"

#include "assets/BuiltInPicture.h"
#include "assets/SkinPicture.h"
#include "dice/Die.h"
#include "layout/WindowLayout.h"
#include "skin/FocusRing.h"
#include "skin/ImageForm.h"
#include "ui/TForm1.h"

#include <QApplication>
#include <QPainter>
#include <QScreen>
#include <QTest>
#include <QTransform>
#include <QWindow>
#include <QtMath>

namespace {

qreal ratio()
{
    return qApp->devicePixelRatio();
}

// Any yellow blended in: the art is black, grey, silver and blue, and nothing
// in it has red and green both well above blue.
bool yellowish(QRgb c)
{
    return qAlpha(c) > 0 && std::min(qRed(c), qGreen(c)) > qBlue(c) + 40 && std::abs(qRed(c) - qGreen(c)) < 60;
}

bool pinkish(QRgb c)
{
    return qAlpha(c) > 0 && qRed(c) > 150 && qBlue(c) > 150 && qGreen(c) < 110 && std::abs(qRed(c) - qBlue(c)) < 90;
}

QImage grab(QWidget &w)
{
    return w.grab().toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

// The device pixels whose centres lie in a logical rectangle.
QRect toDevice(const QRect &logical)
{
    const qreal r = ratio();
    return QRect(QPoint(qCeil(logical.left() * r - 0.5), qCeil(logical.top() * r - 0.5)),
                 QPoint(qCeil((logical.right() + 1) * r - 0.5) - 1, qCeil((logical.bottom() + 1) * r - 0.5) - 1));
}

QImage plainPixels(const QString &fileName)
{
    QImage image = BuiltInPicture::read(fileName);
    image.setDevicePixelRatio(1);
    return image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

// Every pixel of the picture's bottom-left colour becomes fill.
QImage keyed(QImage image, QRgb fill)
{
    const QRgb key = image.pixel(0, image.height() - 1);
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (image.pixel(x, y) == key)
                image.setPixel(x, y, fill);
        }
    }
    return image;
}

// A picture as the screen would show it from one source: scaled to the
// device size of its logical rectangle, smoothly or by repeating pixels.
QImage atScreenSize(const QImage &source, QSize logical, Qt::TransformationMode mode)
{
    const QSize device(qCeil(logical.width() * ratio() - 1e-6), qCeil(logical.height() * ratio() - 1e-6));
    return source.scaled(device, Qt::IgnoreAspectRatio, mode);
}

// Mean difference per colour channel between the grab's device rectangle area
// and the reference picture placed at the device position of its logical
// top-left, both premultiplied, as if over black. Fractional positions round
// either way, so the best of a one-pixel shift counts.
double difference(const QImage &grab, const QRect &area, const QImage &reference, QPoint logicalOrigin)
{
    const QPoint origin(qRound(logicalOrigin.x() * ratio()), qRound(logicalOrigin.y() * ratio()));
    double best = 1e9;
    for (int dy = -1; dy <= 1; ++dy) {
        for (int dx = -1; dx <= 1; ++dx) {
            double sum = 0;
            for (int y = area.top(); y <= area.bottom(); ++y) {
                for (int x = area.left(); x <= area.right(); ++x) {
                    const QRgb g = grab.pixel(x, y);
                    const QRgb r = reference.pixel(std::clamp(x - origin.x() + dx, 0, reference.width() - 1),
                                                   std::clamp(y - origin.y() + dy, 0, reference.height() - 1));
                    sum += std::abs(qRed(g) - qRed(r)) + std::abs(qGreen(g) - qGreen(r))
                           + std::abs(qBlue(g) - qBlue(r));
                }
            }
            best = std::min(best, sum / (3.0 * area.width() * area.height()));
        }
    }
    return best;
}

} // namespace

class TestHiDpiLook : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY2(ratio() > 1, "run with QT_SCALE_FACTOR above 1");
        qInfo("device pixel ratio %g", ratio());
    }

    void shapeStaysInWindowPixels()
    {
        TForm1 form;
        QCOMPARE(form.size(), QSize(460, 460));
        const QImage picture = BuiltInPicture::read(QString::fromLatin1(WindowLayout::BackgroundPicture));
        QCOMPARE(form.mask(), SkinPicture::opaqueRegion(picture, WindowLayout::TransparentColor));
        QCOMPARE(form.mask().boundingRect(), QRect(1, 1, 458, 458));
    }

    void grabShowsNoKeyColourAndNothingOutsideTheDisc()
    {
        TForm1 form;
        const QImage image = grab(form);
        QCOMPARE(image.devicePixelRatio(), ratio());
        QCOMPARE(image.size(), QSize(460, 460) * ratio());
        // The disc as the window system cuts a window-pixel mask at this ratio.
        const QRegion disc = QTransform::fromScale(ratio(), ratio()).map(form.mask());
        int yellow = 0, pink = 0, outsideShown = 0;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                // Unpremultiplied, so a faint fringe shows its colour.
                const QRgb c = qUnpremultiply(image.pixel(x, y));
                yellow += yellowish(c);
                pink += pinkish(c);
                if (!disc.contains(QPoint(x, y)))
                    outsideShown += qAlpha(c) != 0;
            }
        }
        QCOMPARE(yellow, 0);
        QCOMPARE(pink, 0);
        QCOMPARE(outsideShown, 0);
        QCOMPARE(qAlpha(image.pixel(image.width() / 2, image.height() / 2)), 255);
    }

    void diceStandOnTheirSquares_data()
    {
        QTest::addColumn<QString>("die");
        QTest::addColumn<bool>("locked");
        QTest::newRow("unlocked die on black") << "RxDice1" << false;
        QTest::newRow("locked die on blue") << "RxDice4" << true;
        QTest::newRow("locked die at the right on blue") << "RxDice3" << true;
    }
    void diceStandOnTheirSquares()
    {
        QFETCH(QString, die);
        QFETCH(bool, locked);
        VirtualTimeGuard time;
        TForm1 form;
        Die *d = form.findChild<Die *>(die);
        QVERIFY(d);
        if (locked)
            QTest::mouseClick(d, Qt::LeftButton, {}, QPoint(33, 33));
        const QColor square = locked ? Qt::blue : Qt::black;
        QCOMPARE(d->color(), square);
        const QImage image = grab(form);
        // The square's own border and the picture's swapped corners, at the centres of their pixels.
        for (QPointF p :
             {QPointF(0.5, 0.5), QPointF(65.5, 65.5), QPointF(1.5, 64.5), QPointF(65.5, 0.5), QPointF(3.5, 3.5)}) {
            const QPointF at = (QPointF(d->pos()) + p) * ratio();
            QCOMPARE(image.pixelColor(at.toPoint()), square);
        }
        int pink = 0;
        const QRect area = toDevice(d->geometry());
        for (int y = area.top(); y <= area.bottom(); ++y) {
            for (int x = area.left(); x <= area.right(); ++x)
                pink += pinkish(qUnpremultiply(image.pixel(x, y)));
        }
        QCOMPARE(pink, 0);
    }

    // The ring Tab draws reaches as far past its element on every side (to a
    // device pixel's rounding at each edge), its glow whole at any ratio.
    // ROLL's outline is not symmetric, and the logo's ring lies within it.
    void ringSurroundsItsElementEvenly_data()
    {
        QTest::addColumn<int>("tabs");
        QTest::addColumn<QString>("element");
        QTest::newRow("die 1") << 1 << "RxDice1";
        QTest::newRow("CLEAR") << 8 << "fcShapeBtn2";
    }
    void ringSurroundsItsElementEvenly()
    {
        QFETCH(int, tabs);
        QFETCH(QString, element);
        VirtualTimeGuard time;
        TForm1 form;
        form.show();
        QVERIFY(QTest::qWaitForWindowActive(&form));
        const QImage before = grab(form);
        for (int i = 0; i < tabs; ++i)
            QTest::keyClick(static_cast<QWidget *>(nullptr), Qt::Key_Tab);
        QWidget *ringed = form.findChild<QWidget *>(element);
        QCOMPARE(QApplication::focusWidget(), ringed);
        QImage after;
        QTRY_VERIFY((after = grab(form)) != before);
        QRect changed;
        for (int y = 0; y < after.height(); ++y) {
            for (int x = 0; x < after.width(); ++x) {
                if (after.pixel(x, y) != before.pixel(x, y))
                    changed |= QRect(x, y, 1, 1);
            }
        }
        const QRect inside = toDevice(QRect(ringed->mapTo(&form, QPoint()), ringed->size()));
        const int left = inside.left() - changed.left(), right = changed.right() - inside.right();
        const int top = inside.top() - changed.top(), bottom = changed.bottom() - inside.bottom();
        QVERIFY2(left > 0 && top > 0, "the ring lies outside its element");
        QVERIFY2(std::abs(left - right) <= 2 && std::abs(top - bottom) <= 2,
                 qPrintable(QString("the ring reaches %1, %2, %3 and %4 device pixels past the left, right, top and "
                                    "bottom edges")
                                .arg(left)
                                .arg(right)
                                .arg(top)
                                .arg(bottom)));
    }

    // After a move to a screen of another scale the ring is drawn anew for
    // it, not enlarged from the last screen's: from one device pixel per
    // pixel to three, its edges still shade within each window pixel.
    void ringIsDrawnForTheScreenItIsOn()
    {
        const QList<QScreen *> screens = QGuiApplication::screens();
        if (screens.size() < 2 || screens[0]->devicePixelRatio() == screens[1]->devicePixelRatio())
            QSKIP("needs two screens of different scales, as test_hidpi_look_two_screens has");
        VirtualTimeGuard time;
        TForm1 form;
        form.move(screens[0]->geometry().topLeft() + QPoint(20, 20));
        form.show();
        QVERIFY(QTest::qWaitForWindowActive(&form));
        QTest::keyClick(static_cast<QWidget *>(nullptr), Qt::Key_Tab);
        QWidget *die = form.findChild<QWidget *>(QStringLiteral("RxDice1"));
        QCOMPARE(QApplication::focusWidget(), die);
        QTRY_VERIFY(FocusRing::shows(die));
        QCOMPARE(grab(form).devicePixelRatio(), screens[0]->devicePixelRatio());

        form.move(screens[1]->geometry().topLeft() + QPoint(20, 20));
        if (form.screen() != screens[1])
            form.windowHandle()->setScreen(screens[1]);
        QTRY_COMPARE(form.devicePixelRatioF(), screens[1]->devicePixelRatio());
        const int scale = qRound(screens[1]->devicePixelRatio());
        // Drawn anew once the window has taken in its new screen (Qt 6.8 does it in steps).
        QImage ringed;
        const auto settled = [&] {
            const QImage again = grab(form);
            const bool same = again == ringed && again.size() == form.size() * scale;
            ringed = again;
            return same;
        };
        QTRY_VERIFY(settled());
        form.setFocus(Qt::OtherFocusReason);
        const QImage plain = grab(form);
        QCOMPARE(ringed.devicePixelRatio(), scale);
        // Each window pixel the ring changed: a block of one colour where enlarged.
        int changed = 0, shaded = 0;
        for (int y = 0; y + scale <= ringed.height(); y += scale) {
            for (int x = 0; x + scale <= ringed.width(); x += scale) {
                bool differs = false, uneven = false;
                for (int dy = 0; dy < scale; ++dy) {
                    for (int dx = 0; dx < scale; ++dx) {
                        differs = differs || ringed.pixel(x + dx, y + dy) != plain.pixel(x + dx, y + dy);
                        uneven = uneven || ringed.pixel(x + dx, y + dy) != ringed.pixel(x, y);
                    }
                }
                changed += differs;
                shaded += differs && uneven;
            }
        }
        QVERIFY2(changed > 0, "the ring shows");
        QVERIFY2(shaded * 4 > changed,
                 qPrintable(QString("%1 of the %2 window pixels the ring covers are one colour throughout")
                                .arg(changed - shaded)
                                .arg(changed)));
    }

    void picturesComeFromTheDoubleSizeArt_data()
    {
        QTest::addColumn<QImage>("single");     // the 1x picture, key colour replaced
        QTest::addColumn<QImage>("doubleSize"); // the 2x picture, likewise
        QTest::addColumn<QRect>("picture");     // where the picture lies in the window
        QTest::addColumn<QRect>("compared");    // the part of it that lies on plain black

        const QRgb clear = 0;
        const QRgb black = qRgb(0, 0, 0);
        const QImage background = plainPixels(":/assets/background.bmp");
        const QImage background2 = plainPixels(":/assets/background@2x.png");
        QTest::newRow("background's rim, edge cut to the disc")
            << keyed(background, clear) << keyed(background2, clear) << QRect(0, 0, 460, 460) << QRect(100, 0, 260, 60);
        QTest::newRow("title banner, black left out")
            << keyed(plainPixels(":/assets/banner.bmp"), clear) << keyed(plainPixels(":/assets/banner@2x.png"), clear)
            << WindowLayout::BannerRect << QRect(120, 95, 220, 55);
        QTest::newRow("logo, whole") << plainPixels(":/assets/logo.jpg") << plainPixels(":/assets/logo@2x.png")
                                     << WindowLayout::LogoRect << WindowLayout::LogoRect.adjusted(10, 10, -10, -10);

        // A die is its face inset by one pixel in a square of its colour.
        auto square = [](const QImage &face, int scale) {
            QImage s(Die::Side * scale, Die::Side * scale, QImage::Format_ARGB32_Premultiplied);
            s.fill(black);
            QPainter(&s).drawImage(scale, scale, keyed(face, black));
            return s;
        };
        QTest::newRow("die face, magenta swapped for black")
            << square(plainPixels(":/assets/dice1.bmp"), 1) << square(plainPixels(":/assets/dice1@2x.png"), 2)
            << QRect(37, 185, 66, 66) << QRect(40, 188, 60, 60);
    }
    void picturesComeFromTheDoubleSizeArt()
    {
        QFETCH(QImage, single);
        QFETCH(QImage, doubleSize);
        QFETCH(QRect, picture);
        QFETCH(QRect, compared);
        TForm1 form;
        const QImage image = grab(form);
        const QRect area = toDevice(compared);
        const double fromDouble = difference(
            image, area, atScreenSize(doubleSize, picture.size(), Qt::SmoothTransformation), picture.topLeft());
        // What a 1x picture drawn on this screen looks like: each pixel repeated.
        const double fromSingle
            = difference(image, area, atScreenSize(single, picture.size(), Qt::FastTransformation), picture.topLeft());
        qInfo("mean difference from the 2x art %.2f, from the 1x art %.2f", fromDouble, fromSingle);
        QVERIFY2(fromDouble < 1.0, "drawn from the double-size art, smoothly scaled");
        QVERIFY2(fromDouble * 3 < fromSingle, "closer to the double-size art than to the 1x art");
    }
};

QTEST_MAIN(TestHiDpiLook)
#include "test_hidpi_look.moc"
