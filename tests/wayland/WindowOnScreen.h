#pragma once

#include <QImage>
#include <QRect>

// Reading the main window off a compositor's screenshot.
namespace WindowOnScreen {

// The window's rectangle, found from ROLL's red face (80 x 30 at 67, 334);
// null if ROLL is not on the screen.
QRect fromRoll(const QImage &shot, int scale);

// The bounding box of the pure red: ROLL's face, or a bare disc window of the canaries.
QRect pureRed(const QImage &shot);

bool yellowish(QRgb c);
bool pinkish(QRgb c);

} // namespace WindowOnScreen
