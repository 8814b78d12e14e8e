// The pictures built in as plain pixels: the same pixels as the committed
// files, and nothing but a whole picture read back from the bytes.
#include "assets/BuiltInPicture.h"
#include "assets/SkinPicture.h"
#include "layout/WindowLayout.h"

#include <QResource>
#include <QTest>

// Checks that pictures read through BuiltInPicture match the files in TUMBLEBOX_ASSETS_DIR, and
// that its two byte formats survive a round trip and refuse damaged input. Slots ending in _data
// fill a table, and Qt Test runs the slot of the same name once per row. The reading tests go
// through resource names such as :/assets/background.bmp, while the format tests build small
// images in memory and pass them through encoding and decoding. The see-through format adds a key
// colour and a shape, which are compared with what SkinPicture makes from the same picture.
class TestBuiltInPicture : public QObject
{
    Q_OBJECT

private slots:
    void showsTheCommittedFilePixelForPixel_data()
    {
        QTest::addColumn<QString>("file");
        for (const char *file : {"background.bmp", "banner.bmp", "logo.jpg", "dice1.bmp", "dice6.bmp", "icons/16.png",
                                 "icons/256.png", "lettering.png"})
            QTest::newRow(file) << QString::fromLatin1(file);
    }
    void showsTheCommittedFilePixelForPixel()
    {
        QFETCH(QString, file);
        const QImage committed(QStringLiteral(TUMBLEBOX_ASSETS_DIR "/") + file);
        // Two null images would pass the comparisons below, so a missing file has to fail here.
        QVERIFY(!committed.isNull());
        const QImage builtIn = BuiltInPicture::read(QStringLiteral(":/assets/") + file);
        QCOMPARE(builtIn.size(), committed.size());
        QCOMPARE(builtIn.hasAlphaChannel(), committed.hasAlphaChannel());
        // QImage's == also compares the format, and the built-in copy may be stored in another one
        // than the file loads in. Both sides are brought to one 32-bit format, with alpha only
        // where the picture has it.
        const auto format = committed.hasAlphaChannel() ? QImage::Format_ARGB32 : QImage::Format_RGB32;
        QCOMPARE(builtIn.convertToFormat(format), committed.convertToFormat(format));
    }

    void firstFramePixelsNeedNoUnpacking_data()
    {
        QTest::addColumn<QString>("file");
        // The entries under :/pixels/ lie flat: icons/16.png in the assets is plain 16.png here.
        for (const char *file : {"background.bmp", "banner.bmp", "logo.jpg", "dice1.bmp", "dice6.bmp", "16.png",
                                 "256.png", "lettering.png"})
            QTest::newRow(file) << QString::fromLatin1(file);
    }
    // Compressed, they would be unpacked on every start before the first frame.
    void firstFramePixelsNeedNoUnpacking()
    {
        QFETCH(QString, file);
        const QResource pixels(QStringLiteral(":/pixels/") + file);
        // Checked first, so that a missing entry cannot pass for an uncompressed one.
        QVERIFY(pixels.isValid());
        QCOMPARE(pixels.compressionAlgorithm(), QResource::NoCompression);
    }

    // A picture whose pixels were copied and given back still reads the same.
    void releasedPixelsReadAgain()
    {
        const QString name = QStringLiteral(":/assets/background.bmp");
        // copy() gives this image pixels of its own, so it stays valid after the release and the
        // comparison is with the pixels as first read.
        const QImage before = BuiltInPicture::read(name).copy();
        BuiltInPicture::release(name);
        QCOMPARE(BuiltInPicture::read(name), before);
        // Releasing a name without a picture has to do nothing; reaching the end is the check.
        BuiltInPicture::release(QStringLiteral(":/assets/none.bmp"));
    }

    void palettePicturesKeepTheirPalette()
    {
        // A die swaps one palette entry for its colour; that needs the palette.
        const QImage face = BuiltInPicture::read(QStringLiteral(":/assets/dice3.bmp"));
        QCOMPARE(face.format(), QImage::Format_Indexed8);
        // The order of the entries counts too, because the pixels are indexes into this table.
        QCOMPARE(face.colorTable(), QImage(QStringLiteral(TUMBLEBOX_ASSETS_DIR "/dice3.bmp")).colorTable());
    }

    void letteringKeepsOneBytePerPixel()
    {
        // A coverage mask at four bytes a pixel would only cost pages.
        const QImage lettering = BuiltInPicture::read(QStringLiteral(":/assets/lettering.png"));
        QCOMPARE(lettering.format(), QImage::Format_Grayscale8);
    }

    void otherPicturesAreReadAsFiles()
    {
        QCOMPARE(BuiltInPicture::read(QStringLiteral(":/assets/logo@2x.png")).size(), QSize(310, 302));
        QVERIFY(BuiltInPicture::read(QStringLiteral(":/assets/none.bmp")).isNull());
    }

    void roundTrip_data()
    {
        QTest::addColumn<QImage>("picture");
        QImage rgb(3, 2, QImage::Format_RGB32);
        rgb.fill(qRgb(10, 20, 30));
        // The one odd pixel sits in the last corner, so swapped lines or columns would show.
        rgb.setPixel(2, 1, qRgb(255, 0, 255));
        QImage argb(5, 1, QImage::Format_ARGB32);
        argb.fill(qRgba(1, 2, 3, 4));
        // QImage aligns lines to four bytes, so three one-byte pixels are followed by one byte of
        // padding that is not part of the picture.
        QImage indexed(3, 3, QImage::Format_Indexed8);
        indexed.setColorTable({qRgb(0, 0, 0), qRgb(255, 0, 255)});
        indexed.fill(1);
        indexed.setPixel(1, 1, 0);
        QTest::newRow("opaque, odd width") << rgb;
        QTest::newRow("with alpha") << argb;
        QTest::newRow("palette, lines padded") << indexed;
        QTest::newRow("other formats kept as 32-bit") << rgb.convertToFormat(QImage::Format_RGB888);
    }
    void roundTrip()
    {
        QFETCH(QImage, picture);
        const QImage back = BuiltInPicture::decode(BuiltInPicture::encode(picture));
        QVERIFY(!back.isNull());
        QCOMPARE(back.convertToFormat(QImage::Format_ARGB32), picture.convertToFormat(QImage::Format_ARGB32));
    }

    void brokenBytesReadAsNothing_data()
    {
        QImage picture(4, 4, QImage::Format_RGB32);
        picture.fill(Qt::red);
        // The rows below, apart from the empty one, damage this one valid encoding in a single
        // place, so a refusal can be put down to that damage.
        const QByteArray good = BuiltInPicture::encode(picture);
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("empty") << QByteArray();
        QTest::newRow("header only") << good.left(24);
        QTest::newRow("one byte short") << good.chopped(1);
        QTest::newRow("one byte over") << good + 'x';
        QByteArray magic = good;
        magic[0] = 'X';
        QTest::newRow("not ours") << magic;
        QByteArray huge = good;
        huge[4] = huge[5] = huge[6] = huge[7] = char(0xff); // width 4,294,967,295
        QTest::newRow("absurd width") << huge;
        QByteArray format = good;
        // The format is stored from byte 12 on, after the width at byte 4; Format_Mono is one that
        // decode has to refuse.
        format[12] = char(QImage::Format_Mono);
        QTest::newRow("unknown format") << format;
    }
    void brokenBytesReadAsNothing()
    {
        QFETCH(QByteArray, bytes);
        QVERIFY(BuiltInPicture::decode(bytes).isNull());
    }

    // The background comes with its key out and its shape, made at build time:
    // exactly what the window would make of the committed file itself.
    void preparedBackgroundIsWhatTheWindowWouldMake()
    {
        const QString name = QString::fromLatin1(WindowLayout::BackgroundPicture);
        const QImage committed(QStringLiteral(TUMBLEBOX_ASSETS_DIR "/background.bmp"));
        const SkinPicture made(committed, SkinPicture::Key::Fixed, WindowLayout::TransparentColor);
        const auto prepared = BuiltInPicture::readSeeThrough(name, WindowLayout::TransparentColor.rgb());
        QVERIFY(prepared);
        QCOMPARE(prepared->picture, made.seeThrough());
        QCOMPARE(prepared->shape, made.shape());
        QCOMPARE(prepared->shape, SkinPicture::opaqueRegion(committed, WindowLayout::TransparentColor));

        // fromFile gets the same key the background was prepared with, so either way of making it
        // must give the same shape and pixels.
        const SkinPicture read = SkinPicture::fromFile(name, SkinPicture::Key::Fixed, WindowLayout::TransparentColor);
        QCOMPARE(read.shape(), made.shape());
        QCOMPARE(read.pixmap().toImage(), made.pixmap().toImage());
        // Asked with another key, the window makes its own.
        const SkinPicture otherKey = SkinPicture::fromFile(name, SkinPicture::Key::Fixed, Qt::black);
        QCOMPARE(otherKey.shape(), SkinPicture::opaqueRegion(committed, Qt::black));
        QVERIFY(!BuiltInPicture::readSeeThrough(name, qRgb(0, 0, 0)));
    }

    void seeThroughRoundTripAndBrokenBytes()
    {
        QImage picture(4, 3, QImage::Format_ARGB32_Premultiplied);
        picture.fill(Qt::transparent);
        picture.setPixel(1, 1, qRgb(9, 8, 7));
        // The lower rectangle covers transparent pixels, so the shape can only come back right if
        // it is stored, not worked out from the picture.
        const QRegion shape = QRegion(1, 1, 1, 1) + QRegion(0, 2, 4, 1);
        const QRgb key = qRgb(255, 255, 0);
        const QByteArray good = BuiltInPicture::encodeSeeThrough(key, {picture, shape});
        const auto back = BuiltInPicture::decodeSeeThrough(good, key);
        QVERIFY(back);
        QCOMPARE(back->picture, picture);
        QCOMPARE(back->shape, shape);

        QByteArray outside = good;
        outside[12] = char(9); // the first rectangle's x, past the picture
        QByteArray tooMany = good;
        // Byte 8 belongs to the number of rectangles; 0xff claims far more than the two stored.
        tooMany[8] = char(0xff);
        for (const QByteArray &bytes : {good.chopped(1), good.left(11), outside, tooMany, QByteArray()})
            QVERIFY(!BuiltInPicture::decodeSeeThrough(bytes, key));
        QVERIFY(!BuiltInPicture::decodeSeeThrough(good, qRgb(255, 0, 255)));
        // An opaque picture is no see-through one.
        QVERIFY(!BuiltInPicture::decodeSeeThrough(
            BuiltInPicture::encodeSeeThrough(key, {picture.convertToFormat(QImage::Format_RGB32), shape}), key));
    }
};

QTEST_MAIN(TestBuiltInPicture)
#include "test_builtin_picture.moc"
