#include "ui/Picture.h"

#include "assets/BuiltInPicture.h"

#include <QContextMenuEvent>
#include <QFileInfo>
#include <QMouseEvent>
#include <QPainter>
#include <QtMath>

#include <utility>

Picture::Picture(QWidget *parent)
    : QWidget(parent)
{
}

QString Picture::doubleSizeName(const QString &fileName)
{
    const QFileInfo file(fileName);
    return file.path() + QLatin1Char('/') + file.completeBaseName() + QLatin1String("@2x.png");
}

QImage Picture::forRatio(const QImage &picture, const QImage &doubleSize, qreal ratio)
{
    if (ratio == 1 || picture.isNull())
        return picture;
    const bool sharper = ratio > 1 && doubleSize.size() == picture.size() * 2;
    const QImage &source = sharper ? doubleSize : picture;
    if (ratio == (sharper ? 2 : 1))
        return source;
    // Rounded up so the widget's device rectangle is always covered; its clip trims the rest.
    const QSize device(qCeil(picture.width() * ratio - 1e-6), qCeil(picture.height() * ratio - 1e-6));
    // Premultiplied, so the left-out pixels lend no colour to their neighbours.
    const QImage smoothable = source.convertToFormat(source.hasAlphaChannel() ? QImage::Format_ARGB32_Premultiplied
                                                                             : QImage::Format_RGB32);
    return smoothable.scaled(device, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

QImage Picture::prepared(const QImage &picture) const
{
    QImage pixels = picture;
    // Qt reads "@2x" in a file name as a ratio of 2; here every picture is plain pixels.
    pixels.setDevicePixelRatio(1);
    if (m_drawing != Drawing::Transparent || pixels.isNull())
        return pixels;
    QImage argb = pixels.convertToFormat(QImage::Format_ARGB32);
    const QRgb key = argb.pixel(0, argb.height() - 1);
    const int width = argb.width(); // a library call, kept out of the loop
    for (int y = 0; y < argb.height(); ++y) {
        auto *line = reinterpret_cast<QRgb *>(argb.scanLine(y));
        for (int x = 0; x < width; ++x) {
            if (line[x] == key)
                line[x] = 0;
        }
    }
    return argb;
}

void Picture::setPicture(const QImage &picture, Drawing drawing, const QImage &doubleSize)
{
    m_drawing = drawing;
    m_picture = prepared(picture);
    m_doubleSizeName.clear();
    m_doubleSize = prepared(doubleSize);
    m_pixmap = QPixmap::fromImage(m_picture);
    m_screenPixmap = {};
    m_screenRatio = 0;
    if (drawing == Drawing::Whole)
        setAttribute(Qt::WA_OpaquePaintEvent, !m_pixmap.isNull());
    update();
}

void Picture::setPicture(const QString &fileName, Drawing drawing)
{
    setPicture(BuiltInPicture::read(fileName), drawing);
    // The twin is read only when a screen with more device pixels first needs it.
    m_doubleSizeName = doubleSizeName(fileName);
}

QPixmap Picture::pixmap(qreal ratio) const
{
    if (ratio == 1)
        return m_pixmap;
    if (ratio != m_screenRatio) {
        if (!m_doubleSizeName.isEmpty())
            m_doubleSize = prepared(QImage(std::exchange(m_doubleSizeName, QString())));
        QImage image = forRatio(m_picture, m_doubleSize, ratio);
        image.setDevicePixelRatio(ratio);
        m_screenPixmap = QPixmap::fromImage(image);
        m_screenRatio = ratio;
    }
    return m_screenPixmap;
}

void Picture::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.drawPixmap(0, 0, pixmap(devicePixelRatioF()));
}

void Picture::mousePressEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton)
        m_leftPressed = true;
}

void Picture::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton)
        return;
    const bool wasPressed = std::exchange(m_leftPressed, false);
    if (wasPressed && rect().contains(event->position().toPoint()))
        emit clicked();
}

void Picture::mouseDoubleClickEvent(QMouseEvent *)
{
    // The second press of a double-click is not a second click.
    m_leftPressed = false;
}

void Picture::contextMenuEvent(QContextMenuEvent *event)
{
    // Left unaccepted, the request would go on to the parent widget.
    event->accept();
}
