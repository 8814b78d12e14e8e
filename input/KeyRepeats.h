#pragma once

#include <QSet>
#include <QtGlobal>

class QEvent;
class QObject;

// Tells the X server's own key repeats from a person's presses and releases.
// Qt 6.4's xcb plug-in flags a repeat's release and press as auto-repeated only
// when the press is already in its queue as it reads the release; on a busy
// machine it often is not, and the pair then looks like the key let go and
// pressed again. The server still counts a repeating key as down, so an
// unflagged release of a key it holds is a repeat: it and the press that
// follows are eaten before they reach a widget.
class KeyRepeats
{
public:
    // True when the event, as it reaches a window, is such an unflagged repeat.
    bool eats(const QObject *watched, const QEvent *event);

private:
    QSet<quint32> m_repeating; // keys whose repeat's release was eaten, their press still to come
};
