#pragma once

#include <QImage>

// The window: a black disc with a blue ring glow and a silver rim, pure
// yellow around it. The disc's edge is hard; at 2x the shape is the 1x
// shape pixel for pixel, so both give the same window outline.
class BackgroundPainter
{
public:
    static QImage paint(int scale);
};
