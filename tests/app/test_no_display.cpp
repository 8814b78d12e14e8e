// The program started where no display can be reached: one line saying so and
// exit code 1, never Qt's abort.
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

// Each row runs the real program as a child process with its own environment, so a failed start
// ends that process and not the test.
class TestNoDisplay : public QObject
{
    Q_OBJECT

private slots:
    void saysSoInOneLineAndEndsWithOne_data()
    {
        // Each row: variables set (name=value), after DISPLAY, WAYLAND_DISPLAY and QT_QPA_PLATFORM are cleared.
        QTest::addColumn<QStringList>("set");
        QTest::newRow("no DISPLAY at all") << QStringList{};
        // Set but empty is a different case from the row above, where the variable is absent.
        QTest::newRow("empty DISPLAY") << QStringList{"DISPLAY="};
        QTest::newRow("DISPLAY no server serves") << QStringList{"DISPLAY=:65000"};
        QTest::newRow("DISPLAY that is no display name") << QStringList{"DISPLAY=nonsense::"};
        QTest::newRow("xcb asked for, no server") << QStringList{"QT_QPA_PLATFORM=xcb", "DISPLAY=:65000"};
        QTest::newRow("wayland asked for, no compositor")
            << QStringList{"QT_QPA_PLATFORM=wayland", "WAYLAND_DISPLAY=tumblebox-nobody-here"};
        QTest::newRow("WAYLAND_DISPLAY with no compositor, no DISPLAY")
            << QStringList{"WAYLAND_DISPLAY=tumblebox-nobody-here"};
        QTest::newRow("wayland then xcb, neither there")
            << QStringList{"QT_QPA_PLATFORM=wayland;xcb", "WAYLAND_DISPLAY=tumblebox-nobody-here", "DISPLAY=:65000"};
    }
    void saysSoInOneLineAndEndsWithOne()
    {
        QFETCH(QStringList, set);
        // A runtime folder as a session has, or libwayland adds its own complaint.
        QTemporaryDir runtime;
        QVERIFY(runtime.isValid());
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime.path());
        // WAYLAND_SOCKET goes too: libwayland would use an inherited connection ahead of any
        // WAYLAND_DISPLAY a row sets.
        for (const char *name : {"DISPLAY", "WAYLAND_DISPLAY", "WAYLAND_SOCKET", "QT_QPA_PLATFORM"})
            env.remove(QString::fromLatin1(name));
        // Done after the clearing, so the row's values stand. The split is at the first '=':
        // "DISPLAY=" gives the name DISPLAY and an empty value.
        for (const QString &variable : set)
            env.insert(variable.section('=', 0, 0), variable.section('=', 1));

        QProcess program;
        program.setProcessEnvironment(env);
        program.start(QStringLiteral(TUMBLEBOX_EXE));
        QVERIFY(program.waitForStarted());
        QVERIFY(program.waitForFinished(30000));
        const QString err = QString::fromLocal8Bit(program.readAllStandardError());
        // Checked before the code, because an abort counts as CrashExit and its exit code means
        // nothing.
        QCOMPARE(program.exitStatus(), QProcess::NormalExit);
        QCOMPARE(program.exitCode(), 1);
        // One newline, and it comes last: empty output, an unfinished line and "a\nb\n" all fail,
        // and the output is printed.
        QVERIFY2(err.endsWith('\n') && err.count('\n') == 1, qPrintable(err));
        QVERIFY2(err.contains(QStringLiteral("cannot reach a display")), qPrintable(err));
        QCOMPARE(program.readAllStandardOutput(), QByteArray());
    }
};

// Guiless, so the test itself runs on a QCoreApplication and needs no display.
QTEST_GUILESS_MAIN(TestNoDisplay)
#include "test_no_display.moc"
