#pragma once

// The main window's constants: where each element sits, its sizes, colours,
// pictures, texts, fonts and hint timings. The program, the art tool, the
// benchmark, the build and the tests all read them here. Nothing but Qt's
// value types, so any of them can include it.

#include <QColor>
#include <QPoint>
#include <QRect>
#include <QRgb>
#include <QSize>
#include <QtGlobal>

#include <array>
#include <cstddef>
#include <string_view>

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

// The background picture is this square, and so is the window.
inline constexpr int BackgroundSide = 460;
inline constexpr const char *BackgroundPicture = ":/assets/background.bmp";
inline constexpr const char *BannerPicture = ":/assets/banner.bmp";
inline constexpr const char *LogoPicture = ":/assets/logo.jpg";

// Every size the art comes in, so task bars and switchers need not scale one.
// The build reads this line too (layout/CMakeLists.txt) for the art, the
// built-in pictures and the package: keep it on one line.
inline constexpr std::array<int, 6> IconSizes{16, 32, 48, 64, 128, 256};
// The one-picture icon (icon.ico, icon.png) for what takes a single size.
inline constexpr int SingleIconSize = 32;
struct IconDefinition
{
    int size;         // the picture's width and height
    char picture[32]; // ":/assets/icons/<size>.png"
};
// Each size's built-in picture, named after the size.
inline constexpr auto Icons = [] {
    std::array<IconDefinition, IconSizes.size()> icons{};
    for (std::size_t i = 0; i < icons.size(); ++i) {
        constexpr std::string_view folder = ":/assets/icons/", suffix = ".png";
        IconDefinition &icon = icons[i];
        icon.size = IconSizes[i];
        std::size_t at = folder.copy(icon.picture, folder.size());
        int unit = 1;
        while (unit * 10 <= icon.size)
            unit *= 10;
        for (; unit > 0; unit /= 10)
            icon.picture[at++] = char('0' + icon.size / unit % 10);
        suffix.copy(icon.picture + at, suffix.size());
    }
    return icons;
}();

// The texts are English; each is looked up in the program's translation by
// its context ("WindowLayout") and English words.
inline constexpr const char *TextContext = "WindowLayout";
inline constexpr const char *BackgroundHint = QT_TRANSLATE_NOOP("WindowLayout", "Right-Click for Options");
inline constexpr const char *LogoHint = QT_TRANSLATE_NOOP("WindowLayout", "Visit us Online!");
// What a screen reader calls the link.
inline constexpr const char *LogoName = QT_TRANSLATE_NOOP("WindowLayout", "Tumblebox home page");

inline constexpr QRect BannerRect{65, 79, 334, 84};
inline constexpr QRect LogoRect{151, 277, 155, 151};
// The round emblem the logo's picture holds, about its centre, black around it.
inline constexpr int LogoEmblemSide = 144;

// The dice, left to right on screen (by name 1, 2, 5, 4, 3), each this big.
inline constexpr int DieSide = 66;
// A die shows its face picture inset by this much in a square of its colour.
inline constexpr int DieFaceInset = 1;
inline constexpr int DieFaceSide = DieSide - 2 * DieFaceInset;
inline constexpr const char *DiePicture = ":/assets/dice%1.bmp"; // %1: the face, 1 to 6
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

// The right-click menu's entries.
inline constexpr const char *HelpItem = QT_TRANSLATE_NOOP("WindowLayout", "Help");
inline constexpr const char *ExitItem = QT_TRANSLATE_NOOP("WindowLayout", "Exit");
// How to play: six lines, each ended by a carriage return but the last.
// UTF-16, as the box takes it; lintian reads the program's 8-bit strings for
// spelling and would flag the original's "Thats", which is kept on purpose.
// The empty u"" makes the whole UTF-16, while the translation tools still
// read the plain text inside.
inline constexpr const char16_t *HelpText = u"" QT_TRANSLATE_NOOP("WindowLayout", "Click ROLL to roll dice.\r"
                                                                                  "Hold ROLL to roll dice longer.\r"
                                                                                  "Click on a die to lock it.\r"
                                                                                  "Click on die again to unlock it.\r"
                                                                                  "Click on CLEAR to unlock all dice.\r"
                                                                                  "Thats it...Enjoy");

// The hints' timing, in milliseconds.
inline constexpr int HintPause = 500;      // before a hint shows
inline constexpr int HintShortPause = 50;  // moving on to another hinted widget while hints show
inline constexpr int HintHidePause = 2500; // how long a hint stays

// The fonts are old Windows faces; where a desktop lacks them the nearest
// sans serif stands in, in this order, at the same size.
inline constexpr int FontPointSize = 8;
inline constexpr const char *WindowFont = "MS Sans Serif";
inline constexpr const char *BalloonFont = "MS Sans Serif";
// The two captions' faces, both bold.
inline constexpr const char *RollFont = "Microsoft Sans Serif";
inline constexpr const char *ClearFont = "MS Sans Serif";
inline constexpr const char *FontStandIns[]
    = {"MS Sans Serif", "Microsoft Sans Serif", "Liberation Sans", "DejaVu Sans", "Sans Serif"};

} // namespace WindowLayout
