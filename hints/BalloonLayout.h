#pragma once

#include <QPainterPath>
#include <QPoint>
#include <QRect>
#include <QRegion>
#include <QSize>

class QFont;
class QString;

// Where a balloon hint goes and what it is made of: the body around the text
// and two bubbles leading from it to the hinted spot. Painting, the window's
// shape and its place on screen all come from this one layout.
class BalloonLayout
{
public:
    static constexpr int WrapWidth = 100; // the text wraps at word boundaries within this
    static constexpr int Margin = 15;     // body around the text on every side
    static constexpr int MinBodyWidth = 55;
    static constexpr int CornerDiameter = 20; // the body's corners are quarter-ellipses this big
    static constexpr int TailRoom = 26;       // room beside the body for the two bubbles
    static constexpr int CircleSize = 8;
    static constexpr QSize OvalSize{16, 10};

    // The text's size as laid out, word-wrapped within WrapWidth (a single word
    // wider than that keeps its width). Text that would break inside a katakana
    // word takes the nearest width that breaks outside it.
    static QSize textSize(const QString &text, const QFont &font);

    // Above and to the right of the spot; flipped below or to the left where
    // that would leave the screen. A null screen has no edges to flip at.
    static BalloonLayout place(QSize textSize, QPoint spot, const QRect &screen);
    // With the window's top-left at a place already chosen (where a Wayland
    // compositor put it): the tail in the corner nearest the spot.
    static BalloonLayout placeAt(QSize textSize, QPoint spot, QPoint topLeft);
    // The window's size for a text of this size.
    static QSize windowSize(QSize textSize);

    QRect window; // on screen
    bool below = false;
    bool left = false;
    // The rest in window coordinates.
    QRect body;
    QRect text;
    QRect circle; // the small bubble, in the window's corner at the spot
    QRect oval;   // the bubble between it and the body

    // Body and bubbles, each shape inset by the given amount.
    QPainterPath shape(qreal inset = 0) const;
    // The pixels the window keeps: the shape without antialiasing.
    QRegion region() const;

private:
    void shapeFor(QSize textSize); // body, text and bubbles, for the window and corner chosen
};
