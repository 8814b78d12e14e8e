#include "hints/BalloonLayout.h"

#include <QBitmap>
#include <QFont>
#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <QString>
#include <QTextLayout>
#include <QTextOption>

#include <algorithm>

namespace {

// Mirrors a rectangle inside an area of the given size, to put the tail in
// another corner.
QRect mirrored(const QRect &r, QSize area, bool horizontally, bool vertically)
{
    QRect m = r;
    if (horizontally)
        m.moveLeft(area.width() - r.x() - r.width());
    if (vertically)
        m.moveTop(area.height() - r.y() - r.height());
    return m;
}

bool isKatakana(QChar c)
{
    const char16_t u = c.unicode();
    return (u >= 0x30a0 && u <= 0x30ff && u != 0x30fb) || (u >= 0x31f0 && u <= 0x31ff) || (u >= 0xff66 && u <= 0xff9f);
}

// Whether a line of the given width would begin inside a run of katakana,
// which is one word: text without spaces may break between any two characters.
bool cutsAWord(const QString &text, const QFont &font, int width)
{
    QTextLayout layout(text, font);
    QTextOption option;
    option.setWrapMode(QTextOption::WordWrap);
    layout.setTextOption(option);
    layout.beginLayout();
    bool cut = false;
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(width);
        const int start = line.textStart();
        if (start > 0 && isKatakana(text[start - 1]) && isKatakana(text[start]))
            cut = true;
    }
    layout.endLayout();
    return cut;
}

} // namespace

QSize BalloonLayout::textSize(const QString &text, const QFont &font)
{
    const QFontMetrics metrics(font);
    const auto laidOut = [&](int width) {
        return metrics.boundingRect(QRect(0, 0, width, 1 << 20), Qt::AlignLeft | Qt::TextWordWrap, text).size();
    };
    const QSize size = laidOut(WrapWidth);
    if (!std::any_of(text.begin(), text.end(), isKatakana) || !cutsAWord(text, font, size.width()))
        return size;
    // Narrower lines first, so the break moves to the word's start; then wider.
    // The text is drawn at the width it takes, so the breaks are judged there.
    for (int width = WrapWidth - 1; width >= WrapWidth / 2; --width) {
        const QSize narrower = laidOut(width);
        if (!cutsAWord(text, font, narrower.width()))
            return narrower;
    }
    for (int width = WrapWidth + 1; width <= 2 * WrapWidth; ++width) {
        const QSize wider = laidOut(width);
        if (!cutsAWord(text, font, wider.width()))
            return wider;
    }
    return size;
}

QSize BalloonLayout::windowSize(QSize textSize)
{
    return {std::max(textSize.width() + 2 * Margin, MinBodyWidth) + TailRoom,
            textSize.height() + 2 * Margin + TailRoom};
}

BalloonLayout BalloonLayout::place(QSize textSize, QPoint spot, const QRect &screen)
{
    BalloonLayout b;
    const QSize size = windowSize(textSize);

    // The spot is the window's corner: bottom-left unless flipped.
    const bool edges = !screen.isNull();
    b.below = edges && spot.y() - size.height() < screen.top();
    b.left = edges && spot.x() + size.width() > screen.left() + screen.width();
    const int x = b.left ? spot.x() - size.width() : spot.x();
    const int y = b.below ? spot.y() : spot.y() - size.height();
    b.window = QRect(QPoint(x, y), size);
    // A screen too small to flip into: keep as much as possible on it.
    if (edges) {
        if (b.window.right() > screen.right())
            b.window.moveRight(screen.right());
        if (b.window.bottom() > screen.bottom())
            b.window.moveBottom(screen.bottom());
        if (b.window.left() < screen.left())
            b.window.moveLeft(screen.left());
        if (b.window.top() < screen.top())
            b.window.moveTop(screen.top());
    }
    b.shapeFor(textSize);
    return b;
}

BalloonLayout BalloonLayout::placeAt(QSize textSize, QPoint spot, QPoint topLeft)
{
    BalloonLayout b;
    b.window = QRect(topLeft, windowSize(textSize));
    const QPoint middle = b.window.center();
    b.below = middle.y() > spot.y();
    b.left = middle.x() < spot.x();
    b.shapeFor(textSize);
    return b;
}

void BalloonLayout::shapeFor(QSize textSize)
{
    const QSize size = window.size();
    const QSize bodySize(size.width() - TailRoom, size.height() - TailRoom);
    // Laid out for the tail at the bottom-left, then mirrored to the spot's corner.
    const QRect bodyAt(QPoint(TailRoom, 0), bodySize);
    const QRect circleAt(0, size.height() - CircleSize, CircleSize, CircleSize);
    // Halfway between the circle and the body's rounded corner, on the diagonal.
    const qreal cornerInset = CornerDiameter / 2.0 * (1 - 0.7071);
    const QPointF from = QRectF(circleAt).center();
    const QPointF to(bodyAt.left() + cornerInset, bodyAt.top() + bodyAt.height() - cornerInset);
    QRect ovalAt(QPoint(), OvalSize);
    ovalAt.moveCenter(((from + to) / 2).toPoint());

    body = mirrored(bodyAt, size, left, below);
    circle = mirrored(circleAt, size, left, below);
    oval = mirrored(ovalAt, size, left, below);
    text = QRect(body.topLeft() + QPoint(Margin, Margin), textSize);
}

QPainterPath BalloonLayout::shape(qreal inset) const
{
    const QMarginsF in(inset, inset, inset, inset);
    const qreal radius = std::max(CornerDiameter / 2.0 - inset, 0.0);
    QPainterPath path;
    path.setFillRule(Qt::WindingFill);
    path.addRoundedRect(QRectF(body) - in, radius, radius);
    path.addEllipse(QRectF(circle) - in);
    path.addEllipse(QRectF(oval) - in);
    return path;
}

QRegion BalloonLayout::region() const
{
    // QRegion(QBitmap) counts the bitmap's pixels and ignores its device pixel
    // ratio, so it is drawn at the window's logical size, which setMask scales
    // itself (test_qt_quirks shows when Qt reads the ratio).
    QImage image(window.size(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.fillPath(shape(), Qt::black);
    painter.end();
    return QRegion(QBitmap::fromImage(image.createAlphaMask()));
}
