#pragma once

#include <QPainterPath>
#include <QRectF>
#include <QString>
#include <vector>

// Our own monoline lettering, so the title needs no font at all. Each glyph
// is a few strokes (lines and arcs in 45 degree steps) drawn with round ends;
// outline() turns them into filled contours of any stroke width.
class Lettering
{
public:
    // Lays `text` out on one line, scaled to `width` and centred in `box`.
    // Only the letters of the title are known; others are skipped.
    Lettering(const QString &text, const QRectF &box, double width);

    // Filled shape with the strokes widened by `grow` on each side.
    QPainterPath outline(double grow = 0.0) const;

    double baseline() const { return m_baseline; }
    double capTop() const { return m_capTop; }
    double xHeightTop() const { return m_xTop; }

private:
    struct Stroke
    {
        bool arc = false;
        QPointF from, to; // lines
        QPointF centre;   // arcs
        double radius = 0;
        int startOctant = 0;  // 0 = right, counting clockwise on screen
        int sweepOctants = 0; // 8 = full circle
    };

    void addGlyph(QChar c, double x);
    static double glyphWidth(QChar c);

    std::vector<Stroke> m_strokes;
    double m_scale = 1.0;
    QPointF m_offset;
    double m_baseline = 0;
    double m_capTop = 0;
    double m_xTop = 0;
};
