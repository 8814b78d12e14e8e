#pragma once

#include <QProcessEnvironment>
#include <QTemporaryDir>

// A desktop opener that opens nothing, first on PATH, so a click on the logo
// that a test makes (or that a storm stumbles on) starts no browser.
class QuietOpener
{
public:
    QuietOpener();
    bool isReady() const { return m_ready; }
    // The environment the program starts in: the system's, with the opener first on PATH.
    QProcessEnvironment environment() const;

private:
    QTemporaryDir m_folder;
    bool m_ready = false;
};
