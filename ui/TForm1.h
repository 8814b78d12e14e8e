#pragma once

#include "ui/Form1Definition.h"
#include "ui/PopupMenu.h"
#include "ui/WindowKeys.h"

#include <QWidget>

#include <array>

class Die;
class ImageForm;
class Picture;
class QAction;
class QKeyEvent;
class ShapedButton;
class BalloonHints;

// The main window: a round disc with the title, five dice, ROLL, CLEAR and the
// logo. The state lives in the elements themselves; the handlers below are all
// the behaviour there is.
class TForm1 : public QWidget
{
    Q_OBJECT

public:
    explicit TForm1(QWidget *parent = nullptr);
    ~TForm1() override;

    // In name order, which is not the order on screen.
    std::array<Die *, Form1Definition::DiceCount> dice() const { return {RxDice1, RxDice2, RxDice3, RxDice4, RxDice5}; }
    // Left to right, as the eye and a screen reader count them.
    std::array<Die *, Form1Definition::DiceCount> diceOnScreen() const;
    Die *die(const Form1Definition::DieDefinition &definition) const;

    ImageForm *fcImageForm1 = nullptr;
    Picture *Image1 = nullptr; // the logo
    Picture *Image2 = nullptr; // the title banner
    Die *RxDice1 = nullptr;
    Die *RxDice2 = nullptr;
    Die *RxDice3 = nullptr;
    Die *RxDice4 = nullptr;
    Die *RxDice5 = nullptr;
    ShapedButton *fcShapeBtn1 = nullptr; // ROLL
    ShapedButton *fcShapeBtn2 = nullptr; // CLEAR
    PopupMenu *PopupMenu1 = nullptr;
    QAction *Help2 = nullptr;
    QAction *Exit3 = nullptr;
    BalloonHints *RzBalloonHints1 = nullptr;

public slots:
    void fcShapeBtn1MouseDown();
    void fcShapeBtn1MouseUp();
    void RxDice1Click();
    void RxDice2Click();
    void RxDice3Click();
    void RxDice4Click();
    void RxDice5Click();
    void fcShapeBtn2Click();
    void Image1Click();
    void Help2Click();
    void Exit3Click();

signals:
    void closed();

protected:
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    // The keys of the whole window; the focused element's own Space and Return are its.
    void keyPressEvent(QKeyEvent *event) override;
    void keyReleaseEvent(QKeyEvent *event) override;

private:
    void createElements();
    void setUpKeyboard();
    void act(const WindowKeys::Match &key, const QKeyEvent &event);
    void openMenuAtFocus();
    void toggleLock(Die *die);
    void giveIcon();

    bool m_iconAsked = false;
};

// The main window, once the application has made it.
extern TForm1 *Form1;
