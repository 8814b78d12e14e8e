#pragma once

#include <QWidget>

class QPlainTextEdit;

// The auxiliary window: never shown, it only owns the page buffer.
class TForm2 : public QWidget
{
    Q_OBJECT

public:
    explicit TForm2(QWidget *parent = nullptr);

    // The page buffer, with its stored first line. A text control is the
    // costliest thing at start-up and no frame ever shows it, so it is made
    // the first time the link asks for it.
    QPlainTextEdit *WebSourceMemo();

private:
    QPlainTextEdit *m_webSourceMemo = nullptr;
};

// The auxiliary window, once the application has made it; the link writes through it.
extern TForm2 *Form2;
