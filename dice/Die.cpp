#include "dice/Die.h"

#include "base/Scheduler.h"
#include "dice/DiceRandom.h"
#include "dice/DieFaces.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

#include <algorithm>

Die::Die(QWidget *parent)
    : QWidget(parent)
{
    DiceRandom::seedFromClock();
    setFixedSize(Side, Side);
    setFocusPolicy(Qt::TabFocus);
    // Every pixel is painted from an opaque pixmap, so Qt need not clear first.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

Die::~Die() = default;

void Die::enterEvent(QEnterEvent *event)
{
    // The hand is read from the cursor theme when the pointer first needs it, not at start-up.
    if (!testAttribute(Qt::WA_SetCursor))
        setCursor(Qt::PointingHandCursor);
    QWidget::enterEvent(event);
}

void Die::setValue(int face)
{
    face = std::clamp(face, 1, 6);
    if (face == m_value)
        return;
    m_value = face;
    update();
    emit valueChanged(face);
}

void Die::setColor(const QColor &color)
{
    if (color == m_color)
        return;
    m_color = color;
    update();
    emit colorChanged(color);
}

void Die::setInterval(uint ms)
{
    // A running wait keeps its length; tick() picks the new period up for the next one.
    m_interval = ms;
}

void Die::setRotate(bool on)
{
    if (on == m_rotate)
        return;
    m_rotate = on;
    if (!on || m_ticker)
        return; // a settling die keeps the wait it is in and rolls on without a gap
    m_ticker = Scheduler::instance().createTicker();
    m_ticker->setCallback([this] { tick(); });
    m_ticker->start(int(m_interval));
    emit rollingChanged(true);
}

void Die::tick()
{
    int face = DiceRandom::face();
    if (face == m_value)
        face = m_value == 1 ? 2 : m_value - 1;
    setValue(face);
    if (!m_rotate) {
        m_ticker.reset();
        emit rollingChanged(false);
        return;
    }
    // Restarted only now, so the next period counts from the end of this tick.
    m_ticker->start(int(m_interval));
}

void Die::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.drawPixmap(0, 0, DieFaces::square(m_value, m_color, devicePixelRatioF()));
}

void Die::mousePressEvent(QMouseEvent *event)
{
    // Other buttons' presses and double-clicks go on to the window behind.
    if (event->button() != Qt::LeftButton) {
        event->ignore();
        return;
    }
    m_click.press(*event);
    // Qt hands a double-click on as a press.
    if (event->type() == QEvent::MouseButtonDblClick)
        emit doubleClicked();
}

void Die::mouseReleaseEvent(QMouseEvent *event)
{
    if (m_click.release(*event, rect())) {
        emit clicked();
        // Only now, so a screen reader reads the die as the click left it.
        setFocus(Qt::MouseFocusReason);
    } else if (event->button() != Qt::LeftButton) {
        event->ignore();
    }
}

void Die::keyPressEvent(QKeyEvent *event)
{
    if (ClickTracker::clicksByKey(*event))
        emit clicked();
}
