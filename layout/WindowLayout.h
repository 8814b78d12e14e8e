#pragma once

// The main window's constants: where each element sits, the colours, the
// texts. The program, the art tool, the benchmark and the tests all read them
// here. Nothing but Qt's value types, so any of them can include it.

#include <QColor>
#include <QPoint>
#include <QRect>
#include <QRgb>
#include <QSize>

#include <array>

namespace WindowLayout {

inline constexpr const char *Title = "Tumblebox";

// The definition asks for this, but the background picture resizes the window to its own size.
inline constexpr QSize StoredClientSize{460, 479};
// clYellow: outside the window's shape, and the hint balloons' fill.
inline constexpr QRgb Yellow = qRgb(255, 255, 0);
inline constexpr QColor TransparentColor{qRed(Yellow), qGreen(Yellow), qBlue(Yellow)};
inline constexpr QColor BalloonColor = TransparentColor;
// How far the pointer may travel with the button down before the window is dragged.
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
// The round emblem the logo's picture holds, about its centre, black around it.
inline constexpr int LogoEmblemSide = 144;

// The dice, left to right on screen (by name 1, 2, 5, 4, 3), each this big.
inline constexpr int DieSide = 66;
inline constexpr QPoint DiePlaces[] = {{37, 185}, {117, 185}, {197, 185}, {277, 185}, {357, 185}};

inline constexpr QRect RollRect{67, 334, 80, 30};
inline constexpr QRect ClearRect{313, 334, 80, 30};
inline constexpr const char *RollCaption = "ROLL";
inline constexpr const char *ClearCaption = "CLEAR";
inline constexpr QColor RollColor{255, 0, 0};
inline constexpr QColor ClearColor{0, 0, 255};
inline constexpr QColor RollHeldColor{255, 255, 255}; // clWhite

inline constexpr QColor UnlockedColor{0, 0, 0}; // clBlack
inline constexpr QColor LockedColor{0, 0, 255}; // clBlue
// A die's Tag holds its lock.
inline constexpr int Unlocked = 1;
inline constexpr int Locked = 0;

// Bare disc below the dice, away from every element: where a press drags the
// window and a right-click opens the menu.
inline constexpr QPoint OpenDisc{230, 265};

} // namespace WindowLayout
