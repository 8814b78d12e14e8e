#pragma once

#include <QByteArray>

class DieRenderer;

// The desktop icon as a small vector drawing: the die's outline, its three
// visible faces and their pips, laid out with the same projection as the
// raster icons so all sizes show the same die.
class SvgIcon
{
public:
    static QByteArray document(const DieRenderer &die);
};
