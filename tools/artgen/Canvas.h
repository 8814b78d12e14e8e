#pragma once

#include "Rgb.h"

#include <QImage>
#include <QPointF>
#include <functional>
#include <vector>

class Mask;

// An RGB picture in doubles; everything is composited here and rounded once
// at the end, so no Qt blending code path decides the final bytes.
class Canvas
{
public:
    using Paint = std::function<Rgb(QPointF logical)>;

    Canvas(int width, int height, double scale = 1.0, Rgb fill = {});

    int width() const { return m_width; }
    int height() const { return m_height; }
    double scale() const { return m_scale; }

    Rgb at(int x, int y) const { return m_pixels[index(x, y)]; }
    void set(int x, int y, Rgb c) { m_pixels[index(x, y)] = c; }
    QPointF logical(int x, int y) const;

    void fill(const Paint &paint);
    void paint(const Mask &mask, const Paint &paint, double opacity = 1.0);
    void paint(const Mask &mask, Rgb colour, double opacity = 1.0);
    // Light added the way a glow adds to what is behind it (screen blend).
    void glow(const Mask &mask, Rgb colour, double strength = 1.0);
    // Places a layer of the same size, weighted by its coverage.
    void place(const Canvas &layer, const Mask &coverage);

    QImage toImage() const;

private:
    int index(int x, int y) const { return y * m_width + x; }

    int m_width;
    int m_height;
    double m_scale;
    std::vector<Rgb> m_pixels;
};
