#pragma once

#include <QChar>
#include <QImage>
#include <QPainterPath>

// The captions' bold capitals, built from stems, bars, bowls and slanted
// strokes on the pixel grid of 1x, so straight strokes land on whole pixels.
class CaptionGlyphs
{
public:
    // In 1x pixels: the cap height runs from y = 0 to 8, the ink from x = 0.
    // Empty for a character the lettering lacks.
    static QPainterPath glyph(QChar c);
    // Every glyph in its cell, as coverage from 0 to 255.
    static QImage atlas(int scale);
};
