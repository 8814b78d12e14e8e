#pragma once

#include <QFont>

// The window's fonts are old Windows faces; where a desktop lacks them the
// nearest sans serif stands in at the same size.
class Fonts
{
public:
    static constexpr int PointSize = 8;
    static QFont make(const QString &family, bool bold = false);
    static QFont window() { return make(QStringLiteral("MS Sans Serif")); }
};
