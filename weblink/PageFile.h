#pragma once

#include <QString>
#include <QStringList>

// A text file saved line by line in single-byte characters, every line ended
// by CR LF, that is replaced whole or not at all.
class PageFile
{
public:
    // Throws std::runtime_error "Cannot create file <path>" when the file cannot
    // be made in its place, and "Stream write error" when it was made but not
    // written in full. Either way a file already there is left as it was.
    static void save(const QString &path, const QStringList &lines);
};
