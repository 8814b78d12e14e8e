#pragma once

#include <QByteArray>
#include <QImage>
#include <QRegion>
#include <QString>

#include <optional>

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

    // A picture with a key colour taken out, prepared at build time: what is
    // left of it, premultiplied, and the shape of that, in the picture's pixels.
    struct SeeThrough
    {
        QImage picture;
        QRegion shape;
    };
    // ":/assets/background.bmp" comes prepared as ":/pixels/background.bmp.see-through".
    static QString seeThroughName(const QString &name);
    static QByteArray encodeSeeThrough(QRgb key, const SeeThrough &prepared);
    // Empty unless the picture comes prepared, and for this key.
    static std::optional<SeeThrough> readSeeThrough(const QString &name, QRgb key);
    static std::optional<SeeThrough> decodeSeeThrough(const QByteArray &bytes, QRgb key);

private:
    // The picture whose encoding starts at start.
    static QImage decodeAt(const QByteArray &bytes, qsizetype start);
};
