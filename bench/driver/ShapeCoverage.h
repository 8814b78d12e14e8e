#pragma once

#include <xcb/xcb.h>

#include <cstdint>
#include <vector>

// Which pixels of a window's bounding shape some rectangles have covered yet.
class ShapeCoverage
{
public:
    // Pixels outside the shape count as covered from the start; no shape means the whole window.
    void reset(int width, int height, const xcb_rectangle_t *shape, int count, bool shaped);
    // True once every pixel of the shape is covered.
    bool cover(const xcb_rectangle_t &area);

private:
    std::vector<uint8_t> m_covered; // one byte per pixel
    int m_width = 0;
    int m_height = 0;
    long m_uncovered = 0;
};
