#pragma once

#include "Rgb.h"

// Shading of a polished, rounded silver ring lit from the top left; used by
// the window's rim and the logo's rim so both look cut from the same metal.
class MetalRing
{
public:
    MetalRing(double innerRadius, double outerRadius);

    // r between the radii; (ux, uy) the unit direction from the centre.
    Rgb shade(double r, double ux, double uy) const;

private:
    double m_inner;
    double m_outer;
};
