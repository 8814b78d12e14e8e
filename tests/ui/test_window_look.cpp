// What the main window looks like, read from a grab of it.
#include "Pixels.h"
#include "VirtualScheduler.h"

#include "assets/SkinPicture.h"
#include "dice/DiceRandom.h"
#include "dice/Die.h"
#include "dice/DieFaces.h"
#include "layout/WindowLayout.h"
#include "ui/Form1Definition.h"
#include "skin/ImageForm.h"
#include "skin/Picture.h"
#include "skin/ShapedButton.h"
#include "ui/TForm1.h"

#include <QPainter>
#include <QSignalSpy>
#include <QTest>

namespace {

// Tells whether a pixel is near the key colour (255, 0, 255), with slack so that blended edge
// pixels count too: red and blue must both be above 150 and within 90 of each other, green below
// 110. A grey such as (200, 200, 200) fails on green, and a fully transparent pixel never counts,
// whatever colour it carries.
bool pinkish(QRgb c)
{
    return qAlpha(c) > 0 && qRed(c) > 150 && qBlue(c) > 150 && qGreen(c) < 110 && std::abs(qRed(c) - qBlue(c)) < 90;
}

// Renders the widget with its children into an image, without the window having to be shown.
// ARGB32 keeps alpha apart from the colours, so the tests can read both straight from a pixel.
QImage grab(QWidget &w)
{
    return w.grab().toImage().convertToFormat(QImage::Format_ARGB32);
}

} // namespace

// Each test that needs the window builds its own form, so no lock or held button carries over to
// the next. Sizes and places are written out as numbers, so moving an element means changing them
// here as well.
class TestWindowLook : public QObject
{
    Q_OBJECT

private slots:
    void clientSizeComesFromThePicture()
    {
        TForm1 form;
        QCOMPARE(form.size(), QSize(460, 460));
        QCOMPARE(form.windowTitle(), QStringLiteral("Tumblebox"));
        QVERIFY(form.windowFlags() & Qt::FramelessWindowHint);
    }

    void shapeIsTheDiscOfThePicture_data()
    {
        QTest::addColumn<QPoint>("point");
        QTest::addColumn<bool>("inside");
        QTest::newRow("top-left corner") << QPoint(0, 0) << false;
        QTest::newRow("bottom-right corner") << QPoint(459, 459) << false;
        // The disc spans 1 to 458, so its middle is at 229.5 and its radius 229. This pixel lies
        // 163.5 off on both axes, about 231 away, and so falls just outside.
        QTest::newRow("just outside the rim, diagonal") << QPoint(66, 66) << false;
        QTest::newRow("centre") << QPoint(230, 230) << true;
        QTest::newRow("left edge of the disc") << QPoint(1, 229) << true;
        QTest::newRow("outer column is outside") << QPoint(0, 229) << false;
        QTest::newRow("top edge of the disc") << QPoint(229, 1) << true;
        QTest::newRow("bottom edge of the disc") << QPoint(230, 458) << true;
        QTest::newRow("last row is outside") << QPoint(230, 459) << false;
    }
    void shapeIsTheDiscOfThePicture()
    {
        QFETCH(QPoint, point);
        QFETCH(bool, inside);
        TForm1 form;
        QCOMPARE(form.mask().contains(point), inside);
        // The skin's shape and the window's mask have to be the same region. The bounds, 1 to 458
        // on both axes, leave a margin of one pixel on every side of the 460-pixel window.
        QCOMPARE(form.fcImageForm1->shape(), form.mask());
        QCOMPARE(form.mask().boundingRect(), QRect(1, 1, 458, 458));
    }

    // Pictures drawn from rows of text: '#' is kept, '.' is the key colour.
    void shapeKeepsExactlyTheUnkeyedPixels_data()
    {
        QTest::addColumn<QStringList>("rows");
        // Nothing is kept here, so the expected region stays empty.
        QTest::newRow("all key") << QStringList{"...", "..."};
        QTest::newRow("one pixel") << QStringList{"...", ".#.", "..."};
        QTest::newRow("two runs on a line") << QStringList{"#.##.#"};
        QTest::newRow("repeated lines") << QStringList{".##.", ".##.", ".##."};
        QTest::newRow("a line of key colour between") << QStringList{".##.", "....", ".##."};
        QTest::newRow("ring") << QStringList{".###.", "##.##", "#...#", "##.##", ".###."};
        // The third line equals the first but not the one right above it, while the fourth does
        // repeat its neighbour.
        QTest::newRow("same runs after different ones") << QStringList{"#..#", "####", "#..#", "#..#"};
    }
    void shapeKeepsExactlyTheUnkeyedPixels()
    {
        QFETCH(QStringList, rows);
        const QColor key = WindowLayout::TransparentColor;
        // The width comes from the first row, so the other rows of a picture must be at least as
        // long. RGB32 has no alpha, which leaves colour alone to decide what is kept.
        QImage picture(int(rows.first().size()), int(rows.size()), QImage::Format_RGB32);
        QRegion expected;
        for (int y = 0; y < picture.height(); ++y) {
            for (int x = 0; x < picture.width(); ++x) {
                const bool kept = rows[y][x] == QLatin1Char('#');
                picture.setPixelColor(x, y, kept ? QColor(Qt::black) : key);
                if (kept)
                    expected += QRect(x, y, 1, 1);
            }
        }
        const QRegion shape = SkinPicture::opaqueRegion(picture, key);
        // The exclusive-or holds the pixels found in just one of the two regions, so a missing
        // pixel fails as surely as an extra one.
        QVERIFY2((shape ^ expected).isEmpty(), qPrintable(QDebug::toString(shape)));
        QCOMPARE(shape.boundingRect(), expected.boundingRect());
    }

    void noYellowInsideAndNothingOutside()
    {
        TForm1 form;
        const QImage image = grab(form);
        const QRegion shape = form.mask();
        // The picture with the one side of the shape cleared.
        const auto only = [&](const QRegion &kept) {
            // Works on a copy, as the whole grab is needed again for the other side of the shape.
            QImage part = image;
            QPainter painter(&part);
            painter.setClipRegion(QRegion(part.rect()) - kept);
            // Filling with a transparent colour in the default mode would leave the pixels as they
            // are; Clear sets them to zero, alpha included, and so they match none of the counts
            // below.
            painter.setCompositionMode(QPainter::CompositionMode_Clear);
            painter.fillRect(part.rect(), Qt::transparent);
            return part;
        };
        const QImage inside = only(shape);
        QCOMPARE(Pixels::count(inside, [](QRgb c) { return qRed(c) > 200 && qGreen(c) > 200 && qBlue(c) < 80; }), 0);
        QCOMPARE(Pixels::count(inside, pinkish), 0);
        QCOMPARE(Pixels::count(only(QRegion(image.rect()) - shape), [](QRgb c) { return qAlpha(c) != 0; }), 0);
    }

    void diceAndButtonsLook()
    {
        // Declared before the form, so it is destroyed after it.
        VirtualTimeGuard time;
        TForm1 form;
        // A click in the middle of the 66-pixel square locks this die, which makes its square the
        // one blue one below.
        QTest::mouseClick(form.RxDice4, Qt::LeftButton, {}, QPoint(33, 33));
        QImage image = grab(form);
        for (const auto &d : Form1Definition::Dice) {
            Die *die = form.die(d);
            const QColor square = die == form.RxDice4 ? Qt::blue : Qt::black;
            // The square's own one-pixel border and the picture's swapped background.
            for (QPoint p : {QPoint(0, 0), QPoint(65, 65), QPoint(1, 64), QPoint(65, 0)})
                QCOMPARE(image.pixelColor(die->pos() + p), square);
        }
        // Near the left end at half height, where the plain face is expected rather than a letter
        // of the caption.
        const QPoint rollFace = form.fcShapeBtn1->pos() + QPoint(10, 15);
        const QPoint clearFace = form.fcShapeBtn2->pos() + QPoint(10, 15);
        QCOMPARE(image.pixelColor(rollFace), QColor(Qt::red));
        QCOMPARE(image.pixelColor(clearFace), QColor(Qt::blue));
        // The rounded corner shows the disc, not the button.
        QCOMPARE(image.pixelColor(form.fcShapeBtn1->pos()).rgb(), QColor(Qt::black).rgb());

        QTest::mousePress(form.fcShapeBtn1, Qt::LeftButton, {}, QPoint(40, 15));
        // Grabbed between press and release, as ROLL is white only while held.
        image = grab(form);
        QCOMPARE(image.pixelColor(rollFace), QColor(Qt::white));
        QTest::mouseRelease(form.fcShapeBtn1, Qt::LeftButton, {}, QPoint(40, 15));
        QCOMPARE(grab(form).pixelColor(rollFace), QColor(Qt::red));
    }

    void faceSquaresLeaveNoKeyColour_data()
    {
        QTest::addColumn<QColor>("color");
        QTest::newRow("unlocked") << QColor(Qt::black);
        QTest::newRow("locked") << QColor(Qt::blue);
    }
    void faceSquaresLeaveNoKeyColour()
    {
        QFETCH(QColor, color);
        for (int face = 1; face <= 6; ++face) {
            const QImage picture = DieFaces::facePicture(face);
            QCOMPARE(picture.size(), QSize(64, 64));
            // The bottom-left pixel is key colour in the picture. The square adds a border of one
            // pixel, so the same pixel lands on (1, 64), where the last check wants the square's
            // colour instead.
            QCOMPARE(picture.pixelColor(0, 63), QColor(255, 0, 255));
            const QImage square = DieFaces::square(face, color).toImage();
            QCOMPARE(square.size(), QSize(66, 66));
            QCOMPARE(Pixels::count(square, pinkish), 0);
            QVERIFY2(Pixels::count(square, [](QRgb c) { return qGray(c) > 200; }) > 300, "the die itself is drawn");
            QCOMPARE(square.pixelColor(1, 64), color);
        }
    }

    void bannerLeavesOutItsBlack()
    {
        TForm1 form;
        const QImage banner = form.Image2->pixmap().toImage();
        QCOMPARE(banner.size(), QSize(334, 84));
        QCOMPARE(qAlpha(banner.pixel(0, 83)), 0);
        QCOMPARE(qAlpha(banner.pixel(0, 0)), 0);
        // Enough light, opaque pixels must remain, or a banner gone wholly transparent would pass.
        QVERIFY(Pixels::count(banner, [](QRgb c) { return qAlpha(c) == 255 && qGray(c) > 150; }) > 500);
        const QImage logo = form.Image1->pixmap().toImage();
        QCOMPARE(logo.size(), QSize(155, 151));
        QVERIFY(!logo.hasAlphaChannel());
    }

    void elementsAtTheirPlaces()
    {
        TForm1 form;
        QCOMPARE(form.Image2->geometry(), QRect(65, 79, 334, 84));
        QCOMPARE(form.Image1->geometry(), QRect(151, 277, 155, 151));
        QCOMPARE(form.fcShapeBtn1->geometry(), QRect(67, 334, 80, 30));
        QCOMPARE(form.fcShapeBtn2->geometry(), QRect(313, 334, 80, 30));
        // In the order of dice(), which is not left to right: the third is the rightmost and the
        // fifth stands in the middle. Sorted, they are 80 apart, leaving 14 pixels between
        // squares.
        const QList<int> lefts{37, 117, 357, 277, 197};
        for (int i = 0; i < 5; ++i)
            QCOMPARE(form.dice()[i]->geometry(), QRect(lefts[i], 185, 66, 66));
        QCOMPARE(form.fcShapeBtn1->caption(), QStringLiteral("ROLL"));
        QCOMPARE(form.fcShapeBtn2->caption(), QStringLiteral("CLEAR"));
        QVERIFY(form.fcShapeBtn1->font().bold());
        // The hand is read from the cursor theme once the pointer is over a button, not before.
        QVERIFY(!form.fcShapeBtn1->testAttribute(Qt::WA_SetCursor));
        // The event is sent by hand, so the test does not depend on where the real pointer is.
        QEnterEvent enter(QPointF(40, 15), QPointF(40, 15), QPointF(40, 15));
        QCoreApplication::sendEvent(form.fcShapeBtn1, &enter);
        QCOMPARE(form.fcShapeBtn1->cursor().shape(), Qt::PointingHandCursor);
    }

    void cutCornerIsNotTheButton()
    {
        TForm1 form;
        // childAt() finds visible children only, so the form has to be shown first.
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        ShapedButton *clear = form.fcShapeBtn2;
        QSignalSpy clicked(clear, &ShapedButton::clicked);
        const QPoint corner = clear->pos() + QPoint(1, 1);
        QCOMPARE(form.fcImageForm1->childAt(corner), nullptr);
        QCOMPARE(form.fcImageForm1->childAt(clear->pos() + QPoint(40, 15)), clear);
        QVERIFY(!clear->shape().contains(QPoint(1, 1)));
        // The opposite corner: in an 80 by 30 button, (78, 28) mirrors (1, 1).
        QVERIFY(!clear->shape().contains(QPoint(78, 28)));
        QVERIFY(clear->shape().contains(QPoint(12, 2)));
    }

    void tickRepaintsOnlyItsDie()
    {
        VirtualTimeGuard time;
        TForm1 form;
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        // Lets the paints of the first showing finish before any are recorded.
        QCoreApplication::processEvents();
        struct PaintSpy : QObject
        {
            QRegion painted;
            bool eventFilter(QObject *o, QEvent *e) override
            {
                // The window's QWindow can get paint events too, and it is no QWidget to cast to.
                if (e->type() == QEvent::Paint && o->isWidgetType()) {
                    auto *w = static_cast<QWidget *>(o);
                    // A paint region is in its widget's own coordinates; shifted to the window's,
                    // the regions of different widgets can be added up.
                    painted += static_cast<QPaintEvent *>(e)->region().translated(w->mapTo(w->window(), QPoint()));
                }
                // The event goes on to its widget, so painting happens as usual.
                return false;
            }
        } spy;
        // Die 3 alone gets tag 1, and it is the one die that may repaint in the tick.
        for (const auto &d : Form1Definition::Dice)
            form.die(d)->setTag(d.number == 3 ? 1 : 0);
        QTest::mousePress(form.fcShapeBtn1, Qt::LeftButton);
        QTest::mouseRelease(form.fcShapeBtn1, Qt::LeftButton);
        // ROLL's own repaints for the press and release are handled here, before the spy listens;
        // otherwise they would widen the region.
        QCoreApplication::processEvents();
        qApp->installEventFilter(&spy);
        time.scheduler.advance(100);
        QCoreApplication::processEvents();
        qApp->removeEventFilter(&spy);
        QCOMPARE(spy.painted.boundingRect(), form.RxDice3->geometry());
    }
};

QTEST_MAIN(TestWindowLook)
#include "test_window_look.moc"
