// tumblebox-artpack OUTDIR PICTURE...: writes each picture's decoded pixels,
// in the program's built-in form, to OUTDIR under the picture's own file name.

#include "assets/BuiltInPicture.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QSaveFile>

#include <cstdio>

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
        QSaveFile file(out.filePath(QFileInfo(name).fileName()));
        if (!file.open(QIODevice::WriteOnly) || file.write(BuiltInPicture::encode(picture)) < 0 || !file.commit()) {
            std::fprintf(stderr, "tumblebox-artpack: cannot write %s\n", qPrintable(file.fileName()));
            return 1;
        }
    }
    return 0;
}
