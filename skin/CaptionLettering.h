#pragma once

#include <QColor>
#include <QImage>
#include <QString>

// The skin's own lettering for button captions: lays a caption out from the
// built-in glyph masks and tints it. Text it has no glyph for is left to the
// desktop's fonts.
class CaptionLettering
{
public:
    // The caption in `ink` at 1 or 2 device pixels per pixel, with that device
    // pixel ratio set; its cells' rows top to bottom. Null when a character
    // has no glyph.
    static QImage render(const QString &text, const QColor &ink, int scale);
};
