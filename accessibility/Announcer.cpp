#include "accessibility/Announcer.h"

Announcer::Announcer(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("Announcer"));
    setFocusPolicy(Qt::NoFocus);
    // Hidden before the note is in it: hiding a line that holds it tells a
    // screen reader the note hid, and on Qt 6.8 that telling starts Qt's
    // accessibility bridge here, before the window is even made.
    hide();
    m_note = new QWidget(this);
    m_note->setObjectName(QStringLiteral("AnnouncerNote"));
    m_note->setFocusPolicy(Qt::NoFocus);
}
