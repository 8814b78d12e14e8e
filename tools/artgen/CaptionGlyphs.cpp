/*
 * Builds capital letters as vector outlines and turns them into a strip of coverage cells. glyph
 * joins, cuts and clips simple shapes for one letter; atlas moves each outline to its place in a
 * cell, rasterises it through Mask and copies the result to bytes. The clip in glyph and the shift
 * in atlas rely on the same InkLeft and CapTop, so a change to one has to be matched in the other.
 */
#include "CaptionGlyphs.h"

#include "Mask.h"
#include "assets/LetteringAtlas.h"

#include <QTransform>

#include <algorithm>
#include <cmath>

namespace {

constexpr double Stem = 2.0; // vertical strokes
constexpr double Bar = 2.0;  // horizontal strokes
constexpr double Cap = LetteringAtlas::CapHeight;

QPainterPath rect(double x, double y, double w, double h)
{
    QPainterPath p;
    p.addRect(QRectF(x, y, w, h));
    return p;
}

// A slanted stroke whose ends are cut level, `width` measured across.
QPainterPath slant(double x0, double y0, double x1, double y1, double width)
{
    // The width is laid out along x, so the more a stroke leans, the thinner it is at right angles
    // to its own direction.
    QPainterPath p;
    p.moveTo(x0 - width / 2, y0);
    p.lineTo(x0 + width / 2, y0);
    p.lineTo(x1 + width / 2, y1);
    p.lineTo(x1 - width / 2, y1);
    p.closeSubpath();
    return p;
}

QPainterPath ellipse(const QRectF &box)
{
    QPainterPath p;
    p.addEllipse(box);
    return p;
}

// An oval ring filling the box, with strokes as thick as the straight ones.
QPainterPath ring(double x0, double y0, double x1, double y1)
{
    const QRectF outer(x0, y0, x1 - x0, y1 - y0);
    return ellipse(outer).subtracted(ellipse(outer.adjusted(Stem, Bar, -Stem, -Bar)));
}

// The rounded right half of a B, D, P or R, open on its left where the stem stands.
QPainterPath bowl(double x0, double y0, double x1, double y1)
{
    // Both boxes start r left of x0, so their rounded left corners fall in the part that the last
    // intersection cuts off. A height of 5 gives r = 2.5 and ri = 0.5; a height of 8 is capped at
    // r = 3, with ri = 1.
    const double h = y1 - y0;
    const double r = std::min(h / 2, 3.0);
    const double ri = std::max(0.0, r - Stem);
    QPainterPath outer;
    outer.addRoundedRect(QRectF(x0 - r, y0, x1 - x0 + r, h), r, r);
    QPainterPath inner;
    inner.addRoundedRect(QRectF(x0 - r, y0 + Bar, x1 - x0 + r - Stem, h - 2 * Bar), ri, ri);
    return outer.subtracted(inner).intersected(rect(x0, y0, x1 - x0, h));
}

QPainterPath unite(std::initializer_list<QPainterPath> parts)
{
    // The parts are merged rather than added as subpaths, because overlapping subpaths would
    // cancel out under Qt's default odd-even fill.
    QPainterPath all;
    for (const QPainterPath &p : parts)
        all = all.united(p);
    return all;
}

} // namespace

QPainterPath CaptionGlyphs::glyph(QChar c)
{
    const QPainterPath stem = rect(0, 0, Stem, Cap);
    QPainterPath g;
    switch (c.unicode()) {
    case 'A': {
        // Both legs are one outline with a notch that peaks at (4, 2.4). The crossbar ends at x =
        // 1.8 and 6.2, inside the legs, so no stubs show.
        QPainterPath legs;
        legs.moveTo(0, Cap);
        legs.lineTo(3, 0);
        legs.lineTo(5, 0);
        legs.lineTo(8, Cap);
        legs.lineTo(6, Cap);
        legs.lineTo(4, 2.4);
        legs.lineTo(2, Cap);
        legs.closeSubpath();
        g = unite({legs, rect(1.8, 5, 4.4, 1.6)});
        break;
    }
    case 'B':
        // The bottom stroke of the upper bowl and the top stroke of the lower one both span y = 3
        // to 5 and merge into one middle bar.
        g = unite({stem, bowl(0, 0, 6, 5), bowl(0, 3, 7, Cap)});
        break;
    case 'C':
        g = ring(0, 0, 7, Cap).subtracted(rect(3.5, 2.6, 4, 2.8));
        break;
    case 'D':
        g = unite({stem, bowl(0, 0, 7, Cap)});
        break;
    case 'E':
        g = unite({stem, rect(0, 0, 6, Bar), rect(0, 3, 5, Bar), rect(0, 6, 6, Bar)});
        break;
    case 'F':
        g = unite({stem, rect(0, 0, 6, Bar), rect(0, 3, 5, Bar)});
        break;
    case 'G':
        // The opening is cut from y = 1.8 to 3.8, and the crossbar starts right where it ends.
        g = unite(
            {ring(0, 0, 7, Cap).subtracted(rect(3.8, 1.8, 4, 2)), rect(3.8, 3.8, 3.2, 1.8), rect(5, 3.8, Stem, 2.6)});
        break;
    case 'H':
        g = unite({stem, rect(5, 0, Stem, Cap), rect(0, 3, 7, Bar)});
        break;
    case 'I':
        g = stem;
        break;
    case 'J':
        // The oval runs from y = 1 to 8 and is widest at 4.5, so there its right side lines up
        // with the straight stroke. That stroke goes on to 5 to overlap the hook.
        g = unite({rect(4, 0, Stem, 5), ring(0, 1, 6, Cap).intersected(rect(0, 4.5, 6, 4))});
        break;
    case 'K':
        g = unite({stem, slant(5.8, 0, 2.2, 5, 2.4), slant(3.2, 3.6, 5.8, Cap, 2.4)});
        break;
    case 'L':
        g = unite({stem, rect(0, 6, 6, Bar)});
        break;
    case 'M':
        g = unite({stem, rect(7, 0, Stem, Cap), slant(1.2, 0, 4.5, 6.5, 2.2), slant(7.8, 0, 4.5, 6.5, 2.2)});
        break;
    case 'N':
        g = unite({stem, rect(5, 0, Stem, Cap), slant(1.2, 0, 5.8, Cap, 2.2)});
        break;
    case 'O':
        g = ring(0, 0, 8, Cap);
        break;
    case 'P':
        g = unite({stem, bowl(0, 0, 7, 5.5)});
        break;
    case 'Q':
        // The tail reaches y = 9, one pixel below the baseline at 8.
        g = unite({ring(0, 0, 8, Cap), slant(5, 5.4, 6.9, 9, 2.2).intersected(rect(0, 0, 8, 9))});
        break;
    case 'R':
        g = unite({stem, bowl(0, 0, 7, 5), slant(3.8, 4, 5.8, Cap, 2.4)});
        break;
    case 'S': {
        // Two stacked rings share the stroke from y = 3 to 5. Opening the upper one on the right
        // and the lower one on the left leaves the S.
        const QPainterPath upper
            = ring(0.2, 0, 6.8, 5).subtracted(rect(3.4, 2.5, 4, 3)).subtracted(rect(4.6, 1.9, 3, 1));
        const QPainterPath lower
            = ring(0, 3, 7, Cap).subtracted(rect(-1, 2.9, 4.3, 2.6)).subtracted(rect(-1, 5.4, 2.4, 0.8));
        g = upper.united(lower);
        break;
    }
    case 'T':
        g = unite({rect(0, 0, 8, Bar), rect(3, 0, Stem, Cap)});
        break;
    case 'U':
        g = unite({rect(0, 0, Stem, 5), rect(5, 0, Stem, 5), ring(0, 1, 7, Cap).intersected(rect(0, 4.5, 7, 4))});
        break;
    case 'V':
        g = unite({slant(1.2, 0, 4, Cap, 2.4), slant(6.8, 0, 4, Cap, 2.4)});
        break;
    case 'W':
        // The outer strokes start half their width in from x = 0 and 11, and the two inner ones
        // share their top at 5.5, so the letter is 11 pixels wide.
        g = unite({slant(1.1, 0, 3, Cap, 2.2), slant(5.5, 0, 3, Cap, 2.2), slant(5.5, 0, 8, Cap, 2.2),
                   slant(9.9, 0, 8, Cap, 2.2)});
        break;
    case 'X':
        g = unite({slant(1.3, 0, 6.7, Cap, 2.6), slant(6.7, 0, 1.3, Cap, 2.6)});
        break;
    case 'Y':
        g = unite({slant(1.2, 0, 4, 4.6, 2.4), slant(6.8, 0, 4, 4.6, 2.4), rect(3, 4.2, Stem, 3.8)});
        break;
    case 'Z':
        g = unite({rect(0, 0, 7, Bar), rect(0, 6, 7, Bar), slant(5.7, 1.6, 1.3, 6.4, 2.6)});
        break;
    default:
        break;
    }
    // Nothing strays left of the ink's start or outside the cell.
    return g.intersected(rect(0, -LetteringAtlas::CapTop, LetteringAtlas::CellWidth - LetteringAtlas::InkLeft,
                              LetteringAtlas::CellHeight));
}

QImage CaptionGlyphs::atlas(int scale)
{
    using namespace LetteringAtlas;
    const int cell = CellWidth * scale;
    QImage image(cell * CharacterCount, CellHeight * scale, QImage::Format_Grayscale8);
    image.fill(0);
    for (int i = 0; i < CharacterCount; ++i) {
        QTransform place;
        // After this shift the clip of glyph ends exactly at the cell's right, top and bottom
        // edges.
        place.translate(InkLeft, CapTop);
        const Mask coverage
            = Mask::fromPath(place.map(glyph(QChar::fromLatin1(Characters[i]))), cell, image.height(), scale);
        for (int y = 0; y < image.height(); ++y) {
            // Each row is looked up afresh because QImage pads rows to a multiple of four bytes;
            // cell i starts i * cell bytes into it.
            uchar *line = image.scanLine(y) + i * cell;
            for (int x = 0; x < cell; ++x)
                line[x] = uchar(std::lround(std::clamp(coverage.at(x, y), 0.0, 1.0) * 255));
        }
    }
    return image;
}
