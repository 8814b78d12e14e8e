// The button captions as they show, read from a grab of the main window at
// the device pixel ratio the CTest row gives: drawn from the skin's own
// lettering, centred, at the size of bold 8 pt capitals, in the palette's
// window-text colour; text the lettering lacks still shows, from the fonts.
#include "Pixels.h"
#include "VirtualScheduler.h"

#include "assets/BuiltInPicture.h"
#include "assets/LetteringAtlas.h"
#include "ui/Form1Definition.h"
#include "skin/ShapedButton.h"
#include "ui/TForm1.h"

#include <QTest>

#include <cmath>

namespace {

int scale()
{
    return qRound(qApp->devicePixelRatio());
}

QImage grab(QWidget &w)
{
    return w.grab().toImage().convertToFormat(QImage::Format_ARGB32);
}

// How much of each device pixel of the button the dark caption covers, 0..255,
// read from the channel that carries the button's face colour.
QImage coverage(const QImage &grabbed, const QRect &device, QColor face)
{
    const bool red = face.red() >= face.blue();
    QImage ink(device.size(), QImage::Format_Grayscale8);
    for (int y = 0; y < device.height(); ++y) {
        for (int x = 0; x < device.width(); ++x) {
            const QRgb c = grabbed.pixel(device.topLeft() + QPoint(x, y));
            ink.scanLine(y)[x] = uchar(255 - (red ? qRed(c) : qBlue(c)));
        }
    }
    return ink;
}

// The device pixels at least half covered.
QRect inkBox(const QImage &ink)
{
    return Pixels::box(ink, [](QRgb c) { return qGray(c) >= 128; });
}

// The button's face between its rounded ends, in device pixels: the caption's
// field, where nothing but the caption differs from the face colour.
QRect deviceRect(const QRect &logical)
{
    const int s = scale();
    const int end = ShapedButton::CornerSize / 2 + 1;
    return QRect(logical.topLeft() * s, logical.size() * s).adjusted(end * s, 0, -end * s, 0);
}

// The caption as the lettering spells it: each glyph's inked columns in turn,
// a fixed gap between, on the cells' common rows.
QImage spelled(const QString &text)
{
    using namespace LetteringAtlas;
    const int s = scale();
    const QImage atlas = (s == 1 ? BuiltInPicture::read(QString::fromLatin1(LetteringAtlas::Picture))
                                 : QImage(QStringLiteral(":/assets/lettering@2x.png")))
                             .convertToFormat(QImage::Format_Grayscale8);
    if (atlas.isNull())
        return {};
    QImage out(text.size() * CellWidth * s, CellHeight * s, QImage::Format_Grayscale8);
    out.fill(0);
    int pen = 0;
    for (QChar c : text) {
        const int cell = int(std::string_view(Characters).find(char(c.unicode())));
        int first = -1, last = -1;
        for (int x = 0; x < CellWidth * s; ++x)
            for (int y = 0; y < CellHeight * s; ++y)
                if (atlas.constScanLine(y)[cell * CellWidth * s + x] > 0)
                    last = x, first = first < 0 ? x : first;
        for (int x = first; x <= last; ++x)
            for (int y = 0; y < CellHeight * s; ++y)
                out.scanLine(y)[pen + x - first] = atlas.constScanLine(y)[cell * CellWidth * s + x];
        pen += last - first + 1 + LetterGap * s;
    }
    return out.copy(0, 0, pen - LetterGap * s, out.height());
}

} // namespace

class TestCaptionLook : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { QVERIFY2(scale() == 1 || scale() == 2, "run with QT_SCALE_FACTOR 1 or 2"); }

    void captionIsCentredAtItsSize_data()
    {
        QTest::addColumn<int>("button");
        QTest::addColumn<int>("width");
        // Bold 8 pt capitals at 96 dpi: 8 px high, as wide as the desktop's bold sans set them.
        QTest::newRow("ROLL") << 0 << 30;
        QTest::newRow("CLEAR") << 1 << 38;
    }

    void captionIsCentredAtItsSize()
    {
        QFETCH(int, button);
        QFETCH(int, width);
        VirtualTimeGuard time;
        TForm1 form;
        const Form1Definition::ButtonDefinition &definition
            = button == 0 ? Form1Definition::Roll : Form1Definition::Clear;
        const QRect device = deviceRect(definition.geometry);
        const QRect box = inkBox(coverage(grab(form), device, definition.color));
        const int s = scale();
        QCOMPARE(box.height(), 8 * s);
        QVERIFY2(std::abs(box.width() - width * s) <= s, qPrintable(QStringLiteral("ink %1 px wide").arg(box.width())));
        const int left = box.left(), right = device.width() - 1 - box.right();
        const int top = box.top(), bottom = device.height() - 1 - box.bottom();
        QVERIFY2(std::abs(left - right) <= 1,
                 qPrintable(QStringLiteral("%1 px left, %2 px right").arg(left).arg(right)));
        QVERIFY2(std::abs(top - bottom) <= 1,
                 qPrintable(QStringLiteral("%1 px above, %2 px below").arg(top).arg(bottom)));
    }

    void captionIsTheSkinsLettering_data()
    {
        QTest::addColumn<int>("button");
        QTest::newRow("ROLL") << 0;
        QTest::newRow("CLEAR") << 1;
    }

    // The same pixels on every desktop, whatever fonts it has.
    void captionIsTheSkinsLettering()
    {
        QFETCH(int, button);
        VirtualTimeGuard time;
        TForm1 form;
        const Form1Definition::ButtonDefinition &definition
            = button == 0 ? Form1Definition::Roll : Form1Definition::Clear;
        const QImage reference = spelled(QString::fromLatin1(definition.caption));
        QVERIFY2(!reference.isNull(), "the lettering is not built in");
        const QImage ink = coverage(grab(form), deviceRect(definition.geometry), definition.color);
        const QRect box = inkBox(ink);
        const QRect refBox = inkBox(reference);
        QCOMPARE(box.size(), refBox.size());
        const QPoint shift = box.topLeft() - refBox.topLeft();
        int worst = 0;
        for (int y = 0; y < reference.height(); ++y) {
            for (int x = 0; x < reference.width(); ++x) {
                const QPoint at = QPoint(x, y) + shift;
                const int seen = ink.rect().contains(at) ? ink.constScanLine(at.y())[at.x()] : 0;
                worst = std::max(worst, std::abs(seen - int(reference.constScanLine(y)[x])));
            }
        }
        QVERIFY2(worst <= 2, qPrintable(QStringLiteral("differs by up to %1 of 255").arg(worst)));
    }

    void captionTakesTheWindowTextColour()
    {
        VirtualTimeGuard time;
        TForm1 form;
        QPalette light = form.fcShapeBtn1->palette();
        light.setColor(QPalette::WindowText, Qt::white);
        form.fcShapeBtn1->setPalette(light);
        const QImage image = grab(form);
        // White over red shows as green light where the caption is.
        int greenest = 0;
        const QRect device = deviceRect(Form1Definition::Roll.geometry);
        for (int y = device.top(); y <= device.bottom(); ++y)
            for (int x = device.left(); x <= device.right(); ++x)
                greenest = std::max(greenest, qGreen(image.pixel(x, y)));
        QCOMPARE(greenest, 255);
    }

    void textOutsideTheLetteringComesFromTheFonts_data()
    {
        QTest::addColumn<QString>("caption");
        QTest::newRow("small letters") << QStringLiteral("Roll");
        QTest::newRow("accented capital") << QStringLiteral("RÔLE");
        QTest::newRow("digits") << QStringLiteral("R0LL");
    }

    void textOutsideTheLetteringComesFromTheFonts()
    {
        QFETCH(QString, caption);
        VirtualTimeGuard time;
        TForm1 form;
        form.fcShapeBtn1->setCaption(caption);
        QCOMPARE(form.fcShapeBtn1->caption(), caption);
        const QRect device = deviceRect(Form1Definition::Roll.geometry);
        const QRect box = inkBox(coverage(grab(form), device, Form1Definition::Roll.color));
        QVERIFY2(box.width() >= 12 * scale(), "no caption drawn");
        const int left = box.left(), right = device.width() - 1 - box.right();
        QVERIFY2(std::abs(left - right) <= 2 * scale(),
                 qPrintable(QStringLiteral("%1 px left, %2 px right").arg(left).arg(right)));
    }
};

QTEST_MAIN(TestCaptionLook)
#include "test_caption_look.moc"
