/*
 * Compares the name of Qt's platform plugin on each call, which needs a constructed
 * QGuiApplication.
 */
#include "base/WindowSystem.h"

#include <QGuiApplication>

bool WindowSystem::isWayland()
{
    return QGuiApplication::platformName().startsWith(QLatin1String("wayland"));
}

bool WindowSystem::isX11()
{
    return QGuiApplication::platformName() == QLatin1String("xcb");
}
