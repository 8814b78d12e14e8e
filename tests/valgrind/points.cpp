// Prints the points a script clicks in the main window, in window
// coordinates, from the program's own layout: one "x y" line per name.
//   tumblebox-points roll die clear disc
#include "OpenDisc.h"

#include "layout/WindowLayout.h"

#include <cstdio>
#include <cstring>

namespace {

bool point(const char *name, QPoint *at)
{
    using namespace WindowLayout;
    const struct
    {
        const char *name;
        QPoint at;
    } points[] = {
        {"roll", RollRect.center()},
        // Clear of the caption and the rounded corners: the button's own colour.
        {"roll-fill", RollRect.topLeft() + QPoint(RollRect.height() / 2, RollRect.height() / 2)},
        {"clear", ClearRect.center()},
        {"die", DiePlaces[0] + QPoint(DieSide / 2, DieSide / 2)},
        {"disc", OpenDisc},
        {"logo", LogoRect.center()},
        {"banner", BannerRect.center()},
    };
    for (const auto &p : points) {
        if (std::strcmp(p.name, name) == 0) {
            *at = p.at;
            return true;
        }
    }
    return false;
}

} // namespace

int main(int argc, char *argv[])
{
    for (int i = 1; i < argc; ++i) {
        QPoint at;
        if (!point(argv[i], &at)) {
            std::fprintf(stderr, "tumblebox-points: no point named %s\n", argv[i]);
            return 2;
        }
        std::printf("%d %d\n", at.x(), at.y());
    }
    return 0;
}
