#include "skin/ShapedButton.h"

#include "assets/LetteringAtlas.h"
#include "input/ClickTracker.h"
#include "input/Hold.h"
#include "skin/CaptionLettering.h"
#include "skin/FocusRing.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>

#include <cmath>
#include <utility>

ShapedButton::ShapedButton(const QString &caption, QWidget *parent)
    : QWidget(parent)
    , m_caption(caption)
    , m_hold(new Hold(this))
{
    // Tab gives it the focus, and so does a click once it is done.
    setFocusPolicy(Qt::TabFocus);
    // Whoever began the hold, a button here or a key anywhere in the window.
    connect(m_hold, &Hold::began, this, &ShapedButton::mouseDown);
    connect(m_hold, &Hold::ended, this, [this](Hold::End how) {
        if (how == Hold::End::TakenAway)
            m_leftArmed = m_spaceArmed = false;
        emit mouseUp();
    });
}

ShapedButton::~ShapedButton() = default;

QPainterPath ShapedButton::outline(const QRectF &rect)
{
    QPainterPath path;
    path.addRoundedRect(rect, CornerSize / 2.0, CornerSize / 2.0);
    return path;
}

bool ShapedButton::isHeld() const
{
    return m_hold->isHeld();
}

void ShapedButton::setCaption(const QString &caption)
{
    if (caption == m_caption)
        return;
    m_caption = caption;
    m_letteredScale = 0;
    update();
}

void ShapedButton::setColor(const QColor &color)
{
    if (color == m_color)
        return;
    m_color = color;
    if (parentWidget() && devicePixelRatioF() != 1)
        parentWidget()->update(geometry()); // the edges it draws, and this
    else
        update();
}

QRegion ShapedButton::shape() const
{
    return QRegion(outline(rect()).toFillPolygon().toPolygon());
}

void ShapedButton::enterEvent(QEnterEvent *event)
{
    // The hand is read from the cursor theme when the pointer first needs it, not at start-up.
    if (!testAttribute(Qt::WA_SetCursor))
        setCursor(Qt::PointingHandCursor);
    QWidget::enterEvent(event);
}

void ShapedButton::resizeEvent(QResizeEvent *)
{
    // Qt routes a click on the cut-off corners to whatever lies beneath.
    setMask(shape());
    FocusRing::setLine(this, outline(FocusRing::around(QRectF(rect()))));
}

void ShapedButton::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(m_color);
    painter.drawPath(outline(QRectF(rect())));
    drawCaption(painter);
}

void ShapedButton::paintEdges(QPainter &painter, const QWidget *on)
{
    if (painter.device()->devicePixelRatioF() == 1)
        return;
    for (const ShapedButton *button : on->findChildren<const ShapedButton *>(Qt::FindDirectChildrenOnly)) {
        if (!button->isVisible())
            continue;
        const QRect place = button->geometry();
        painter.save();
        // Only outside the mask, so no pixel is blended twice.
        painter.setClipRegion(QRegion(place) - button->shape().translated(place.topLeft()));
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        painter.setBrush(button->m_color);
        painter.drawPath(outline(QRectF(place)));
        painter.restore();
    }
}

void ShapedButton::drawCaption(QPainter &painter)
{
    const QColor ink = palette().color(QPalette::WindowText);
    const qreal ratio = painter.device()->devicePixelRatioF();
    const int scale = ratio > 1 ? 2 : 1;
    if (m_letteredScale != scale || m_letteredInk != ink.rgba()) {
        m_lettered = CaptionLettering::render(m_caption, ink, scale);
        m_letteredInk = ink.rgba();
        m_letteredScale = scale;
    }
    if (m_lettered.isNull()) {
        // Text the lettering lacks: the desktop's fonts draw it.
        painter.setPen(ink);
        painter.setFont(font());
        painter.drawText(rect(), Qt::AlignCenter, m_caption);
        return;
    }
    // Centred on whole device pixels, so straight strokes stay sharp.
    const QSizeF size = m_lettered.deviceIndependentSize();
    const qreal x = std::floor((width() - size.width()) / 2 * ratio) / ratio;
    const qreal capTop = std::floor((height() - LetteringAtlas::CapHeight) / 2.0 * ratio) / ratio;
    painter.drawImage(QPointF(x, capTop - LetteringAtlas::CapTop), m_lettered);
}

void ShapedButton::mousePressEvent(QMouseEvent *event)
{
    press(event->button());
}

void ShapedButton::mouseDoubleClickEvent(QMouseEvent *event)
{
    // The second press of a double-click is a press like any other here.
    press(event->button());
}

void ShapedButton::mouseReleaseEvent(QMouseEvent *event)
{
    // The hold has let go of the button already, on the release's way here.
    if (event->button() == Qt::LeftButton && std::exchange(m_leftArmed, false)
        && shape().contains(event->position().toPoint())) {
        emit clicked();
        // Only now, so a screen reader reads it as the click left it.
        setFocus(Qt::MouseFocusReason);
    }
}

void ShapedButton::keyPressEvent(QKeyEvent *event)
{
    // Space holds the button for as long as it is down; Return is a click.
    if (event->key() == Qt::Key_Space && ClickTracker::isClickKey(*event)) {
        if (!event->isAutoRepeat()) {
            m_spaceArmed = true;
            m_hold->press(Hold::Key, event);
        }
        return;
    }
    if (ClickTracker::clicksByKey(*event))
        click();
}

void ShapedButton::keyReleaseEvent(QKeyEvent *event)
{
    if (event->isAutoRepeat()) {
        if (event->key() != Qt::Key_Space)
            event->ignore();
        return;
    }
    // Space's release as the key it was pressed, whatever it types by now.
    if (!m_hold->release(Hold::Key, *event)) {
        event->ignore();
        return;
    }
    if (std::exchange(m_spaceArmed, false))
        emit clicked();
}

void ShapedButton::focusOutEvent(QFocusEvent *event)
{
    // Space's release goes elsewhere now; the hold has let go of the key.
    m_spaceArmed = false;
    QWidget::focusOutEvent(event);
}

void ShapedButton::pressByWindowKey(const QKeyEvent &key)
{
    m_hold->press(Hold::WindowKey, &key);
}

bool ShapedButton::releaseByWindowKey(const QKeyEvent &key)
{
    return m_hold->release(Hold::WindowKey, key);
}

// A short hold of its own, so a click while a button or Space holds ROLL leaves that hold alone.
void ShapedButton::click()
{
    m_hold->press(Hold::Click);
    m_hold->release(Hold::Click);
    emit clicked();
}

void ShapedButton::press(Qt::MouseButton button)
{
    const Hold::Holder holder = Hold::holderOf(button);
    if (holder == Hold::None)
        return; // taken, so nothing beneath sees it either; it holds nothing
    if (button == Qt::LeftButton)
        m_leftArmed = true;
    m_hold->press(holder);
}
