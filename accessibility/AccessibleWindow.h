#pragma once

#include <QAccessibleWidget>

class TForm1;

// The main window as Qt presents it, described by the keys that work anywhere in it.
class AccessibleWindow : public QAccessibleWidget
{
public:
    explicit AccessibleWindow(TForm1 *window);

    QString text(QAccessible::Text t) const override;
};
