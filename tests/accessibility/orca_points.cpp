// Prints where the session script clicks, in window coordinates, from the
// window's own layout: one "name=x,y" a line.
#include "layout/WindowLayout.h"

#include <cstdio>
#include <iterator>

int main()
{
    using namespace WindowLayout;
    const auto print = [](const char *name, QPoint at) { std::printf("%s=%d,%d\n", name, at.x(), at.y()); };
    const QPoint toCentre(DieSide / 2, DieSide / 2);
    for (int place = 0; place < int(std::size(DiePlaces)); ++place) {
        const QByteArray name = "die" + QByteArray::number(place + 1);
        print(name.constData(), DiePlaces[place] + toCentre);
    }
    print("roll", RollRect.center());
    print("clear", ClearRect.center());
    // Bare disc: between the row of dice and the logo.
    print("disc", {LogoRect.center().x(), (DiePlaces[0].y() + DieSide + LogoRect.top()) / 2});
    return 0;
}
