/*
 * Finds the palette index closest to a colour by testing every entry.
 */
#include "Palette.h"

#include <limits>

namespace {
// Green counts most to the eye, blue least.
constexpr double WeightR = 0.30;
constexpr double WeightG = 0.59;
constexpr double WeightB = 0.11;
constexpr double WeightChroma = 0.5;
} // namespace

Palette::Palette(QList<QRgb> colours)
    : m_colours(std::move(colours))
{
}

int Palette::nearest(Rgb colour) const
{
    return nearestExcept(colour, -1);
}

// Returns 0 if no entry qualifies, and the lower index on a tie.
int Palette::nearestExcept(Rgb c, int excluded) const
{
    int best = 0;
    double bestDistance = std::numeric_limits<double>::max();
    for (int i = 0; i < m_colours.size(); ++i) {
        if (i == excluded)
            continue;
        const double dr = c.r - qRed(m_colours[i]);
        const double dg = c.g - qGreen(m_colours[i]);
        const double db = c.b - qBlue(m_colours[i]);
        const double luma = WeightR * dr + WeightG * dg + WeightB * db;
        // Brightness differences of opposite sign can cancel, so the plain channel distance is
        // added to tell hues apart. Being off by 10 in green costs about 51, in red about 26.
        const double d = luma * luma + WeightChroma * (dr * dr + dg * dg + db * db) / 3.0;
        if (d < bestDistance) {
            bestDistance = d;
            best = i;
        }
    }
    return best;
}
