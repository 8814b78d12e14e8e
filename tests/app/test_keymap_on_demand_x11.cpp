// The real program under X11 opens the keymap libraries only when a key asks
// what it stands for, and never libwayland-client. Linked in, they cost every
// start the dynamic loader's lookups of their symbols. Qt maps libxkbcommon
// and libxkbcommon-x11 for itself, so the program's own use before its first
// frame shows in the loader's bindings (LD_DEBUG), not in its maps; at the
// key, the keymap's answer shows on screen. libwayland-client shows in the
// maps.
#include "XClient.h"
#include "XDisplay.h"

#include "layout/WindowLayout.h"

#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

namespace {

// AZERTY's & is 1 only by the keymap: it locks the first die on screen.
constexpr unsigned Digit1Keycode = 10;

bool setLayout(const QString &layout)
{
    QProcess p;
    p.start(QStringLiteral("setxkbmap"), {QStringLiteral("-option"), QString(), layout});
    return p.waitForFinished(15000) && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
}

} // namespace

class TestKeymapOnDemandX11 : public QObject
{
    Q_OBJECT

private:
    XDisplay m_display;
    QTemporaryDir m_dir;

    static QByteArray maps(qint64 pid)
    {
        QFile file(QStringLiteral("/proc/%1/maps").arg(pid));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    // The libraries the program's own file has bound symbols of, as the
    // loader's debug output names them (a dlsym's binding names the library
    // opened, not the caller).
    QStringList boundByProgram(qint64 pid) const
    {
        QFile file(m_dir.filePath(QStringLiteral("ld.%1").arg(pid)));
        if (!file.open(QIODevice::ReadOnly))
            return {QStringLiteral("(no loader output)")};
        const QByteArray program = QFileInfo(QStringLiteral(TUMBLEBOX_EXE)).canonicalFilePath().toUtf8();
        static const QRegularExpression binding(QStringLiteral("binding file (\\S+) \\[\\d+\\] to (\\S+) \\["));
        QStringList bound;
        while (!file.atEnd()) {
            const QString line = QString::fromUtf8(file.readLine());
            const QRegularExpressionMatch m = binding.match(line);
            if (m.hasMatch() && QFileInfo(m.captured(1)).canonicalFilePath().toUtf8() == program) {
                const QString library = QFileInfo(m.captured(2)).fileName();
                if (!bound.contains(library))
                    bound << library;
            }
        }
        return bound;
    }

    static QStringList keymapLibraries(const QStringList &libraries)
    {
        return libraries.filter(QRegularExpression(QStringLiteral("^lib(xkbcommon|wayland-client)")));
    }

    static bool mapsAny(const QByteArray &maps, const char *library)
    {
        return maps.contains(QByteArray("/") + library);
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_display.isOpen());
        QVERIFY(m_dir.isValid());
        QVERIFY2(!XClient::run(QStringLiteral("xprop"), {"-root", "_NET_SUPPORTING_WM_CHECK"}).contains("not found"),
                 "a window manager runs on the screen");
        QVERIFY2(setLayout(QStringLiteral("fr")), "setxkbmap sets the layout");
    }
    void cleanupTestCase() { setLayout(QStringLiteral("us")); }

    void keymapLibrariesWaitForAKey()
    {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("LD_DEBUG"), QStringLiteral("bindings"));
        environment.insert(QStringLiteral("LD_DEBUG_OUTPUT"), m_dir.filePath(QStringLiteral("ld")));
        environment.remove(QStringLiteral("WAYLAND_DISPLAY"));
        XClient x;
        QVERIFY(x.launch(QStringLiteral(TUMBLEBOX_EXE), {}, environment));
        const qint64 pid = x.process().processId();

        // At the first frame.
        const QByteArray atFirstFrame = maps(pid);
        QVERIFY(atFirstFrame.contains("libQt6Gui"));
        QVERIFY2(!mapsAny(atFirstFrame, "libwayland-client"), "libwayland-client is mapped at the first frame");
        const QStringList atStart = boundByProgram(pid);
        QVERIFY2(atStart.contains(QStringLiteral("libQt6Widgets.so.6")), qPrintable(atStart.join(' ')));
        QVERIFY2(keymapLibraries(atStart).isEmpty(), qPrintable(keymapLibraries(atStart).join(' ')));

        // A key whose meaning only the X server's keymap tells.
        XClient::xdotool({"windowactivate", "--sync", x.window()});
        QVERIFY(QTest::qWaitFor([&] { return m_display.inputFocus() == x.window().toULong(); }, 5000));
        const QRect die(x.geometry().topLeft() + WindowLayout::DiePlaces[0],
                        QSize(WindowLayout::DieSide, WindowLayout::DieSide));
        const QImage before = m_display.grab(die);
        m_display.keyCode(Digit1Keycode, true);
        m_display.keyCode(Digit1Keycode, false);
        QVERIFY(m_display.roundTrip(x.window().toULong()));
        QVERIFY2(QTest::qWaitFor([&] { return m_display.grab(die) != before; }, 3000),
                 "AZERTY's & locks the first die, read from the keymap opened at the key");

        QVERIFY2(!mapsAny(maps(pid), "libwayland-client"), "libwayland-client is mapped after a key");
    }
};

QTEST_MAIN(TestKeymapOnDemandX11)
#include "test_keymap_on_demand_x11.moc"
