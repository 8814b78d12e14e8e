#pragma once

#include <QImage>

// Our emblem: a blue die tumbling inside a silver ring, on black.
class LogoPainter
{
public:
    static QImage paint(int scale);
};
