#include "input/Hold.h"

#include "base/Scheduler.h"
#include "input/InputWatch.h"
#include "input/XServerState.h"

#include <QApplication>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QList>
#include <QMouseEvent>
#include <QPointer>
#include <QWidget>

#include <memory>
#include <vector>

namespace {

// How often a key's hold looks whether its key is still down.
constexpr int KeyCheckInterval = 100;

Hold::Holders holdersOf(Qt::MouseButtons buttons)
{
    Hold::Holders holders;
    for (Qt::MouseButton button : {Qt::LeftButton, Qt::RightButton, Qt::MiddleButton}) {
        if (buttons & button)
            holders |= Hold::holderOf(button);
    }
    return holders;
}

// The buttons the window system itself counts as down: on X11 the server's
// pointer state, which a release lost on its way through Qt cannot leave stale.
Qt::MouseButtons buttonsDown()
{
    if (const std::optional<Qt::MouseButtons> down = XServerState::buttonsDown())
        return *down;
    return QGuiApplication::mouseButtons();
}

} // namespace

// The holds now on, and how each ends: it sees every event on the input
// watch, and asks the window system nothing unless a hold is on.
class Hold::Holds : public QObject
{
public:
    Holds()
        : QObject(qApp)
    {
        InputWatch::listen(this, [this](QObject *watched, QEvent *event) {
            if (!held.isEmpty())
                judge(watched, event);
            return false;
        });
    }

    QList<QPointer<Hold>> held; // the holds now on

    // Another client's grab takes a held key's release, and where the window
    // never became active (no window manager) no focus change tells of it.
    // So while a key holds, the X server is asked now and then whether it is
    // still down.
    void watchKeys()
    {
        if (m_keyCheck || !XServerState::isAvailable())
            return;
        m_keyCheck = Scheduler::instance().createTimer();
        m_keyCheck->setCallback([this] { checkKeys(); });
        m_keyCheck->start(KeyCheckInterval);
    }

private:
    void judge(QObject *watched, QEvent *event)
    {
        // A hold's end may end or begin others; each is judged as it was when the event came.
        const QList<QPointer<Hold>> now = held;
        switch (event->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseMove:
            for (Hold *hold : now) {
                if (hold)
                    hold->seeMouse(watched, event);
            }
            // The window sees even the events Qt 6.4 then hands to no widget,
            // such as the release after a press that came while another button
            // was down elsewhere. Looked at once the widgets have had theirs.
            if (watched->isWindowType())
                askWindowSystem();
            break;
        case QEvent::FocusOut:
            for (Hold *hold : now) {
                if (hold && hold->m_element == watched && (hold->m_holders & Key)) {
                    hold->m_holders &= ~Key;
                    if (!hold->isHeld())
                        hold->end(End::TakenAway);
                }
            }
            break;
        default:
            for (Hold *hold : now) {
                if (hold && InputWatch::takesAway(watched, event, hold->m_element))
                    hold->takeAway();
            }
            break;
        }
    }

    bool mouseHeld() const
    {
        for (const Hold *hold : held) {
            if (hold && (hold->m_holders & MouseButtons))
                return true;
        }
        return false;
    }

    // Qt 6.4 keeps a button down in its own state when its release was lost,
    // as when a popup's grab ends; so the window system is asked. Its answer
    // runs ahead of the events still on their way: a release it has already
    // sent is handled by the next turn of the event loop, and only what is
    // still held then, and still up, was lost.
    void askWindowSystem()
    {
        if (m_asking || !mouseHeld())
            return;
        m_asking = true;
        QMetaObject::invokeMethod(
            this,
            [this] {
                m_asking = false;
                const Holders first = holdersOf(buttonsDown());
                if (!mouseHeld() || lost(first) == None)
                    return;
                QMetaObject::invokeMethod(
                    this,
                    [this, first] {
                        const Holders upTwice = ~first & ~holdersOf(buttonsDown());
                        const QList<QPointer<Hold>> now = held;
                        for (Hold *hold : now) {
                            if (hold)
                                hold->letGoOf(hold->m_holders & MouseButtons & upTwice);
                        }
                    },
                    Qt::QueuedConnection);
            },
            Qt::QueuedConnection);
    }

    Holders lost(Holders down) const
    {
        Holders up;
        for (const Hold *hold : held) {
            if (hold)
                up |= hold->m_holders & MouseButtons & ~down;
        }
        return up;
    }

    void checkKeys()
    {
        const auto isUp = [](quint32 code) { return !XServerState::keyIsDown(code).value_or(true); };
        bool keysHeld = false;
        const QList<QPointer<Hold>> now = held;
        for (Hold *hold : now) {
            if (!hold)
                continue;
            Holders up;
            if ((hold->m_holders & Key) && isUp(hold->m_keyOnElement.nativeCode))
                up |= Key;
            if ((hold->m_holders & WindowKey) && isUp(hold->m_keyInWindow.nativeCode))
                up |= WindowKey;
            hold->letGoOf(up);
            keysHeld = keysHeld || (hold && (hold->m_holders & (Key | WindowKey)));
        }
        if (keysHeld)
            m_keyCheck->start(KeyCheckInterval);
        else
            m_keyCheck.reset();
    }

    bool m_asking = false;
    std::unique_ptr<OneShotTimer> m_keyCheck;
};

Hold::Holds &Hold::holds()
{
    // One per application object; a test may make several in turn.
    static QPointer<Holds> holds;
    if (!holds)
        holds = new Holds;
    return *holds;
}

Hold::Hold(QWidget *element)
    : QObject(element)
    , m_element(element)
{
    holds();
}

Hold::~Hold()
{
    holds().held.removeAll(this);
}

Hold::Holder Hold::holderOf(Qt::MouseButton button)
{
    // Qt 6.4 reports no button down at the left release while button 10 is
    // held, and never delivers button 10's release: a side button that held
    // would hold for good. Only the three buttons of the game hold.
    switch (button) {
    case Qt::LeftButton:
        return LeftButton;
    case Qt::RightButton:
        return RightButton;
    case Qt::MiddleButton:
        return MiddleButton;
    default:
        return None;
    }
}

bool Hold::press(Holder holder, const QKeyEvent *key)
{
    if (holder == None || (m_holders & holder))
        return false;
    const KeyDown down = key ? KeyDown{key->nativeScanCode(), key->key()} : KeyDown{};
    if (holder == Key)
        m_keyOnElement = down;
    if (holder == WindowKey)
        m_keyInWindow = down;
    if (down.nativeCode)
        holds().watchKeys();
    const bool begins = !isHeld();
    m_holders |= holder;
    if (!begins)
        return false;
    m_releasedAt.reset();
    holds().held.append(this);
    emit began();
    return true;
}

void Hold::release(Holder holder)
{
    letGoOf(holder);
}

bool Hold::release(Holder holder, const QKeyEvent &key)
{
    if (holder != Key && holder != WindowKey)
        return false;
    const KeyDown &down = holder == Key ? m_keyOnElement : m_keyInWindow;
    const bool same = down.nativeCode ? key.nativeScanCode() == down.nativeCode
                                      : down.qtKey && !key.nativeScanCode() && key.key() == down.qtKey;
    if (same)
        letGoOf(holder);
    return same;
}

void Hold::letGoOf(Holders up)
{
    if (!(m_holders & up))
        return;
    m_holders &= ~up;
    if (!isHeld())
        end(End::Released);
}

void Hold::takeAway()
{
    if (!isHeld())
        return;
    m_holders = None;
    end(End::TakenAway);
}

void Hold::end(End how)
{
    holds().held.removeAll(this);
    emit ended(how);
}

void Hold::seeMouse(QObject *, const QEvent *event)
{
    const auto *mouse = static_cast<const QMouseEvent *>(event);
    // A button whose release went elsewhere is up by the next event that says so.
    Holders up = m_holders & MouseButtons & ~holdersOf(mouse->buttons());
    if (event->type() == QEvent::MouseButtonRelease)
        up |= m_holders & holderOf(mouse->button());
    if (up == None)
        return;
    if (event->type() == QEvent::MouseButtonRelease)
        m_releasedAt = mouse->globalPosition().toPoint();
    letGoOf(up);
}
