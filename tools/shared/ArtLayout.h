#pragma once

// Where the pictures end up in the main window, shared by the generator and
// the checker so both agree on the disc, the key colours and the layout.

#include "layout/WindowLayout.h"

namespace ArtLayout {

constexpr int BackgroundSize = WindowLayout::BackgroundSide;
// Pixel-index coordinates: the disc covers pixels 1..458 in both directions.
constexpr double DiscCentre = (BackgroundSize - 1) / 2.0;
constexpr double DiscRadius = BackgroundSize / 2.0 - 1;

constexpr int BannerX = WindowLayout::BannerRect.x();
constexpr int BannerY = WindowLayout::BannerRect.y();
constexpr int BannerWidth = WindowLayout::BannerRect.width();
constexpr int BannerHeight = WindowLayout::BannerRect.height();

constexpr int LogoX = WindowLayout::LogoRect.x();
constexpr int LogoY = WindowLayout::LogoRect.y();
constexpr int LogoWidth = WindowLayout::LogoRect.width();
constexpr int LogoHeight = WindowLayout::LogoRect.height();

constexpr int DieSize = WindowLayout::DieFaceSide;
constexpr int IconSize = WindowLayout::SingleIconSize;

// Outside the window's shape.
constexpr QRgb WindowKey = WindowLayout::Yellow;
constexpr QRgb BannerKey = 0xff000000; // black: left out when the banner is drawn
constexpr QRgb DieKey = 0xffff00ff;    // magenta: replaced by the square behind a die

// Exact in doubles: half-integers squared and summed stay representable.
inline bool insideDisc(int x, int y)
{
    const double dx = x - DiscCentre;
    const double dy = y - DiscCentre;
    return dx * dx + dy * dy <= DiscRadius * DiscRadius;
}

} // namespace ArtLayout
