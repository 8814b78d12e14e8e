#pragma once

#include <QByteArray>

class QImage;

// Writes a one-image, sixteen-colour .ico by hand: Qt's own writer only
// produces 32-bit icons.
class IcoWriter
{
public:
    // `indexed` has at most 16 colours; pixels of `transparentIndex` are
    // masked out, and that palette entry must be black so they vanish.
    static QByteArray encode(const QImage &indexed, int transparentIndex);
};
