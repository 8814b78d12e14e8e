/*
 * Builds the hidden status line and its note, neither of which takes the keyboard focus.
 */
#include "accessibility/Announcer.h"

Announcer::Announcer(QWidget *parent)
    : QWidget(parent)
    , m_note(new QWidget(this))
{
    setObjectName(QStringLiteral("Announcer"));
    m_note->setObjectName(QStringLiteral("AnnouncerNote"));
    setFocusPolicy(Qt::NoFocus);
    m_note->setFocusPolicy(Qt::NoFocus);
    hide();
}
