#include "skin/ImageForm.h"

#include "assets/BuiltInPicture.h"
#include "base/WindowSystem.h"
#include "input/Hold.h"
#include "skin/FocusRing.h"
#include "skin/ShapedButton.h"

#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QWindow>

#include <cstdlib>

ImageForm::ImageForm(QWidget *parent)
    : QWidget(parent)
    , m_menuWait(new Hold(this))
    , m_drag(new Hold(this))
{
    connect(m_drag, &Hold::ended, this, [this] { m_dragging = false; });
    connect(m_menuWait, &Hold::ended, this, [this](Hold::End how) {
        if (how == Hold::End::Released)
            menuReleased();
    });
}

void ImageForm::setPicture(const QString &fileName, QColor transparentColor)
{
    // Where a desktop ignores the shape, the key colour is see-through instead.
    setSkin(SkinPicture::fromFile(fileName, SkinPicture::Key::Fixed, transparentColor, SkinPicture::Edge::CutToShape));
    // What the window paints is made now, or comes prepared with the program;
    // either way the plain built-in pixels are not read again and can go.
    m_skin.pixmap();
    BuiltInPicture::release(fileName);
}

void ImageForm::setSkin(const SkinPicture &skin)
{
    m_skin = skin;
    setFixedSize(skin.size());
    QWidget *top = window();
    if (top != this) {
        top->setFixedSize(skin.size());
        // Always from the 1x picture: the window scales a mask in its own pixels itself.
        top->setMask(skin.shape());
    }
    update();
}

void ImageForm::paintEvent(QPaintEvent *event)
{
    QPainter painter(this);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    paintPicture(painter, event->rect() & rect());
    painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
    ShapedButton::paintEdges(painter, this);
    // The focused element's ring, on the disc around it.
    FocusRing::paint(painter, this);
}

void ImageForm::paintPicture(QPainter &painter, const QRect &dirty)
{
    const qreal ratio = devicePixelRatioF();
    const QPixmap picture = pixmap(ratio);
    if (ratio != 1) {
        painter.drawPixmap(0, 0, picture);
        return;
    }
    // In bands: the raster engine hands a large copy to a pool of threads,
    // which costs more to start than the copy itself.
    const int rows = qMax(1, PaintBandArea / qMax(1, dirty.width()));
    for (int top = dirty.top(); top <= dirty.bottom(); top += rows) {
        const QRect band(dirty.left(), top, dirty.width(), qMin(rows, dirty.bottom() + 1 - top));
        painter.drawPixmap(band.topLeft(), picture, band);
    }
}

void ImageForm::mousePressEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton) {
        event->ignore();
        return;
    }
    m_dragging = false;
    m_pressGlobal = event->globalPosition().toPoint();
    // Where the window is, as the X server placed the press: a window manager
    // may have held it back from where it was last asked to go (at a screen's
    // edge) without a word, and Qt's own position is then what was asked.
    const QPoint frameOffset = window()->geometry().topLeft() - window()->pos();
    m_windowAtPress = m_pressGlobal - mapTo(window(), event->position().toPoint()) - frameOffset;
    m_drag->press(Hold::LeftButton);
    if (WindowSystem::isWayland()) {
        // Once Qt has handed on the input it has already read, a quick
        // click's release among it.
        QMetaObject::invokeMethod(this, &ImageForm::startSystemMove, Qt::QueuedConnection);
    }
}

// Only the compositor may move the window on Wayland, and sway keeps under the
// pointer the point where it was when asked, not the press: asked before any
// motion, the pressed point stays under the pointer wherever it goes. Qt asks
// with the latest input's serial, and sway takes a move asked for with a
// release's as a move with no button down, which then follows the pointer
// until the next click: so only while the button is still down. The
// compositor may swallow the release, so the drag is over here at once. On
// X11 the window is moved by hand instead: after a system move Qt 6.4 loses
// the button's release there, and the window sticks to the pointer.
void ImageForm::startSystemMove()
{
    // Qt may have read a release since, which it hands on only from its own
    // queue of the window system's events; once that is empty, the buttons
    // are as Qt's serial has them.
    const QPointer<ImageForm> self(this);
    QCoreApplication::processEvents();
    if (!self)
        return;
    QWindow *handle = window()->windowHandle();
    if (!m_drag->isHeld() || !(QGuiApplication::mouseButtons() & Qt::LeftButton) || !handle)
        return;
    handle->startSystemMove();
    m_drag->takeAway();
}

void ImageForm::mouseMoveEvent(QMouseEvent *event)
{
    if (!m_drag->isHeld() || WindowSystem::isWayland())
        return;
    // Local positions shift under a moving window; only global ones are steady.
    const QPoint travel = event->globalPosition().toPoint() - m_pressGlobal;
    if (!m_dragging) {
        if (std::abs(travel.x()) <= m_dragTolerance && std::abs(travel.y()) <= m_dragTolerance)
            return;
        m_dragging = true;
    }
    window()->move(m_windowAtPress + travel);
}

void ImageForm::contextMenuEvent(QContextMenuEvent *event)
{
    // The window's keys open the menu at the focused element.
    if (!m_popupMenu || event->reason() == QContextMenuEvent::Keyboard)
        return;
    // The menu shows when the right button comes up, as on the desktop the
    // program was made for. So a right press on ROLL rolls for as long as it
    // is held, and no hold is cut short by a menu taking the pointer. Qt's own
    // state here: it has just had the press, and a quick click's release is
    // still on its way, which the window system's state would say is over.
    if (event->reason() == QContextMenuEvent::Mouse && (QGuiApplication::mouseButtons() & Qt::RightButton)) {
        m_menuWait->press(Hold::RightButton);
        return;
    }
    m_popupMenu->popup(event->globalPos());
}

void ImageForm::menuReleased()
{
    // Found up without its release seen: the release went to someone else.
    if (!m_menuWait->releasedAt())
        return;
    const QPoint at = *m_menuWait->releasedAt();
    // After the release has reached its widget; let go off the disc, it opens nothing.
    QMetaObject::invokeMethod(
        this,
        [this, at] {
            if (m_popupMenu && window()->isVisible() && shape().contains(mapFromGlobal(at)))
                m_popupMenu->popup(at);
        },
        Qt::QueuedConnection);
}
