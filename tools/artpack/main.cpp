// tumblebox-artpack OUTDIR PICTURE...: writes each picture's decoded pixels,
// in the program's built-in form, to OUTDIR under the picture's own file name;
// for the window's background, also the background as the window shows it.

#include "assets/BuiltInPicture.h"
#include "assets/SkinPicture.h"
#include "layout/WindowLayout.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QSaveFile>

#include <cstdio>

namespace {

bool write(const QString &name, const QByteArray &bytes)
{
    QSaveFile file(name);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) < 0 || !file.commit()) {
        std::fprintf(stderr, "tumblebox-artpack: cannot write %s\n", qPrintable(name));
        return false;
    }
    return true;
}

} // namespace

int main(int argc, char **argv)
{
    // The JPEG plug-in is found through the application.
    QCoreApplication app(argc, argv);
    if (argc < 3) {
        std::fprintf(stderr, "usage: tumblebox-artpack OUTDIR PICTURE...\n");
        return 2;
    }
    const QDir out(QString::fromLocal8Bit(argv[1]));
    for (int i = 2; i < argc; ++i) {
        const QString name = QString::fromLocal8Bit(argv[i]);
        QImage picture(name);
        if (picture.isNull()) {
            std::fprintf(stderr, "tumblebox-artpack: cannot read %s\n", argv[i]);
            return 1;
        }
        picture.setDevicePixelRatio(1);
        const QString fileName = QFileInfo(name).fileName();
        if (!write(out.filePath(fileName), BuiltInPicture::encode(picture)))
            return 1;
        const QString background = QString::fromLatin1(WindowLayout::BackgroundPicture);
        if (fileName == QFileInfo(background).fileName()) {
            // Keyed by the same code and colour as the window keys it, so the two cannot differ.
            const SkinPicture skin(picture, SkinPicture::Key::Fixed, WindowLayout::TransparentColor);
            const QByteArray prepared = BuiltInPicture::encodeSeeThrough(WindowLayout::TransparentColor.rgb(),
                                                                         {skin.seeThrough(), skin.shape()});
            if (!write(out.filePath(QFileInfo(BuiltInPicture::seeThroughName(background)).fileName()), prepared))
                return 1;
        }
    }
    return 0;
}
