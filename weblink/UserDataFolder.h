#pragma once

#include <QByteArray>

// The running user's own folder for the program's files:
// $XDG_DATA_HOME/tumblebox/, or ~/.local/share/tumblebox/ by default.
class UserDataFolder
{
public:
    // The folder as bytes, ending with a separator, made with any folder
    // missing on the way. Empty where no absolute home is known.
    static QByteArray path();
};
