#pragma once

#include <QString>
#include <QStringList>

// A text file saved line by line in single-byte characters, every line ended
// by CR LF, that is replaced whole or not at all.
class PageFile
{
public:
    // Returns the error, empty when the file was saved: "Cannot create file
    // <path>" when it cannot be made in its place, "Stream write error" when it
    // was made but not written in full. Either way a file already there is left
    // as it was.
    [[nodiscard]] static QString save(const QString &path, const QStringList &lines);
};
