#include "ui/HelpBox.h"

#include "layout/WindowLayout.h"

#include <QApplication>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QScreen>

QString HelpBox::helpText()
{
    // Looked up by its English words, made from the UTF-16 text at run time.
    return QCoreApplication::translate(WindowLayout::TextContext, QString::fromUtf16(WindowLayout::HelpText).toUtf8());
}

HelpBox::HelpBox(QWidget *parent)
    : QMessageBox(QMessageBox::NoIcon, QApplication::applicationDisplayName(), helpText(), QMessageBox::Ok, parent)
{
    setObjectName(QStringLiteral("HelpBox"));
    // Its text runs as the language runs, not as the window it belongs to.
    setLayoutDirection(QGuiApplication::layoutDirection());
    // Plain, so each carriage return breaks the line and nothing reads as markup.
    // Qt itself wraps message text within half the screen (at most 500 pixels).
    setTextFormat(Qt::PlainText);
    setEscapeButton(QMessageBox::Ok);
    setDefaultButton(QMessageBox::Ok);
    button(QMessageBox::Ok)->setIcon(QIcon());
    // Screen readers drop the carriage returns and would run the lines into one.
    if (auto *label = findChild<QLabel *>(QStringLiteral("qt_msgbox_label")))
        label->setAccessibleName(helpText().replace(QLatin1Char('\r'), QLatin1Char('\n')));
}

void HelpBox::showEvent(QShowEvent *event)
{
    QMessageBox::showEvent(event);
    // QDialog centres it allowing for a frame it guesses; without a window
    // manager there is none, so it would sit high (test_qt_quirks_x11 shows
    // when Qt stops guessing). Its size is final by now.
    if (QScreen *desktop = screen())
        move(desktop->geometry().center() - rect().center());
}
