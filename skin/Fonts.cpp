#include "skin/Fonts.h"

#include <QStringList>

QFont Fonts::make(const QString &family, bool bold)
{
    QFont font;
    QStringList families{family};
    for (const char *standIn : WindowLayout::FontStandIns)
        families << QString::fromLatin1(standIn);
    font.setFamilies(families);
    font.setStyleHint(QFont::SansSerif);
    font.setPointSize(PointSize);
    font.setBold(bold);
    return font;
}
