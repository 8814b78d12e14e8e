/*
 * Notes the mouse buttons down as the menu opens and swallows the first release of each, leaving
 * other releases to QMenu.
 */
#include "ui/PopupMenu.h"

#include <QGuiApplication>
#include <QMouseEvent>

PopupMenu::PopupMenu(QWidget *parent)
    : QMenu(parent)
{
}

void PopupMenu::showEvent(QShowEvent *event)
{
    // QMenu itself takes the release of any button as a choice.
    m_downAtOpen = QGuiApplication::mouseButtons();
    QMenu::showEvent(event);
}

void PopupMenu::mousePressEvent(QMouseEvent *event)
{
    // A fresh press makes this button's next release count as a choice again.
    m_downAtOpen &= ~event->button();
    QMenu::mousePressEvent(event);
}

void PopupMenu::mouseReleaseEvent(QMouseEvent *event)
{
    if (m_downAtOpen & event->button()) {
        m_downAtOpen &= ~event->button();
        event->accept();
        return;
    }
    QMenu::mouseReleaseEvent(event);
}
