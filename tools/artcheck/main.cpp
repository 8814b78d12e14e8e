// tumblebox-artcheck ASSETSDIR: exits non-zero, naming file and rule, when a
// committed picture would break the window's look or shape.

#include "ArtChecker.h"

#include <QCoreApplication>

#include <cstdio>

int main(int argc, char **argv)
{
    // Image format plugins (JPEG, ICO) are found through the application.
    QCoreApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: tumblebox-artcheck ASSETSDIR\n");
        return 2;
    }
    ArtChecker checker(QString::fromLocal8Bit(argv[1]));
    if (!checker.run()) {
        for (const QString &failure : checker.failures())
            std::fprintf(stderr, "tumblebox-artcheck: %s\n", qPrintable(failure));
        std::fprintf(stderr, "tumblebox-artcheck: %d rule(s) broken in %s\n", int(checker.failures().size()), argv[1]);
        return 1;
    }
    return 0;
}
