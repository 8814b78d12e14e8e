// Prints where the session script clicks, in window coordinates, from the
// window's own definition: one "name=x,y" a line.
#include "dice/Die.h"
#include "ui/Form1Definition.h"

#include <cstdio>

int main()
{
    using namespace Form1Definition;
    const auto print = [](const char *name, QPoint at) { std::printf("%s=%d,%d\n", name, at.x(), at.y()); };
    int place = 0;
    for (const DieDefinition &definition : Dice) {
        const QString name = QStringLiteral("die%1").arg(++place);
        print(name.toLatin1().constData(), definition.topLeft + QPoint(Die::Side / 2, Die::Side / 2));
    }
    print("roll", Roll.geometry.center());
    print("clear", Clear.geometry.center());
    // Bare disc: between the row of dice and the logo.
    print("disc", {LogoRect.center().x(), (Dice[0].topLeft.y() + Die::Side + LogoRect.top()) / 2});
    return 0;
}
