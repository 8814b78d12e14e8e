#pragma once

#include "Rgb.h"

#include <QPointF>

class Canvas;
class Mask;

// Ray-casts a die with rounded edges and dimpled pips, orthographic view.
// Pixels get the average colour of the samples that hit the die, and a
// separate coverage, so callers can choose hard or soft edges.
class DieRenderer
{
public:
    DieRenderer();

    void setTopValue(int value);
    void setSidePips(bool on) { m_sidePips = on; }
    // Camera direction around the vertical axis and above the horizon.
    void setView(double yawDegrees, double elevationDegrees);
    // The die's own rotation, applied before the view (to show it tumbling).
    void setTilt(double aroundXDegrees, double aroundZDegrees);
    void setCornerRadius(double radius) { m_cornerRadius = radius; }
    void setBody(Rgb colour) { m_body = colour; }
    void setPips(Rgb colour) { m_pip = colour; }
    void setGloss(double strength) { m_gloss = strength; }
    void setSamples(int perAxis) { m_samples = perAxis; }

    // Draws into width x height pixels so that the die's projected bounding
    // box is `extent` pixels on its longer side, centred on `centre`.
    void render(int width, int height, QPointF centre, double extent, Canvas &colour, Mask &coverage) const;

    // Where a point in the die's own frame (cube from -1 to 1, +y on top,
    // +z front, +x right) lands in that same picture.
    QPointF project(double x, double y, double z, QPointF centre, double extent) const;
    double cornerRadius() const { return m_cornerRadius; }
    // Pip centres on a face, in that face's coordinates from -1 to 1.
    static int pipLayout(int value, QPointF pips[6]);
    static double pipRadius(int value);

private:
    int m_topValue = 1;
    bool m_sidePips = true;
    double m_yaw = 30;
    double m_elevation = 55;
    double m_tiltX = 0;
    double m_tiltZ = 0;
    double m_cornerRadius = 0.24;
    Rgb m_body{252, 252, 255};
    Rgb m_pip{22, 24, 34};
    double m_gloss = 0.22;
    int m_samples = 5;
};
