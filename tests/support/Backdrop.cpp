/*
 * Paints an optional solid fill, covers the primary screen and counts the mouse presses that reach
 * it.
 */
#include "Backdrop.h"

#include <QGuiApplication>
#include <QScreen>
#include <QTest>

Backdrop::Backdrop(QColor fill)
{
    setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
    // A default QColor is invalid, so the inherited palette then stays.
    if (fill.isValid()) {
        QPalette palette;
        palette.setColor(QPalette::Window, fill);
        setPalette(palette);
        setAutoFillBackground(true);
    }
}

bool Backdrop::cover()
{
    setGeometry(QGuiApplication::primaryScreen()->geometry());
    show();
    return QTest::qWaitForWindowExposed(this);
}

void Backdrop::mousePressEvent(QMouseEvent *)
{
    ++presses;
}
