/*
 * Builds the key descriptions from the rows of a WindowKeys table. of() sends the main window to
 * ofWindow(), which joins the words of each row, and matches other elements to an action whose row
 * supplies the sentence. Both load Qt's texts before naming a key.
 */
#include "accessibility/KeyHelp.h"

#include "dice/Die.h"
#include "language/Translations.h"
#include "skin/Picture.h"
#include "skin/ShapedButton.h"
#include "ui/Form1Definition.h"
#include "ui/TForm1.h"

namespace {

using Action = WindowKeys::Action;

QString wordsOf(const WindowKeys::Row &row)
{
    QString words = WindowKeys::tr(row.words);
    // The dice keys are told as a range worked out from the first chord, so their key codes must
    // be consecutive: with five dice and a first key of Qt::Key_1, the last is Qt::Key_5.
    if (row.action == Action::LockDie) {
        const WindowKeys::Chord first = row.chords[0];
        const WindowKeys::Chord last{first.key + Form1Definition::DiceCount - 1, first.needs};
        return words.arg(WindowKeys::name(first), WindowKeys::name(last));
    }
    // Each arg() fills the lowest-numbered placeholder left, so chords must stand in the order of
    // the row's placeholders. A zero key marks an unused slot.
    for (const WindowKeys::Chord &chord : row.chords) {
        if (chord.key)
            words = words.arg(WindowKeys::name(chord));
    }
    return words;
}

QString elementWords(Action action, int place, WindowKeys::Table keys)
{
    const WindowKeys::Row *row = WindowKeys::rowOf(action, keys);
    if (!row || !row->elementWords)
        return {};
    return WindowKeys::tr(row->elementWords).arg(WindowKeys::keyOf(action, place, keys));
}

} // namespace

QString KeyHelp::ofWindow(WindowKeys::Table keys)
{
    // The keys' names are Qt's own words.
    Translations::needQtTexts();
    QString help;
    for (const WindowKeys::Row &row : keys)
        help = joined(help, wordsOf(row));
    return help;
}

QString KeyHelp::joined(const QString &first, const QString &next)
{
    // Lets ofWindow() start from an empty string without a leading separator.
    if (first.isEmpty() || next.isEmpty())
        return first + next;
    //: Joins two sentences of the key help, or a hint and its keys: a space in most languages, none after 。 or ，.
    return tr("%1 %2").arg(first, next);
}

QString KeyHelp::of(const QWidget *element, WindowKeys::Table keys)
{
    Translations::needQtTexts();
    if (qobject_cast<const TForm1 *>(element))
        return ofWindow(keys);
    auto *form = qobject_cast<const TForm1 *>(element->window());
    if (!form)
        return {};
    // Numbered as the dice are read out, left to right.
    const auto dice = form->diceOnScreen();
    // Places count from 0 here, unlike the spoken die names, which start at 1.
    for (int place = 0; place < int(dice.size()); ++place) {
        if (dice[size_t(place)] == element)
            return elementWords(Action::LockDie, place, keys);
    }
    if (element == form->fcShapeBtn1)
        return elementWords(Action::Roll, 0, keys);
    if (element == form->fcShapeBtn2)
        return elementWords(Action::Clear, 0, keys);
    if (element == form->Image1)
        return tr("Space or Return opens it.");
    return {};
}
