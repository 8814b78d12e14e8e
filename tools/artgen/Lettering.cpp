/*
 * Builds a word as filled outlines from strokes described by their centre lines. The constructor
 * walks the text, lets addGlyph() append each letter's strokes in design units, and derives the
 * scale and offset that fit the result to the box. outline() later thickens every stored stroke
 * into a closed contour, unites them by winding fill and only then applies that scale and offset,
 * so one object can give outlines of several widths.
 */
#include "Lettering.h"

#include <QPolygonF>
#include <QTransform>

#include <array>
#include <cmath>

namespace {

// Glyph metrics in design units; baseline at y = 0, y grows downwards.
constexpr double XHeight = 32.0;
constexpr double CapHeight = 46.0;
constexpr double Weight = 7.6;
constexpr double Half = Weight / 2;
// Radius of the centre line, not of the edge: 12.2 plus the half stroke of 3.8 gives 16, so a bowl
// centred on BowlY touches both the baseline and the x-height.
constexpr double Bowl = (XHeight - Weight) / 2;
constexpr double BowlY = -XHeight / 2;
constexpr double ArchRadius = 8.8;
constexpr double Gap = 5.0;
// Negative, to pull the next letter under the bar of a T; the constructor applies it whatever that
// letter is.
constexpr double KernUnderT = -7.0;

// Cubic handle lengths for circle arcs of 90 and 45 degrees.
constexpr double Quarter = 0.5522847498307936;
constexpr double Eighth = 0.2652164898395612;

// Unit vector for a 45 degree step. The index wraps in both directions, so an arc that ends at
// step -7 gets direction 1, the lower right.
QPointF octant(int i)
{
    const double h = std::sqrt(0.5);
    static const std::array<QPointF, 8> directions = {QPointF(1, 0),  QPointF(h, h),   QPointF(0, 1),  QPointF(-h, h),
                                                      QPointF(-1, 0), QPointF(-h, -h), QPointF(0, -1), QPointF(h, -h)};
    return directions[((i % 8) + 8) % 8];
}

// Tangent pointing the way the arc runs.
QPointF tangent(int i, int direction)
{
    const QPointF d = octant(i);
    return QPointF(-d.y(), d.x()) * direction;
}

// Appends an arc around `centre` from octant `start` over `sweep` octants.
void arcTo(QPainterPath &path, QPointF centre, double radius, int start, int sweep)
{
    // The path must already stand at the arc's start, because only curves are appended, one cubic
    // for each octant.
    const int dir = sweep >= 0 ? 1 : -1;
    for (int i = 0; i != sweep; i += dir) {
        const int a = start + i, b = start + i + dir;
        const QPointF p0 = centre + octant(a) * radius;
        const QPointF p3 = centre + octant(b) * radius;
        path.cubicTo(p0 + tangent(a, dir) * (Eighth * radius), p3 - tangent(b, dir) * (Eighth * radius), p3);
    }
}

// Half circle around `centre` from offset `from` to `-from`, bulging along `bulge`.
void capTo(QPainterPath &path, QPointF centre, QPointF from, QPointF bulge)
{
    const QPointF mid = centre + bulge;
    path.cubicTo(centre + from + bulge * Quarter, mid + from * Quarter, mid);
    path.cubicTo(mid - from * Quarter, centre - from + bulge * Quarter, centre - from);
}

// Shoelace sum over the flattened contours. With y growing downwards, a clockwise contour comes
// out positive.
double signedArea(const QPainterPath &path)
{
    double area = 0;
    for (const QPolygonF &poly : path.toSubpathPolygons()) {
        for (int i = 0; i < poly.size(); ++i) {
            const QPointF a = poly[i], b = poly[(i + 1) % poly.size()];
            area += a.x() * b.y() - b.x() * a.y();
        }
    }
    return area / 2;
}

// All contours get the same turning sense so a winding fill unites them.
QPainterPath oriented(const QPainterPath &contour, bool positive)
{
    return (signedArea(contour) > 0) == positive ? contour : contour.toReversed();
}

QPainterPath circle(QPointF c, double r)
{
    QPainterPath p;
    p.moveTo(c + octant(0) * r);
    arcTo(p, c, r, 0, 8);
    p.closeSubpath();
    return p;
}

} // namespace

// For "Tu" the T takes 30 + 5, the kerning pulls the u back to 28, and the pen ends at 65, so the
// natural width is 60 without the last gap. A width of 120 then gives scale 2. The natural width
// is a divisor, so the text needs at least one known letter.
Lettering::Lettering(const QString &text, const QRectF &box, double width)
{
    double x = 0;
    QChar previous;
    for (QChar c : text) {
        if (previous == QLatin1Char('T'))
            x += KernUnderT;
        addGlyph(c, x);
        x += glyphWidth(c) + Gap;
        previous = c;
    }
    const double natural = x - Gap;
    m_scale = width / natural;
    const double height = CapHeight * m_scale;
    // Vertical centring uses the capital height alone, even if the text has no tall letter.
    m_offset = QPointF(box.center().x() - width / 2, box.center().y() + height / 2);
    m_baseline = m_offset.y();
    m_capTop = m_offset.y() - height;
    m_xTop = m_offset.y() - XHeight * m_scale;
}

// Must agree with the shapes in addGlyph(): the last stem of 'm' is centred at 3.8 + 4 * 8.8 = 39,
// and its half stroke ends at 42.8, the width given here.
double Lettering::glyphWidth(QChar c)
{
    switch (c.unicode()) {
    case 'T':
        return 30.0;
    case 'm':
        return Weight + 4 * ArchRadius;
    case 'l':
        return Weight;
    case 'x':
        return 30.0;
    case 'u':
    case 'b':
    case 'e':
    case 'o':
        return XHeight;
    default:
        return 0.0;
    }
}

void Lettering::addGlyph(QChar c, double x)
{
    auto line = [&](double x0, double y0, double x1, double y1) {
        Stroke s;
        s.from = QPointF(x + x0, y0);
        s.to = QPointF(x + x1, y1);
        m_strokes.push_back(s);
    };
    auto arc = [&](double cx, double cy, double r, int start, int sweep) {
        Stroke s;
        s.arc = true;
        s.centre = QPointF(x + cx, cy);
        s.radius = r;
        s.startOctant = start;
        s.sweepOctants = sweep;
        m_strokes.push_back(s);
    };
    // Centre lines stop half a stroke short of the metric lines, so the round ends land on them:
    // foot is -3.8 and its cap reaches 0.
    const double top = -(XHeight - Half);
    const double capTop = -(CapHeight - Half);
    const double foot = -Half;
    switch (c.unicode()) {
    case 'T':
        line(Half, capTop, 30.0 - Half, capTop);
        line(15.0, capTop, 15.0, foot);
        break;
    case 'u':
        line(Half, top, Half, BowlY);
        // Runs backwards from the left through the bottom to the right, which joins the two stems.
        arc(Half + Bowl, BowlY, Bowl, 4, -4);
        line(Half + 2 * Bowl, top, Half + 2 * Bowl, foot);
        break;
    case 'm': {
        const double archY = top + ArchRadius;
        line(Half, top, Half, foot);
        for (int i = 0; i < 2; ++i) {
            const double left = Half + 2 * ArchRadius * i;
            // Runs forwards from the left over the top. The second arch starts at the first one's
            // right stem, so the middle stem is shared.
            arc(left + ArchRadius, archY, ArchRadius, 4, 4);
            line(left + 2 * ArchRadius, archY, left + 2 * ArchRadius, foot);
        }
        break;
    }
    case 'b':
        line(Half, capTop, Half, foot);
        arc(Half + Bowl, BowlY, Bowl, 0, 8);
        break;
    case 'l':
        line(Half, capTop, Half, foot);
        break;
    case 'e':
        line(Half, BowlY, Half + 2 * Bowl, BowlY);
        // Starts at the right end of the bar and goes over the top; stopping one octant short of a
        // full turn leaves the opening below the bar.
        arc(Half + Bowl, BowlY, Bowl, 0, -7);
        break;
    case 'o':
        arc(Half + Bowl, BowlY, Bowl, 0, 8);
        break;
    case 'x':
        line(Half, top, 30.0 - Half, foot);
        line(30.0 - Half, top, Half, foot);
        break;
    default:
        break;
    }
}

QPainterPath Lettering::outline(double grow) const
{
    // The final transform multiplies by m_scale, so grow is divided by it first: 3 at scale 2
    // becomes 1.5 here and 3 again in the picture.
    const double hw = Half + grow / m_scale;
    QPainterPath all;
    all.setFillRule(Qt::WindingFill);
    for (const Stroke &s : m_strokes) {
        if (s.arc && std::abs(s.sweepOctants) == 8) {
            all.addPath(oriented(circle(s.centre, s.radius + hw), true));
            // The hole turns the other way, so its winding cancels the disc. Once the stroke is as
            // wide as the radius no hole remains.
            if (s.radius > hw)
                all.addPath(oriented(circle(s.centre, s.radius - hw), false));
            continue;
        }
        QPainterPath p;
        if (s.arc) {
            const int end = s.startOctant + s.sweepOctants;
            const int dir = s.sweepOctants > 0 ? 1 : -1;
            const QPointF a = s.centre + octant(s.startOctant) * s.radius;
            const QPointF b = s.centre + octant(end) * s.radius;
            // One closed loop: along the outer edge, round the end, back along the inner edge, and
            // round the start to where it began.
            p.moveTo(s.centre + octant(s.startOctant) * (s.radius + hw));
            arcTo(p, s.centre, s.radius + hw, s.startOctant, s.sweepOctants);
            capTo(p, b, octant(end) * hw, tangent(end, dir) * hw);
            arcTo(p, s.centre, s.radius - hw, end, -s.sweepOctants);
            capTo(p, a, octant(s.startOctant) * -hw, tangent(s.startOctant, -dir) * hw);
        } else {
            const QPointF d = s.to - s.from;
            const double len = std::sqrt(QPointF::dotProduct(d, d));
            // A stroke without length has no direction, so any will do; its two caps then form a
            // round dot.
            const QPointF along = len > 0 ? d / len * hw : QPointF(0, hw);
            const QPointF side(-along.y(), along.x());
            p.moveTo(s.from + side);
            p.lineTo(s.to + side);
            capTo(p, s.to, side, along);
            p.lineTo(s.from - side);
            capTo(p, s.from, -side, -along);
        }
        p.closeSubpath();
        all.addPath(oriented(p, true));
    }
    QTransform t;
    // Points are scaled first and moved second, so design y = 0 lands on the baseline.
    t.translate(m_offset.x(), m_offset.y());
    t.scale(m_scale, m_scale);
    return t.map(all);
}
