/*
 * Shows one floor window and runs the event loop until it ends, passing on an optional first-paint
 * delay in milliseconds.
 */
#include "FloorWindow.h"

#include <QApplication>

#include <cstring>
#include <string>

// bench_floor [--late-first-paint-ms N]
int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    int late = 0;
    for (int i = 1; i + 1 < argc; ++i) {
        if (std::strcmp(argv[i], "--late-first-paint-ms") == 0)
            late = std::stoi(argv[++i]);
    }
    FloorWindow window(late);
    window.show();
    return app.exec();
}
