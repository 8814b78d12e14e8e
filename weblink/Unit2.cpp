#include "weblink/Unit2.h"

#include <QPlainTextEdit>

TForm2::TForm2(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("Form2"));
    WebSourceMemo = new QPlainTextEdit(this);
    WebSourceMemo->setObjectName(QStringLiteral("WebSourceMemo"));
    WebSourceMemo->setPlainText(QStringLiteral("WebSourceMemo"));
}
