// The main window as a Wayland client in this very process, under a headless
// Weston started before the application: its input region is the disc, and
// the balloon and the menu are popups parented to it, as Wayland requires.
#include "Weston.h"

#include "hints/BalloonHints.h"
#include "skin/ImageForm.h"
#include "ui/TForm1.h"

#include <QApplication>
#include <QMenu>
#include <QTest>
#include <QWindow>

#include <cstdio>
#include <memory>

namespace {
// Exit status for a machine that lacks what Weston::missing() asks for, kept apart from the 1 that
// main returns when Weston will not start.
constexpr int Skipped = 77;
}

class TestWaylandPopups : public QObject
{
    Q_OBJECT

private:
    // Made in initTestCase once the platform is confirmed, then shared by the three tests below.
    std::unique_ptr<TForm1> m_form;

private slots:
    void initTestCase()
    {
        // A -platform argument can override the environment main sets. A failure here keeps QTest
        // from running the other tests.
        QCOMPARE(QGuiApplication::platformName(), QStringLiteral("wayland"));
        m_form = std::make_unique<TForm1>();
        m_form->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_form.get()));
    }
    void cleanupTestCase() { m_form.reset(); }

    void inputRegionIsTheDisc()
    {
        QWindow *window = m_form->windowHandle();
        QCOMPARE(window->mask(), m_form->fcImageForm1->shape());
        // Covers x and y from 1 to 458, so the disc starts one pixel in from the window's top left
        // corner.
        QCOMPARE(window->mask().boundingRect(), QRect(1, 1, 458, 458));
    }

    void balloonIsAPopupOfTheWindow()
    {
        BalloonWindow *balloon = m_form->RzBalloonHints1->balloon();
        QVERIFY(balloon);
        const QPoint spot = m_form->fcImageForm1->mapToGlobal(QPoint(100, 300));
        balloon->popUp(m_form->fcImageForm1->toolTip(), spot, m_form->fcImageForm1);
        // The native window exists only once the popup has been created, so this check must come
        // before transientParent() is read through it.
        QVERIFY(balloon->windowHandle());
        QCOMPARE(balloon->windowHandle()->transientParent(), m_form->windowHandle());
        QVERIFY(QTest::qWaitForWindowExposed(balloon));
        // Hidden so that no popup is still open when the menu's test starts.
        balloon->hide();
    }

    void menuIsAPopupOfTheWindow()
    {
        QMenu *menu = m_form->PopupMenu1;
        menu->popup(m_form->fcImageForm1->mapToGlobal(QPoint(100, 300)));
        QVERIFY(menu->windowHandle());
        QCOMPARE(menu->windowHandle()->transientParent(), m_form->windowHandle());
        QVERIFY(QTest::qWaitForWindowExposed(menu));
        menu->hide();
    }
};

// The compositor must run before the application picks its platform.
int main(int argc, char *argv[])
{
    const QString lacking = Weston::missing();
    if (!lacking.isEmpty()) {
        std::fprintf(stderr, "SKIP: %s\n", qPrintable(lacking));
        return Skipped;
    }
    // Declared before app and test, so it is destroyed after them and the compositor outlives its
    // client.
    Weston weston;
    if (!weston.start(Weston::Backend::Headless, QSize(800, 600))) {
        std::fprintf(stderr, "Weston did not start:\n%s\n", qPrintable(weston.log()));
        return 1;
    }
    // A plain socket name in WAYLAND_DISPLAY is looked up inside XDG_RUNTIME_DIR, so the two must
    // be set together.
    qputenv("XDG_RUNTIME_DIR", weston.runtimeDir().toLocal8Bit());
    qputenv("WAYLAND_DISPLAY", weston.socket().toLocal8Bit());
    qputenv("QT_QPA_PLATFORM", "wayland");
    QApplication app(argc, argv);
    TestWaylandPopups test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_wayland_popups.moc"
