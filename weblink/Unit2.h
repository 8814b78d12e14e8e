#pragma once

#include <QWidget>

class QPlainTextEdit;

// The auxiliary window: never shown, it only owns the page buffer.
class TForm2 : public QWidget
{
    Q_OBJECT

public:
    explicit TForm2(QWidget *parent = nullptr);

    QPlainTextEdit *WebSourceMemo = nullptr;
};
