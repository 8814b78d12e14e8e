#pragma once

#include <QPoint>

// Bare disc below the dice, away from every element, in the window's
// coordinates: where a test's press drags the window and its right-click
// opens the menu. The program itself needs no such point.
inline constexpr QPoint OpenDisc{230, 265};
