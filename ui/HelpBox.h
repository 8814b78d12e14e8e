#pragma once

#include <QMessageBox>

// How to play, in a modal box centred on the screen.
class HelpBox : public QMessageBox
{
    Q_OBJECT

public:
    // Six lines, each ended by a carriage return but the last.
    static QString helpText();

    explicit HelpBox(QWidget *parent = nullptr);

protected:
    void showEvent(QShowEvent *event) override;
};
