#pragma once

#include <QList>
#include <QProcess>
#include <QStringList>
#include <QTest>

// The keyboard layouts the window's keys are played on, by the X server's
// keycodes, as a person's fingers press them.
namespace KeyboardLayouts {

// Physical keys, as X's evdev keycodes number them.
namespace Code {
constexpr int Digit1 = 10; // 1 to 5 run on from here
constexpr int Minus = 20;
constexpr int R = 27;
constexpr int C = 54;
constexpr int DvorakR = 32; // where Dvorak puts r and c
constexpr int DvorakC = 31;
constexpr int ShiftL = 50;
constexpr int CapsLock = 66;
constexpr int NumLock = 77;
constexpr int AltGr = 108;
constexpr int Keypad[] = {87, 88, 89, 83, 84}; // 1 to 5
} // namespace Code

struct Layout
{
    const char *name;
    QStringList setxkbmap;
    int r = Code::R; // the key that rolls there
    int c = Code::C;
    // CapsLock locks the second group (the layout's list names grp:caps_toggle).
    bool second = false;
    bool keypad = true; // has rows on the keypad
};
// The first Latin group's digits and letters, or the keycaps' own where there is none.
inline QStringList secondGroup(const char *layouts)
{
    return {"-layout", layouts, "-option", "grp:caps_toggle"};
}
inline const Layout Layouts[] = {
    {"French AZERTY", {"fr"}},
    {"Czech", {"cz"}},
    {"Russian, then US", {"-layout", "ru,us"}},
    {"US Dvorak", {"-layout", "us", "-variant", "dvorak"}, Code::DvorakR, Code::DvorakC},
    {"German", {"de"}},
    {"Greek, then US", {"-layout", "gr,us"}},
    // Digits on AltGr, on Shift in another script, or in no group at all.
    {"Lithuanian", {"lt"}, Code::R, Code::C, false, false},
    {"US, then Lithuanian", secondGroup("us,lt"), Code::R, Code::C, true, false},
    {"Vietnamese", {"vn"}, Code::R, Code::C, false, false},
    {"Kazakh", {"kz"}, Code::R, Code::C, false, false},
    {"Armenian", {"am"}, Code::R, Code::C, false, false},
    {"Thai", {"th"}, Code::R, Code::C, false, false},
    {"Lao", {"la"}, Code::R, Code::C, false, false},
    {"Amharic", {"et"}, Code::R, Code::C, false, false},
    {"Japanese kana", {"-layout", "jp", "-variant", "kana"}, Code::R, Code::C, false, false},
    // Vowel signs and marks at R and C, and keymaps with no Latin group.
    {"US, then Hindi", secondGroup("us,in"), Code::R, Code::C, true, false},
    {"US, then Bengali", secondGroup("us,bd"), Code::R, Code::C, true, false},
    {"Arabic", {"ara"}, Code::R, Code::C, false, false},
    {"Persian", {"ir"}, Code::R, Code::C, false, false},
    {"Russian", {"ru"}, Code::R, Code::C, false, false},
    {"Greek", {"gr"}, Code::R, Code::C, false, false},
};

// How each row of a layout presses the digits.
inline const char *const DigitWays[] = {"top row", "top row with Shift", "keypad with NumLock on"};

// Held R on a layout: a step is a key down (+code), up (-code), or Held: the
// key pressed last held past the server's repeat delay, with ROLL white all
// along. After the last step every key is up.
constexpr int Held = 0;

// The rows of a test of the digits and C (with Shift where the digits have
// it): the layout, the key tapped once it is set (0 for none), how the digits
// are pressed, and the key that types c there.
inline void addDigitRows()
{
    QTest::addColumn<QStringList>("layout");
    QTest::addColumn<int>("groupKey");
    QTest::addColumn<QString>("how");
    QTest::addColumn<int>("c");
    for (const Layout &layout : Layouts) {
        for (const char *how : DigitWays) {
            if (layout.keypad || !QByteArrayView(how).startsWith("keypad"))
                QTest::addRow("%s, %s", layout.name, how)
                    << layout.setxkbmap << (layout.second ? Code::CapsLock : 0) << QString(how) << layout.c;
        }
    }
}

// The rows of a test of held R, the layout and the steps: each layout's R
// held and let go, then R across a group switch and across AltGr.
inline void addHoldRows()
{
    QTest::addColumn<QStringList>("layout");
    QTest::addColumn<QList<int>>("steps");
    const int r = Code::R, caps = Code::CapsLock, altGr = Code::AltGr, shift = Code::ShiftL;
    for (const Layout &layout : Layouts) {
        const QList<int> group = layout.second ? QList<int>{caps, -caps} : QList<int>{};
        QTest::addRow("%s: R held", layout.name) << layout.setxkbmap << group + QList<int>{layout.r, Held, -layout.r};
    }
    // Combining marks at Shift+R.
    QTest::newRow("Arabic: Shift+R held") << QStringList{"ara"} << QList<int>{shift, r, Held, -r, -shift};
    QTest::newRow("Persian: Shift+R held") << QStringList{"ir"} << QList<int>{shift, r, Held, -r, -shift};
    QTest::newRow("US: Shift+R held") << QStringList{"us"} << QList<int>{shift, r, Held, -r, -shift};
    QTest::newRow("Russian, then US: R held across a group switch by CapsLock")
        << QStringList{"-layout", "ru,us", "-option", "grp:caps_toggle"} << QList<int>{r, Held, caps, -caps, Held, -r};
    QTest::newRow("US, then Russian: R down, CapsLock switches to Russian, R up")
        << QStringList{"-layout", "us,ru", "-option", "grp:caps_toggle"} << QList<int>{r, Held, caps, -caps, -r};
    QTest::newRow("US, then Russian: CapsLock switches to Russian, then R held")
        << QStringList{"-layout", "us,ru", "-option", "grp:caps_toggle"} << QList<int>{caps, -caps, r, Held, -r};
    QTest::newRow("German: R down, AltGr down, R up, AltGr up")
        << QStringList{"de"} << QList<int>{r, Held, altGr, -r, -altGr};
}

// The X server's keymap, as a desktop's keyboard settings switch it.
inline bool setLayout(const QStringList &arguments)
{
    QProcess p;
    p.start(QStringLiteral("setxkbmap"), QStringList{"-option", ""} + arguments);
    return p.waitForFinished(15000) && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
}

} // namespace KeyboardLayouts
