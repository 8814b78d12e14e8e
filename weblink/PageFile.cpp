#include "weblink/PageFile.h"

#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

#include <cstdio>

#include <unistd.h>

namespace {

QString cannotCreate(const QString &path)
{
    return QStringLiteral("Cannot create file %1").arg(path);
}

QString streamWriteError()
{
    return QStringLiteral("Stream write error");
}

// Hidden and beside the target, so the final rename stays on one file system.
QString temporaryPathFor(const QString &path)
{
    const QFileInfo target(path);
    const QString suffix = QString::number(QRandomGenerator::global()->generate64(), 16);
    return target.path() + QLatin1Char('/') + QLatin1Char('.') + target.fileName() + QLatin1Char('.') + suffix;
}

} // namespace

QString PageFile::save(const QString &path, const QStringList &lines)
{
    QByteArray bytes;
    for (const QString &line : lines) {
        bytes += line.toLatin1();
        bytes += "\r\n";
    }

    const QFileInfo target(path);
    if (target.isDir() && !target.isSymLink())
        return cannotCreate(path);

    const QString temporaryPath = temporaryPathFor(path);
    QFile temporary(temporaryPath);
    // NewOnly refuses anything already there under that name, a symlink included.
    if (!temporary.open(QIODevice::WriteOnly | QIODevice::NewOnly | QIODevice::Unbuffered))
        return cannotCreate(path);
    // fsync brings out errors that some file systems only report at write-back
    // (a full disk under delayed allocation), and makes the rename safe across a crash.
    bool whole = temporary.write(bytes) == bytes.size() && ::fsync(temporary.handle()) == 0;
    temporary.close();
    whole = whole && temporary.error() == QFileDevice::NoError;
    if (!whole) {
        QFile::remove(temporaryPath);
        return streamWriteError();
    }

    // rename(2) swaps the name in one step, and a symlink under that name is
    // itself replaced: the page is never written through it into a file elsewhere.
    if (std::rename(QFile::encodeName(temporaryPath).constData(), QFile::encodeName(path).constData()) != 0) {
        QFile::remove(temporaryPath);
        return cannotCreate(path);
    }
    return {};
}
