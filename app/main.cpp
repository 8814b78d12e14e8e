/*
 * Creates the windows before run(), which shows the main one.
 */
#include "app/TumbleboxApp.h"

int main(int argc, char *argv[])
{
    TumbleboxApp app(argc, argv);
    app.createForms();
    return app.finish(app.run());
}
