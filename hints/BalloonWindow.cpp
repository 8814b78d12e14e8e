#include "hints/BalloonWindow.h"

#include "base/WindowSystem.h"
#include "hints/PopupPlace.h"
#include "layout/WindowLayout.h"
#include "skin/Fonts.h"

#include <QApplication>
#include <QGuiApplication>
#include <QPainter>
#include <QScreen>
#include <QTextLayout>
#include <QWindow>

namespace {

constexpr int TextFlags = Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap;

} // namespace

BalloonWindow::BalloonWindow(QWidget *parent)
    : QWidget(parent, Qt::ToolTip | Qt::FramelessWindowHint)
{
    setObjectName(QStringLiteral("BalloonWindow"));
    setAttribute(Qt::WA_ShowWithoutActivating);
    // Under the pointer it must not steal the hover, or the hint flickers.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    // Qt's Wayland windows take a mask as the input region only and draw every
    // pixel; there everything off the balloon is see-through instead.
    setAttribute(Qt::WA_TranslucentBackground);
    setFocusPolicy(Qt::NoFocus);
    setFont(Fonts::make(QString::fromLatin1(WindowLayout::BalloonFont)));
}

void BalloonWindow::popUp(const QString &text, QPoint spot, QWidget *hinted)
{
    QScreen *screen = QGuiApplication::screenAt(spot);
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    m_text = text;
    const QSize textSize = BalloonLayout::textSize(text, font());
    QWindow *owner = hinted && hinted->window() != this ? hinted->window()->windowHandle() : nullptr;
    if (!WindowSystem::isWayland()) {
        m_layout = BalloonLayout::place(textSize, spot, screen->availableGeometry());
    } else {
        // A Wayland client never learns where its window lies on the screen,
        // so the screen's edges are out of its sight; the compositor, asked
        // first, says where it would put the balloon, and the tail is drawn
        // from there to the spot.
        const std::optional<QPoint> at
            = owner ? PopupPlace::ask(owner, owner->mapFromGlobal(spot), BalloonLayout::windowSize(textSize))
                    : std::nullopt;
        m_layout = at ? BalloonLayout::placeAt(textSize, spot, owner->mapToGlobal(*at))
                      : BalloonLayout::place(textSize, spot, QRect());
    }
    m_pixmap = render(screen->devicePixelRatio());

    setGeometry(m_layout.window);
    if (WindowSystem::isWayland()) {
        // There the mask is the input region only, and a widget's mask would
        // also clip its painting to the new shape: pixels of the last balloon
        // outside it, still in the reused buffer, showed beside the new one.
        // The window's own mask leaves every pixel to be painted.
        createWinId();
        windowHandle()->setMask(m_layout.region());
    } else {
        setMask(m_layout.region());
    }
    // Qt's Wayland plugin makes a tooltip window a popup, placed against its
    // parent, only when it has a transient parent.
    if (owner) {
        createWinId();
        windowHandle()->setTransientParent(owner);
    }
    show();
    raise();
    update();
}

QPixmap BalloonWindow::render(qreal pixelRatio) const
{
    QPixmap pixmap(m_layout.window.size() * pixelRatio);
    pixmap.setDevicePixelRatio(pixelRatio);
    pixmap.fill(Qt::transparent);

    QPainter painter(&pixmap);
    // The outline fills every pixel the shape keeps; the yellow lies inside it,
    // so the jagged edge of the mask never shows the desktop through.
    painter.setClipRegion(m_layout.region());
    painter.fillRect(QRect(QPoint(), m_layout.window.size()), QApplication::palette().color(QPalette::Dark));
    painter.setClipping(false);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillPath(m_layout.shape(1), Fill);

    painter.setPen(QApplication::palette().color(QPalette::WindowText));
    painter.setFont(font());
    // The text runs as the language runs, whatever window shows the hint.
    painter.setLayoutDirection(QGuiApplication::layoutDirection());
    if (painter.layoutDirection() == Qt::RightToLeft) {
        drawRightToLeft(painter);
        return pixmap;
    }
    // As wide as the wrapping width, so the lines break where they were measured.
    QRect textBox = m_layout.text;
    textBox.setWidth(std::max(textBox.width(), BalloonLayout::WrapWidth));
    painter.drawText(textBox, TextFlags, m_text);
    return pixmap;
}

void BalloonWindow::drawRightToLeft(QPainter &painter) const
{
    // Broken where the measure broke them, each line ends at the text's right
    // edge: drawn whole, Qt keeps a wrapped line's break space on its right.
    const QFontMetrics metrics(font());
    int top = m_layout.text.top();
    for (const QString &paragraph : m_text.split(QLatin1Char('\n'))) {
        QTextLayout layout(paragraph, font());
        QTextOption option;
        option.setWrapMode(QTextOption::WordWrap);
        layout.setTextOption(option);
        layout.beginLayout();
        for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
            line.setLineWidth(BalloonLayout::WrapWidth);
            const QString words = paragraph.mid(line.textStart(), line.textLength()).trimmed();
            painter.drawText(QRect(m_layout.text.left(), top, m_layout.text.width(), metrics.height()),
                             Qt::AlignRight | Qt::AlignAbsolute | Qt::AlignTop, words);
            top += metrics.height();
        }
        layout.endLayout();
    }
}

void BalloonWindow::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.drawPixmap(0, 0, m_pixmap);
}
