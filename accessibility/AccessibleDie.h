#pragma once

#include <QAccessibleWidget>
#include <QCoreApplication>

class Die;

// A die as a screen reader hears it: a button named for its place, face and
// lock ("Die 3, five, locked", "Die 2, two, not locked") and described by the
// keys that lock it. Not a check box: Orca would add "check box not checked"
// to the name's own words, and "checked" again at every lock.
class AccessibleDie : public QAccessibleWidget
{
    Q_DECLARE_TR_FUNCTIONS(AccessibleDie)

public:
    explicit AccessibleDie(Die *die);

    QString text(QAccessible::Text t) const override;
    QStringList actionNames() const override;
    void doAction(const QString &actionName) override;

    static QString faceWord(int face);
    // "Die 3, five", or "Die 3, rolling" while it tumbles: where it is and what it shows.
    static QString placeAndFace(const Die *die);
    // "locked" or "not locked", the same words wherever the lock is told.
    static QString lockWords(const Die *die);

private:
    Die *die() const;
};
