#include "input/KeyRepeats.h"

#include "input/XServerState.h"

#include <QKeyEvent>

bool KeyRepeats::eats(const QObject *watched, const QEvent *event)
{
    // A key event reaches its window first, then the widgets; it is judged once, there.
    if (!watched->isWindowType())
        return false;
    // A repeat's press that went to another window is not waited for.
    if (event->type() == QEvent::FocusOut || event->type() == QEvent::Hide) {
        m_repeating.clear();
        return false;
    }
    if (event->type() != QEvent::KeyPress && event->type() != QEvent::KeyRelease)
        return false;
    const auto *key = static_cast<const QKeyEvent *>(event);
    const quint32 code = key->nativeScanCode();
    if (key->isAutoRepeat() || code == 0)
        return false;
    if (event->type() == QEvent::KeyPress) {
        const bool repeat = m_repeating.contains(code);
        m_repeating.clear();
        return repeat;
    }
    if (XServerState::keyIsDown(code).value_or(false)) {
        m_repeating.insert(code);
        return true;
    }
    m_repeating.remove(code);
    return false;
}
