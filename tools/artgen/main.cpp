// tumblebox-artgen OUTDIR: draws all of Tumblebox's pictures into OUTDIR.

#include "ArtGenerator.h"

#include <cstdio>

// Exits with 2 unless exactly one argument follows the program name, with 1 when run() fails, its
// errorString() going to stderr, and with 0 otherwise.
int main(int argc, char **argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: tumblebox-artgen OUTDIR\n");
        return 2;
    }
    ArtGenerator generator(QString::fromLocal8Bit(argv[1]));
    if (!generator.run()) {
        std::fprintf(stderr, "tumblebox-artgen: %s\n", qPrintable(generator.errorString()));
        return 1;
    }
    std::printf("tumblebox-artgen: wrote %d files\n", int(generator.written().size()));
    return 0;
}
