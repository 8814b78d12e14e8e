#include "ui/TForm1.h"

#include "assets/BuiltInPicture.h"
#include "dice/Die.h"
#include "hints/BalloonHints.h"
#include "language/Translations.h"
#include "skin/FocusRing.h"
#include "skin/Fonts.h"
#include "skin/ImageForm.h"
#include "skin/Picture.h"
#include "skin/ShapedButton.h"
#include "ui/AfterFirstFrame.h"
#include "ui/HandlerGuard.h"
#include "ui/HelpBox.h"
#include "ui/PopupMenu.h"
#include "ui/WindowIconEngine.h"
#include "weblink/HomePageLink.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QIcon>
#include <QKeyEvent>
#include <QMenu>
#include <QPixmapCache>
#include <QScreen>

#include <utility>

using namespace Form1Definition;
using namespace WindowLayout;

TForm1 *Form1 = nullptr;

namespace {

// Each die by the N of its name, RxDiceN.
constexpr std::array<Die * TForm1::*, DiceCount> DieMembers{&TForm1::RxDice1, &TForm1::RxDice2, &TForm1::RxDice3,
                                                            &TForm1::RxDice4, &TForm1::RxDice5};
constexpr std::array<void (TForm1::*)(), DiceCount> DieClicks{
    &TForm1::RxDice1Click, &TForm1::RxDice2Click, &TForm1::RxDice3Click, &TForm1::RxDice4Click, &TForm1::RxDice5Click};
// The focus ring's corners around a die's square.
constexpr qreal DieRingCorner = 7;

} // namespace

TForm1::TForm1(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QString::fromLatin1(Title));
    setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
    setAttribute(Qt::WA_TranslucentBackground);
    QPalette black = palette();
    black.setColor(QPalette::Window, UnlockedColor);
    setPalette(black);
    setFont(Fonts::window());
    resize(StoredClientSize);
    createElements();
    // Placed before the window exists, it is made where it shows: moved at
    // its first show, it was made in the corner and moved before the map,
    // a request and a move to handle more on the way to the first frame.
    if (QScreen *desktop = screen())
        move(desktop->geometry().center() - rect().center());
}

TForm1::~TForm1()
{
    // QWidget's destructor closes the window, which ends a hold of ROLL; by
    // then this is no TForm1 any more, so nobody may hear of that hold's end.
    QObject::disconnect(fcShapeBtn1, &ShapedButton::mouseUp, nullptr, nullptr);
}

void TForm1::createElements()
{
    // The skin is a picture: under a right-to-left language the dice, their
    // numbers and keys keep their places, and only the texts turn.
    setLayoutDirection(Qt::LeftToRight);
    fcImageForm1 = new ImageForm(this);
    fcImageForm1->setObjectName(QStringLiteral("fcImageForm1"));
    fcImageForm1->setDragTolerance(DragTolerance);
    fcImageForm1->setToolTip(QCoreApplication::translate(TextContext, BackgroundHint));
    fcImageForm1->setPicture(QString::fromLatin1(BackgroundPicture), TransparentColor);

    // Painted in this order: background, logo, banner; dice and buttons above them all.
    Image1 = new Picture(fcImageForm1);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setGeometry(LogoRect);
    Image1->setToolTip(QCoreApplication::translate(TextContext, LogoHint));
    Image1->setPicture(QString::fromLatin1(LogoPicture), Picture::Drawing::Whole);
    connect(Image1, &Picture::clicked, this, &TForm1::Image1Click);
    // Around the round emblem, which nearly fills the logo's picture.
    const qreal ringSide = LogoEmblemSide + 2 * FocusRing::Gap;
    QPainterPath logoRing;
    logoRing.addEllipse(QRectF(QPointF(), QSizeF(ringSide, ringSide))
                            .translated(QRectF(Image1->rect()).center() - QPointF(ringSide, ringSide) / 2));
    FocusRing::setLine(Image1, logoRing, FocusRing::Ground::Metal);

    Image2 = new Picture(fcImageForm1);
    Image2->setObjectName(QStringLiteral("Image2"));
    Image2->setGeometry(BannerRect);
    Image2->setPicture(QString::fromLatin1(BannerPicture), Picture::Drawing::Transparent);

    for (const DieDefinition &definition : Dice) {
        Die *die = new Die(fcImageForm1);
        die->setObjectName(QString::fromLatin1(definition.name));
        die->move(definition.topLeft);
        die->setValue(definition.face);
        die->setTag(Unlocked);
        die->setColor(UnlockedColor);
        connect(die, &Die::clicked, this, DieClicks[size_t(definition.number - 1)]);
        QPainterPath ring;
        ring.addRoundedRect(FocusRing::around(QRectF(die->rect())), DieRingCorner, DieRingCorner);
        FocusRing::setLine(die, ring);
        this->*DieMembers[size_t(definition.number - 1)] = die;
    }

    const auto makeButton = [this](const ButtonDefinition &definition) {
        auto *button = new ShapedButton(QString::fromLatin1(definition.caption), fcImageForm1);
        button->setObjectName(QString::fromLatin1(definition.name));
        button->setGeometry(definition.geometry);
        button->setColor(definition.color);
        button->setFont(Fonts::make(QString::fromLatin1(definition.fontFamily), true));
        return button;
    };
    fcShapeBtn1 = makeButton(Roll);
    fcShapeBtn2 = makeButton(Clear);
    connect(fcShapeBtn1, &ShapedButton::mouseDown, this, &TForm1::fcShapeBtn1MouseDown);
    connect(fcShapeBtn1, &ShapedButton::mouseUp, this, &TForm1::fcShapeBtn1MouseUp);
    connect(fcShapeBtn2, &ShapedButton::clicked, this, &TForm1::fcShapeBtn2Click);

    PopupMenu1 = new PopupMenu(this);
    PopupMenu1->setObjectName(QStringLiteral("PopupMenu1"));
    PopupMenu1->setLayoutDirection(QGuiApplication::layoutDirection());
    // The keys' names in its shortcut column are Qt's own words; before it is sized.
    connect(PopupMenu1, &QMenu::aboutToShow, this, &Translations::needQtTexts);
    Help2 = PopupMenu1->addAction(QCoreApplication::translate(TextContext, HelpItem));
    Help2->setObjectName(QStringLiteral("Help2"));
    Exit3 = PopupMenu1->addAction(QCoreApplication::translate(TextContext, ExitItem));
    Exit3->setObjectName(QStringLiteral("Exit3"));
    connect(Help2, &QAction::triggered, this, &TForm1::Help2Click);
    connect(Exit3, &QAction::triggered, this, &TForm1::Exit3Click);
    // Shown in the menu's own column of keys; the window's keys do the work,
    // and in the open menu the entry's key chooses it.
    for (const auto &[entry, action] :
         {std::pair{Help2, WindowKeys::Action::Help}, std::pair{Exit3, WindowKeys::Action::Quit}}) {
        entry->setShortcut(WindowKeys::sequenceOf(action));
        entry->setShortcutContext(Qt::WidgetShortcut);
        entry->setShortcutVisibleInContextMenu(true);
    }
    fcImageForm1->setPopupMenu(PopupMenu1);

    // Every hint of the application shows as a balloon from here on.
    RzBalloonHints1 = new BalloonHints(this);
    setUpKeyboard();
}

void TForm1::setUpKeyboard()
{
    Image1->setFocusPolicy(Qt::TabFocus);
    // Screen order: the dice left to right, ROLL, the logo, CLEAR.
    QList<QWidget *> order;
    for (Die *die : diceOnScreen())
        order << die;
    order << fcShapeBtn1 << Image1 << fcShapeBtn2;
    for (qsizetype i = 1; i < order.size(); ++i)
        QWidget::setTabOrder(order[i - 1], order[i]);
    // The window keeps the focus itself until a key moves it: Qt would hand
    // it to the first die when the window activates, and the first Tab would
    // then skip that die.
    setFocus(Qt::OtherFocusReason);
    FocusRing::follow(this);
}

Die *TForm1::die(const DieDefinition &definition) const
{
    return this->*DieMembers[size_t(definition.number - 1)];
}

std::array<Die *, DiceCount> TForm1::diceOnScreen() const
{
    std::array<Die *, DiceCount> onScreen{};
    for (size_t place = 0; place < onScreen.size(); ++place)
        onScreen[place] = die(Dice[place]);
    return onScreen;
}

void TForm1::keyPressEvent(QKeyEvent *event)
{
    const std::optional<WindowKeys::Match> key = WindowKeys::match(*event);
    if (!key || key->action == WindowKeys::Action::MoveFocus) {
        QWidget::keyPressEvent(event);
        return;
    }
    // A held key's repeats begin nothing again.
    if (!event->isAutoRepeat())
        act(*key, *event);
}

void TForm1::act(const WindowKeys::Match &key, const QKeyEvent &event)
{
    switch (key.action) {
    case WindowKeys::Action::Menu:
        openMenuAtFocus();
        break;
    case WindowKeys::Action::LockDie:
        // By place on screen, as a screen reader counts them: 1 is the leftmost.
        diceOnScreen()[size_t(key.place)]->click();
        break;
    case WindowKeys::Action::Roll:
        fcShapeBtn1->pressByWindowKey(event);
        break;
    case WindowKeys::Action::Clear:
        fcShapeBtn2->click();
        break;
    case WindowKeys::Action::Help:
        Help2Click();
        break;
    case WindowKeys::Action::Quit:
        Exit3Click();
        break;
    case WindowKeys::Action::Close: // the menu and the help box close themselves, and a balloon goes at any key
    case WindowKeys::Action::MoveFocus:
        break;
    }
}

void TForm1::keyReleaseEvent(QKeyEvent *event)
{
    // R's release by the key that was pressed, whatever it types by now.
    if (event->isAutoRepeat() || !fcShapeBtn1->releaseByWindowKey(*event))
        QWidget::keyReleaseEvent(event);
}

void TForm1::openMenuAtFocus()
{
    QWidget *from = focusWidget();
    QWidget *at = from;
    if (!at || at == this || at->window() != this)
        at = fcImageForm1; // the disc
    PopupMenu1->popUpByKey(at->mapToGlobal(at->rect().center()), from);
}

void TForm1::fcShapeBtn1MouseDown()
{
    fcShapeBtn1->setColor(RollHeldColor);
    for (Die *die : dice())
        die->setInterval(uint(die->value()) * 10);
    for (Die *die : dice()) {
        if (die->tag() == Unlocked)
            die->setRotate(true);
    }
}

void TForm1::fcShapeBtn1MouseUp()
{
    for (Die *die : dice())
        die->setRotate(false);
    fcShapeBtn1->setColor(Roll.color);
}

void TForm1::toggleLock(Die *die)
{
    if (die->tag() != Locked) {
        die->setTag(Locked);
        die->setColor(LockedColor);
    } else {
        die->setTag(Unlocked);
        die->setColor(UnlockedColor);
    }
}

void TForm1::RxDice1Click()
{
    toggleLock(RxDice1);
}
void TForm1::RxDice2Click()
{
    toggleLock(RxDice2);
}
void TForm1::RxDice3Click()
{
    toggleLock(RxDice3);
}
void TForm1::RxDice4Click()
{
    toggleLock(RxDice4);
}
void TForm1::RxDice5Click()
{
    toggleLock(RxDice5);
}

void TForm1::fcShapeBtn2Click()
{
    for (Die *die : dice())
        die->setTag(Unlocked);
    for (Die *die : dice())
        die->setColor(UnlockedColor);
}

void TForm1::Image1Click()
{
    HandlerGuard::run([this] { return HomePageLink::follow(this); });
}

void TForm1::Help2Click()
{
    // Its OK button is Qt's own text.
    Translations::needQtTexts();
    HelpBox box(this);
    box.exec();
}

void TForm1::Exit3Click()
{
    close();
}

void TForm1::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // Six icon sizes are some 360 kB for the window system to take in; the
    // first frame does not show them, so they go after it.
    if (!m_iconAsked) {
        m_iconAsked = true;
        AfterFirstFrame::run(this, [this] { giveIcon(); });
    }
}

void TForm1::giveIcon()
{
    auto *icon = new WindowIconEngine;
    for (const IconDefinition &each : Icons)
        icon->addPicture(QSize(each.size, each.size), QString::fromLatin1(each.picture));
    setWindowIcon(QIcon(icon));
    // The icon's scaled copies in Qt's pixmap cache would only wake the idle
    // program every 30 s to drop them one by one.
    QPixmapCache::clear();
    // The window system holds its own copy now; should it ask again, the pages come back.
    for (const IconDefinition &each : Icons)
        BuiltInPicture::release(QString::fromLatin1(each.picture));
}

void TForm1::closeEvent(QCloseEvent *event)
{
    event->accept();
    emit closed();
}
