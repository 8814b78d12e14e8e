#pragma once

#include <QIconEngine>
#include <QStringList>

// The window's icon in every size the art comes in. It keeps only the
// pictures' names and reads the built-in pixels when the window system asks,
// so the icon holds no pixmaps while the program runs.
class WindowIconEngine : public QIconEngine
{
public:
    // Every mode and state shows the pictures as they are.
    void addPicture(QSize size, const QString &name);

    QPixmap pixmap(const QSize &size, QIcon::Mode mode, QIcon::State state) override;
    // Qt's X11 window asks for each listed size, and window systems count icon
    // sizes in device pixels: it gets the size listed, however Qt hands it on.
    QPixmap scaledPixmap(const QSize &size, QIcon::Mode mode, QIcon::State state, qreal scale) override;
    // Whether QIcon hands an engine the size times the scale, as Qt 6.4 does,
    // rather than the size itself, as Qt 6.8 does (test_qt_quirks_x11 shows both).
    static bool sizesComeScaled();
    QSize actualSize(const QSize &size, QIcon::Mode mode, QIcon::State state) override;
    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override;
    void paint(QPainter *painter, const QRect &rect, QIcon::Mode mode, QIcon::State state) override;
    QIconEngine *clone() const override;
    QString key() const override;

private:
    // The smallest picture that covers the size, else the largest; -1 when there is none.
    qsizetype pick(const QSize &size) const;

    QStringList m_pictures; // by width, smallest first
    QList<QSize> m_sizes;
};
