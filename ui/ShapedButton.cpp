#include "ui/ShapedButton.h"

#include "assets/LetteringAtlas.h"
#include "ui/CaptionLettering.h"

#include <QApplication>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>

#include <cmath>

namespace {

QPainterPath outline(const QRectF &rect)
{
    QPainterPath path;
    path.addRoundedRect(rect, ShapedButton::CornerSize / 2.0, ShapedButton::CornerSize / 2.0);
    return path;
}

} // namespace

ShapedButton::ShapedButton(const QString &caption, QWidget *parent)
    : QWidget(parent)
    , m_caption(caption)
{
    setFocusPolicy(Qt::NoFocus);
}

ShapedButton::~ShapedButton()
{
    watchForLostRelease(false);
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
    releaseLostButtons(event->buttons());
    press(event->button());
}

void ShapedButton::mouseDoubleClickEvent(QMouseEvent *event)
{
    // The second press of a double-click is a press like any other here.
    releaseLostButtons(event->buttons());
    press(event->button());
}

void ShapedButton::mouseReleaseEvent(QMouseEvent *event)
{
    const bool leftClick = event->button() == Qt::LeftButton && (m_held & Qt::LeftButton)
                           && shape().contains(event->position().toPoint());
    release(event->button());
    if (leftClick)
        emit clicked();
}

void ShapedButton::click()
{
    emit mouseDown(Qt::LeftButton);
    emit mouseUp(Qt::LeftButton);
    emit clicked();
}

void ShapedButton::press(Qt::MouseButton button)
{
    m_held |= button;
    watchForLostRelease(true);
    emit mouseDown(button);
}

void ShapedButton::release(Qt::MouseButton button)
{
    if (!(m_held & button))
        return;
    m_held &= ~button;
    if (m_held != Qt::NoButton)
        return;
    watchForLostRelease(false);
    emit mouseUp(button);
}

// A button whose release went elsewhere is up by the next event that says so.
void ShapedButton::releaseLostButtons(Qt::MouseButtons down)
{
    const Qt::MouseButtons lost = m_held & ~down;
    for (Qt::MouseButton button :
         {Qt::LeftButton, Qt::RightButton, Qt::MiddleButton, Qt::BackButton, Qt::ForwardButton}) {
        if (lost & button)
            release(button);
    }
}

void ShapedButton::endHold()
{
    const bool held = m_held != Qt::NoButton;
    m_held = Qt::NoButton;
    watchForLostRelease(false);
    if (held)
        emit mouseUp(Qt::NoButton);
}

void ShapedButton::watchForLostRelease(bool on)
{
    if (on == m_watching)
        return;
    m_watching = on;
    if (on)
        qApp->installEventFilter(this);
    else
        qApp->removeEventFilter(this);
}

bool ShapedButton::eventFilter(QObject *watched, QEvent *event)
{
    switch (event->type()) {
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonPress:
    case QEvent::MouseMove:
        if (watched != this && watched->isWidgetType()) {
            releaseLostButtons(static_cast<QMouseEvent *>(event)->buttons());
        } else if (watched->isWindowType()) {
            // The window sees even the events the toolkit then hands to no widget, such as
            // the release after a press that came while another button was down elsewhere.
            // Looked at once the widget has had its turn.
            QMetaObject::invokeMethod(
                this, [this] { releaseLostButtons(QGuiApplication::mouseButtons()); }, Qt::QueuedConnection);
        }
        break;
    // Whatever takes the pointer takes the release with it: a menu or any other
    // popup opening, a modal box, the window going inactive or away. The hold
    // ends there rather than wait for a release that may never come here.
    case QEvent::Show:
        if (watched->isWidgetType() && static_cast<QWidget *>(watched)->windowType() == Qt::Popup)
            endHold();
        break;
    case QEvent::WindowBlocked:
    case QEvent::WindowDeactivate:
    case QEvent::Hide:
        if (watched == window() || watched == this)
            endHold();
        break;
    default:
        break;
    }
    return false;
}
