/*
 * Writes a do-nothing shell script into a temporary folder and puts that folder ahead of the
 * inherited PATH.
 */
#include "QuietOpener.h"

#include <QFile>

QuietOpener::QuietOpener()
{
    QFile opener(m_folder.filePath(QStringLiteral("xdg-open")));
    m_ready = m_folder.isValid() && opener.open(QIODevice::WriteOnly) && opener.write("#!/bin/sh\nexit 0\n") > 0;
    opener.close();
    // Without the execute bit, a PATH search would pass over the script.
    m_ready = m_ready && opener.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

QProcessEnvironment QuietOpener::environment() const
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("PATH"), m_folder.path() + QLatin1Char(':') + env.value(QStringLiteral("PATH")));
    return env;
}
