// The real program under a headless sway always ends, with exit code 0, when
// its window is closed while the pointer rests on it: by the compositor's
// close and by the menu's Exit, many times over.
#include "Sway.h"
#include "layout/ProgramIdentity.h"

#include <QTest>

namespace {
constexpr QPoint Bare{100, 300}; // the bare disc
constexpr int Closes = 30;
} // namespace

class TestSwayExit : public QObject
{
    Q_OBJECT

private:
    Sway m_sway;

private slots:
    void initTestCase() { m_sway.startOrSkip(); }

    void endsWithZeroWhenClosedUnderThePointer()
    {
        for (int round = 0; round < Closes; ++round) {
            const bool byMenu = round % 2;
            SwayClient tumblebox(m_sway);
            const QRect window = tumblebox.showProgram();
            QVERIFY2(!window.isNull(), "the window shows");
            const QPoint spot = window.topLeft() + Bare;
            QVERIFY(m_sway.pointTo(spot));
            // Sometimes with its hint up, sometimes while it is still to come.
            QTest::qWait(round % 3 == 0 ? 800 : 100);
            if (byMenu) {
                QVERIFY(m_sway.click(3));
                // The menu's second entry, Exit, just below and right of the pointer,
                // light where the bare disc was black.
                const QPoint exit = spot + QPoint(20, 32);
                QVERIFY2(QTest::qWaitFor([&] { return qGray(m_sway.screenshot().pixel(exit)) > 128; }, 10000),
                         "the menu shows");
                QVERIFY(m_sway.pointTo(exit));
                QVERIFY(m_sway.click(1));
            } else {
                QVERIFY(m_sway.message(
                    {QStringLiteral("[app_id=\"%1\"]").arg(QLatin1String(ProgramIdentity::AppId)), "kill"}));
            }
            const bool ended = tumblebox.waitForFinished(15000);
            QVERIFY2(
                ended,
                qPrintable(QStringLiteral("round %1 (%2): still running").arg(round).arg(byMenu ? "Exit" : "close")));
            QCOMPARE(tumblebox.exitStatus(), QProcess::NormalExit);
            QCOMPARE(tumblebox.exitCode(), 0);
        }
    }
};

QTEST_GUILESS_MAIN(TestSwayExit)
#include "test_sway_exit.moc"
