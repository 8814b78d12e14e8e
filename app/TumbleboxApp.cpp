#include "app/TumbleboxApp.h"

#include "accessibility/AccessibleElements.h"
#include "app/ErrorBox.h"
#include "app/NoDisplay.h"
#include "app/SessionBusWarmUp.h"
#include "base/WindowSystem.h"
#include "language/Translations.h"
#include "layout/ProgramIdentity.h"
#include "layout/WindowLayout.h"
#include "ui/HandlerGuard.h"
#include "ui/TForm1.h"
#include "weblink/Unit2.h"

#include <cstdio>
#include <unistd.h>

namespace {
// QApplication keeps references to argc and argv for its whole life.
int g_argc = 1;
char *g_argv[2] = {nullptr, nullptr};
// Started before the application object, which takes it once made.
std::unique_ptr<SessionBusWarmUp> g_busWarmUp;

// Runs just before QApplication connects to the display.
int &programNameOnly(char **argv)
{
    NoDisplay::watch();
    g_busWarmUp = std::make_unique<SessionBusWarmUp>();
    static char fallback[] = "tumblebox";
    g_argv[0] = argv && argv[0] ? argv[0] : fallback;
    return g_argc;
}
} // namespace

TumbleboxApp::TumbleboxApp(int, char **argv)
    : QApplication(programNameOnly(argv), g_argv)
{
    NoDisplay::connected();
    m_busWarmUp = std::move(g_busWarmUp);
    m_busWarmUp->applicationMade();
    setApplicationName(QString::fromLatin1(WindowLayout::Title));
    setApplicationDisplayName(QString::fromLatin1(WindowLayout::Title));
    setApplicationVersion(QStringLiteral(TUMBLEBOX_VERSION));
    setDesktopFileName(QString::fromLatin1(ProgramIdentity::AppId));
    // Closing Form1 ends the loop; a closing message box never does.
    setQuitOnLastWindowClosed(false);
    Translations::install();
    // Set, not left to Qt: Qt's own texts, read later, would turn it then.
    setLayoutDirection(Translations::direction());
    HandlerGuard::setReporter([](const QString &message) {
        if (auto *app = qobject_cast<TumbleboxApp *>(QCoreApplication::instance()))
            app->reportError(message);
    });
}

TumbleboxApp::~TumbleboxApp()
{
    HandlerGuard::setReporter(nullptr);
    destroyForms();
}

void TumbleboxApp::destroyForms()
{
    Form2 = nullptr;
    Form1 = nullptr;
    m_form2.reset();
    m_form1.reset();
}

void TumbleboxApp::createForms()
{
    AccessibleElements::install();
    m_form1 = std::make_unique<TForm1>();
    Form1 = m_form1.get();
    AccessibleElements::attach(Form1);
    m_form2 = std::make_unique<TForm2>();
    Form2 = m_form2.get();
}

int TumbleboxApp::run()
{
    if (!m_form1)
        createForms();
    connect(m_form1.get(), &TForm1::closed, this, &QCoreApplication::quit);
    m_form1->show();
    exec();
    return 0;
}

void TumbleboxApp::reportError(const QString &message)
{
    ErrorBox::show(message);
}

int TumbleboxApp::finish(int code)
{
    if (!WindowSystem::isWayland())
        return code;
    // Qt 6.4's Wayland teardown can deadlock: ~QWaylandDisplay waits for its
    // event thread, which waits in wl_display_read_events for a read the main
    // thread prepared and never ends, most often while pointer events for the
    // closing window are arriving. The program keeps nothing to save, so once
    // its windows are gone it ends at once and the compositor cleans up after it.
    // Seen on 6.4.2; no Qt release is known to mend it, so no version is checked.
    // It is a race, which no test can show gone: to retire this on a later Qt,
    // take it out and run test_sway_exit many times over.
    destroyForms();
    std::fflush(nullptr);
    ::_exit(code);
}

bool TumbleboxApp::notify(QObject *receiver, QEvent *event)
{
    try {
        return QApplication::notify(receiver, event);
    } catch (...) {
        // The last resort, for what no handler's guard caught.
        reportError(HandlerGuard::messageOf(std::current_exception()));
    }
    return false;
}
