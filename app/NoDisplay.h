#pragma once

// Where Qt finds no display to connect to, it aborts inside the application
// object's constructor. Around that constructor this turns the abort into one
// line and exit code 1; Qt's own messages meanwhile are held back, and go out
// as they came once the display is reached.
class NoDisplay
{
public:
    static constexpr int ExitCode = 1;

    // Before the application object connects.
    static void watch();
    // Once it has.
    static void connected();
};
