/*
 * Computes each pixel from its distance to the disc's centre. paint first settles whether a pixel
 * belongs to the disc, then averages a grid of samples from ring and rounds the mean once with
 * toByte. ring picks metal, gap or blue light by radius alone; the direction matters just to the
 * metal.
 */
#include "BackgroundPainter.h"

#include "../shared/ArtLayout.h"
#include "MetalRing.h"
#include "Rgb.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr int Samples = 4; // per axis and per pixel of the picture
// Radii in 1x pixels from the disc's centre, outside in.
constexpr double RimInner = 223.0;
constexpr double GapInner = 221.6;
constexpr double NeonRadius = 220.6;
constexpr double NeonHalfWidth = 1.1;
constexpr double GlowInner = 212.0; // inside this the disc is exactly black
constexpr double GlowOuter = 221.0;

constexpr Rgb Gap{3, 5, 14};
constexpr Rgb Neon{120, 190, 255};
constexpr Rgb DeepGlow{10, 46, 215};
constexpr Rgb HotGlow{30, 90, 255};
constexpr double HotGlowShare = 0.6;

double squared(double v)
{
    return v * v;
}

Rgb ring(double r, double ux, double uy)
{
    static const MetalRing rim(RimInner, ArtLayout::DiscRadius);
    if (r >= RimInner)
        return rim.shade(r, ux, uy);
    if (r >= GapInner)
        return Gap;
    Rgb c;
    if (r > GlowInner) {
        // t grows from 0 at radius 212 to 1 at 221. At 216.5 it is 0.5, which gives DeepGlow a
        // weight of 0.25 and HotGlow 0.0375, so the hotter blue gathers near the rim.
        const double t = std::min(1.0, (r - GlowInner) / (GlowOuter - GlowInner));
        c = DeepGlow * (t * t) + HotGlow * (HotGlowShare * t * t * t * t);
    }
    const double neon = std::max(0.0, 1.0 - squared((r - NeonRadius) / NeonHalfWidth));
    return c + Neon * (neon * neon);
}

int toByte(double v)
{
    return static_cast<int>(std::floor(std::clamp(v, 0.0, 255.0) + 0.5));
}

} // namespace

QImage BackgroundPainter::paint(int scale)
{
    const int size = ArtLayout::BackgroundSize * scale;
    const double centre = ArtLayout::DiscCentre + 0.5; // pixel centres sit at +0.5
    QImage image(size, size, QImage::Format_RGB32);
    for (int y = 0; y < size; ++y) {
        auto *line = reinterpret_cast<QRgb *>(image.scanLine(y));
        for (int x = 0; x < size; ++x) {
            // Whole-number division gives all pixels of a scaled block the answer of their one 1x
            // pixel.
            if (!ArtLayout::insideDisc(x / scale, y / scale)) {
                line[x] = ArtLayout::WindowKey;
                continue;
            }
            Rgb sum;
            for (int j = 0; j < Samples; ++j)
                for (int i = 0; i < Samples; ++i) {
                    const double dx = (x + (i + 0.5) / Samples) / scale - centre;
                    const double dy = (y + (j + 0.5) / Samples) / scale - centre;
                    const double d = std::sqrt(dx * dx + dy * dy);
                    // Skipped samples add no light but still count in the mean, and the skip keeps
                    // d = 0 out of the divisions below.
                    if (d < GlowInner)
                        continue;
                    // A pixel taken whole as inside can have samples past the disc's edge; they
                    // get the rim's outermost shade.
                    sum = sum + ring(std::min(d, ArtLayout::DiscRadius), dx / d, dy / d);
                }
            const Rgb c = sum * (1.0 / (Samples * Samples));
            line[x] = qRgb(toByte(c.r), toByte(c.g), toByte(c.b));
        }
    }
    return image;
}
