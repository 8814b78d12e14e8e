#include "app/ErrorBox.h"

#include "language/Translations.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>

namespace {
bool g_showing = false;
ErrorBox::Presenter g_presenter;
} // namespace

QString ErrorBox::text(const QString &message)
{
    if (!message.isEmpty() && message.back() > QLatin1Char('.'))
        //: The full stop the box adds after an error's text (%1).
        return tr("%1.").arg(message);
    return message;
}

bool ErrorBox::isShowing()
{
    return g_showing;
}

void ErrorBox::show(const QString &message)
{
    if (g_showing)
        return;
    g_showing = true;
    const QString shown = text(message);
    if (g_presenter) {
        g_presenter(shown);
    } else {
        // Its OK button is Qt's own text.
        Translations::needQtTexts();
        QMessageBox box(QMessageBox::Critical, QApplication::applicationDisplayName(), shown, QMessageBox::Ok);
        box.setTextFormat(Qt::PlainText);
        // Plain, like the help box's, whatever icons the desktop's style puts on dialog buttons.
        box.button(QMessageBox::Ok)->setIcon(QIcon());
        box.exec();
    }
    g_showing = false;
}

void ErrorBox::setPresenter(Presenter presenter)
{
    g_presenter = std::move(presenter);
}
