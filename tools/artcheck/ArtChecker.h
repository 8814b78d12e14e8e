#pragma once

#include <QImage>
#include <QString>
#include <QStringList>

// Checks the committed pictures against what the window relies on: sizes,
// formats and bit depths, and the key colours that make shapes and
// transparency work. Each broken rule is reported with its file.
class ArtChecker
{
public:
    explicit ArtChecker(QString assetsDir);

    // True when every rule holds.
    bool run();
    QStringList failures() const { return m_failures; }

private:
    void checkBackground();
    void checkBanner();
    void checkLogo();
    void checkDice();
    void checkIcons();
    void checkLettering(const QString &file, int scale);

    // Loads and checks size (and format name); a null image has been reported.
    QImage load(const QString &file, const char *format, int width, int height);
    // biBitCount of a BMP, or -1.
    int bmpBitCount(const QString &file);
    void checkDieImage(const QString &file, const QImage &image);
    void checkThemeIcon(const QString &file, int size);
    void fail(const QString &file, const QString &rule);

    QString m_dir;
    QStringList m_failures;
    QImage m_background;
};
