#pragma once

#include <QString>
#include <Qt>

// The program's language, from the desktop's own setting read as gettext reads
// it: the first of its languages that is English or has a translation decides.
// English is the program's own text, so under it nothing is opened or read.
class Translations
{
public:
    // Installs the program's translation, if the desktop's language has one.
    static void install();
    // The way that language is written: Arabic and Hebrew run right to left.
    static Qt::LayoutDirection direction();
    // A path or name inside right-to-left text, kept in its own order: else
    // its slashes and dots move to the other end. Left as it is elsewhere.
    static QString isolated(const QString &text);
    // Qt's own texts for that language (a box's buttons, the keys' names):
    // a large file, read the first time something needs it.
    static void needQtTexts();
};
