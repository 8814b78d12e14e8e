#pragma once

#include <QApplication>

#include <memory>

class TForm1;
class TForm2;

// The application object: title, the two windows in their order, the event
// loop, and the one place where an error escaping a handler is caught.
class TumbleboxApp : public QApplication
{
    Q_OBJECT

public:
    static constexpr const char *Title = "Tumblebox";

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

    bool notify(QObject *receiver, QEvent *event) override;

private:
    std::unique_ptr<TForm1> m_form1;
    std::unique_ptr<TForm2> m_form2;
};
