#include "accessibility/AccessibleDie.h"

#include "accessibility/KeyHelp.h"
#include "accessibility/SpokenName.h"
#include "dice/Die.h"
#include "layout/WindowLayout.h"

AccessibleDie::AccessibleDie(Die *die)
    : QAccessibleWidget(die, QAccessible::Button)
{
}

Die *AccessibleDie::die() const
{
    return static_cast<Die *>(widget());
}

QString AccessibleDie::faceWord(int face)
{
    static const char *const words[]
        = {QT_TRANSLATE_NOOP("AccessibleDie", "one"),   QT_TRANSLATE_NOOP("AccessibleDie", "two"),
           QT_TRANSLATE_NOOP("AccessibleDie", "three"), QT_TRANSLATE_NOOP("AccessibleDie", "four"),
           QT_TRANSLATE_NOOP("AccessibleDie", "five"),  QT_TRANSLATE_NOOP("AccessibleDie", "six")};
    return tr(words[qBound(1, face, 6) - 1]);
}

QString AccessibleDie::placeAndFace(const Die *die)
{
    // Reading out every tumble would drown the reader; the face is told once it is still.
    //: %1 is the die's name ("Die 3"), %2 its face or "rolling".
    return tr("%1, %2").arg(SpokenName::of(die), die->hasTicker() ? tr("rolling") : faceWord(die->value()));
}

QString AccessibleDie::lockWords(const Die *die)
{
    return die->tag() == WindowLayout::Locked ? tr(", locked") : tr(", not locked");
}

QString AccessibleDie::text(QAccessible::Text t) const
{
    switch (t) {
    case QAccessible::Name: {
        // Where it is, what it shows and its lock, as a reader landing on it
        // hears it; "rolling" says enough of a die that is not locked.
        if (die()->tag() != WindowLayout::Locked && die()->hasTicker())
            return placeAndFace(die());
        return placeAndFace(die()) + lockWords(die());
    }
    case QAccessible::Description:
        return KeyHelp::of(die());
    default:
        return QAccessibleWidget::text(t);
    }
}

QStringList AccessibleDie::actionNames() const
{
    return {pressAction(), toggleAction()};
}

void AccessibleDie::doAction(const QString &actionName)
{
    if (actionName == toggleAction() || actionName == pressAction())
        die()->click();
}
