#pragma once

#include <QAccessibleWidget>

class Die;

// A die as a screen reader hears it: a check box named for its place, face
// and lock ("Die 3, five, locked", "Die 2, two, not locked"), checked while it
// is locked and described by the keys that lock it.
class AccessibleDie : public QAccessibleWidget
{
public:
    explicit AccessibleDie(Die *die);

    QString text(QAccessible::Text t) const override;
    QAccessible::State state() const override;
    QStringList actionNames() const override;
    void doAction(const QString &actionName) override;

    static QString faceWord(int face);
    // "Die 3, five", or "Die 3, rolling" while it tumbles: where it is and what it shows.
    static QString placeAndFace(const Die *die);

private:
    Die *die() const;
};
