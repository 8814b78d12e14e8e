#pragma once

// The main window's elements: each one's name, how it is set up and where it
// sits. TForm1 builds itself from these tables; where things sit and what
// they say comes from the window's layout.
//
// The names are the window's own, and not all say what they are:
//   fcImageForm1          the disc (the background picture), which drags the window
//   Image2                the title banner
//   RxDice1 ... RxDice5   the dice, left to right on screen 1, 2, 5, 4, 3
//   fcShapeBtn1           ROLL
//   fcShapeBtn2           CLEAR
//   Image1                the logo, the home-page link
//   PopupMenu1            the right-click menu: Help2 and Exit3
//   RzBalloonHints1       the yellow balloon hints
//   Form2 (weblink/Unit2) the hidden form that holds the redirect page

#include "layout/WindowLayout.h"

#include <iterator>

namespace Form1Definition {

struct DieDefinition
{
    const char *name;
    int number; // the N of RxDiceN
    QPoint topLeft;
    int face;
};

// Left to right on screen: 1, 2, 5, 4, 3, so the start faces read 1 to 5.
inline constexpr DieDefinition Dice[] = {
    {"RxDice1", 1, WindowLayout::DiePlaces[0], 1}, {"RxDice2", 2, WindowLayout::DiePlaces[1], 2},
    {"RxDice5", 5, WindowLayout::DiePlaces[2], 3}, {"RxDice4", 4, WindowLayout::DiePlaces[3], 4},
    {"RxDice3", 3, WindowLayout::DiePlaces[4], 5},
};
inline constexpr int DiceCount = int(std::size(Dice));

struct ButtonDefinition
{
    const char *name;
    QRect geometry;
    const char *caption;
    QColor color;
    const char *fontFamily;
    const char *accessibleName;
};

inline constexpr ButtonDefinition Roll{
    "fcShapeBtn1",           WindowLayout::RollRect, WindowLayout::RollCaption,
    WindowLayout::RollColor, WindowLayout::RollFont, QT_TRANSLATE_NOOP("Form1Definition", "Roll")};
inline constexpr ButtonDefinition Clear{"fcShapeBtn2",
                                        WindowLayout::ClearRect,
                                        WindowLayout::ClearCaption,
                                        WindowLayout::ClearColor,
                                        WindowLayout::ClearFont,
                                        QT_TRANSLATE_NOOP("Form1Definition", "Clear")};

} // namespace Form1Definition
