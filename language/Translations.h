#pragma once

// The program's language, from the desktop's own setting: the first of its
// languages that is English or has a translation decides. English is the
// program's own text, so under it nothing is opened or read.
class Translations
{
public:
    // Installs the program's translation, if the desktop's language has one.
    static void install();
    // Qt's own texts for that language (a box's buttons, the keys' names):
    // a large file, read the first time something needs it.
    static void needQtTexts();
};
