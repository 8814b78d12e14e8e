#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>

// The pictures the first frame shows are built in as plain pixels, decoded
// from the committed files at build time: reading them takes no image
// plug-in, decoder or copy. Any other picture is read as a file.
class BuiltInPicture
{
public:
    // ":/assets/background.bmp" is built in as ":/pixels/background.bmp".
    static QImage read(const QString &name);
    // Once a picture's pixels have been copied, their pages of the program
    // need not stay in memory; a later read brings them back.
    static void release(const QString &name);

    static QByteArray encode(const QImage &picture);
    // Null when the bytes are not a whole picture. The image uses the bytes
    // in place and keeps a reference to them.
    static QImage decode(const QByteArray &bytes);
};
