#include "ui/ImageForm.h"

#include "assets/BuiltInPicture.h"
#include "ui/Picture.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QTransform>
#include <QWindow>

#include <cstdlib>
#include <utility>
#include <vector>

ImageForm::ImageForm(QWidget *parent)
    : QWidget(parent)
{
}

QRegion ImageForm::opaqueRegion(const QImage &picture, QColor transparentColor)
{
    const QImage image = picture.convertToFormat(QImage::Format_RGB32);
    const QRgb key = transparentColor.rgb();
    // One band per line, handed over in one go: adding a rectangle at a time
    // to a QRegion costs a merge each, about a millisecond for the background.
    std::vector<QRect> rects;
    // QImage::width() is a call into the library: kept out of the pixel loops.
    const int width = image.width();
    for (int y = 0; y < image.height(); ++y) {
        const auto *line = reinterpret_cast<const QRgb *>(image.constScanLine(y));
        // Most lines are one run with the key only at its ends: found from both
        // ends, then the middle checked in one tight pass the compiler vectorises.
        int first = 0, last = width - 1;
        while (first < width && (line[first] | 0xff000000u) == key)
            ++first;
        while (last > first && (line[last] | 0xff000000u) == key)
            --last;
        if (first > last)
            continue;
        int keysInside = 0;
        for (int x = first; x <= last; ++x)
            keysInside += (line[x] | 0xff000000u) == key ? 1 : 0;
        if (keysInside == 0) {
            rects.emplace_back(first, y, last - first + 1, 1);
            continue;
        }
        int x = first;
        while (x < width) {
            while (x < width && (line[x] | 0xff000000u) == key)
                ++x;
            const int start = x;
            while (x < width && (line[x] | 0xff000000u) != key)
                ++x;
            if (x > start)
                rects.emplace_back(start, y, x - start, 1);
        }
    }
    QRegion region;
    region.setRects(rects.data(), int(rects.size()));
    return region;
}

QImage ImageForm::withoutKey(const QImage &picture, QColor transparentColor)
{
    // Where a desktop ignores the shape, the key colour is see-through instead.
    // One pass straight into the format a pixmap keeps, so the pixmap can share
    // the pixels; Qt's own conversions of a picture this size would start a thread pool.
    const bool direct = picture.format() == QImage::Format_RGB32 || picture.format() == QImage::Format_ARGB32;
    const QImage source = direct ? picture : picture.convertToFormat(QImage::Format_ARGB32);
    QImage argb(source.size(), QImage::Format_ARGB32_Premultiplied);
    const QRgb key = transparentColor.rgb() | 0xff000000u;
    const int width = source.width();
    if (source.format() == QImage::Format_RGB32) {
        // Every pixel left is opaque, so it is already premultiplied.
        for (int y = 0; y < source.height(); ++y) {
            const auto *in = reinterpret_cast<const QRgb *>(source.constScanLine(y));
            auto *line = reinterpret_cast<QRgb *>(argb.scanLine(y));
            for (int x = 0; x < width; ++x) {
                const QRgb pixel = in[x] | 0xff000000u;
                line[x] = pixel == key ? 0 : pixel;
            }
        }
    } else {
        for (int y = 0; y < source.height(); ++y) {
            const auto *in = reinterpret_cast<const QRgb *>(source.constScanLine(y));
            auto *line = reinterpret_cast<QRgb *>(argb.scanLine(y));
            for (int x = 0; x < width; ++x)
                line[x] = (in[x] | 0xff000000u) == key ? 0 : qPremultiply(in[x]);
        }
    }
    // Qt reads "@2x" in a file name as a ratio of 2; here every picture is plain pixels.
    argb.setDevicePixelRatio(1);
    return argb;
}

void ImageForm::setPicture(const QImage &picture, QColor transparentColor, const QImage &doubleSize)
{
    // Always from the 1x picture: the window scales a mask in its own pixels itself.
    m_shape = opaqueRegion(picture, transparentColor);
    m_picture = withoutKey(picture, transparentColor);
    m_transparentColor = transparentColor;
    m_doubleSizeName.clear();
    m_doubleSize = doubleSize.isNull() ? QImage() : withoutKey(doubleSize, transparentColor);
    m_pixmap = QPixmap::fromImage(m_picture);
    m_screenPixmap = {};
    m_screenRatio = 0;

    setFixedSize(picture.size());
    QWidget *top = window();
    if (top != this) {
        top->setFixedSize(picture.size());
        top->setMask(m_shape);
    }
    update();
}

void ImageForm::setPicture(const QString &fileName, QColor transparentColor)
{
    setPicture(BuiltInPicture::read(fileName), transparentColor);
    // The window keeps its own copy of the pixels.
    BuiltInPicture::release(fileName);
    // The twin is read only when a screen with more device pixels first needs it.
    m_doubleSizeName = Picture::doubleSizeName(fileName);
}

QPixmap ImageForm::pixmap(qreal ratio) const
{
    if (ratio == 1)
        return m_pixmap;
    if (ratio != m_screenRatio) {
        if (!m_doubleSizeName.isEmpty()) {
            const QImage doubleSize(std::exchange(m_doubleSizeName, QString()));
            m_doubleSize = doubleSize.isNull() ? QImage() : withoutKey(doubleSize, m_transparentColor);
        }
        QImage image = Picture::forRatio(m_picture, m_doubleSize, ratio);
        if (image.format() != QImage::Format_ARGB32_Premultiplied)
            image = image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
        image.setDevicePixelRatio(1); // the cut below is in device pixels
        // Smoothing spreads the disc's edge a little; cut it back to the window's
        // shape as the window system scales it, so nothing shows outside.
        const QRegion outside = QRegion(image.rect()) - QTransform::fromScale(ratio, ratio).map(m_shape);
        QPainter painter(&image);
        painter.setCompositionMode(QPainter::CompositionMode_Source);
        for (const QRect &r : outside)
            painter.fillRect(r, Qt::transparent);
        painter.end();
        image.setDevicePixelRatio(ratio);
        m_screenPixmap = QPixmap::fromImage(image);
        m_screenRatio = ratio;
    }
    return m_screenPixmap;
}

void ImageForm::paintEvent(QPaintEvent *event)
{
    QPainter painter(this);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    const qreal ratio = devicePixelRatioF();
    const QPixmap picture = pixmap(ratio);
    if (ratio != 1) {
        painter.drawPixmap(0, 0, picture);
        return;
    }
    // In bands: the raster engine hands a large copy to a pool of threads,
    // which costs more to start than the copy itself.
    const QRect dirty = event->rect() & rect();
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
    m_pressed = true;
    m_dragging = false;
    m_pressGlobal = event->globalPosition().toPoint();
    m_windowAtPress = window()->pos();
}

void ImageForm::mouseMoveEvent(QMouseEvent *event)
{
    if (!m_pressed)
        return;
    // Local positions shift under a moving window; only global ones are steady.
    const QPoint travel = event->globalPosition().toPoint() - m_pressGlobal;
    if (!m_dragging) {
        if (std::abs(travel.x()) <= m_dragTolerance && std::abs(travel.y()) <= m_dragTolerance)
            return;
        m_dragging = true;
        QWindow *handle = window()->windowHandle();
        if (QGuiApplication::platformName().startsWith(QLatin1String("wayland")) && handle) {
            // Only the compositor may place a window there, and it may swallow the release.
            handle->startSystemMove();
            m_pressed = m_dragging = false;
            return;
        }
    }
    window()->move(m_windowAtPress + travel);
}

void ImageForm::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton) {
        event->ignore();
        return;
    }
    m_pressed = m_dragging = false;
}

void ImageForm::contextMenuEvent(QContextMenuEvent *event)
{
    if (!m_popupMenu)
        return;
    // The menu shows when the right button comes up, as on the desktop the
    // program was made for. So a right press on ROLL rolls for as long as it
    // is held, and no hold is cut short by a menu taking the pointer.
    if (event->reason() == QContextMenuEvent::Mouse && (QGuiApplication::mouseButtons() & Qt::RightButton)) {
        waitForMenuRelease(true);
        return;
    }
    m_popupMenu->popup(event->globalPos());
}

void ImageForm::waitForMenuRelease(bool on)
{
    if (on == m_menuAsked)
        return;
    m_menuAsked = on;
    if (on)
        qApp->installEventFilter(this);
    else
        qApp->removeEventFilter(this);
}

bool ImageForm::eventFilter(QObject *watched, QEvent *event)
{
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseMove: {
        const auto *mouse = static_cast<QMouseEvent *>(event);
        if (event->type() == QEvent::MouseButtonRelease && mouse->button() == Qt::RightButton) {
            waitForMenuRelease(false);
            const QPoint at = mouse->globalPosition().toPoint();
            // After the release has reached its widget; let go off the disc, it opens nothing.
            QMetaObject::invokeMethod(
                this,
                [this, at] {
                    if (m_popupMenu && window()->isVisible() && m_shape.contains(mapFromGlobal(at)))
                        m_popupMenu->popup(at);
                },
                Qt::QueuedConnection);
        } else if (!(mouse->buttons() & Qt::RightButton)) {
            waitForMenuRelease(false); // its release went to someone else
        }
        break;
    }
    case QEvent::WindowBlocked:
    case QEvent::WindowDeactivate:
    case QEvent::Hide:
        if (watched == window())
            waitForMenuRelease(false);
        break;
    default:
        break;
    }
    return false;
}
