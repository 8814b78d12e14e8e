/*
 * Finds the sentence on the keys for a widget by comparing its pointer with the main form's
 * members. The form itself gets the general text, and an element that matches nothing gets an
 * empty string.
 */
#include "accessibility/KeyHelp.h"

#include "dice/Die.h"
#include "ui/Form1Definition.h"
#include "ui/Picture.h"
#include "ui/ShapedButton.h"

#include <iterator>

QString KeyHelp::of(const QWidget *element)
{
    if (qobject_cast<const TForm1 *>(element)) {
        return QStringLiteral("Tab and Shift+Tab move between the dice and the buttons. Hold R to roll. "
                              "1 to 5 lock or unlock the die at that place, C unlocks all. "
                              "The Menu key or Shift+F10 opens the menu, F1 opens Help, Escape closes them.");
    }
    // The comparisons below need the form's members, so a widget in another window gets no help.
    auto *form = qobject_cast<const TForm1 *>(element->window());
    if (!form)
        return {};
    // Numbered as the dice are read out, left to right.
    for (int place = 0; place < int(std::size(Form1Definition::Dice)); ++place) {
        // Places count from zero and keys from one: index 2 gives "Space, Return or 3".
        if (form->*Form1Definition::Dice[place].element == element)
            return QStringLiteral("Space, Return or %1 locks it or unlocks it.").arg(place + 1);
    }
    if (element == form->*Form1Definition::Roll.element)
        return QStringLiteral("Hold Space, or R anywhere, to roll the unlocked dice.");
    if (element == form->*Form1Definition::Clear.element)
        return QStringLiteral("Space, Return or C unlocks all dice.");
    if (element == form->Image1)
        return QStringLiteral("Space or Return opens it.");
    return {};
}
