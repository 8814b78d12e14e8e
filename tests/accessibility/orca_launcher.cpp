// A Qt window with a text field, as a terminal or a launcher that a user
// starts the program from: the session makes it active before the program
// starts, and it stays open until it is stopped.
#include <QApplication>
#include <QLineEdit>
#include <QVBoxLayout>
#include <QWidget>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("Launcher"));
    auto *line = new QLineEdit(&window);
    (new QVBoxLayout(&window))->addWidget(line);
    window.resize(320, 60);
    window.show();
    line->setFocus();
    return app.exec();
}
