#include "accessibility/AccessibleElements.h"

#include "accessibility/AccessibleBalloon.h"
#include "accessibility/AccessibleButton.h"
#include "accessibility/AccessibleDie.h"
#include "accessibility/AccessiblePicture.h"
#include "accessibility/AccessibleWindow.h"
#include "accessibility/Announcer.h"
#include "accessibility/AtSpiStates.h"
#include "accessibility/SpokenName.h"
#include "dice/Die.h"
#include "hints/BalloonWindow.h"
#include "skin/Picture.h"
#include "skin/ShapedButton.h"
#include "ui/Form1Definition.h"
#include "ui/PopupMenu.h"
#include "ui/TForm1.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QCoreApplication>

namespace {

AccessibleElements::Listener g_listener = nullptr;

// The event lives on the caller's stack, so a listener must copy what it wants to keep after
// returning.
void send(QAccessibleEvent *event)
{
    // This comes before the visibility test, so a listener also gets events of a window not yet
    // shown.
    if (g_listener) {
        g_listener(event);
        return;
    }
    // Before the window shows there is nothing on screen to tell of, and
    // asking would start Qt's accessibility bridge ahead of the first frame.
    if (auto *widget = qobject_cast<QWidget *>(event->object()); widget && !widget->window()->isVisible())
        return;
    QAccessible::updateAccessibility(event);
}

void announce(QObject *object, QAccessible::Event what)
{
    QAccessibleEvent event(object, what);
    send(&event);
}

// In a state change event a set bit means that the state changed, not that it is now on; the new
// value is read from the interface's state(). So the callers set checked or pressed for unlocking
// and release too.
void announceState(QObject *object, void (*mark)(QAccessible::State &))
{
    QAccessible::State changed;
    mark(changed);
    QAccessibleStateChangeEvent event(object, changed);
    send(&event);
}

void tell(Announcer *line, const QString &news)
{
    // The name goes in before the event, since a reader asks for it on hearing the event. The note
    // itself stays hidden; send() tests only its top-level window.
    line->note()->setAccessibleName(news);
    announce(line->note(), QAccessible::ObjectShow);
}

QString lockNews(const Die *die)
{
    return AccessibleDie::placeAndFace(die) + AccessibleDie::lockWords(die);
}

// "2", "2 and 5", "1, 2 and 5".
QString placesSaid(const QStringList &places)
{
    if (places.size() < 2)
        return places.join(QString());
    //: The last two of a list of places: "2 and 5".
    return AccessibleElements::tr("%1 and %2")
        .arg(places.first(places.size() - 1).join(AccessibleElements::tr(", ")), places.last());
}

// The faces left to right, the places of the locked dice and the total, once
// no die tumbles or settles any more: what a glance at the dice would add up.
void tellFacesOnceStill(Announcer *line, const TForm1 *form)
{
    QStringList faces;
    QStringList locked;
    int total = 0;
    int place = 0;
    for (const Form1Definition::DieDefinition &definition : Form1Definition::Dice) {
        const Die *die = form->die(definition);
        ++place;
        if (die->hasTicker())
            return;
        faces << AccessibleDie::faceWord(die->value());
        if (die->tag() == WindowLayout::Locked)
            locked << QString::number(place);
        total += die->value();
    }
    const QString said = faces.join(AccessibleElements::tr(", "));
    if (locked.isEmpty()) {
        //: %1 is the faces left to right, each after the last's comma; %2 their total.
        tell(line, AccessibleElements::tr("Dice: %1. Total %2").arg(said).arg(total));
        return;
    }
    //: %2 is the places of the locked dice, counted from the left: "2", "2 and 5", "1, 2 and 5";
    //: the form follows how many they are.
    tell(line, AccessibleElements::tr("Dice: %1. Locked: %2. Total %3", nullptr, int(locked.size()))
                   .arg(said, placesSaid(locked))
                   .arg(total));
}

// The help names a button by its painted caption, in every language; a name
// that does not hold the caption is heard after it, so both lead to the button.
QString buttonName(const Form1Definition::ButtonDefinition &button)
{
    const QString name = QCoreApplication::translate("Form1Definition", button.accessibleName);
    const QString caption = QString::fromLatin1(button.caption);
    if (name.contains(caption, Qt::CaseInsensitive))
        return name;
    //: A button's spoken name: %1 is the caption painted on it (ROLL, CLEAR), as the help names it; %2 its name.
    return AccessibleElements::tr("%1 (%2)").arg(caption, name);
}

} // namespace

void AccessibleElements::setListener(Listener listener)
{
    g_listener = listener;
}

QAccessibleInterface *AccessibleElements::create(const QString &, QObject *object)
{
    if (auto *die = qobject_cast<Die *>(object))
        return new AccessibleDie(die);
    if (auto *button = qobject_cast<ShapedButton *>(object))
        return new AccessibleButton(button);
    if (auto *picture = qobject_cast<Picture *>(object))
        return new AccessiblePicture(picture);
    if (auto *form = qobject_cast<TForm1 *>(object))
        return new AccessibleWindow(form);
    if (auto *balloon = qobject_cast<BalloonWindow *>(object))
        return new AccessibleBalloon(balloon);
    if (auto *line = qobject_cast<Announcer *>(object))
        return new QAccessibleWidget(line, QAccessible::StatusBar);
    // The note is a plain QWidget, so it is known only by its Announcer parent.
    if (auto *line = qobject_cast<Announcer *>(object->parent()); line && object == line->note())
        return new QAccessibleWidget(line->note(), QAccessible::Notification);
    // With nullptr Qt goes on to its other factories, so ordinary widgets keep their standard
    // interfaces.
    return nullptr;
}

void AccessibleElements::install()
{
    // A local static is initialised once, so a further attach() does not install the factory
    // again.
    static const bool installed = [] {
        QAccessible::installFactory(&AccessibleElements::create);
        return true;
    }();
    Q_UNUSED(installed);
}

void AccessibleElements::attach(TForm1 *form)
{
    install();
    name(form);
    for (const Form1Definition::DieDefinition &definition : Form1Definition::Dice)
        watch(form->die(definition));
    watch(form->fcShapeBtn1);
    watch(form->fcShapeBtn2);
    AccessibleWindow::describeOnce(form);
    // A menu closed by key says where the focus went back to.
    QObject::connect(form->PopupMenu1, &PopupMenu::dismissedByKey, form, [form](QWidget *to) {
        if (to != form)
            announce(to, QAccessible::Focus);
    });
    narrate(form);
}

void AccessibleElements::name(TForm1 *form)
{
    SpokenName::set(form, QString::fromLatin1(WindowLayout::Title));
    SpokenName::set(form->Image1, QCoreApplication::translate(WindowLayout::TextContext, WindowLayout::LogoName));
    SpokenName::set(form->Image2, QString::fromLatin1(WindowLayout::Title));
    // A screen reader counts the dice as the eye does, left to right.
    int place = 0;
    for (const Form1Definition::DieDefinition &definition : Form1Definition::Dice)
        SpokenName::set(form->die(definition), tr("Die %1").arg(++place));
    SpokenName::set(form->fcShapeBtn1, buttonName(Form1Definition::Roll));
    SpokenName::set(form->fcShapeBtn2, buttonName(Form1Definition::Clear));
}

void AccessibleElements::watch(Die *die)
{
    QObject::connect(die, &Die::rollingChanged, die, [die] { announce(die, QAccessible::NameChanged); });
    QObject::connect(die, &Die::valueChanged, die, [die] {
        if (!die->hasTicker())
            announce(die, QAccessible::NameChanged);
    });
    // The colour follows the lock, so its change is the lock's. No checked
    // state changes with it: the news tells the lock, once.
    QObject::connect(die, &Die::colorChanged, die, [die] { announce(die, QAccessible::NameChanged); });
}

void AccessibleElements::watch(ShapedButton *button)
{
    auto pressedChanged = [button] {
        announceState(button, [](QAccessible::State &s) { s.pressed = true; });
        // AtSpiStates writes straight to the bus, past send(), so it is left out while a listener
        // is set or accessibility is inactive.
        if (!g_listener && QAccessible::isActive()) {
            AtSpiStates::changed(QAccessible::queryAccessibleInterface(button), QStringLiteral("pressed"),
                                 button->isHeld());
        }
    };
    QObject::connect(button, &ShapedButton::mouseDown, button, pressedChanged);
    QObject::connect(button, &ShapedButton::mouseUp, button, pressedChanged);
}

void AccessibleElements::narrate(TForm1 *form)
{
    auto *line = new Announcer(form);
    for (const Form1Definition::DieDefinition &definition : Form1Definition::Dice) {
        Die *die = form->die(definition);
        // Also for a click that brings the focus: Orca takes the element under
        // a press for its own focus, silently, and then reads nothing when the
        // focus comes. A die that has the focus already tells its lock itself
        // where the reader hears its new name; told again, it would be heard twice.
        QObject::connect(die, &Die::clicked, line, [line, die] {
            if (!(FocusedNameChangesAreRead && die->hasFocus()))
                tell(line, lockNews(die));
        });
        QObject::connect(die, &Die::rollingChanged, line, [line, form](bool rolling) {
            if (!rolling)
                tellFacesOnceStill(line, form);
        });
    }
    // With every die locked nothing rolls, and the faces are told as ROLL comes up.
    QObject::connect(form->fcShapeBtn1, &ShapedButton::mouseUp, line, [line, form] { tellFacesOnceStill(line, form); });
    QObject::connect(form->fcShapeBtn2, &ShapedButton::clicked, line, [line] { tell(line, tr("All dice unlocked")); });
}
