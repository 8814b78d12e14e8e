#pragma once

// Trigonometry from plain multiply/add so the pictures do not depend on which
// libm variant the machine picks at run time.

namespace StableMath {

constexpr double Pi = 3.14159265358979323846;

inline double sinRad(double x)
{
    while (x > Pi)
        x -= 2 * Pi;
    while (x < -Pi)
        x += 2 * Pi;
    double term = x;
    double sum = x;
    for (int n = 1; n < 15; ++n) {
        term *= -x * x / ((2 * n) * (2 * n + 1));
        sum += term;
    }
    return sum;
}

inline double cosRad(double x)
{
    return sinRad(x + Pi / 2);
}

inline double sinDeg(double d)
{
    return sinRad(d * Pi / 180.0);
}
inline double cosDeg(double d)
{
    return cosRad(d * Pi / 180.0);
}

} // namespace StableMath
