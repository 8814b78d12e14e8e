#include "assets/BuiltInPicture.h"

#include <QFileInfo>
#include <QResource>
#include <QtEndian>

#include <sys/mman.h>
#include <unistd.h>

#include <cstdint>
#include <cstring>
#include <vector>

namespace {
constexpr char Magic[4] = {'T', 'B', 'P', 'X'};
// Then the key, the number of rectangles, the rectangles, and the picture as above.
constexpr char SeeThroughMagic[4] = {'T', 'B', 'S', 'T'};

// Little-endian 32-bit fields after the magic, then the colour table, then the lines.
struct Header
{
    quint32 width;
    quint32 height;
    quint32 format;
    quint32 bytesPerLine;
    quint32 colorCount;
};
constexpr qsizetype HeaderSize = sizeof(Magic) + sizeof(Header);

bool storable(QImage::Format format)
{
    return format == QImage::Format_RGB32 || format == QImage::Format_ARGB32
           || format == QImage::Format_ARGB32_Premultiplied || format == QImage::Format_Indexed8
           || format == QImage::Format_Grayscale8;
}

void appendLittle(QByteArray &bytes, quint32 field)
{
    const quint32 little = qToLittleEndian(field);
    bytes.append(reinterpret_cast<const char *>(&little), sizeof(little));
}

// A view, not the array: an empty array's data is Qt's one shared byte, which
// GCC's bounds check (under the sanitizers) saw read past; a view of it is null.
quint32 littleAt(QByteArrayView bytes, qsizetype at)
{
    return qFromLittleEndian<quint32>(bytes.constData() + at);
}

// The built-in bytes of a resource, in place when they are stored as they are.
QByteArray resourceBytes(const QString &name)
{
    const QResource resource(name);
    if (!resource.isValid())
        return {};
    return resource.compressionAlgorithm() == QResource::NoCompression
               ? QByteArray::fromRawData(reinterpret_cast<const char *>(resource.data()), resource.size())
               : resource.uncompressedData();
}

QString builtInName(const QString &name)
{
    return QStringLiteral(":/pixels/") + QFileInfo(name).fileName();
}

void releaseBytes(void *bytes)
{
    delete static_cast<QByteArray *>(bytes);
}
} // namespace

QByteArray BuiltInPicture::encode(const QImage &picture)
{
    QImage image = picture;
    if (!storable(image.format()))
        image = image.convertToFormat(image.hasAlphaChannel() ? QImage::Format_ARGB32 : QImage::Format_RGB32);
    const Header header{quint32(image.width()), quint32(image.height()), quint32(image.format()),
                        quint32(image.bytesPerLine()), quint32(image.colorCount())};
    QByteArray bytes(Magic, sizeof(Magic));
    for (quint32 field : {header.width, header.height, header.format, header.bytesPerLine, header.colorCount})
        appendLittle(bytes, field);
    for (QRgb color : image.colorTable())
        appendLittle(bytes, quint32(color));
    bytes.append(reinterpret_cast<const char *>(image.constBits()), image.sizeInBytes());
    return bytes;
}

QImage BuiltInPicture::decode(const QByteArray &bytes)
{
    return decodeAt(bytes, 0);
}

QImage BuiltInPicture::decodeAt(const QByteArray &bytes, qsizetype start)
{
    const qsizetype size = bytes.size() - start;
    if (start < 0 || size < HeaderSize || std::memcmp(bytes.constData() + start, Magic, sizeof(Magic)) != 0)
        return {};
    const qsizetype at = start + qsizetype(sizeof(Magic));
    const Header header{littleAt(bytes, at), littleAt(bytes, at + 4), littleAt(bytes, at + 8), littleAt(bytes, at + 12),
                        littleAt(bytes, at + 16)};
    const auto format = QImage::Format(header.format);
    if (!storable(format) || header.width == 0 || header.height == 0 || header.width > 16384 || header.height > 16384)
        return {};
    const int depth = format == QImage::Format_Indexed8 || format == QImage::Format_Grayscale8 ? 1 : 4;
    if (header.bytesPerLine < header.width * depth || header.bytesPerLine % 4 != 0 || header.colorCount > 256)
        return {};
    const qsizetype tableSize = qsizetype(header.colorCount) * 4;
    const qsizetype pixels = qsizetype(header.bytesPerLine) * header.height;
    if (size != HeaderSize + tableSize + pixels)
        return {};
    // The image writes nothing through it; the copy only holds a reference.
    auto *held = new QByteArray(bytes);
    QImage image(reinterpret_cast<const uchar *>(held->constData() + start + HeaderSize + tableSize), int(header.width),
                 int(header.height), qsizetype(header.bytesPerLine), format, releaseBytes, held);
    if (header.colorCount > 0) {
        QList<QRgb> table(header.colorCount);
        for (quint32 i = 0; i < header.colorCount; ++i)
            table[i] = littleAt(bytes, start + HeaderSize + qsizetype(i) * 4);
        image.setColorTable(table);
    }
    return image;
}

QImage BuiltInPicture::read(const QString &name)
{
    if (name.startsWith(QLatin1String(":/assets/"))) {
        // Stored as is, the bytes are the program's own read-only data: nothing is copied.
        const QByteArray bytes = resourceBytes(builtInName(name));
        if (!bytes.isNull())
            return decode(bytes);
    }
    return QImage(name);
}

QString BuiltInPicture::seeThroughName(const QString &name)
{
    return builtInName(name) + QLatin1String(".see-through");
}

QByteArray BuiltInPicture::encodeSeeThrough(QRgb key, const SeeThrough &prepared)
{
    QByteArray bytes(SeeThroughMagic, sizeof(SeeThroughMagic));
    appendLittle(bytes, key);
    appendLittle(bytes, quint32(prepared.shape.rectCount()));
    for (const QRect &r : prepared.shape) {
        for (int field : {r.x(), r.y(), r.width(), r.height()})
            appendLittle(bytes, quint32(field));
    }
    return bytes + encode(prepared.picture);
}

std::optional<BuiltInPicture::SeeThrough> BuiltInPicture::decodeSeeThrough(const QByteArray &bytes, QRgb key)
{
    constexpr qsizetype Fixed = sizeof(SeeThroughMagic) + 8;
    if (bytes.size() < Fixed || std::memcmp(bytes.constData(), SeeThroughMagic, sizeof(SeeThroughMagic)) != 0
        || littleAt(bytes, sizeof(SeeThroughMagic)) != key)
        return std::nullopt;
    const quint32 count = littleAt(bytes, sizeof(SeeThroughMagic) + 4);
    if (count > quint32((bytes.size() - Fixed) / 16))
        return std::nullopt;
    const qsizetype pictureAt = Fixed + qsizetype(count) * 16;
    // The picture's lines are the bulk: used in place, as read() does.
    SeeThrough prepared{decodeAt(bytes, pictureAt), {}};
    if (prepared.picture.isNull() || prepared.picture.format() != QImage::Format_ARGB32_Premultiplied)
        return std::nullopt;
    std::vector<QRect> rects(count);
    for (quint32 i = 0; i < count; ++i) {
        const qsizetype at = Fixed + qsizetype(i) * 16;
        rects[i] = QRect(int(littleAt(bytes, at)), int(littleAt(bytes, at + 4)), int(littleAt(bytes, at + 8)),
                         int(littleAt(bytes, at + 12)));
        if (!prepared.picture.rect().contains(rects[i]))
            return std::nullopt;
    }
    // The rectangles were a region's own, already in its banded order.
    prepared.shape.setRects(rects.data(), int(count));
    return prepared;
}

std::optional<BuiltInPicture::SeeThrough> BuiltInPicture::readSeeThrough(const QString &name, QRgb key)
{
    if (!name.startsWith(QLatin1String(":/assets/")))
        return std::nullopt;
    const QByteArray bytes = resourceBytes(seeThroughName(name));
    if (bytes.isNull())
        return std::nullopt;
    return decodeSeeThrough(bytes, key);
}

void BuiltInPicture::release(const QString &name)
{
    const QResource pixels(builtInName(name));
    if (!pixels.isValid() || pixels.compressionAlgorithm() != QResource::NoCompression)
        return;
    // Only whole pages inside the picture: its neighbours in the program stay.
    const auto page = std::uintptr_t(sysconf(_SC_PAGESIZE));
    const auto start = std::uintptr_t(pixels.data());
    const std::uintptr_t first = (start + page - 1) & ~(page - 1);
    const std::uintptr_t end = (start + std::uintptr_t(pixels.size())) & ~(page - 1);
    // The program's own read-only pages: dropped, they are read again from the file when touched.
    if (end > first)
        madvise(reinterpret_cast<void *>(first), end - first, MADV_DONTNEED);
}
