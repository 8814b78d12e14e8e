#pragma once

#include <QImage>

// The title banner: pale chrome lettering with a blue glow on pure black.
class BannerPainter
{
public:
    static QImage paint(int scale);
};
