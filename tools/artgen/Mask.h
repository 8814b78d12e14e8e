#pragma once

#include <QPointF>
#include <functional>
#include <vector>

class QPainterPath;

// Coverage in 0..1 per pixel. Paths are given in logical (1x) units and drawn
// at the mask's scale, so the 2x pictures are really drawn at twice the size.
class Mask
{
public:
    Mask(int width, int height, double scale = 1.0, double value = 0.0);

    static Mask fromPath(const QPainterPath &logicalPath, int width, int height, double scale);

    int width() const { return m_width; }
    int height() const { return m_height; }
    double scale() const { return m_scale; }

    double at(int x, int y) const { return m_values[index(x, y)]; }
    void set(int x, int y, double v) { m_values[index(x, y)] = v; }

    // Logical position of a pixel's centre.
    QPointF logical(int x, int y) const;

    // Roughly Gaussian: three box passes, radius given in logical units.
    Mask blurred(double logicalRadius) const;

    Mask &multiply(const Mask &other);
    Mask &multiply(const std::function<double(QPointF)> &factor);
    Mask &subtract(const Mask &other);
    Mask &scaleBy(double k);

private:
    int index(int x, int y) const { return y * m_width + x; }
    void boxPass(int radius, bool horizontal);

    int m_width;
    int m_height;
    double m_scale;
    std::vector<double> m_values;
};
