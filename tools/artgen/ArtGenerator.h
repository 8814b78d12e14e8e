#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>
#include <QStringList>

class Canvas;
class Mask;

// Draws every picture and writes them under one folder, always byte for byte
// the same: no clock, no randomness, no system fonts.
class ArtGenerator
{
public:
    explicit ArtGenerator(QString outputDir);

    bool run();
    QString errorString() const { return m_error; }
    QStringList written() const { return m_written; }

private:
    bool writeBackground();
    bool writeBanner();
    bool writeLogo();
    bool writeDice();
    bool writeIcons();
    bool writeLettering();

    QImage die(int value, int size) const;
    QImage iconDie(int size, bool hardEdge) const;

    bool save(const QString &name, QImage image, const char *format, int quality = -1);
    bool write(const QString &name, const QByteArray &bytes);

    QString m_dir;
    QString m_error;
    QStringList m_written;
};
