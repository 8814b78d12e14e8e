/*
 * Draws a caption in a given colour from a picture of letter masks. The picture is one row of
 * equal cells, measured once per scale for the columns each letter really inks. render() first
 * places all letters, which gives the width, then tints their masks into a transparent image. A
 * null image means that the text, scale or picture could not be used.
 */
#include "skin/CaptionLettering.h"

#include "assets/BuiltInPicture.h"
#include "assets/LetteringAtlas.h"
#include "assets/SkinPicture.h"

#include <array>
#include <string_view>
#include <vector>

using namespace LetteringAtlas;

namespace {

struct Atlas
{
    QImage masks;
    std::array<int, CharacterCount> first{}; // the inked columns of each cell
    std::array<int, CharacterCount> last{};
};

Atlas load(int scale)
{
    Atlas atlas;
    // The double-size masks are read only on a screen that needs them.
    const QString name
        = scale == 1 ? QString::fromLatin1(Picture) : SkinPicture::doubleSizeName(QString::fromLatin1(Picture));
    atlas.masks = BuiltInPicture::read(name);
    if (atlas.masks.format() != QImage::Format_Grayscale8)
        atlas.masks = atlas.masks.convertToFormat(QImage::Format_Grayscale8);
    const int cell = CellWidth * scale;
    // A picture of the wrong size gives an empty Atlas, which render() knows by its null masks;
    // the check also keeps the reads below inside each line.
    if (atlas.masks.width() != cell * CharacterCount || atlas.masks.height() != CellHeight * scale)
        return {};
    for (int i = 0; i < CharacterCount; ++i) {
        int first = -1, last = -1;
        for (int y = 0; y < atlas.masks.height(); ++y) {
            const uchar *line = atlas.masks.constScanLine(y) + i * cell;
            for (int x = 0; x < cell; ++x) {
                if (line[x]) {
                    // Rows differ in extent, so both ends are gathered over all of them: ink at 4
                    // to 6 in one row and 2 to 5 in the next gives 2 to 6.
                    first = first < 0 || x < first ? x : first;
                    last = x > last ? x : last;
                }
            }
        }
        if (first < 0)
            return {};
        atlas.first[size_t(i)] = first;
        atlas.last[size_t(i)] = last;
    }
    return atlas;
}

const Atlas &atlas(int scale)
{
    static const Atlas single = load(1);
    if (scale == 1)
        return single;
    static const Atlas twice = load(2);
    return twice;
}

int cellOf(QChar c)
{
    // Checked before narrowing to char, which would turn U+0141 into 0x41, an "A".
    if (c.unicode() > 0x7f)
        return -1;
    const size_t at = std::string_view(Characters, CharacterCount).find(char(c.unicode()));
    return at == std::string_view::npos ? -1 : int(at);
}

} // namespace

QImage CaptionLettering::render(const QString &text, const QColor &ink, int scale)
{
    if (scale != 1 && scale != 2)
        return {};
    const Atlas &letters = atlas(scale);
    if (letters.masks.isNull())
        return {};
    // Where each letter goes, found once; a space only moves the pen.
    struct Placed
    {
        size_t cell;
        int pen;
    };
    std::vector<Placed> placed;
    int width = 0;
    for (QChar c : text) {
        // The gap goes before everything but the start, spaces included. With a gap of 1, a space
        // of 3 and letters 5 and 6 wide, "A B" puts B at 5 + 1 + 3 + 1 = 10 and ends 16 wide.
        if (width > 0)
            width += LetterGap * scale;
        if (c == QLatin1Char(' ')) {
            width += SpaceWidth * scale;
            continue;
        }
        const int i = cellOf(c);
        if (i < 0)
            return {};
        placed.push_back({size_t(i), width});
        width += letters.last[size_t(i)] - letters.first[size_t(i)] + 1;
    }
    if (width == 0)
        return {};

    QImage out(width, CellHeight * scale, QImage::Format_ARGB32_Premultiplied);
    out.fill(Qt::transparent);
    const QRgb colour = ink.rgba();
    for (const Placed &letter : placed) {
        const size_t i = letter.cell;
        const int left = int(i) * CellWidth * scale + letters.first[i];
        const int columns = letters.last[i] - letters.first[i] + 1;
        for (int y = 0; y < out.height(); ++y) {
            const uchar *mask = letters.masks.constScanLine(y) + left;
            auto *line = reinterpret_cast<QRgb *>(out.scanLine(y)) + letter.pen;
            for (int x = 0; x < columns; ++x) {
                // The mask scales the ink's own alpha: 128 under a mask of 128 gives 64. The image
                // format needs the colours premultiplied by it.
                if (mask[x])
                    line[x] = qPremultiply(
                        qRgba(qRed(colour), qGreen(colour), qBlue(colour), qAlpha(colour) * mask[x] / 255));
            }
        }
    }
    out.setDevicePixelRatio(scale);
    return out;
}
