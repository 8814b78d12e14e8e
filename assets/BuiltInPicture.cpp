#include "assets/BuiltInPicture.h"

#include <QFileInfo>
#include <QResource>
#include <QtEndian>

#include <sys/mman.h>
#include <unistd.h>

#include <cstdint>
#include <cstring>

namespace {
constexpr char Magic[4] = {'T', 'B', 'P', 'X'};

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
    return format == QImage::Format_RGB32 || format == QImage::Format_ARGB32 || format == QImage::Format_Indexed8
           || format == QImage::Format_Grayscale8;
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
    for (quint32 field : {header.width, header.height, header.format, header.bytesPerLine, header.colorCount}) {
        const quint32 little = qToLittleEndian(field);
        bytes.append(reinterpret_cast<const char *>(&little), sizeof(little));
    }
    for (QRgb color : image.colorTable()) {
        const quint32 little = qToLittleEndian(quint32(color));
        bytes.append(reinterpret_cast<const char *>(&little), sizeof(little));
    }
    bytes.append(reinterpret_cast<const char *>(image.constBits()), image.sizeInBytes());
    return bytes;
}

QImage BuiltInPicture::decode(const QByteArray &bytes)
{
    if (bytes.size() < HeaderSize || std::memcmp(bytes.constData(), Magic, sizeof(Magic)) != 0)
        return {};
    quint32 fields[5];
    std::memcpy(fields, bytes.constData() + sizeof(Magic), sizeof(fields));
    const Header header{qFromLittleEndian(fields[0]), qFromLittleEndian(fields[1]), qFromLittleEndian(fields[2]),
                        qFromLittleEndian(fields[3]), qFromLittleEndian(fields[4])};
    const auto format = QImage::Format(header.format);
    if (!storable(format) || header.width == 0 || header.height == 0 || header.width > 16384 || header.height > 16384)
        return {};
    const int depth = format == QImage::Format_Indexed8 || format == QImage::Format_Grayscale8 ? 1 : 4;
    if (header.bytesPerLine < header.width * depth || header.bytesPerLine % 4 != 0 || header.colorCount > 256)
        return {};
    const qsizetype tableSize = qsizetype(header.colorCount) * 4;
    const qsizetype pixels = qsizetype(header.bytesPerLine) * header.height;
    if (bytes.size() != HeaderSize + tableSize + pixels)
        return {};
    // The image writes nothing through it; the copy only holds a reference.
    auto *held = new QByteArray(bytes);
    QImage image(reinterpret_cast<const uchar *>(held->constData() + HeaderSize + tableSize), int(header.width),
                 int(header.height), qsizetype(header.bytesPerLine), format, releaseBytes, held);
    if (header.colorCount > 0) {
        QList<QRgb> table(header.colorCount);
        std::memcpy(table.data(), bytes.constData() + HeaderSize, tableSize);
        for (QRgb &color : table)
            color = qFromLittleEndian(quint32(color));
        image.setColorTable(table);
    }
    return image;
}

QImage BuiltInPicture::read(const QString &name)
{
    const QFileInfo file(name);
    if (name.startsWith(QLatin1String(":/assets/"))) {
        const QResource pixels(QStringLiteral(":/pixels/") + file.fileName());
        if (pixels.isValid()) {
            // Stored as is, the bytes are the program's own read-only data: nothing is copied.
            const QByteArray bytes
                = pixels.compressionAlgorithm() == QResource::NoCompression
                      ? QByteArray::fromRawData(reinterpret_cast<const char *>(pixels.data()), pixels.size())
                      : pixels.uncompressedData();
            return decode(bytes);
        }
    }
    return QImage(name);
}

void BuiltInPicture::release(const QString &name)
{
    const QResource pixels(QStringLiteral(":/pixels/") + QFileInfo(name).fileName());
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
