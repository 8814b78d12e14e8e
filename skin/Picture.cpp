/*
 * Shows a skin picture and reports clicks on it. setPicture() chooses the colour key and hands the
 * skin to setSkin(); painting then asks for the pixmap at the device's ratio. A mouse press is
 * noted in m_click, which decides at the release whether it was a click; keys and click() bypass
 * that state.
 */
#include "skin/Picture.h"

#include "skin/FocusRing.h"

#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

namespace {

SkinPicture::Key keyFor(Picture::Drawing drawing)
{
    return drawing == Picture::Drawing::Transparent ? SkinPicture::Key::BottomLeft : SkinPicture::Key::None;
}

} // namespace

Picture::Picture(QWidget *parent)
    : QWidget(parent)
{
}

void Picture::setPicture(const QString &fileName, Drawing drawing)
{
    setSkin(SkinPicture::fromFile(fileName, keyFor(drawing)), drawing);
}

void Picture::setSkin(const SkinPicture &skin, Drawing drawing)
{
    m_skin = skin;
    // The attribute spares Qt painting what lies beneath; a null picture covers nothing, so it
    // must not claim that.
    if (drawing == Drawing::Whole)
        setAttribute(Qt::WA_OpaquePaintEvent, !m_skin.isNull());
    update();
}

void Picture::click()
{
    emit clicked();
}

void Picture::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.drawPixmap(0, 0, pixmap(devicePixelRatioF()));
    // The logo's ring lies on the picture itself, around its round emblem.
    FocusRing::paint(painter, this);
}

void Picture::mousePressEvent(QMouseEvent *event)
{
    m_click.press(*event);
}

void Picture::mouseReleaseEvent(QMouseEvent *event)
{
    if (m_click.release(*event, rect())) {
        emit clicked();
        // Only now, so a screen reader reads it as the click left it.
        if (focusPolicy() & Qt::TabFocus)
            setFocus(Qt::MouseFocusReason);
    }
}

void Picture::contextMenuEvent(QContextMenuEvent *event)
{
    event->accept();
}

void Picture::keyPressEvent(QKeyEvent *event)
{
    if (!isClickable()) {
        // Ignored, the key goes on to the parent widget.
        event->ignore();
        return;
    }
    if (ClickTracker::clicksByKey(*event))
        emit clicked();
}
