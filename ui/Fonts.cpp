#include "ui/Fonts.h"

#include <QStringList>

QFont Fonts::make(const QString &family, bool bold)
{
    QFont font;
    font.setFamilies({family, QStringLiteral("MS Sans Serif"), QStringLiteral("Microsoft Sans Serif"),
                      QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans"), QStringLiteral("Sans Serif")});
    font.setStyleHint(QFont::SansSerif);
    font.setPointSize(PointSize);
    font.setBold(bold);
    return font;
}
