/*
 * The first call to WebSourceMemo() makes the editor as the form's child, deleted with it; later
 * calls return the same editor with whatever text it then holds.
 */
#include "weblink/Unit2.h"

#include <QPlainTextEdit>

TForm2 *Form2 = nullptr;

TForm2::TForm2(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("Form2"));
}

QPlainTextEdit *TForm2::WebSourceMemo()
{
    if (!m_webSourceMemo) {
        m_webSourceMemo = new QPlainTextEdit(this);
        m_webSourceMemo->setObjectName(QStringLiteral("WebSourceMemo"));
        m_webSourceMemo->setPlainText(QStringLiteral("WebSourceMemo"));
    }
    return m_webSourceMemo;
}
