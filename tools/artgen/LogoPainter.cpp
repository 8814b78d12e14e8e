/*
 * Paints the emblem as layers on one canvas, from back to front: dark field, neon line, two
 * crescents, die, sparkles and metal rim. Nearly every layer starts as a path in logical units
 * that Mask turns into coverage at the requested scale, and a blurred copy of that coverage often
 * supplies a glow beneath the sharp shape. The die is the exception, since DieRenderer works in
 * pixels and fills its own colour and coverage buffers. Later layers go over earlier ones, so the
 * order of the blocks in paint() matters.
 */
#include "LogoPainter.h"

#include "../shared/ArtLayout.h"
#include "Canvas.h"
#include "DieRenderer.h"
#include "Mask.h"
#include "MetalRing.h"

#include <QPainterPath>

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

namespace {

constexpr QPointF Centre(ArtLayout::LogoWidth / 2.0, ArtLayout::LogoHeight / 2.0);
constexpr double RimOuter = 72.0;
constexpr double RimInner = 65.0;
constexpr double FieldRadius = 63.0;
// The line spans 60.8 to 62.2, which keeps it inside the field's radius of 63.
constexpr double NeonRadius = 61.5;
constexpr double NeonWidth = 1.4;
constexpr Rgb FieldCentre{3, 12, 42};
constexpr Rgb FieldEdge{1, 4, 16};
constexpr Rgb Neon{90, 170, 255};
constexpr Rgb NeonGlow{20, 80, 255};

constexpr double DieExtent = 66.0;
constexpr QPointF DieCentre(Centre.x() + 1.0, Centre.y() + 1.0);
constexpr Rgb DieBody{52, 122, 248};
constexpr Rgb DiePips{236, 242, 255};
constexpr Rgb DieHalo{60, 140, 255};

// Two crescents orbiting the die: thick at one side, fading at the tips.
constexpr double BackSwooshRadius = 54.0;
// Points away from the thick side. The shift is about 5.7 long and the inner circle 1 smaller, so
// the crescent is about 6.7 wide at its thickest; keep it opposite to BackSwooshTowards.
constexpr QPointF BackSwooshShift(3.6, 4.4);
constexpr QPointF BackSwooshTowards(-1.0, -1.3);
constexpr double FrontSwooshRadius = 51.0;
constexpr QPointF FrontSwooshShift(-3.4, -4.0);
constexpr QPointF FrontSwooshTowards(1.0, 1.2);
constexpr double SwooshGlowBlur = 2.0;
constexpr double SwooshGlowStrength = 0.8;
constexpr double NeonGlowBlur = 4.0;
constexpr double NeonGlowStrength = 1.2;
constexpr double DieHaloBlur = 8.0;
constexpr double DieHaloStrength = 0.35;
constexpr double SparkleGlowBlur = 2.5;
// Absolute logical positions with sizes; unlike the other shapes they do not follow Centre.
constexpr std::array<std::pair<QPointF, double>, 3> Sparkles
    = {{{QPointF(118, 36), 7.0}, {QPointF(38, 112), 5.0}, {QPointF(126, 104), 3.5}}};
constexpr Rgb SwooshLight{210, 225, 250};
constexpr Rgb SwooshDeep{40, 110, 255};
constexpr Rgb Sparkle{240, 246, 255};

// Eases from 0 to 1 with no slope at either end, so fades show no visible edge; 0.25 gives about
// 0.16.
double smooth(double t)
{
    t = std::clamp(t, 0.0, 1.0);
    return t * t * (3 - 2 * t);
}

double distanceFromCentre(QPointF p)
{
    const QPointF d = p - Centre;
    return std::sqrt(QPointF::dotProduct(d, d));
}

// A crescent between two offset circles, faded out towards its tips.
Mask swoosh(int w, int h, double scale, double radius, QPointF shift, QPointF towards)
{
    QPainterPath outer, inner;
    outer.addEllipse(Centre, radius, radius);
    inner.addEllipse(Centre + shift, radius - 1.0, radius - 1.0);
    Mask m = Mask::fromPath(outer, w, h, scale);
    m.subtract(Mask::fromPath(inner, w, h, scale));
    const double len = std::sqrt(QPointF::dotProduct(towards, towards));
    m.multiply([=](QPointF p) {
        const QPointF d = p - Centre;
        // On the outer circle this is the cosine of the angle to `towards`. The fade is zero up to
        // 0.15, half at 0.525 and full from 0.9, so the tips vanish about 81 degrees to either
        // side.
        const double along = QPointF::dotProduct(d, towards) / (len * radius);
        return smooth((along - 0.15) / 0.75);
    });
    return m;
}

// Four-pointed star with hollow sides: each curve's control point sits close to the middle. At
// size 7 the tips are 7 away and the control points 1.26 along each axis.
QPainterPath star(QPointF c, double size)
{
    const double waist = size * 0.18;
    QPainterPath p;
    p.moveTo(c + QPointF(0, -size));
    p.quadTo(c + QPointF(waist, -waist), c + QPointF(size, 0));
    p.quadTo(c + QPointF(waist, waist), c + QPointF(0, size));
    p.quadTo(c + QPointF(-waist, waist), c + QPointF(-size, 0));
    p.quadTo(c + QPointF(-waist, -waist), c + QPointF(0, -size));
    p.closeSubpath();
    return p;
}

} // namespace

QImage LogoPainter::paint(int scale)
{
    const int w = ArtLayout::LogoWidth * scale;
    const int h = ArtLayout::LogoHeight * scale;
    Canvas canvas(w, h, scale);

    QPainterPath fieldPath;
    fieldPath.addEllipse(Centre, FieldRadius, FieldRadius);
    canvas.paint(Mask::fromPath(fieldPath, w, h, scale), [](QPointF p) {
        // Moves the brightest spot 6 right and 8 down of the centre. The far side lies up to 73
        // from it, hence the cap at 1.
        const double t = std::min(1.0, distanceFromCentre(p - QPointF(6, 8)) / FieldRadius);
        return Rgb::mix(FieldCentre, FieldEdge, t);
    });

    QPainterPath neon;
    neon.addEllipse(Centre, NeonRadius + NeonWidth / 2, NeonRadius + NeonWidth / 2);
    // The default odd-even fill turns this second ellipse into a hole; the rim path below relies
    // on the same rule.
    neon.addEllipse(Centre, NeonRadius - NeonWidth / 2, NeonRadius - NeonWidth / 2);
    const Mask neonMask = Mask::fromPath(neon, w, h, scale);
    Mask neonGlow = neonMask.blurred(NeonGlowBlur);
    // Cuts off the part of the blur that spreads past the field, so no light falls in the gap
    // before the rim.
    neonGlow.multiply(Mask::fromPath(fieldPath, w, h, scale));
    canvas.glow(neonGlow, NeonGlow, NeonGlowStrength);
    canvas.paint(neonMask, Neon);

    const Mask swooshBack = swoosh(w, h, scale, BackSwooshRadius, BackSwooshShift, BackSwooshTowards);
    canvas.glow(Mask(swooshBack).blurred(SwooshGlowBlur), SwooshDeep, SwooshGlowStrength);
    // Lightest 40 units above the centre and fully deep from the centre down. The front crescent
    // mirrors this but reaches only 60 percent of the light colour.
    canvas.paint(swooshBack,
                 [](QPointF p) { return Rgb::mix(SwooshDeep, SwooshLight, smooth((Centre.y() - p.y()) / 40.0)); });
    const Mask swooshFront = swoosh(w, h, scale, FrontSwooshRadius, FrontSwooshShift, FrontSwooshTowards);
    canvas.glow(Mask(swooshFront).blurred(SwooshGlowBlur), SwooshDeep, SwooshGlowStrength);
    canvas.paint(swooshFront, [](QPointF p) {
        return Rgb::mix(SwooshDeep, SwooshLight, smooth((p.y() - Centre.y()) / 55.0) * 0.6);
    });

    DieRenderer die;
    die.setTopValue(5);
    die.setView(36, 45);
    die.setTilt(10, 15);
    die.setBody(DieBody);
    die.setPips(DiePips);
    die.setGloss(0.7);
    die.setSamples(6);
    Canvas dieColour(w, h, scale);
    Mask dieCoverage(w, h, scale);
    // Sizes and positions are multiplied here because the renderer takes pixels: at scale 2 the
    // die is 132 across.
    die.render(w, h, DieCentre * scale, DieExtent * scale, dieColour, dieCoverage);
    canvas.glow(Mask(dieCoverage).blurred(DieHaloBlur), DieHalo, DieHaloStrength);
    canvas.place(dieColour, dieCoverage);

    for (const auto &[pos, size] : Sparkles) {
        const Mask s = Mask::fromPath(star(pos, size), w, h, scale);
        canvas.glow(Mask(s).blurred(SparkleGlowBlur), DieHalo);
        canvas.paint(s, Sparkle);
    }

    const MetalRing ring(RimInner, RimOuter);
    QPainterPath rimPath;
    rimPath.addEllipse(Centre, RimOuter, RimOuter);
    rimPath.addEllipse(Centre, RimInner, RimInner);
    canvas.paint(Mask::fromPath(rimPath, w, h, scale), [&ring](QPointF p) {
        const double r = distanceFromCentre(p);
        const QPointF d = p - Centre;
        // Partly covered edge pixels can have centres just outside the radii, so they take the
        // shade of the nearest edge.
        return ring.shade(std::clamp(r, RimInner, RimOuter), d.x() / r, d.y() / r);
    });
    return canvas.toImage();
}
