#include "MetalRing.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr Rgb Silver{150, 158, 174};
constexpr double Bevel = 0.9;
constexpr double Ambient = 0.22;
constexpr double Diffuse = 0.85;
constexpr double Highlight = 230.0;
constexpr int HighlightSquarings = 5;
constexpr double Sheen = 22.0;

struct Direction
{
    double x, y, z;
};

Direction normalised(double x, double y, double z)
{
    const double l = std::sqrt(x * x + y * y + z * z);
    return {x / l, y / l, z / l};
}

// Screen y grows downwards; z points at the viewer.
const Direction Key = normalised(-0.45, -0.55, 0.7);
const Direction Halfway = normalised(Key.x, Key.y, Key.z + 1.0);

} // namespace

MetalRing::MetalRing(double innerRadius, double outerRadius)
    : m_inner(innerRadius)
    , m_outer(outerRadius)
{
}

Rgb MetalRing::shade(double r, double ux, double uy) const
{
    // The surface tilts from inwards to outwards across the ring's width.
    const double s = std::clamp(2.0 * (r - m_inner) / (m_outer - m_inner) - 1.0, -1.0, 1.0);
    const double nx = s * ux * Bevel, ny = s * uy * Bevel;
    const double nz = std::sqrt(std::max(0.0, 1.0 - nx * nx - ny * ny));
    const double diffuse = std::max(0.0, nx * Key.x + ny * Key.y + nz * Key.z);
    double highlight = std::max(0.0, nx * Halfway.x + ny * Halfway.y + nz * Halfway.z);
    for (int i = 0; i < HighlightSquarings; ++i)
        highlight *= highlight;
    // Brushed look: brighter where the ring runs across the light.
    const double across = ux * Key.x + uy * Key.y;
    const double sheen = Sheen * (2 * across * across - 1);
    return Silver * (Ambient + Diffuse * diffuse) + Rgb{1, 1, 1} * (Highlight * highlight + sheen);
}
