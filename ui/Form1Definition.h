#pragma once

// The main window's stored definition: every element, where it sits, how it is
// set up and which handler its events go to. TForm1 builds itself from these
// tables; tests read the same rectangles.

#include "ui/TForm1.h"

#include <QColor>
#include <QRect>
#include <QSize>

#include <array>

namespace Form1Definition {

inline constexpr const char *Caption = "Tumblebox";
// The definition asks for this, but the background picture resizes the window to its own size.
inline constexpr QSize StoredClientSize{460, 479};
inline constexpr QColor TransparentColor{255, 255, 0}; // clYellow
inline constexpr int DragTolerance = 5;

inline constexpr const char *BackgroundPicture = ":/assets/background.bmp";
inline constexpr const char *BannerPicture = ":/assets/banner.bmp";
inline constexpr const char *LogoPicture = ":/assets/logo.jpg";
struct IconDefinition
{
    int size; // the picture's width and height
    const char *picture;
};
// Every size the art comes in, so task bars and switchers need not scale one.
inline constexpr std::array<IconDefinition, 6> Icons{{{16, ":/assets/icons/16.png"},
                                                      {32, ":/assets/icons/32.png"},
                                                      {48, ":/assets/icons/48.png"},
                                                      {64, ":/assets/icons/64.png"},
                                                      {128, ":/assets/icons/128.png"},
                                                      {256, ":/assets/icons/256.png"}}};

inline constexpr const char *BackgroundHint = "Right-Click for Options";
inline constexpr const char *LogoHint = "Visit us Online!";
inline constexpr const char *LogoName = "Tumblebox home page"; // what a screen reader calls the link

inline constexpr QRect BannerRect{65, 79, 334, 84};
inline constexpr QRect LogoRect{151, 277, 155, 151};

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
    {"RxDice1", &TForm1::RxDice1, {37, 185}, 1, &TForm1::RxDice1Click},
    {"RxDice2", &TForm1::RxDice2, {117, 185}, 2, &TForm1::RxDice2Click},
    {"RxDice5", &TForm1::RxDice5, {197, 185}, 3, &TForm1::RxDice5Click},
    {"RxDice4", &TForm1::RxDice4, {277, 185}, 4, &TForm1::RxDice4Click},
    {"RxDice3", &TForm1::RxDice3, {357, 185}, 5, &TForm1::RxDice3Click},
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

inline constexpr ButtonDefinition Roll{"fcShapeBtn1", &TForm1::fcShapeBtn1, {67, 334, 80, 30}, "ROLL", QColor{255, 0, 0}, "Microsoft Sans Serif", "Roll"};
inline constexpr ButtonDefinition Clear{"fcShapeBtn2", &TForm1::fcShapeBtn2, {313, 334, 80, 30}, "CLEAR", QColor{0, 0, 255}, "MS Sans Serif", "Clear"};

inline constexpr QColor UnlockedColor{0, 0, 0};   // clBlack
inline constexpr QColor LockedColor{0, 0, 255};   // clBlue
inline constexpr QColor RollHeldColor{255, 255, 255}; // clWhite
inline constexpr int Unlocked = 1;
inline constexpr int Locked = 0;

} // namespace Form1Definition
