#pragma once

#include "input/KeyRepeats.h"

#include <QObject>
#include <QPointer>

#include <functional>
#include <vector>

class QEvent;
class QWidget;

// The application's one input filter. Every event of the application passes
// it before any widget has it: first the key repeats Qt left unflagged are
// eaten (KeyRepeats), then each listener sees what is left, in the order they
// signed up. The holds and the balloon hints are its listeners. Installed
// with the first listener, once per application object.
class InputWatch : public QObject
{
public:
    // True eats the event.
    using See = std::function<bool(QObject *watched, QEvent *event)>;

    // see() is called for every event for as long as listener lives.
    static void listen(QObject *listener, See see);

    // What takes the pointer and the keyboard from an element, as the watch
    // sees each event go by: a popup showing, a modal box, the element's
    // window going inactive or away. Whatever holds or hints there lets go.
    static bool takesAway(const QObject *watched, const QEvent *event, const QWidget *from);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    InputWatch();
    static InputWatch &instance();

    struct Listener
    {
        QPointer<QObject> listener;
        See see;
    };
    KeyRepeats m_repeats;
    std::vector<Listener> m_listeners;
};
