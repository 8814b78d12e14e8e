/*
 * Marks covered pixels in a map and keeps a count of those still open, so cover() can answer
 * without scanning the map again. reset() has to come first for each window: with no pixels to
 * cover, the answer is true at once.
 */
#include "ShapeCoverage.h"

#include <algorithm>

void ShapeCoverage::reset(int width, int height, const xcb_rectangle_t *shape, int count, bool shaped)
{
    m_width = width;
    m_height = height;
    m_covered.assign(size_t(width) * size_t(height), shaped ? 1 : 0);
    m_uncovered = shaped ? 0 : long(m_covered.size());
    for (int i = 0; shaped && i < count; ++i) {
        const int x0 = std::max(0, int(shape[i].x)), x1 = std::min(width, shape[i].x + shape[i].width);
        const int y0 = std::max(0, int(shape[i].y)), y1 = std::min(height, shape[i].y + shape[i].height);
        for (int y = y0; y < y1; ++y) {
            for (int x = x0; x < x1; ++x) {
                uint8_t &pixel = m_covered[size_t(y) * size_t(width) + size_t(x)];
                // Adds 1 on the first visit and 0 afterwards, so overlapping shape rectangles
                // count a pixel once.
                m_uncovered += pixel;
                pixel = 0;
            }
        }
    }
}

bool ShapeCoverage::cover(const xcb_rectangle_t &area)
{
    // Clipped to the window: x -5 with width 20 covers columns 0 to 14.
    const int x0 = std::max(0, int(area.x)), x1 = std::min(m_width, area.x + area.width);
    const int y0 = std::max(0, int(area.y)), y1 = std::min(m_height, area.y + area.height);
    for (int y = y0; y < y1; ++y) {
        for (int x = x0; x < x1; ++x) {
            uint8_t &pixel = m_covered[size_t(y) * size_t(m_width) + size_t(x)];
            m_uncovered -= 1 - pixel;
            pixel = 1;
        }
    }
    return m_uncovered <= 0;
}
