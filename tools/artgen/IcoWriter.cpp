/*
 * Packs a palette image into the bytes of an icon file that holds a single 4-bit picture. encode()
 * works out row and block sizes first, because the directory entry states the length of the data
 * behind it, then appends headers, palette, colour rows and mask rows in file order through the
 * low-byte-first helpers.
 */
#include "IcoWriter.h"

#include <QImage>

namespace {

constexpr int PaletteSize = 16;
constexpr int HeaderSize = 6;
constexpr int EntrySize = 16;
constexpr int InfoHeaderSize = 40;

void put16(QByteArray &out, int v)
{
    out.append(char(v & 0xff));
    out.append(char((v >> 8) & 0xff));
}

void put32(QByteArray &out, quint32 v)
{
    put16(out, int(v & 0xffff));
    put16(out, int(v >> 16));
}

} // namespace

QByteArray IcoWriter::encode(const QImage &indexed, int transparentIndex)
{
    const int w = indexed.width(), h = indexed.height();
    // Rows are padded to whole 32-bit words: at w = 16 a colour row needs 64 bits, so 8 bytes,
    // while a mask row needs 16 bits and still takes 4.
    const int colourRow = ((w * 4 + 31) / 32) * 4;
    const int maskRow = ((w + 31) / 32) * 4;
    const int imageBytes = InfoHeaderSize + PaletteSize * 4 + (colourRow + maskRow) * h;

    QByteArray out;
    put16(out, 0);
    put16(out, 1); // icon
    put16(out, 1); // one image
    // Sizes get one byte each, so 256 wraps to 0, which the format reads as 256.
    out.append(char(w));
    out.append(char(h));
    out.append(char(PaletteSize));
    out.append(char(0));
    put16(out, 1);
    put16(out, 4);
    put32(out, imageBytes);
    put32(out, HeaderSize + EntrySize);

    put32(out, InfoHeaderSize);
    put32(out, w);
    put32(out, 2 * h); // colour rows plus mask rows
    put16(out, 1);
    put16(out, 4);
    put32(out, 0);
    put32(out, (colourRow + maskRow) * h);
    put32(out, 0);
    put32(out, 0);
    put32(out, PaletteSize);
    put32(out, 0);
    for (int i = 0; i < PaletteSize; ++i) {
        const QRgb c = i < indexed.colorCount() ? indexed.color(i) : 0;
        out.append(char(qBlue(c)));
        out.append(char(qGreen(c)));
        out.append(char(qRed(c)));
        out.append(char(0));
    }
    // Bitmap rows are stored bottom up, here and in the mask.
    for (int y = h - 1; y >= 0; --y) {
        QByteArray row(colourRow, 0);
        for (int x = 0; x < w; ++x) {
            const int index = indexed.pixelIndex(x, y);
            // Two pixels share a byte, the left one in the high half, so an index must stay below
            // 16.
            row[x / 2] = char(row[x / 2] | (x % 2 ? index : index << 4));
        }
        out.append(row);
    }
    for (int y = h - 1; y >= 0; --y) {
        QByteArray row(maskRow, 0);
        for (int x = 0; x < w; ++x)
            if (indexed.pixelIndex(x, y) == transparentIndex)
                row[x / 8] = char(row[x / 8] | (0x80 >> (x % 8)));
        out.append(row);
    }
    return out;
}
