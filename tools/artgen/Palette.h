#pragma once

#include "Rgb.h"

#include <QList>
#include <QRgb>

// A fixed list of colours for the sixteen-colour pictures; colours are
// matched to the nearest entry, no dithering, so edges stay clean.
class Palette
{
public:
    explicit Palette(QList<QRgb> colours);

    int nearest(Rgb colour) const;
    // Like nearest() but never answers `excluded` (the key colour).
    int nearestExcept(Rgb colour, int excluded) const;
    const QList<QRgb> &colours() const { return m_colours; }

private:
    QList<QRgb> m_colours;
};
