/*
 * Draws the pictures and writes them to the output directory, under the names and in the formats
 * that ArtChecker looks for. The painters supply finished images, while dice and icons are
 * assembled here from a rendered colour canvas and a coverage mask. Encoded pictures pass through
 * save(), which builds the bytes in memory and hands them to write(); the icon file and the SVG go
 * to write() directly. The first failure sets m_error and ends the run, and m_written lists what
 * had been written by then.
 */
#include "ArtGenerator.h"

#include "../shared/ArtLayout.h"
#include "BackgroundPainter.h"
#include "BannerPainter.h"
#include "Canvas.h"
#include "CaptionGlyphs.h"
#include "DieRenderer.h"
#include "IcoWriter.h"
#include "LogoPainter.h"
#include "Mask.h"
#include "Palette.h"
#include "SvgIcon.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImageWriter>

#include <algorithm>
#include <array>
#include <cmath>

namespace {

constexpr int DotsPerMeter = 3780; // 96 dpi, set so nothing depends on the machine
constexpr int JpegQuality = 95;
// die() multiplies this by the scale, so a 2x die keeps 3 pixels free on each side and has the
// same proportions.
constexpr double DieMargin = 1.5; // pixels left free around a die at 1x
constexpr double IconMargin = 0.5;
constexpr int SidePipsFromSize = 48; // smaller icons show only the top face's pips
constexpr int IconTopValue = 5;
constexpr int SmallIconSamples = 8; // finer sampling where every pixel shows
constexpr int IconSamples = 5;
constexpr int SmallIconLimit = 32;

// Greys for the die with a touch of blue, and two near-blacks for the pips.
constexpr std::array<int, 15> DieGreys = {20, 50, 80, 110, 135, 155, 172, 187, 200, 211, 221, 230, 238, 246, 253};
constexpr int GreyBlueTint = 3;

// The key comes first because die() and iconDie() rely on it having index 0. With the 15 greys
// that makes 16 colours, as many as 4 bits can number. The blue tint is capped: 253 + 3 would be
// 256.
QList<QRgb> diePalette(QRgb key)
{
    QList<QRgb> colours{key};
    for (int v : DieGreys)
        colours << qRgb(v, v, std::min(255, v + GreyBlueTint));
    return colours;
}

QString fileName(const char *pattern, int n)
{
    return QString::fromLatin1(pattern).arg(n);
}

} // namespace

ArtGenerator::ArtGenerator(QString outputDir)
    : m_dir(std::move(outputDir))
{
}

// The && chain stops at the first step that fails; files written before it stay in place.
bool ArtGenerator::run()
{
    // mkpath() creates missing parents as well, so this also makes m_dir itself, and it succeeds
    // if the directories already exist.
    if (!QDir().mkpath(m_dir + QStringLiteral("/icons"))) {
        m_error = QStringLiteral("cannot create %1").arg(m_dir);
        return false;
    }
    return writeBackground() && writeBanner() && writeLogo() && writeDice() && writeIcons() && writeLettering();
}

bool ArtGenerator::writeBackground()
{
    return save(QStringLiteral("background.bmp"), BackgroundPainter::paint(1), "BMP")
           && save(QStringLiteral("background@2x.png"), BackgroundPainter::paint(2), "PNG");
}

bool ArtGenerator::writeBanner()
{
    return save(QStringLiteral("banner.bmp"), BannerPainter::paint(1), "BMP")
           && save(QStringLiteral("banner@2x.png"), BannerPainter::paint(2), "PNG");
}

bool ArtGenerator::writeLettering()
{
    return save(QStringLiteral("lettering.png"), CaptionGlyphs::atlas(1), "PNG")
           && save(QStringLiteral("lettering@2x.png"), CaptionGlyphs::atlas(2), "PNG");
}

bool ArtGenerator::writeLogo()
{
    return save(QStringLiteral("logo.jpg"), LogoPainter::paint(1), "JPEG", JpegQuality)
           && save(QStringLiteral("logo@2x.png"), LogoPainter::paint(2), "PNG");
}

// The 1x die is an indexed picture and other sizes are plain RGB. Qt's BMP writer stores an
// indexed image of at most 16 colours with 4 bits per pixel, the depth ArtChecker demands of the
// dice.
QImage ArtGenerator::die(int value, int size) const
{
    const double scale = double(size) / ArtLayout::DieSize;
    DieRenderer renderer;
    renderer.setTopValue(value);
    Canvas colour(size, size);
    Mask coverage(size, size);
    renderer.render(size, size, QPointF(size / 2.0, size / 2.0), size - 2 * DieMargin * scale, colour, coverage);

    // Hard edges: a pixel is either the key or a die colour, never a blend.
    const bool indexed = size == ArtLayout::DieSize;
    const Palette palette(diePalette(ArtLayout::DieKey));
    const QImage rgb = colour.toImage();
    QImage image(size, size, indexed ? QImage::Format_Indexed8 : QImage::Format_RGB32);
    if (indexed)
        image.setColorTable(palette.colours());
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            // Coverage of exactly half counts as die, anything less becomes the key.
            const bool inside = coverage.at(x, y) >= 0.5;
            // Index 0 is passed as the entry to leave out, so that a pixel of the die cannot turn
            // into the key and leave a hole.
            if (indexed)
                image.setPixel(x, y, inside ? palette.nearestExcept(colour.at(x, y), 0) : 0);
            else
                image.setPixel(x, y, inside ? rgb.pixel(x, y) : ArtLayout::DieKey);
        }
    return image;
}

bool ArtGenerator::writeDice()
{
    for (int value = 1; value <= 6; ++value) {
        if (!save(fileName("dice%1.bmp", value), die(value, ArtLayout::DieSize), "BMP")
            || !save(fileName("dice%1@2x.png", value), die(value, 2 * ArtLayout::DieSize), "PNG"))
            return false;
    }
    return true;
}

// With hardEdge the result is an indexed picture whose index 0 marks the outside; without it, an
// ARGB picture whose edge fades through alpha. writeIcons() uses the first for icon.ico and
// icon.png, the second for the theme sizes.
QImage ArtGenerator::iconDie(int size, bool hardEdge) const
{
    DieRenderer renderer;
    renderer.setTopValue(IconTopValue);
    renderer.setSidePips(size >= SidePipsFromSize);
    renderer.setSamples(size <= SmallIconLimit ? SmallIconSamples : IconSamples);
    Canvas colour(size, size);
    Mask coverage(size, size);
    renderer.render(size, size, QPointF(size / 2.0, size / 2.0), size - 2 * IconMargin, colour, coverage);
    const QImage rgb = colour.toImage();

    if (hardEdge) {
        // Index 0 is black, the colour a masked-out icon pixel must carry.
        const Palette palette(diePalette(qRgb(0, 0, 0)));
        QImage image(size, size, QImage::Format_Indexed8);
        image.setColorTable(palette.colours());
        for (int y = 0; y < size; ++y)
            for (int x = 0; x < size; ++x)
                image.setPixel(x, y, coverage.at(x, y) >= 0.5 ? palette.nearestExcept(colour.at(x, y), 0) : 0);
        return image;
    }
    QImage image(size, size, QImage::Format_ARGB32);
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            // Rounds to the nearest step: coverage 0.5 gives 128, and 0.001 gives 0. A pixel with
            // alpha 0 is stored as plain 0, without leftover colour. ARGB32 is not premultiplied,
            // so the colour goes in unscaled.
            const int alpha = static_cast<int>(std::floor(coverage.at(x, y) * 255 + 0.5));
            image.setPixel(x, y, alpha ? (rgb.pixel(x, y) & 0x00ffffff) | (quint32(alpha) << 24) : 0);
        }
    return image;
}

bool ArtGenerator::writeIcons()
{
    const QImage small = iconDie(ArtLayout::IconSize, true);
    if (!write(QStringLiteral("icon.ico"), IcoWriter::encode(small, 0)))
        return false;
    // The PNG is made from the same indexed picture, so both icons have the same outline.
    // Conversion turns index 0 into opaque black, which the loop then clears; ArtChecker wants the
    // top-left pixel transparent.
    QImage png = small.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < png.height(); ++y)
        for (int x = 0; x < png.width(); ++x)
            if (small.pixelIndex(x, y) == 0)
                png.setPixel(x, y, 0);
    if (!save(QStringLiteral("icon.png"), png, "PNG"))
        return false;

    for (int size : WindowLayout::IconSizes)
        if (!save(fileName("icons/%1.png", size), iconDie(size, false), "PNG"))
            return false;
    return write(QStringLiteral("icons/tumblebox.svg"), SvgIcon::document(DieRenderer()));
}

// Takes the image by value because it sets the resolution on it. Encoding in memory first means
// that a failed encoding leaves a file already on disk untouched.
bool ArtGenerator::save(const QString &name, QImage image, const char *format, int quality)
{
    image.setDotsPerMeterX(DotsPerMeter);
    image.setDotsPerMeterY(DotsPerMeter);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, format);
    writer.setQuality(quality);
    if (!writer.write(image)) {
        m_error = QStringLiteral("%1: %2").arg(name, writer.errorString());
        return false;
    }
    return write(name, bytes);
}

// A short write counts as a failure too, and a name enters m_written only after its bytes were
// accepted.
bool ArtGenerator::write(const QString &name, const QByteArray &bytes)
{
    QFile file(m_dir + QLatin1Char('/') + name);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size()) {
        m_error = QStringLiteral("%1: %2").arg(file.fileName(), file.errorString());
        return false;
    }
    m_written << name;
    return true;
}
