#include "accessibility/AccessibleWindow.h"

#include "accessibility/KeyHelp.h"
#include "accessibility/SpokenName.h"
#include "ui/TForm1.h"

#include <QGuiApplication>
#include <QWindow>

namespace {

constexpr char KeysToldProperty[] = "tumbleboxKeysTold";
constexpr char WasActiveProperty[] = "tumbleboxWasActive";

} // namespace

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
    return widget()->property(KeysToldProperty).toBool() ? QString() : KeyHelp::of(widget());
}

void AccessibleWindow::describeOnce(TForm1 *window)
{
    QObject::connect(qApp, &QGuiApplication::focusWindowChanged, window, [window](QWindow *now) {
        const bool active = now && now == window->windowHandle();
        if (!active && window->property(WasActiveProperty).toBool())
            window->setProperty(KeysToldProperty, true);
        if (active)
            window->setProperty(WasActiveProperty, true);
    });
}
