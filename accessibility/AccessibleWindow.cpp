/*
 * Describes the main window by its key help; its other texts stay with Qt's widget interface.
 */
#include "accessibility/AccessibleWindow.h"

#include "accessibility/KeyHelp.h"
#include "ui/TForm1.h"

AccessibleWindow::AccessibleWindow(TForm1 *window)
    : QAccessibleWidget(window)
{
}

QString AccessibleWindow::text(QAccessible::Text t) const
{
    return t == QAccessible::Description ? KeyHelp::of(widget()) : QAccessibleWidget::text(t);
}
