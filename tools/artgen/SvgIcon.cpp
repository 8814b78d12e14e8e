/*
 * Writes the die as an SVG drawing that matches the ray-cast picture, by asking DieRenderer where
 * points of the cube land. document() first projects the inner cube's corners and wraps them in a
 * hull, whose thick round stroke forms the silhouette. It then lays three flat faces on top, each
 * in its own coordinate system, so squares and round pips are slanted by a matrix instead of being
 * computed point by point.
 */
#include "SvgIcon.h"

#include "DieRenderer.h"

#include <QPointF>
#include <QPolygonF>
#include <QString>

#include <algorithm>
#include <array>
#include <cmath>

namespace {

constexpr int CanvasSize = 256;
// Leaves a margin of 6 on each side along the die's longer dimension.
constexpr double Extent = 244.0;
constexpr const char *EdgeLight = "#eef0f4";
constexpr const char *EdgeDark = "#9499a4";
// Each face's flat area, reaching halfway into the rounded edges.
constexpr double FaceReach = 0.5;
constexpr double FaceCornerRadius = 22.0; // in face units of 1/100
constexpr const char *PipColour = "#1a1c26";

// `u` and `v` are the face's right and down directions in the die's frame, and the shade runs from
// `light` to `dark` along `v`. The table is fixed, so the die passed in must be turned to show
// these three faces.
struct Face
{
    std::array<double, 3> normal, u, v;
    int value;
    const char *light;
    const char *dark;
};

// The faces seen from the icon's viewpoint, with the raster icon's values.
const std::array<Face, 3> Faces = {{
    {{0, 1, 0}, {1, 0, 0}, {0, 0, 1}, 5, "#ffffff", "#eceef3"},
    {{0, 0, 1}, {1, 0, 0}, {0, -1, 0}, 1, "#e2e4ea", "#c6c9d1"},
    {{1, 0, 0}, {0, 0, -1}, {0, -1, 0}, 4, "#c3c6ce", "#a4a8b2"},
}};

QString num(double v, int decimals = 2)
{
    return QString::number(v, 'f', decimals);
}

// Twice the signed area of the triangle o, a, b; zero when the three lie on one line.
double cross(QPointF o, QPointF a, QPointF b)
{
    return (a.x() - o.x()) * (b.y() - o.y()) - (a.y() - o.y()) * (b.x() - o.x());
}

// Sorts the points and builds the hull as two chains, one in each direction. `points` is a copy,
// so reordering it does not touch the caller's list.
QPolygonF convexHull(QPolygonF points)
{
    std::sort(points.begin(), points.end(),
              [](QPointF a, QPointF b) { return a.x() < b.x() || (a.x() == b.x() && a.y() < b.y()); });
    QPolygonF hull;
    for (int pass = 0; pass < 2; ++pass) {
        const int start = hull.size();
        for (const QPointF &p : points) {
            // Drops the last point while it lies inside the new edge or on it. Counting from
            // `start` keeps the second pass from eating into the first chain.
            while (hull.size() >= start + 2 && cross(hull[hull.size() - 2], hull.back(), p) <= 0)
                hull.removeLast();
            hull.append(p);
        }
        // The end of one chain is the start of the next, so it is removed here to avoid listing it
        // twice.
        hull.removeLast();
        std::reverse(points.begin(), points.end());
    }
    return hull;
}

} // namespace

QByteArray SvgIcon::document(const DieRenderer &die)
{
    const QPointF centre(CanvasSize / 2.0, CanvasSize / 2.0);
    const double inner = 1.0 - die.cornerRadius();
    auto project = [&](double x, double y, double z) { return die.project(x, y, z, centre, Extent); };

    QPolygonF corners;
    // The three low bits of i choose the sign on each axis, which yields all eight corners.
    for (int i = 0; i < 8; ++i)
        corners << project(i & 1 ? inner : -inner, i & 2 ? inner : -inner, i & 4 ? inner : -inner);
    const QPolygonF hull = convexHull(corners);
    // Orthographic: the three axes' squared picture lengths add up to twice
    // the squared scale.
    const QPointF o = project(0, 0, 0);
    // Subtracting the projected origin removes the centring and leaves pure directions. Seen
    // straight on at 100 pixels per unit, the lengths are 100, 100 and 0, and half of 20000 has
    // the root 100.
    const QPointF ax = project(1, 0, 0) - o, ay = project(0, 1, 0) - o, az = project(0, 0, 1) - o;
    const double pixelsPerUnit
        = std::sqrt((QPointF::dotProduct(ax, ax) + QPointF::dotProduct(ay, ay) + QPointF::dotProduct(az, az)) / 2.0);

    QString svg;
    svg += QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n");
    svg += QStringLiteral(
               "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"%1\" height=\"%1\" viewBox=\"0 0 %1 %1\">\n")
               .arg(CanvasSize);
    svg += QStringLiteral("  <title>Tumblebox</title>\n  <defs>\n");
    for (size_t f = 0; f < Faces.size(); ++f)
        svg += QStringLiteral(
                   "    <linearGradient id=\"face%1\" x1=\"0\" y1=\"-100\" x2=\"0\" y2=\"100\" "
                   "gradientUnits=\"userSpaceOnUse\">"
                   "<stop offset=\"0\" stop-color=\"%2\"/><stop offset=\"1\" stop-color=\"%3\"/></linearGradient>\n")
                   .arg(f)
                   .arg(QLatin1String(Faces[f].light), QLatin1String(Faces[f].dark));
    // Uses canvas coordinates, so the polygon's fill and its stroke share one continuous shade.
    svg += QStringLiteral(
               "    <linearGradient id=\"edge\" x1=\"0\" y1=\"0\" x2=\"0\" y2=\"%1\" gradientUnits=\"userSpaceOnUse\">"
               "<stop offset=\"0\" stop-color=\"%2\"/><stop offset=\"1\" stop-color=\"%3\"/></linearGradient>\n")
               .arg(CanvasSize)
               .arg(QLatin1String(EdgeLight), QLatin1String(EdgeDark));
    svg += QStringLiteral("  </defs>\n");

    // The outline is the inner cube's outline widened by the corner radius.
    QString points;
    for (const QPointF &p : hull)
        points += num(p.x()) + QLatin1Char(',') + num(p.y()) + QLatin1Char(' ');
    // A stroke straddles its line, so it is two radii wide to reach one radius outwards; round
    // joins give the curved corners.
    svg += QStringLiteral("  <polygon points=\"%1\" fill=\"url(#edge)\" stroke=\"url(#edge)\" stroke-width=\"%2\" "
                          "stroke-linejoin=\"round\"/>\n")
               .arg(points.trimmed(), num(2 * die.cornerRadius() * pixelsPerUnit));

    // With a corner radius of 0.24 this is 0.76 + 0.12 = 0.88, so the face's square runs from -88
    // to 88.
    const double flat = inner + die.cornerRadius() * FaceReach;
    for (size_t f = 0; f < Faces.size(); ++f) {
        const Face &face = Faces[f];
        const QPointF origin = project(face.normal[0], face.normal[1], face.normal[2]);
        // The matrix columns are the picture steps for one unit along u and v. They are divided by
        // 100 to suit the larger face coordinates and need four decimals, because their rounding
        // error is multiplied by up to 100 again.
        const QPointF du
            = project(face.normal[0] + face.u[0], face.normal[1] + face.u[1], face.normal[2] + face.u[2]) - origin;
        const QPointF dv
            = project(face.normal[0] + face.v[0], face.normal[1] + face.v[1], face.normal[2] + face.v[2]) - origin;
        // Face coordinates run from -100 to 100 so two decimals stay precise.
        svg += QStringLiteral("  <g transform=\"matrix(%1 %2 %3 %4 %5 %6)\">\n")
                   .arg(num(du.x() / 100, 4), num(du.y() / 100, 4), num(dv.x() / 100, 4), num(dv.y() / 100, 4),
                        num(origin.x()), num(origin.y()));
        // The first call fills the three lowest markers, which leaves %4 for the face number.
        svg += QStringLiteral(
                   "    <rect x=\"%1\" y=\"%1\" width=\"%2\" height=\"%2\" rx=\"%3\" fill=\"url(#face%4)\"/>\n")
                   .arg(num(-flat * 100), num(2 * flat * 100), num(FaceCornerRadius))
                   .arg(f);
        QPointF pips[6];
        // Pips follow the table's value, not the top value set on the die.
        const int count = DieRenderer::pipLayout(face.value, pips);
        for (int i = 0; i < count; ++i)
            svg += QStringLiteral("    <circle cx=\"%1\" cy=\"%2\" r=\"%3\" fill=\"%4\"/>\n")
                       .arg(num(pips[i].x() * 100), num(pips[i].y() * 100),
                            num(DieRenderer::pipRadius(face.value) * 100), QLatin1String(PipColour));
        svg += QStringLiteral("  </g>\n");
    }
    svg += QStringLiteral("</svg>\n");
    return svg.toUtf8();
}
