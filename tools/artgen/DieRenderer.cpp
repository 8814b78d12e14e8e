/*
 * Draws a die by following parallel rays to a rounded cube of half-size 1 and shading the point
 * each one hits. makeView turns the angles into camera axes and a scale that fits the outline to
 * the wanted extent. render and project both go through it, so with equal settings, centre and
 * extent a projected point lands on the drawn die. The setters change what later calls of either
 * use. Rays are traced in the die's own frame, while light and camera stay in the world's.
 */
#include "DieRenderer.h"

#include "Canvas.h"
#include "Mask.h"
#include "StableMath.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace {

constexpr double PipOffset = 0.5; // of the face's half-size
constexpr double PipRadius = 0.185;
constexpr double SinglePipRadius = 0.25; // a lone pip is drawn larger, as on real dice
constexpr double DimpleDepth = 0.55;
constexpr double HitEpsilon = 1e-7;
constexpr int MaxSteps = 400;
// No point of the die is farther than about 1.73 from its centre, so a ray that starts 4 in front
// lies outside it, and after 8 it has passed right through.
constexpr double RayStart = 4.0;
constexpr double RayEnd = 8.0;
constexpr double Ambient = 0.50;
constexpr double Diffuse = 0.58;
constexpr int HighlightSquarings = 5; // exponent 32
constexpr double PipGlossShare = 0.6; // painted pips shine less than the body
constexpr double SkyBase = 0.86;      // ambient light comes mostly from above
constexpr double SkyFromAbove = 0.14;
constexpr double FootShade = 0.07;    // the die darkens a little towards its foot
constexpr double FlatFace = 0.999999; // normals this close to a face's lie on its flat area

struct Vec
{
    double x = 0, y = 0, z = 0;
    Vec operator+(const Vec &o) const { return {x + o.x, y + o.y, z + o.z}; }
    Vec operator-(const Vec &o) const { return {x - o.x, y - o.y, z - o.z}; }
    Vec operator*(double k) const { return {x * k, y * k, z * k}; }
    double dot(const Vec &o) const { return x * o.x + y * o.y + z * o.z; }
    Vec cross(const Vec &o) const { return {y * o.z - z * o.y, z * o.x - x * o.z, x * o.y - y * o.x}; }
    double length() const { return std::sqrt(dot(*this)); }
    // Needs a vector of non-zero length.
    Vec normalized() const { return *this * (1.0 / length()); }
};

// Key light from above, a little towards the viewer's side of the die.
const Vec KeyLight = Vec{0.30, 0.90, 0.62}.normalized();

// A rotation matrix kept as rows: world = M * local.
struct Rotation
{
    Vec r0{1, 0, 0}, r1{0, 1, 0}, r2{0, 0, 1};
    Vec apply(const Vec &v) const { return {r0.dot(v), r1.dot(v), r2.dot(v)}; }
    // The inverse of a rotation is its transpose, so the rows serve as columns here.
    Vec applyInverse(const Vec &v) const { return r0 * v.x + r1 * v.y + r2 * v.z; }
    Rotation then(const Rotation &o) const // o * this
    {
        Rotation out;
        // These are the columns of this matrix; each row of o times each column gives the product,
        // which applies this rotation first and o second.
        const Vec c0{r0.x, r1.x, r2.x}, c1{r0.y, r1.y, r2.y}, c2{r0.z, r1.z, r2.z};
        auto row = [&](const Vec &r) { return Vec{r.dot(c0), r.dot(c1), r.dot(c2)}; };
        out.r0 = row(o.r0);
        out.r1 = row(o.r1);
        out.r2 = row(o.r2);
        return out;
    }
};

// A positive angle tips the top, +y, towards the front, +z.
Rotation aroundX(double deg)
{
    const double c = StableMath::cosDeg(deg), s = StableMath::sinDeg(deg);
    return {{1, 0, 0}, {0, c, -s}, {0, s, c}};
}

// A positive angle tips the top towards the left, -x.
Rotation aroundZ(double deg)
{
    const double c = StableMath::cosDeg(deg), s = StableMath::sinDeg(deg);
    return {{c, -s, 0}, {s, c, 0}, {0, 0, 1}};
}

struct Face
{
    // u and v span the face as seen from outside: u to the right, and v downwards or, on the top,
    // towards the front.
    Vec normal, u, v;
};

// Local frame: +y top, +z front, +x right.
const std::array<Face, 6> Faces = {{
    {{0, 1, 0}, {1, 0, 0}, {0, 0, 1}},
    {{0, -1, 0}, {1, 0, 0}, {0, 0, -1}},
    {{0, 0, 1}, {1, 0, 0}, {0, -1, 0}},
    {{0, 0, -1}, {-1, 0, 0}, {0, -1, 0}},
    {{1, 0, 0}, {0, 0, -1}, {0, -1, 0}},
    {{-1, 0, 0}, {0, 0, 1}, {0, -1, 0}},
}};

// Front and right faces for each top value, as on a real die.
constexpr std::array<std::array<int, 2>, 7> SideValues = {{
    {0, 0},
    {2, 3},
    {1, 4},
    {1, 2},
    {1, 5},
    {1, 4},
    {2, 4},
}};

std::array<int, 6> faceValues(int top)
{
    // Opposite faces add up to 7, and the order must match Faces: top, bottom, front, back, right,
    // left. A top of 1 gives 1, 6, 2, 5, 3, 4. top indexes the table, so it has to be from 1 to 6.
    const int front = SideValues[top][0];
    const int right = SideValues[top][1];
    return {top, 7 - top, front, 7 - front, right, 7 - right};
}

double clampAbs(double v, double limit)
{
    return std::clamp(v, -limit, limit);
}

// Each squaring doubles the exponent, so 5 of them turn 0.9 into 0.9 to the 32nd, about 0.034.
// Plain multiplication also avoids std::pow, whose last bits can differ between maths libraries.
double power(double base, int squarings)
{
    for (int i = 0; i < squarings; ++i)
        base *= base;
    return base;
}

struct View
{
    Vec toCamera, forward, right, up;
    Rotation tilt;
    double pixelsPerUnit = 1;
    double midX = 0, midY = 0;
    QPointF centre;

    QPointF toScreen(const Vec &world) const
    {
        // Subtracting the outline's middle puts its bounding box, not the die's own origin, on
        // centre.
        return {centre.x() + (world.dot(right) - midX) * pixelsPerUnit,
                centre.y() - (world.dot(up) - midY) * pixelsPerUnit};
    }
};

View makeView(double yaw, double elevation, double tiltX, double tiltZ, double cornerRadius, QPointF centre,
              double extent)
{
    View v;
    const double cy = StableMath::cosDeg(yaw), sy = StableMath::sinDeg(yaw);
    const double ce = StableMath::cosDeg(elevation), se = StableMath::sinDeg(elevation);
    // Yaw 0 and elevation 0 look straight at the front face; a positive yaw swings the camera
    // towards the right face.
    v.toCamera = {sy * ce, se, cy * ce};
    v.forward = v.toCamera * -1.0;
    // Stays level whatever the elevation, so the axes hold even when looking straight down.
    v.right = {cy, 0, -sy};
    v.up = v.right.cross(v.forward);
    v.tilt = aroundX(tiltX).then(aroundZ(tiltZ));
    v.centre = centre;

    // The rounded cube is the inner cube grown by a ball, so its outline is
    // the inner cube's outline grown by the corner radius.
    const double inner = 1.0 - cornerRadius;
    double minX = 1e9, maxX = -1e9, minY = 1e9, maxY = -1e9;
    for (int i = 0; i < 8; ++i) {
        // The three low bits of i choose the signs, which visits all eight corners.
        const Vec corner = v.tilt.apply({i & 1 ? inner : -inner, i & 2 ? inner : -inner, i & 4 ? inner : -inner});
        minX = std::min(minX, corner.dot(v.right));
        maxX = std::max(maxX, corner.dot(v.right));
        minY = std::min(minY, corner.dot(v.up));
        maxY = std::max(maxY, corner.dot(v.up));
    }
    minX -= cornerRadius;
    maxX += cornerRadius;
    minY -= cornerRadius;
    maxY += cornerRadius;
    // One scale for both axes keeps the proportions, and the longer side fills extent. Seen
    // straight on without tilt, the outline is 2 units wide, so an extent of 100 gives 50 pixels
    // per unit.
    v.pixelsPerUnit = extent / std::max(maxX - minX, maxY - minY);
    v.midX = (minX + maxX) / 2;
    v.midY = (minY + maxY) / 2;
    return v;
}

} // namespace

DieRenderer::DieRenderer() = default;

int DieRenderer::pipLayout(int value, QPointF pips[6])
{
    // Pips accumulate: odd values get the centre, 2 and up one diagonal, 4 and up the other, and 6
    // the middle of two sides. A 5 is thus 1 + 2 + 2. The caller's array needs room for six, and
    // positions are in units of the face's half-size.
    const double a = PipOffset;
    int n = 0;
    auto add = [&](double u, double v) { pips[n++] = QPointF(u, v); };
    if (value % 2 == 1)
        add(0, 0);
    if (value >= 2) {
        add(-a, -a);
        add(a, a);
    }
    if (value >= 4) {
        add(a, -a);
        add(-a, a);
    }
    if (value == 6) {
        add(-a, 0);
        add(a, 0);
    }
    return n;
}

double DieRenderer::pipRadius(int value)
{
    return value == 1 ? SinglePipRadius : PipRadius;
}

QPointF DieRenderer::project(double x, double y, double z, QPointF centre, double extent) const
{
    // The point is given in the die's own frame, before the tilt, where the faces lie at -1 and 1.
    const View v = makeView(m_yaw, m_elevation, m_tiltX, m_tiltZ, m_cornerRadius, centre, extent);
    return v.toScreen(v.tilt.apply({x, y, z}));
}

void DieRenderer::setTopValue(int value)
{
    // The clamp keeps the later lookup in SideValues within the table.
    m_topValue = std::clamp(value, 1, 6);
}

void DieRenderer::setView(double yawDegrees, double elevationDegrees)
{
    m_yaw = yawDegrees;
    m_elevation = elevationDegrees;
}

void DieRenderer::setTilt(double aroundXDegrees, double aroundZDegrees)
{
    m_tiltX = aroundXDegrees;
    m_tiltZ = aroundZDegrees;
}

void DieRenderer::render(int width, int height, QPointF centre, double extent, Canvas &colour, Mask &coverage) const
{
    const View view = makeView(m_yaw, m_elevation, m_tiltX, m_tiltZ, m_cornerRadius, centre, extent);
    const Vec &toCamera = view.toCamera, &forward = view.forward, &right = view.right, &up = view.up;
    const Rotation &tilt = view.tilt;
    const double pixelsPerUnit = view.pixelsPerUnit, midX = view.midX, midY = view.midY;
    const Vec &light = KeyLight;
    // All rays are parallel, so one halfway vector serves the whole picture.
    const Vec halfway = (light + toCamera).normalized();
    const double inner = 1.0 - m_cornerRadius;

    const std::array<int, 6> values = faceValues(m_topValue);
    const double r = m_cornerRadius;
    auto distance = [inner, r](const Vec &p) {
        // Signed distance to the surface, by symmetry worked out in one octant. With inner = 0.8
        // and r = 0.2, the point (1.5, 0, 0) is 0.7 from the inner cube and so 0.5 from the face
        // at x = 1.
        const Vec q{std::abs(p.x) - inner, std::abs(p.y) - inner, std::abs(p.z) - inner};
        const Vec outside{std::max(q.x, 0.0), std::max(q.y, 0.0), std::max(q.z, 0.0)};
        return outside.length() + std::min(std::max(q.x, std::max(q.y, q.z)), 0.0) - r;
    };

    auto shade = [&](const Vec &localHit) -> Rgb {
        // The nearest point of the inner cube; the direction from it to the hit is the surface
        // normal. This needs a corner radius above zero, or the two points coincide.
        const Vec clamped{clampAbs(localHit.x, inner), clampAbs(localHit.y, inner), clampAbs(localHit.z, inner)};
        const Vec localNormal = (localHit - clamped).normalized();
        Vec normal = tilt.apply(localNormal);
        Rgb base = m_body;
        double gloss = m_gloss;

        for (int f = 0; f < 6; ++f) {
            const Face &face = Faces[f];
            // Pips are drawn on flat areas only, and on faces other than the top one just when
            // m_sidePips is set.
            if (localNormal.dot(face.normal) < FlatFace || (f != 0 && !m_sidePips))
                continue;
            QPointF pips[6];
            const int count = pipLayout(values[f], pips);
            const double u = localHit.dot(face.u), v = localHit.dot(face.v);
            for (int i = 0; i < count; ++i) {
                const double radius = pipRadius(values[f]);
                // Offsets are in pip radii, so the rim of the pip lies where du and dv have length
                // 1.
                const double du = (u - pips[i].x()) / radius, dv = (v - pips[i].y()) / radius;
                if (du * du + dv * dv >= 1.0)
                    continue;
                // The surface stays flat and only its normal bends. It leans back towards the
                // pip's middle, by 0.55 at the rim and not at all at the centre, so light falls on
                // it as in a hollow.
                const Vec dimple
                    = (face.normal - face.u * (du * DimpleDepth) - face.v * (dv * DimpleDepth)).normalized();
                normal = tilt.apply(dimple);
                base = m_pip;
                gloss = m_gloss * PipGlossShare;
                break;
            }
        }

        const double sky = SkyBase + SkyFromAbove * normal.y;
        // Runs from 1 at a height of 1 down to 0.86 at -1, measured after the tilt.
        const double height = 1.0 - FootShade + FootShade * std::clamp(tilt.apply(localHit).y, -1.0, 1.0);
        const double lit = (Ambient * sky + Diffuse * std::max(0.0, normal.dot(light))) * height;
        const double highlight = gloss * 255.0 * power(std::max(0.0, normal.dot(halfway)), HighlightSquarings);
        // The sum can exceed 255; it stays unrounded here, and Canvas::toImage clamps it.
        return base * lit + Rgb{highlight, highlight, highlight};
    };

    // Samples per axis, at least 1 because the averages below divide by it.
    const int n = m_samples;
    for (int py = 0; py < height; ++py) {
        for (int px = 0; px < width; ++px) {
            Rgb sum;
            int hits = 0;
            for (int j = 0; j < n; ++j) {
                for (int i = 0; i < n; ++i) {
                    // Undoes View::toScreen for a point within the pixel; the next line flips the
                    // sign because screen y grows downwards.
                    const double sx = (px + (i + 0.5) / n - centre.x()) / pixelsPerUnit + midX;
                    const double sv = -(py + (j + 0.5) / n - centre.y()) / pixelsPerUnit + midY;
                    // Turning the ray instead of the die keeps the cube aligned with the axes, as
                    // distance requires. A rotation keeps lengths, so t means the same in both
                    // frames.
                    const Vec origin = tilt.applyInverse(right * sx + up * sv + toCamera * RayStart);
                    const Vec dir = tilt.applyInverse(forward);
                    double t = 0;
                    bool hit = false;
                    // Each step goes as far as the nearest surface, so it cannot jump through the
                    // die. A ray that still grazes the edge after MaxSteps counts as a miss.
                    for (int step = 0; step < MaxSteps && t < RayEnd; ++step) {
                        const double d = distance(origin + dir * t);
                        if (d < HitEpsilon) {
                            hit = true;
                            break;
                        }
                        t += d;
                    }
                    if (!hit)
                        continue;
                    sum = sum + shade(origin + dir * t);
                    ++hits;
                }
            }
            coverage.set(px, py, double(hits) / (n * n));
            // The mean is taken over the hits alone, so edge pixels keep the full die colour and
            // the coverage carries their transparency. With 4 hits of 16, coverage is 0.25 and the
            // colour is not darkened, as Canvas::place expects.
            colour.set(px, py, hits ? sum * (1.0 / hits) : Rgb{});
        }
    }
}
