#pragma once

#include <QObject>
#include <QPoint>

#include <optional>

class QEvent;
class QKeyEvent;
class QWidget;

// One element held down: ROLL, the window's drag, the wait for the right
// release that opens the menu. It begins at its first holder's press and ends
// at its last holder's release, or when something takes it away: a popup
// showing, a modal box, the element's window going inactive or away, and for
// a key on the focused element, the focus leaving it.
//
// The whole life of a hold is in Hold.cpp. Its element calls press() and, for
// a key, release(). A mouse button's release, wherever it goes, ends its
// holder on its way to the window, before any widget has it; the window
// system is asked where a release may have been lost, and while a key holds,
// whether it is still down. Every hold ends in end().
class Hold : public QObject
{
    Q_OBJECT

public:
    enum Holder : unsigned {
        None = 0,
        LeftButton = 0x1,
        RightButton = 0x2,
        MiddleButton = 0x4,
        MouseButtons = LeftButton | RightButton | MiddleButton,
        Key = 0x10,       // a key on the focused element: gone when the focus leaves it
        WindowKey = 0x20, // a key anywhere in the element's window
        Click = 0x40,     // a click by key or by a screen reader: over at once, whoever else holds
    };
    Q_DECLARE_FLAGS(Holders, Holder)
    enum class End {
        Released,  // the last holder let go, or was found up
        TakenAway, // by a popup, a box, the window's loss
    };

    explicit Hold(QWidget *element);
    ~Hold() override;

    // Only the left, right and middle buttons hold; any other is None.
    static Holder holderOf(Qt::MouseButton button);

    // True when this press began the hold. A key holder names its key's
    // press, so that its release is known and one another client takes is found.
    bool press(Holder holder, const QKeyEvent *key = nullptr);
    void release(Holder holder);
    // Whether this is the release of the key last pressed as holder (Key or
    // WindowKey), which it lets go of if it still holds. The key is the
    // physical one, whatever it types by now: AltGr or a layout switch may
    // have come in between.
    bool release(Holder holder, const QKeyEvent &key);
    void takeAway();

    bool isHeld() const { return m_holders != None; }
    // Where the pointer was at the mouse release that let this hold go; none
    // when it ended otherwise.
    std::optional<QPoint> releasedAt() const { return m_releasedAt; }

signals:
    void began();
    void ended(Hold::End how);

private:
    class Holds;
    static Holds &holds();
    void end(End how);
    void seeMouse(QObject *watched, const QEvent *event);
    void letGoOf(Holders up);

    QWidget *m_element;
    Holders m_holders = None;
    struct KeyDown
    {
        quint32 nativeCode = 0; // as the window system knows it; 0 for a key the program sent itself
        int qtKey = 0;          // by which such a key is known instead
    };
    KeyDown m_keyOnElement; // of Key and of WindowKey
    KeyDown m_keyInWindow;
    std::optional<QPoint> m_releasedAt;
};

Q_DECLARE_OPERATORS_FOR_FLAGS(Hold::Holders)
