#pragma once

#include "layout/WindowLayout.h"

#include <QFont>

// The window's fonts are old Windows faces; where a desktop lacks them the
// nearest sans serif stands in at the same size.
class Fonts
{
public:
    static constexpr int PointSize = WindowLayout::FontPointSize;
    static QFont make(const QString &family, bool bold = false);
    static QFont window() { return make(QString::fromLatin1(WindowLayout::WindowFont)); }
};
