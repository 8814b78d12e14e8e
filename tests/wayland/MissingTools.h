#pragma once

#include <QDir>
#include <QLibraryInfo>
#include <QStandardPaths>
#include <QStringList>

#include <initializer_list>

// Why a compositor test cannot run here: the named tools and Qt's Wayland
// plug-in it needs besides, or nothing when all are there.
inline QString missingTools(std::initializer_list<const char *> tools, const QString &installs)
{
    QStringList lacking;
    for (const char *tool : tools) {
        if (QStandardPaths::findExecutable(QString::fromLatin1(tool)).isEmpty())
            lacking << QString::fromLatin1(tool);
    }
    const QDir platforms(QLibraryInfo::path(QLibraryInfo::PluginsPath) + QStringLiteral("/platforms"));
    if (platforms.entryList({QStringLiteral("libqwayland-*.so")}).isEmpty())
        lacking << QStringLiteral("Qt's wayland platform plugin (qt6-wayland)");
    if (lacking.isEmpty())
        return {};
    return QStringLiteral("missing %1; scripts/bootstrap.sh installs %2")
        .arg(lacking.join(QStringLiteral(", ")), installs);
}
