// Where a balloon goes and what shape it takes, from text size, spot and screen.
#include "hints/BalloonLayout.h"
#include "layout/WindowLayout.h"
#include "skin/Fonts.h"

#include <QFontDatabase>
#include <QFontMetrics>
#include <QTextLayout>
#include <QTest>

// Passes text sizes, spots and screens to the layout functions and checks the rectangles that come
// back; no balloon window is made. In a layout, the window rectangle is in screen coordinates,
// while the body, text, circle and oval are relative to that window's top-left corner. The first
// tests cover a place chosen by the layout, then one imposed from outside, then the region cut
// from the parts. The later ones measure real text, so their results depend on the fonts
// installed.
class TestBalloonLayout : public QObject
{
    Q_OBJECT

private slots:
    void placement_data()
    {
        QTest::addColumn<QSize>("textSize");
        QTest::addColumn<QPoint>("spot");
        QTest::addColumn<QRect>("screen");
        QTest::addColumn<QRect>("window");
        QTest::addColumn<bool>("below");
        QTest::addColumn<bool>("left");

        // A balloon goes above the spot unless its top would leave the screen, and to the right
        // unless its right side would. Here the top is 500 - 69 = 431 and the right side ends at
        // 600 + 136 = 736, so neither flag is set.
        const QRect desk(0, 0, 1280, 1024);
        // A 80 x 13 text makes a 110 x 43 body and, with the bubbles, a 136 x 69 window.
        const QSize text(80, 13);
        QTest::newRow("room all round: above and to the right")
            << text << QPoint(600, 500) << desk << QRect(600, 431, 136, 69) << false << false;
        QTest::newRow("near the top: below")
            << text << QPoint(600, 30) << desk << QRect(600, 30, 136, 69) << true << false;
        // 1200 + 136 = 1336 passes 1280, so the window ends at the spot instead: 1200 - 136 =
        // 1064.
        QTest::newRow("near the right: to the left")
            << text << QPoint(1200, 500) << desk << QRect(1064, 431, 136, 69) << false << true;
        QTest::newRow("top-right corner: below and to the left")
            << text << QPoint(1250, 10) << desk << QRect(1114, 10, 136, 69) << true << true;
        QTest::newRow("near the left: stays right")
            << text << QPoint(0, 500) << desk << QRect(0, 431, 136, 69) << false << false;
        QTest::newRow("near the bottom: stays above")
            << text << QPoint(600, 1023) << desk << QRect(600, 954, 136, 69) << false << false;
        // 69 - 69 = 0 is still on the screen. In the next row 68 - 69 = -1 is not, and the
        // window's top goes to the spot itself.
        QTest::newRow("just fits above") << text << QPoint(600, 69) << desk << QRect(600, 0, 136, 69) << false << false;
        QTest::newRow("one pixel short above")
            << text << QPoint(600, 68) << desk << QRect(600, 68, 136, 69) << true << false;
        // 1144 + 136 = 1280 exactly fills the width. One pixel further right gives 1281, and the
        // window moves to 1145 - 136 = 1009.
        QTest::newRow("just fits to the right")
            << text << QPoint(1144, 500) << desk << QRect(1144, 431, 136, 69) << false << false;
        QTest::newRow("one pixel short to the right")
            << text << QPoint(1145, 500) << desk << QRect(1009, 431, 136, 69) << false << true;
        // The top would be 100 - 69 = 31, on the desk but above this screen's first row, 40.
        QTest::newRow("a panel along the top counts as off screen")
            << text << QPoint(600, 100) << QRect(0, 40, 1280, 984) << QRect(600, 100, 136, 69) << true << false;
        // This screen covers x 1280 to 2303, so limits have to come from its own edges and not
        // from its width. 2250 + 136 = 2386 is past the right one, which gives 2250 - 136 = 2114.
        QTest::newRow("right edge of a second screen")
            << text << QPoint(2250, 300) << QRect(1280, 0, 1024, 768) << QRect(2114, 231, 136, 69) << false << true;
        // 10 + 30 = 40 is under the minimum, so the body is 55 wide and the window 55 + 26 = 81.
        QTest::newRow("short text: body kept 55 wide")
            << QSize(10, 13) << QPoint(600, 500) << desk << QRect(600, 431, 81, 69) << false << false;
        // The body is 130 x 56 and the window 156 x 82, so the top is 500 - 82 = 418.
        QTest::newRow("two full lines") << QSize(100, 26) << QPoint(600, 500) << desk << QRect(600, 418, 156, 82)
                                        << false << false;
        // Neither above nor right fits, so both flags are set and the window would start at (50 -
        // 136, 40) = (-86, 40). It is then moved to the screen's top-left corner, and the flags
        // stay as chosen.
        QTest::newRow("screen smaller than the balloon: kept on it")
            << text << QPoint(50, 40) << QRect(0, 0, 100, 60) << QRect(0, 0, 136, 69) << true << true;
    }
    // Besides the window and flags listed in each row, checks rules that hold for every row,
    // whichever way the balloon points.
    void placement()
    {
        QFETCH(QSize, textSize);
        QFETCH(QPoint, spot);
        QFETCH(QRect, screen);
        QFETCH(QRect, window);
        QFETCH(bool, below);
        QFETCH(bool, left);

        const BalloonLayout b = BalloonLayout::place(textSize, spot, screen);
        QCOMPARE(b.window, window);
        QCOMPARE(b.below, below);
        QCOMPARE(b.left, left);

        // The body is the text grown by 15 on every side, and never under 55 wide.
        QCOMPARE(b.text.size(), textSize);
        QCOMPARE(b.text.topLeft() - b.body.topLeft(), QPoint(15, 15));
        QCOMPARE(b.body.height(), textSize.height() + 30);
        QCOMPARE(b.body.width(), std::max(textSize.width() + 30, 55));

        // The body sits away from the spot; the circle in the window's corner at it.
        const QRect local(QPoint(), b.window.size());
        QVERIFY(local.contains(b.body) && local.contains(b.circle) && local.contains(b.oval));
        // The corner pixel nearest the spot. right() and bottom() are the last pixels inside, so
        // for a 136 x 69 window they are 135 and 68.
        const QPoint corner(left ? local.right() : 0, below ? 0 : local.bottom());
        // This tests the circle's bounding rectangle; the round shape itself need not cover the
        // corner pixel.
        QVERIFY2(b.circle.contains(corner), "the circle is in the corner at the spot");
        QCOMPARE(b.circle.size(), QSize(8, 8));
        QCOMPARE(b.oval.width(), 16);
        const QPoint farCorner(left ? 0 : local.right(), below ? local.bottom() : 0);
        // The body reaches the opposite corner, so the 26 pixels the window has beyond it in each
        // direction are all on the tail's side.
        QVERIFY(b.body.contains(farCorner));

        // The oval lies between the circle and the body, and the three do not touch.
        const auto between = [](int a, int m, int z) { return (a < m && m < z) || (z < m && m < a); };
        // The comparison accepts either direction, since the tail runs left or right, up or down,
        // depending on the flags.
        QVERIFY(between(b.circle.center().x(), b.oval.center().x(), b.body.center().x()));
        QVERIFY(between(b.circle.center().y(), b.oval.center().y(), b.body.center().y()));
        // Bounding rectangles that do not meet are a stricter test than curves that do not meet.
        QVERIFY(!b.circle.intersects(b.oval));
        QVERIFY(!b.oval.intersects(b.body));
    }

    // Where a Wayland compositor put the balloon: the tail goes to the corner at the spot.
    void placedByTheCompositor_data()
    {
        QTest::addColumn<QPoint>("topLeft");
        QTest::addColumn<bool>("below");
        QTest::addColumn<bool>("left");
        // The spot (600, 500), a 136 x 69 window.
        QTest::newRow("where it was asked to be") << QPoint(600, 431) << false << false;
        // A window 136 wide at 465 has its last column at 600, right on the spot, so the tail
        // belongs on the right.
        QTest::newRow("flipped to the left") << QPoint(465, 431) << false << true;
        QTest::newRow("flipped below") << QPoint(600, 501) << true << false;
        QTest::newRow("flipped both ways") << QPoint(465, 501) << true << true;
        QTest::newRow("flipped left, slid down to the top") << QPoint(465, 470) << true << true;
    }
    // Here the position is given and the flags are worked out from it, the reverse of the
    // placement test.
    void placedByTheCompositor()
    {
        QFETCH(QPoint, topLeft);
        QFETCH(bool, below);
        QFETCH(bool, left);
        const QPoint spot(600, 500);
        const BalloonLayout b = BalloonLayout::placeAt(QSize(80, 13), spot, topLeft);
        QCOMPARE(b.window, QRect(topLeft, QSize(136, 69)));
        QCOMPARE(b.below, below);
        QCOMPARE(b.left, left);
        // The last column and row of a 136 x 69 window.
        const QPoint corner(left ? 135 : 0, below ? 0 : 68);
        QVERIFY2(b.circle.contains(corner), "the circle is in the corner at the spot");
        // The null screen does no harm, as just the body's size is read, and that comes from the
        // text alone.
        QCOMPARE(b.body.size(), BalloonLayout::place(QSize(80, 13), spot, QRect()).body.size());
    }

    void shapeKeepsOnlyBodyAndBubbles_data()
    {
        QTest::addColumn<bool>("below");
        QTest::addColumn<bool>("left");
        QTest::newRow("above right") << false << false;
        QTest::newRow("below right") << true << false;
        QTest::newRow("above left") << false << true;
        QTest::newRow("below left") << true << true;
    }
    void shapeKeepsOnlyBodyAndBubbles()
    {
        QFETCH(bool, below);
        QFETCH(bool, left);
        const QRect desk(0, 0, 1280, 1024);
        // 1270 + 136 passes 1280 and 10 - 69 is above 0, so these spots force the two flips; 600
        // and 500 leave room for neither to happen.
        const QPoint spot(left ? 1270 : 600, below ? 10 : 500);
        const BalloonLayout b = BalloonLayout::place(QSize(80, 13), spot, desk);
        // Confirms that the spot gave the wanted direction, without which the corner checks below
        // would look in the wrong places.
        QCOMPARE(b.below, below);
        QCOMPARE(b.left, left);
        const QRegion region = b.region();

        for (const QRect &part : {b.body, b.circle, b.oval})
            QVERIFY(region.contains(part.center()));
        // Straight edges of the body are kept to the last pixel.
        QVERIFY(region.contains(QPoint(b.body.left(), b.body.center().y())));
        QVERIFY(region.contains(QPoint(b.body.right(), b.body.center().y())));
        QVERIFY(region.contains(QPoint(b.body.center().x(), b.body.top())));
        QVERIFY(region.contains(QPoint(b.body.center().x(), b.body.bottom())));
        // Its rounded corners, the gaps between the bubbles and the rest of the tail's room are not.
        for (const QPoint &p : {b.body.topLeft(), b.body.topRight(), b.body.bottomLeft(), b.body.bottomRight()})
            QVERIFY(!region.contains(p));
        // Halfway between the two centres, which falls in the space separating the circle from the
        // oval.
        const QPoint gap = (b.circle.center() + b.oval.center()) / 2;
        QVERIFY(!region.contains(gap));
        const QRect local(QPoint(), b.window.size());
        const int spotX = left ? local.right() : 0;
        const int spotY = below ? 0 : local.bottom();
        const int farX = left ? 0 : local.right();
        const int farY = below ? local.bottom() : 0;
        // The two window corners that hold neither body nor tail. Above and to the right, these
        // are (0, 0) and (135, 68).
        QVERIFY(!region.contains(QPoint(spotX, farY)));
        QVERIFY(!region.contains(QPoint(farX, spotY)));
    }

    void textWrapsWithin100_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("lines");
        QTest::newRow("the logo's hint fits one line") << "Visit us Online!" << 1;
        QTest::newRow("the disc's hint wraps onto two") << "Right-Click for Options" << 2;
    }
    void textWrapsWithin100()
    {
        QFETCH(QString, text);
        QFETCH(int, lines);
        const QFont font = Fonts::make(QString::fromLatin1(WindowLayout::BalloonFont));
        const QFontMetrics metrics(font);
        const QSize size = BalloonLayout::textSize(text, font);
        QVERIFY(size.width() <= 100);
        // A block of n lines has n - 1 leadings between them, so adding one more makes its height
        // n whole line spacings. With a spacing of 13 and no leading, 26 gives 2.
        QCOMPARE(qRound(double(size.height() + metrics.leading()) / metrics.lineSpacing()), lines);
        // Proves that the second line was needed, not merely produced.
        if (lines > 1)
            QVERIFY2(metrics.horizontalAdvance(text) > 100, "the text would not fit on one line");
        // Broken only between words: no line is narrower than its words need.
        for (const QString &word : text.split(QLatin1Char(' ')))
            QVERIFY(metrics.horizontalAdvance(word) <= size.width());
    }

    // Japanese has no spaces and may break between any two characters, but a
    // katakana word cut in two reads as two words (オプ|ション).
    void noKatakanaWordIsCut_data()
    {
        QTest::addColumn<QString>("text");
        QTest::newRow("the disc's hint") << QStringLiteral("右クリックでオプション");
        QTest::newRow("the logo's hint") << QStringLiteral("ウェブサイトをご覧ください！");
        QTest::newRow("katakana words over three lines") << QStringLiteral("サイコロのオプションとクリックとスペース");
    }
    void noKatakanaWordIsCut()
    {
        QFETCH(QString, text);
        const QFont font = Fonts::make(QString::fromLatin1(WindowLayout::BalloonFont));
        // Without a Japanese font the measured widths would say nothing about how the text breaks.
        if (QFontDatabase::families(QFontDatabase::Japanese).isEmpty())
            QSKIP("no font here writes Japanese (fonts-noto-cjk)");
        const QSize size = BalloonLayout::textSize(text, font);
        // Broken where the painter breaks it: at the width it is drawn in.
        QTextLayout layout(text, font);
        QTextOption option;
        option.setWrapMode(QTextOption::WordWrap);
        layout.setTextOption(option);
        layout.beginLayout();
        QStringList lines;
        for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
            // The width has to be set before the start and length are read, because it decides how
            // much text the line takes.
            line.setLineWidth(size.width());
            lines << text.mid(line.textStart(), line.textLength());
        }
        layout.endLayout();
        // The range runs from small ァ to the long-vowel mark ー, so cutting a word just before its
        // ー counts as a cut too.
        const auto katakana = [](QChar c) { return c.unicode() >= 0x30a1 && c.unicode() <= 0x30fc; };
        // Looks at each pair of neighbouring lines. プ followed by シ fails, while で followed by オ
        // passes, since a break beside hiragana does not split a katakana word. Text on a single
        // line has no pair to check.
        for (int i = 1; i < lines.size(); ++i) {
            QVERIFY2(!(katakana(lines[i - 1].back()) && katakana(lines[i].front())),
                     qPrintable(lines.join(QLatin1Char('|'))));
        }
        // Keeping a word whole may take more than the usual wrap width, but no more than double.
        QVERIFY(size.width() <= 2 * BalloonLayout::WrapWidth);
    }

    void aWordWiderThanTheWrapStaysWhole()
    {
        const QFont font = Fonts::make(QString::fromLatin1(WindowLayout::BalloonFont));
        const QString word = QStringLiteral("Pneumonoultramicroscopicsilicovolcanoconiosis");
        const QSize size = BalloonLayout::textSize(word, font);
        const QFontMetrics metrics(font);
        QVERIFY(size.width() >= metrics.horizontalAdvance(word));
        // The same height as a single letter means one line: the word was widened for, not broken.
        QCOMPARE(size.height(), BalloonLayout::textSize(QStringLiteral("a"), font).height());
        const BalloonLayout b = BalloonLayout::place(size, QPoint(600, 500), QRect(0, 0, 1280, 1024));
        QVERIFY(b.body.contains(b.text));
    }
};

QTEST_MAIN(TestBalloonLayout)
#include "test_hints_layout.moc"
