#pragma once

// A colour in 0..255 per channel, kept in doubles until the final rounding.
struct Rgb
{
    double r = 0;
    double g = 0;
    double b = 0;

    Rgb operator+(const Rgb &o) const { return {r + o.r, g + o.g, b + o.b}; }
    Rgb operator-(const Rgb &o) const { return {r - o.r, g - o.g, b - o.b}; }
    Rgb operator*(double k) const { return {r * k, g * k, b * k}; }

    static Rgb mix(const Rgb &a, const Rgb &b, double t) { return a + (b - a) * t; }
};
