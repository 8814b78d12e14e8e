/*
 * Compares the pictures in the assets directory with the layout constants: sizes, formats, bit
 * depths, key colours and glyph placement. run() calls the checks in turn; they read pictures
 * through load() and record broken rules through fail(), so one failure does not stop the checks
 * after it. Depths come from raw header bytes, the colour rules from decoded pixels. The
 * background has to be checked before the banner, because checkBackground() keeps its 1x picture
 * in m_background and checkBanner() looks up there what lies beneath each banner pixel.
 */
#include "ArtChecker.h"

#include "../shared/ArtLayout.h"
#include "assets/LetteringAtlas.h"

#include <QFile>
#include <QImageReader>

#include <algorithm>
#include <array>
#include <cmath>

namespace {

constexpr int BackgroundBits = 24;
constexpr int BannerBits = 24;
constexpr int DieBits = 4;
constexpr int IconBits = 4;
constexpr int DiceCount = 6;
// Inside this radius sit banner, dice, buttons and logo: it must be pure black.
constexpr double BlackCentreRadius = 200.0;
// A blend of yellow into the rim: red and green well above blue.
constexpr int YellowishMargin = 60;
// Pink: red and blue both well above green.
constexpr int PinkishMargin = 48;
// The logo's corners sit on the black disc.
constexpr int LogoCornerMax = 24;
// Counted in 1x pixels; checkLogo() multiplies it by the scale, giving squares of 8 by 8 in the 2x
// picture.
constexpr int LogoCornerSize = 4;

// Both differences must exceed the margin: (255,255,194) differs by 61 and counts, (255,255,195)
// differs by 60 and does not.
bool yellowish(QRgb c)
{
    return qRed(c) - qBlue(c) > YellowishMargin && qGreen(c) - qBlue(c) > YellowishMargin;
}

// The magenta key (255,0,255) is pinkish by this test, so callers must rule it out first. A grey
// of 200 blended half and half with the key gives about (227,100,227), 127 above green, and is
// caught.
bool pinkish(QRgb c)
{
    return qRed(c) - qGreen(c) > PinkishMargin && qBlue(c) - qGreen(c) > PinkishMargin;
}

QString at(int x, int y)
{
    return QStringLiteral("(%1,%2)").arg(x).arg(y);
}

// Works in 1x pixel coordinates; positions in a 2x picture must be converted before the call.
double distanceFromDiscCentre(double x, double y)
{
    return std::hypot(x - ArtLayout::DiscCentre, y - ArtLayout::DiscCentre);
}

// Goes from the highest byte down: the bytes 18 00 (hex) give 0 first, then 0x18, which is 24. The
// caller must see to it that offset + bytes stays within b, and more than 4 bytes would not fit
// the result.
quint32 readLittle(const QByteArray &b, int offset, int bytes)
{
    quint32 v = 0;
    for (int i = bytes - 1; i >= 0; --i)
        v = (v << 8) | quint8(b[offset + i]);
    return v;
}

} // namespace

ArtChecker::ArtChecker(QString assetsDir)
    : m_dir(std::move(assetsDir))
{
}

bool ArtChecker::run()
{
    checkBackground();
    checkBanner();
    checkLogo();
    checkDice();
    checkIcons();
    checkLettering(QStringLiteral("lettering.png"), 1);
    checkLettering(QStringLiteral("lettering@2x.png"), 2);
    return m_failures.isEmpty();
}

// Only appends; m_failures is not cleared by run(), so use a new ArtChecker for each run.
void ArtChecker::fail(const QString &file, const QString &rule)
{
    m_failures << file + QStringLiteral(": ") + rule;
}

// A picture of the wrong size comes back null just like an unreadable one, so after a null check
// callers can loop over the dimensions they asked for.
QImage ArtChecker::load(const QString &file, const char *format, int width, int height)
{
    QImageReader reader(m_dir + QLatin1Char('/') + file, format);
    // Keeps the reader from disregarding the format asked for and going by the content alone.
    reader.setDecideFormatFromContent(false);
    QImage image = reader.read();
    if (image.isNull()) {
        fail(file, QStringLiteral("cannot be read as %1 (%2)").arg(QLatin1String(format), reader.errorString()));
        return {};
    }
    if (image.width() != width || image.height() != height) {
        fail(file,
             QStringLiteral("must be %1x%2, is %3x%4").arg(width).arg(height).arg(image.width()).arg(image.height()));
        return {};
    }
    return image;
}

// The depth is the two bytes at 28: 14 bytes of file header, then 14 into the info header, hence
// the 30 bytes read. It is taken from the file because a decoded QImage can have another depth. A
// file that cannot be opened, is too short or lacks the BM mark gives -1, which equals no expected
// depth, so the caller reports it.
int ArtChecker::bmpBitCount(const QString &file)
{
    QFile f(m_dir + QLatin1Char('/') + file);
    if (!f.open(QIODevice::ReadOnly))
        return -1;
    const QByteArray head = f.read(30);
    if (head.size() < 30 || !head.startsWith("BM"))
        return -1;
    return int(readLittle(head, 28, 2));
}

void ArtChecker::checkBackground()
{
    const QString file = QStringLiteral("background.bmp");
    if (bmpBitCount(file) != BackgroundBits)
        fail(file, QStringLiteral("must be a 24-bit BMP, has %1 bits").arg(bmpBitCount(file)));
    const int size = ArtLayout::BackgroundSize;
    for (int scale : {1, 2}) {
        const QString name = scale == 1 ? file : QStringLiteral("background@2x.png");
        const QImage image = load(name, scale == 1 ? "bmp" : "png", size * scale, size * scale);
        if (image.isNull())
            continue;
        // Stays null if the 1x picture failed to load; checkBanner() then skips its overlap test.
        if (scale == 1)
            m_background = image;
        // One flag per rule, set afresh for each scale, so a wholly wrong picture yields at most
        // three messages and not one per pixel.
        bool outsideOk = true, insideOk = true, centreOk = true;
        for (int y = 0; y < size * scale; ++y)
            for (int x = 0; x < size * scale; ++x) {
                // Forcing the alpha byte to opaque leaves only the colour to decide the
                // comparisons below.
                const QRgb c = image.pixel(x, y) | 0xff000000;
                // Integer division maps a 2x pixel to the 1x pixel it belongs to: columns 10 and
                // 11 both ask about column 5. The 2x disc must therefore have the same stepped
                // outline as the 1x disc.
                if (!ArtLayout::insideDisc(x / scale, y / scale)) {
                    if (outsideOk && c != ArtLayout::WindowKey) {
                        fail(name, QStringLiteral("pixel %1 outside the disc is not pure yellow").arg(at(x, y)));
                        outsideOk = false;
                    }
                } else if (insideOk && (c == ArtLayout::WindowKey || yellowish(c))) {
                    fail(name,
                         QStringLiteral("pixel %1 inside the disc is yellow or a yellow blend (the edge must be hard)")
                             .arg(at(x, y)));
                    insideOk = false;
                } else if (centreOk && c != 0xff000000
                           && distanceFromDiscCentre((x + 0.5) / scale - 0.5, (y + 0.5) / scale - 0.5)
                                  < BlackCentreRadius) {
                    // The distance is taken from pixel centres. At 2x, columns 0 and 1 become
                    // -0.25 and 0.25 on the 1x grid, evenly around column 0; at 1x the formula
                    // gives x back unchanged.
                    fail(name, QStringLiteral("pixel %1 in the centre is not pure black").arg(at(x, y)));
                    centreOk = false;
                }
            }
    }
}

void ArtChecker::checkBanner()
{
    const QString file = QStringLiteral("banner.bmp");
    if (bmpBitCount(file) != BannerBits)
        fail(file, QStringLiteral("must be a 24-bit BMP, has %1 bits").arg(bmpBitCount(file)));
    const int w = ArtLayout::BannerWidth, h = ArtLayout::BannerHeight;
    for (int scale : {1, 2}) {
        const QString name = scale == 1 ? file : QStringLiteral("banner@2x.png");
        const QImage image = load(name, scale == 1 ? "bmp" : "png", w * scale, h * scale);
        if (image.isNull())
            continue;
        if ((image.pixel(0, h * scale - 1) | 0xff000000) != ArtLayout::BannerKey)
            fail(name, QStringLiteral("bottom-left pixel must be pure black, the colour left out"));
        // Tells a lettered banner from a blank one: a single pixel with a grey value above 200 is
        // enough.
        int lit = 0;
        bool overRingOk = true;
        for (int y = 0; y < h * scale; ++y)
            for (int x = 0; x < w * scale; ++x) {
                const QRgb c = image.pixel(x, y) | 0xff000000;
                if (qGray(c) > 200)
                    ++lit;
                // The kept background is the 1x picture, so the overlap is tested at 1x only.
                // Key-coloured pixels are left out when drawing and may lie over the ring.
                if (scale != 1 || m_background.isNull() || c == ArtLayout::BannerKey || !overRingOk)
                    continue;
                // Anything not keyed out is drawn, so it must land on black.
                if ((m_background.pixel(ArtLayout::BannerX + x, ArtLayout::BannerY + y) | 0xff000000) != 0xff000000) {
                    fail(name,
                         QStringLiteral("pixel %1 is not black but lies over the background's ring").arg(at(x, y)));
                    overRingOk = false;
                }
            }
        if (lit == 0)
            fail(name, QStringLiteral("has no light lettering"));
    }
}

void ArtChecker::checkLogo()
{
    for (int scale : {1, 2}) {
        const QString name = scale == 1 ? QStringLiteral("logo.jpg") : QStringLiteral("logo@2x.png");
        const int w = ArtLayout::LogoWidth * scale, h = ArtLayout::LogoHeight * scale;
        const QImage image = load(name, scale == 1 ? "jpeg" : "png", w, h);
        if (image.isNull())
            continue;
        const int n = LogoCornerSize * scale;
        for (const QPoint corner : {QPoint(0, 0), QPoint(w - n, 0), QPoint(0, h - n), QPoint(w - n, h - n)}) {
            for (int y = corner.y(); y < corner.y() + n; ++y)
                for (int x = corner.x(); x < corner.x() + n; ++x) {
                    const QRgb c = image.pixel(x, y);
                    // The largest channel decides, so (24,24,24) passes and (0,0,25) fails. The
                    // tolerance leaves room for the small shifts of lossy JPEG coding.
                    if (std::max({qRed(c), qGreen(c), qBlue(c)}) > LogoCornerMax) {
                        fail(name, QStringLiteral("corner pixel %1 is not near black").arg(at(x, y)));
                        // Pushes both counters past their limits, which ends the two pixel loops
                        // after one message; the loop over the corners goes on.
                        x = y = 1 << 20;
                    }
                }
        }
    }
}

// Needs a non-null image, which checkDice() makes sure of. It serves the 1x and 2x faces alike and
// stops at the first pinkish pixel.
void ArtChecker::checkDieImage(const QString &file, const QImage &image)
{
    if ((image.pixel(0, image.height() - 1) | 0xff000000) != ArtLayout::DieKey)
        fail(file, QStringLiteral("bottom-left pixel must be magenta (255,0,255), the key colour"));
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QRgb c = image.pixel(x, y) | 0xff000000;
            if (c != ArtLayout::DieKey && pinkish(c)) {
                fail(file,
                     QStringLiteral("pixel %1 is pinkish: edges against the magenta key must be hard").arg(at(x, y)));
                return;
            }
        }
}

void ArtChecker::checkDice()
{
    QList<QImage> faces;
    for (int value = 1; value <= DiceCount; ++value) {
        const QString file = QStringLiteral("dice%1.bmp").arg(value);
        if (bmpBitCount(file) != DieBits)
            fail(file, QStringLiteral("must be a 16-colour (4-bit) BMP, has %1 bits").arg(bmpBitCount(file)));
        const QImage image = load(file, "bmp", ArtLayout::DieSize, ArtLayout::DieSize);
        if (!image.isNull()) {
            // A palette entry that no pixel uses would escape checkDieImage(), so the table is
            // searched separately. A picture without a palette has an empty table and skips this
            // loop.
            for (QRgb c : image.colorTable())
                if ((c | 0xff000000) != ArtLayout::DieKey && pinkish(c))
                    fail(file, QStringLiteral("palette colour #%1 is pinkish; only the key may be")
                                   .arg(c & 0xffffff, 6, 16, QLatin1Char('0')));
            checkDieImage(file, image);
            // Compares with the faces loaded before this one: if 2 and 5 are the same picture,
            // dice5.bmp is the one named.
            if (faces.contains(image))
                fail(file, QStringLiteral("is the same picture as another face"));
            faces << image;
        }
        const QString big = QStringLiteral("dice%1@2x.png").arg(value);
        const QImage image2 = load(big, "png", 2 * ArtLayout::DieSize, 2 * ArtLayout::DieSize);
        if (!image2.isNull())
            checkDieImage(big, image2);
    }
}

void ArtChecker::checkThemeIcon(const QString &file, int size)
{
    const QImage image = load(file, "png", size, size);
    if (image.isNull())
        return;
    // An alpha channel alone is not enough, since every pixel in it could still be opaque; the
    // top-left pixel must be fully clear as well.
    if (!image.hasAlphaChannel() || qAlpha(image.pixel(0, 0)) != 0)
        fail(file, QStringLiteral("must have a transparent background"));
}

void ArtChecker::checkIcons()
{
    const QString ico = QStringLiteral("icon.ico");
    QFile f(m_dir + QLatin1Char('/') + ico);
    const QByteArray bytes = f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    // The least length is 6 bytes of icon header, 16 of one directory entry and 40 of a bitmap
    // info header. A file that cannot be opened gives an empty array and fails here too. Type 1
    // means icon, and at least one image must be listed.
    if (bytes.size() < 6 + 16 + 40 || readLittle(bytes, 2, 2) != 1 || readLittle(bytes, 4, 2) < 1) {
        fail(ico, QStringLiteral("is not an icon file"));
    } else {
        // The first directory entry starts at byte 6, with width and height at 6 and 7, the depth
        // at 12 and the image's position at 18. The image's own header repeats the depth 14 bytes
        // in.
        const int offset = int(readLittle(bytes, 18, 4));
        const int size = quint8(bytes[6]);
        const int entryBits = int(readLittle(bytes, 12, 2));
        const int bits = offset + 16 <= bytes.size() ? int(readLittle(bytes, offset + 14, 2)) : -1;
        if (size != ArtLayout::IconSize || quint8(bytes[7]) != ArtLayout::IconSize)
            fail(ico, QStringLiteral("first image must be 32x32"));
        // Both statements of the depth must be 4, so an entry that disagrees with its image fails.
        if (entryBits != IconBits || bits != IconBits)
            fail(ico, QStringLiteral("must be 16-colour (4-bit), has %1 bits").arg(bits));
        // The returned picture is not used; the call is there so that load() reports an icon that
        // does not decode or has the wrong size.
        load(ico, "ico", ArtLayout::IconSize, ArtLayout::IconSize);
    }
    checkThemeIcon(QStringLiteral("icon.png"), ArtLayout::IconSize);
    // ArtGenerator::writeIcons() loops over the same list, so a size added to it is both drawn and
    // demanded.
    for (int size : WindowLayout::IconSizes)
        checkThemeIcon(QStringLiteral("icons/%1.png").arg(size), size);

    QFile svg(m_dir + QStringLiteral("/icons/tumblebox.svg"));
    if (!svg.open(QIODevice::ReadOnly) || !svg.readAll().contains("<svg"))
        fail(QStringLiteral("icons/tumblebox.svg"), QStringLiteral("missing or not an SVG document"));
}

// The program lays captions out from each cell's inked columns and centres
// them on the cap height, so a glyph must keep inside its cell and span
// exactly the capitals' rows (one row below is left for a tail).
void ArtChecker::checkLettering(const QString &file, int scale)
{
    using namespace LetteringAtlas;
    // The glyphs stand side by side in one row, so glyph i starts at column i * cell.
    const int cell = CellWidth * scale;
    const QImage image = load(file, "PNG", cell * CharacterCount, CellHeight * scale);
    if (image.isNull())
        return;
    // The loops below read one byte per pixel straight from the scan lines, which only works in
    // this format.
    if (image.format() != QImage::Format_Grayscale8) {
        fail(file, QStringLiteral("must be 8-bit greyscale coverage"));
        return;
    }
    const int capTop = CapTop * scale;
    // The last capital row, inclusive. If CapTop were 3 and CapHeight 10, scale 2 would give rows
    // 6 to 25, with ink allowed down to row 27.
    const int capBottom = (CapTop + CapHeight) * scale - 1;
    for (int i = 0; i < CharacterCount; ++i) {
        const QString glyph = QStringLiteral("glyph %1").arg(QLatin1Char(Characters[i]));
        // top and bottom take in even the faintest ink, the solid pair only coverage of at least
        // half (128 of 255). Soft edge pixels thus count for staying in bounds but not for
        // reaching the full height.
        int top = -1, bottom = -1, solidTop = -1, solidBottom = -1;
        bool edge = false;
        for (int y = 0; y < image.height(); ++y) {
            const uchar *line = image.constScanLine(y) + i * cell;
            for (int x = 0; x < cell; ++x) {
                if (!line[x])
                    continue;
                edge = edge || x == 0 || x == cell - 1;
                top = top < 0 ? y : top;
                bottom = y;
                if (line[x] >= 128) {
                    solidTop = solidTop < 0 ? y : solidTop;
                    solidBottom = y;
                }
            }
        }
        // Every character in the atlas must have ink, so a blank such as a space would fail.
        if (top < 0) {
            fail(file, glyph + QStringLiteral(" is empty"));
            continue;
        }
        if (edge)
            fail(file, glyph + QStringLiteral(" touches the edge of its cell"));
        if (top < capTop || bottom > capBottom + scale)
            fail(file, glyph + QStringLiteral(" leaves the rows %1 to %2").arg(capTop).arg(capBottom + scale));
        // The solid top must match exactly, while the solid bottom may go lower, which is what
        // lets a tail through.
        if (solidTop != capTop || solidBottom < capBottom)
            fail(file, glyph + QStringLiteral(" must stand from row %1 to row %2").arg(capTop).arg(capBottom));
    }
}
