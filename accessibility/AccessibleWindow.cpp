/*
 * Gives the main window its spoken name and a key description that ends once the window has lost
 * the keyboard. describeOnce() records focus changes in s_told and text() reads them there.
 */
#include "accessibility/AccessibleWindow.h"

#include "accessibility/KeyHelp.h"
#include "accessibility/SpokenName.h"
#include "ui/TForm1.h"

#include <QGuiApplication>
#include <QWindow>

QHash<const QWidget *, AccessibleWindow::Told> AccessibleWindow::s_told;

AccessibleWindow::AccessibleWindow(TForm1 *window)
    : QAccessibleWidget(window)
{
}

QString AccessibleWindow::text(QAccessible::Text t) const
{
    if (t == QAccessible::Name)
        return SpokenName::of(widget());
    if (t != QAccessible::Description)
        return QAccessibleWidget::text(t);
    return s_told.value(widget()).keys ? QString() : KeyHelp::of(widget());
}

void AccessibleWindow::describeOnce(TForm1 *window)
{
    // Without this, a later window at the same address would inherit the old entry.
    QObject::connect(window, &QObject::destroyed, [window] { s_told.remove(window); });
    QObject::connect(qApp, &QGuiApplication::focusWindowChanged, window, [window](QWindow *now) {
        const bool active = now && now == window->windowHandle();
        Told &told = s_told[window];
        // Focus elsewhere before the window was ever active does not count.
        if (!active && told.wasActive)
            told.keys = true;
        if (active)
            told.wasActive = true;
    });
}
