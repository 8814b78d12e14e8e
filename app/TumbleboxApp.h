#pragma once

#include <QApplication>

#include <memory>

class SessionBusWarmUp;
class TForm1;
class TForm2;

// The application object: title, the two windows in their order, the event
// loop, and where errors go: each handler that can fail reports to it (see
// HandlerGuard), and it shows them in the error box.
class TumbleboxApp : public QApplication
{
    Q_OBJECT

public:
    // The command line is not read: Qt is handed only the program's name.
    TumbleboxApp(int argc, char **argv);
    ~TumbleboxApp() override;

    // Form1 first, so it is the main window; then the hidden Form2.
    void createForms();
    // Shows the main window and runs the loop until it closes; returns 0.
    int run();
    // What main returns after run(): the code, or on Wayland the program ends
    // here with it, without the application object's teardown.
    int finish(int code);

    // Shows the error box, then the program goes on.
    void reportError(const QString &message);

    // Catches, as a last resort, what no handler's guard caught.
    bool notify(QObject *receiver, QEvent *event) override;

private:
    // The global references go first, so nothing reaches a window being destroyed.
    void destroyForms();

    std::unique_ptr<SessionBusWarmUp> m_busWarmUp;
    std::unique_ptr<TForm1> m_form1;
    std::unique_ptr<TForm2> m_form2;
};
