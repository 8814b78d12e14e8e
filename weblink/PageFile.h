#pragma once

#include <QByteArray>
#include <QCoreApplication>
#include <QString>
#include <QStringList>

#include <functional>

// A text file saved line by line in single-byte characters, every line ended
// by CR LF, that is replaced whole or not at all wherever its folder allows.
class PageFile
{
    Q_DECLARE_TR_FUNCTIONS(PageFile)

public:
    // The path is the file system's own bytes. Returns the error, empty when
    // the file was saved: "Cannot create file <path>" where the file could not
    // be created or emptied (the path names no folder, the folder is gone, or
    // the user may write neither the folder nor the file), and "Stream write
    // error" when the disk took the text but could not keep it, or the page
    // is longer than the file-size limit lets this process write. Either way a
    // file already there is left as it was and no part-written file is left,
    // except where the page had to be written in place (a folder the user may
    // not write holding a file they may) and the disk failed half-way.
    [[nodiscard]] static QString save(const QByteArray &path, const QStringList &lines);

    // Where the names of the temporary files come from: a random draw unless
    // a test puts in its own, to make a name that is already taken.
    using NameSource = std::function<QByteArray()>;
    static void setNameSource(NameSource source);
};
