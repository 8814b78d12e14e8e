#pragma once

#include <QProcess>

// Ends a child a test started: asked first, so it can clean up, then killed
// if it will not go, so no test leaves a compositor or a program behind.
inline void stopProcess(QProcess &process, int ms = 5000)
{
    if (process.state() == QProcess::NotRunning)
        return;
    process.terminate();
    if (!process.waitForFinished(ms))
        process.kill();
    process.waitForFinished(ms);
}
