/*
 * Talks to the X server over one connection: input is faked through XTest, and the pointer state
 * and pixels are read back with Xlib. The input calls end in XSync, which waits for the server but
 * not for the program that receives the events. Check isOpen() first, because the other members
 * use the connection without testing it. grabElsewhere() opens a second connection, since it has
 * to act as a different client.
 */
#include "XDisplay.h"

#include <QtGlobal>

#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>

namespace {
// A refused request (a picture past the screen, a grab refused) fails that
// check, not the whole test process with the program left running.
int reportOnly(Display *, XErrorEvent *error)
{
    qWarning("X error %d on request %d", int(error->error_code), int(error->request_code));
    // Xlib ignores the value. Returning at all is what counts, as the default handler exits the
    // process.
    return 0;
}
} // namespace

XDisplay::XDisplay()
    : m_display(XOpenDisplay(nullptr))
{
    // The handler holds for the whole process, so it covers grabElsewhere()'s connection too.
    XSetErrorHandler(reportOnly);
}

XDisplay::~XDisplay()
{
    if (m_display)
        XCloseDisplay(m_display);
}

void XDisplay::moveTo(QPoint at)
{
    // Screen -1 means the one the pointer is on.
    XTestFakeMotionEvent(m_display, -1, at.x(), at.y(), CurrentTime);
    XSync(m_display, False);
}

void XDisplay::press(int button)
{
    XTestFakeButtonEvent(m_display, unsigned(button), True, CurrentTime);
    XSync(m_display, False);
}

void XDisplay::release(int button)
{
    XTestFakeButtonEvent(m_display, unsigned(button), False, CurrentTime);
    XSync(m_display, False);
}

void XDisplay::click(int button)
{
    press(button);
    release(button);
}

void XDisplay::key(const char *keysymName)
{
    // Only the key that carries the symbol is pressed, without Shift or other modifiers.
    const KeyCode code = XKeysymToKeycode(m_display, XStringToKeysym(keysymName));
    XTestFakeKeyEvent(m_display, code, True, CurrentTime);
    XTestFakeKeyEvent(m_display, code, False, CurrentTime);
    XSync(m_display, False);
}

void XDisplay::keyDown(const char *keysymName)
{
    XTestFakeKeyEvent(m_display, XKeysymToKeycode(m_display, XStringToKeysym(keysymName)), True, CurrentTime);
    XSync(m_display, False);
}

void XDisplay::keyUp(const char *keysymName)
{
    XTestFakeKeyEvent(m_display, XKeysymToKeycode(m_display, XStringToKeysym(keysymName)), False, CurrentTime);
    XSync(m_display, False);
}

unsigned XDisplay::buttonsDown() const
{
    Window root, child;
    int rootX, rootY, x, y;
    unsigned mask = 0;
    XQueryPointer(m_display, DefaultRootWindow(m_display), &root, &child, &rootX, &rootY, &x, &y, &mask);
    // Button1Mask is bit 8, so the shift brings button 1 to bit 0: buttons 1 and 3 down give
    // 0x500, then 5.
    return (mask & (Button1Mask | Button2Mask | Button3Mask)) >> 8;
}

QPoint XDisplay::pointer() const
{
    Window root, child;
    int rootX = 0, rootY = 0, x, y;
    unsigned mask;
    XQueryPointer(m_display, DefaultRootWindow(m_display), &root, &child, &rootX, &rootY, &x, &y, &mask);
    return {rootX, rootY};
}

QSize XDisplay::screenSize() const
{
    return {DisplayWidth(m_display, DefaultScreen(m_display)), DisplayHeight(m_display, DefaultScreen(m_display))};
}

QImage XDisplay::grab(const QRect &area) const
{
    QImage image(area.size(), QImage::Format_RGB32);
    image.fill(Qt::black);
    // X refuses a picture that reaches past the screen; what lies off it stays black.
    const QRect on = area & QRect(QPoint(0, 0), screenSize());
    if (on.isEmpty())
        return image;
    XImage *shot = XGetImage(m_display, DefaultRootWindow(m_display), on.x(), on.y(), unsigned(on.width()),
                             unsigned(on.height()), AllPlanes, ZPixmap);
    // Null when the server refused the request; the picture stays black.
    if (!shot)
        return image;
    // Where the visible part starts within the picture. An area 40 wide at x = -10 has 30 columns
    // on screen, so offset.x() is 10 and the first ten columns stay black.
    const QPoint offset = on.topLeft() - area.topLeft();
    for (int y = 0; y < on.height(); ++y) {
        auto *line = reinterpret_cast<QRgb *>(image.scanLine(y + offset.y())) + offset.x();
        for (int x = 0; x < on.width(); ++x)
            line[x] = QRgb(XGetPixel(shot, x, y)) | 0xff000000u;
    }
    XDestroyImage(shot);
    return image;
}

QRgb XDisplay::pixel(QPoint at) const
{
    return grab(QRect(at, QSize(1, 1))).pixel(0, 0);
}

bool XDisplay::grabElsewhere(const QRect &area, const std::function<void()> &meanwhile)
{
    Display *other = XOpenDisplay(nullptr);
    if (!other)
        return false;
    XSetWindowAttributes attributes{};
    // Keeps a window manager from placing or decorating the window.
    attributes.override_redirect = True;
    attributes.background_pixel = WhitePixel(other, DefaultScreen(other));
    const Window cover = XCreateWindow(other, DefaultRootWindow(other), area.x(), area.y(), unsigned(area.width()),
                                       unsigned(area.height()), 0, CopyFromParent, InputOutput, CopyFromParent,
                                       CWOverrideRedirect | CWBackPixel, &attributes);
    XMapRaised(other, cover);
    // The window must be mapped before the grabs, as X refuses to grab for one that is not
    // viewable.
    XSync(other, False);
    const bool pointer = XGrabPointer(other, cover, False, ButtonPressMask | ButtonReleaseMask | PointerMotionMask,
                                      GrabModeAsync, GrabModeAsync, None, None, CurrentTime)
                         == GrabSuccess;
    XGrabKeyboard(other, cover, False, GrabModeAsync, GrabModeAsync, CurrentTime);
    XSync(other, False);
    // Runs even if the pointer grab was refused, so the caller has to check the result.
    if (meanwhile)
        meanwhile();
    XUngrabKeyboard(other, CurrentTime);
    XUngrabPointer(other, CurrentTime);
    XDestroyWindow(other, cover);
    XCloseDisplay(other);
    return pointer;
}
