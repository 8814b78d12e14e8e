/*
 * Builds the title picture in layers on one Canvas, back to front: a wide glow, a tighter glow, a
 * dark edge and then the chrome face. Each layer is a Mask made from the same Lettering, with its
 * outline grown by a different amount, so the layers stay aligned. The drawing order matters,
 * since the edge and the face cover the glow that lies under the letters.
 */
#include "BannerPainter.h"

#include "../shared/ArtLayout.h"
#include "Canvas.h"
#include "Lettering.h"
#include "Mask.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr double TextWidth = 296.0;
constexpr Rgb ChromeTop{178, 200, 238};
constexpr Rgb ChromeHorizonHigh{250, 252, 255};
constexpr Rgb ChromeHorizonLow{104, 134, 200};
constexpr Rgb ChromeBottom{226, 236, 255};
constexpr double HorizonAt = 0.42; // down from the x-height line to the baseline
constexpr Rgb Edge{6, 16, 58};
constexpr double EdgeWidth = 1.3;
constexpr Rgb NearGlow{70, 150, 255};
constexpr double NearGrow = 1.2;
constexpr double NearBlur = 3.5;
constexpr double NearStrength = 0.8;
constexpr Rgb WideGlow{16, 60, 235};
constexpr double WideGrow = 3.0;
constexpr double WideBlur = 10.0;
constexpr double WideStrength = 0.75;
// The banner's black is keyed out, but faint glow is not: it must fade out
// before the window background's own ring glow begins under the banner.
constexpr double FadeStart = 200.0;
constexpr double FadeEnd = 207.0;

double smooth(double t)
{
    t = std::clamp(t, 0.0, 1.0);
    return t * t * (3 - 2 * t);
}

} // namespace

QImage BannerPainter::paint(int scale)
{
    const int w = ArtLayout::BannerWidth * scale;
    const int h = ArtLayout::BannerHeight * scale;
    const Lettering title(QStringLiteral("Tumblebox"), QRectF(0, 0, ArtLayout::BannerWidth, ArtLayout::BannerHeight),
                          TextWidth);

    // Weight of the glow at a banner point, by its distance from the disc's centre: 1 up to radius
    // 200, 0.5 at 203.5 and 0 from 207 on.
    auto clearOfRing = [](QPointF p) {
        const double dx = p.x() + ArtLayout::BannerX - (ArtLayout::DiscCentre + 0.5);
        const double dy = p.y() + ArtLayout::BannerY - (ArtLayout::DiscCentre + 0.5);
        return 1.0 - smooth((std::sqrt(dx * dx + dy * dy) - FadeStart) / (FadeEnd - FadeStart));
    };

    Canvas canvas(w, h, scale);
    // Blurred first and faded second, because a blur after the fade would spread light back past
    // radius 207.
    Mask wide = Mask::fromPath(title.outline(WideGrow), w, h, scale).blurred(WideBlur);
    canvas.glow(wide.multiply(clearOfRing), WideGlow, WideStrength);
    Mask near = Mask::fromPath(title.outline(NearGrow), w, h, scale).blurred(NearBlur);
    canvas.glow(near.multiply(clearOfRing), NearGlow, NearStrength);
    canvas.paint(Mask::fromPath(title.outline(EdgeWidth), w, h, scale), Edge);

    const double horizon = title.xHeightTop() + (title.baseline() - title.xHeightTop()) * HorizonAt;
    const double top = title.capTop(), bottom = title.baseline();
    const double pixel = 1.0 / scale;
    // Both gradients need the cap top, the horizon and the baseline to follow one another
    // downwards, or their divisions break down.
    auto chrome = [=](QPointF p) {
        const double y = p.y();
        const Rgb upper = Rgb::mix(ChromeTop, ChromeHorizonHigh, std::clamp((y - top) / (horizon - top), 0.0, 1.0));
        const Rgb lower
            = Rgb::mix(ChromeHorizonLow, ChromeBottom, std::clamp((y - horizon) / (bottom - horizon), 0.0, 1.0));
        // Share of this pixel above the horizon, so the chrome line is smooth.
        const double above = std::clamp((horizon - (y - pixel / 2)) / pixel, 0.0, 1.0);
        // A pixel centred exactly on the horizon has above = 0.5 and gets equal parts of both
        // colours.
        return Rgb::mix(lower, upper, above);
    };
    canvas.paint(Mask::fromPath(title.outline(), w, h, scale), chrome);
    return canvas.toImage();
}
