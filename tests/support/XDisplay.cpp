/*
 * Sends input to the X server and reads back its state and pixels over one Xlib connection kept
 * open for the object's life. Input calls end in XSync, so the server has taken the event, but the
 * program under test may not have read it yet; roundTrip() closes that gap by pinging its window.
 * Pixels are read from the root window, so they show what is on screen, whichever window drew it.
 * isOpen() has to be true before the other members that use the connection are called.
 */
#include "XDisplay.h"

#include <QDeadlineTimer>
#include <QtGlobal>

#include <poll.h>

#include <X11/XKBlib.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>

namespace {
// A refused request (a picture past the screen, a grab refused) fails that
// check, not the whole test process with the program left running.
int reportOnly(Display *, XErrorEvent *error)
{
    // Xlib ignores the value returned; what counts is returning at all, as its default handler
    // ends the process.
    qWarning("X error %d on request %d", int(error->error_code), int(error->request_code));
    return 0;
}
} // namespace

XDisplay::XDisplay()
    : m_display(XOpenDisplay(nullptr))
{
    // The handler is set for the whole process, so it also covers the second connection that
    // grabElsewhere() opens.
    XSetErrorHandler(reportOnly);
}

XDisplay::~XDisplay()
{
    if (m_display)
        XCloseDisplay(m_display);
}

void XDisplay::moveTo(QPoint at)
{
    // Screen -1 means the one the pointer is already on. The False given to XSync keeps events
    // that are waiting in the queue.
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
    keyDown(keysymName);
    keyUp(keysymName);
}

void XDisplay::keyDown(const char *keysymName)
{
    // Only the key itself goes down, without modifiers: "A" and "a" press the same key, and Shift
    // has to be held by a keyDown() of its own.
    XTestFakeKeyEvent(m_display, XKeysymToKeycode(m_display, XStringToKeysym(keysymName)), True, CurrentTime);
    XSync(m_display, False);
}

void XDisplay::keyUp(const char *keysymName)
{
    XTestFakeKeyEvent(m_display, XKeysymToKeycode(m_display, XStringToKeysym(keysymName)), False, CurrentTime);
    XSync(m_display, False);
}

void XDisplay::keyCode(unsigned code, bool down)
{
    XTestFakeKeyEvent(m_display, code, down ? True : False, CurrentTime);
    XSync(m_display, False);
}

// Qt answers a window manager's _NET_WM_PING as it reads it, by sending the
// message back to the root window. It hands the mouse and key events it read
// with it on to the widgets in the same turn of its loop, and reads nothing
// new within a turn. So a second ping, sent once the first is answered, is
// read in a later turn: after those events were handled and after the paints
// they asked for were sent.
bool XDisplay::roundTrip(unsigned long window, int timeoutMs)
{
    // Each ping has the full timeout, so the default of 10000 ms can add up to 20 s. If the first
    // gets no answer, the second is not sent.
    return ping(window, timeoutMs) && ping(window, timeoutMs);
}

bool XDisplay::ping(unsigned long window, int timeoutMs)
{
    const Window root = DefaultRootWindow(m_display);
    // The answer is sent to the root window, so this connection has to select events there.
    XSelectInput(m_display, root, StructureNotifyMask);
    const Atom protocols = XInternAtom(m_display, "WM_PROTOCOLS", False);
    const Atom pingAtom = XInternAtom(m_display, "_NET_WM_PING", False);
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = window;
    event.xclient.message_type = protocols;
    event.xclient.format = 32;
    event.xclient.data.l[0] = long(pingAtom);
    // A late answer to ping 4 is thus dropped while ping 5 is waited for.
    event.xclient.data.l[1] = ++m_pings; // told apart from other answers by this
    event.xclient.data.l[2] = long(window);
    // With no event mask, the server delivers the message to the client that created the window,
    // whatever events it selected.
    XSendEvent(m_display, window, False, NoEventMask, &event);
    XFlush(m_display);
    const QDeadlineTimer deadline(timeoutMs);
    while (!deadline.hasExpired()) {
        // The queue is emptied before poll(), because Xlib may already have read the answer off
        // the socket, and poll() would then wait for bytes that have come. Other events are thrown
        // away here.
        while (XPending(m_display)) {
            XEvent answer;
            XNextEvent(m_display, &answer);
            if (answer.type == ClientMessage && answer.xclient.message_type == protocols
                && Atom(answer.xclient.data.l[0]) == pingAtom && answer.xclient.data.l[1] == m_pings)
                return true;
        }
        pollfd wait{ConnectionNumber(m_display), POLLIN, 0};
        poll(&wait, 1, int(qMin<qint64>(deadline.remainingTime(), 100)));
    }
    return false;
}

unsigned XDisplay::buttonsDown() const
{
    Window root, child;
    int rootX, rootY, x, y;
    unsigned mask = 0;
    XQueryPointer(m_display, DefaultRootWindow(m_display), &root, &child, &rootX, &rootY, &x, &y, &mask);
    // X keeps buttons 1 to 3 in bits 8 to 10 of the mask: 1 and 3 held give 0x500, returned as 5.
    // Buttons 4 and 5, the wheel, are left out.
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

unsigned XDisplay::keycode(const char *keysymName) const
{
    return XKeysymToKeycode(m_display, XStringToKeysym(keysymName));
}

void XDisplay::focusNowhere()
{
    XSetInputFocus(m_display, None, RevertToNone, CurrentTime);
    XSync(m_display, False);
}

unsigned long XDisplay::inputFocus() const
{
    Window focus = None;
    int revert = 0;
    XGetInputFocus(m_display, &focus, &revert);
    return focus;
}

bool XDisplay::repeatsKeys() const
{
    XKeyboardState state{};
    XGetKeyboardControl(m_display, &state);
    return state.global_auto_repeat == AutoRepeatModeOn;
}

bool XDisplay::repeatsKey(const char *keysymName) const
{
    XKeyboardState state{};
    XGetKeyboardControl(m_display, &state);
    const unsigned code = keycode(keysymName);
    // One bit per keycode in 32 bytes: code 38 is bit 6 of byte 4. Code 0 means that no key has
    // this keysym.
    return state.global_auto_repeat == AutoRepeatModeOn && code > 0 && code < 256
           && (state.auto_repeats[code / 8] & (1 << (code % 8)));
}

bool XDisplay::repeatTiming(unsigned *delayMs, unsigned *intervalMs) const
{
    return XkbGetAutoRepeatRate(m_display, XkbUseCoreKbd, delayMs, intervalMs);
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
    if (!shot)
        return image;
    // For an area from x = -10 and 30 wide, the picture starts at 0 and is 20 wide; the offset of
    // 10 leaves columns 0 to 9 black.
    const QPoint offset = on.topLeft() - area.topLeft();
    // The server's pixels carry no alpha of use, so it is set to opaque; otherwise a comparison
    // with QColor::rgb() would fail on equal colours.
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
    // A point off the screen reads as opaque black.
    return grab(QRect(at, QSize(1, 1))).pixel(0, 0);
}

bool XDisplay::grabElsewhere(const QRect &area, const std::function<void()> &meanwhile)
{
    // Grabs conflict only between clients, and a second connection counts as another client even
    // within one process.
    Display *other = XOpenDisplay(nullptr);
    if (!other)
        return false;
    XSetWindowAttributes attributes{};
    // Keeps a window manager from intercepting the map: the grabs are refused unless the window is
    // viewable.
    attributes.override_redirect = True;
    attributes.background_pixel = WhitePixel(other, DefaultScreen(other));
    const Window cover = XCreateWindow(other, DefaultRootWindow(other), area.x(), area.y(), unsigned(area.width()),
                                       unsigned(area.height()), 0, CopyFromParent, InputOutput, CopyFromParent,
                                       CWOverrideRedirect | CWBackPixel, &attributes);
    XMapRaised(other, cover);
    XSync(other, False);
    const bool pointer = XGrabPointer(other, cover, False, ButtonPressMask | ButtonReleaseMask | PointerMotionMask,
                                      GrabModeAsync, GrabModeAsync, None, None, CurrentTime)
                         == GrabSuccess;
    const bool keyboard
        = XGrabKeyboard(other, cover, False, GrabModeAsync, GrabModeAsync, CurrentTime) == GrabSuccess;
    XSync(other, False);
    // Runs even if a grab was refused; only the result tells.
    if (meanwhile)
        meanwhile();
    XUngrabKeyboard(other, CurrentTime);
    XUngrabPointer(other, CurrentTime);
    XDestroyWindow(other, cover);
    XCloseDisplay(other);
    return pointer && keyboard;
}

bool XDisplay::keyboardIsGrabbedElsewhere() const
{
    // The server has no query for this, so the grab is tried, and given back at once if it
    // succeeds. Other refusals than AlreadyGrabbed count as not grabbed.
    const int result
        = XGrabKeyboard(m_display, DefaultRootWindow(m_display), False, GrabModeAsync, GrabModeAsync, CurrentTime);
    if (result == GrabSuccess) {
        XUngrabKeyboard(m_display, CurrentTime);
        XSync(m_display, False);
    }
    return result == AlreadyGrabbed;
}
