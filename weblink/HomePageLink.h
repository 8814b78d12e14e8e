#pragma once

class QWidget;

// The logo's link: writes the redirect page next to the program and hands it
// to the desktop.
class HomePageLink
{
public:
    static void follow(QWidget *owner);
};
