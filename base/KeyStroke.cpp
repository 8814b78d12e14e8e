/*
 * Tells a held key's repeats by Qt's own auto-repeat flag.
 */
#include "base/KeyStroke.h"

#include <QKeyEvent>

bool KeyStroke::isRepeat(const QKeyEvent &event)
{
    return event.isAutoRepeat();
}
