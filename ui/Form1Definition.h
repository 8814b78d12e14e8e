#pragma once

// The main window's elements: which member each is, how it is set up and
// which handler its events go to. TForm1 builds itself from these tables;
// where things sit and what they say comes from the window's layout.

#include "layout/WindowLayout.h"
#include "ui/TForm1.h"

namespace Form1Definition {

struct DieDefinition
{
    const char *name;
    Die *TForm1::*element;
    QPoint topLeft;
    int face;
    void (TForm1::*onClick)();
};

// Left to right on screen: 1, 2, 5, 4, 3, so the start faces read 1 to 5.
inline constexpr DieDefinition Dice[] = {
    {"RxDice1", &TForm1::RxDice1, WindowLayout::DiePlaces[0], 1, &TForm1::RxDice1Click},
    {"RxDice2", &TForm1::RxDice2, WindowLayout::DiePlaces[1], 2, &TForm1::RxDice2Click},
    {"RxDice5", &TForm1::RxDice5, WindowLayout::DiePlaces[2], 3, &TForm1::RxDice5Click},
    {"RxDice4", &TForm1::RxDice4, WindowLayout::DiePlaces[3], 4, &TForm1::RxDice4Click},
    {"RxDice3", &TForm1::RxDice3, WindowLayout::DiePlaces[4], 5, &TForm1::RxDice3Click},
};

struct ButtonDefinition
{
    const char *name;
    ShapedButton *TForm1::*element;
    QRect geometry;
    const char *caption;
    QColor color;
    const char *fontFamily;
    const char *accessibleName;
};

inline constexpr ButtonDefinition Roll{"fcShapeBtn1",
                                       &TForm1::fcShapeBtn1,
                                       WindowLayout::RollRect,
                                       WindowLayout::RollCaption,
                                       WindowLayout::RollColor,
                                       WindowLayout::RollFont,
                                       "Roll"};
inline constexpr ButtonDefinition Clear{"fcShapeBtn2",
                                        &TForm1::fcShapeBtn2,
                                        WindowLayout::ClearRect,
                                        WindowLayout::ClearCaption,
                                        WindowLayout::ClearColor,
                                        WindowLayout::ClearFont,
                                        "Clear"};

} // namespace Form1Definition
