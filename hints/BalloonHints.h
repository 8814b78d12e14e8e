#pragma once

#include "hints/BalloonWindow.h"

#include <QObject>
#include <QPoint>
#include <QPointer>

#include <memory>

class OneShotTimer;
class QWidget;

// The application's hint settings: once made, every widget's toolTip shows
// as a yellow balloon with the timing below, in place of Qt's own tip. It
// watches the pointer application-wide, through the input watch,
// since Qt sends no tooltip events to inactive windows and its short pause
// cannot be set.
class BalloonHints : public QObject
{
    Q_OBJECT

public:
    explicit BalloonHints(QWidget *owner);
    ~BalloonHints() override;

    BalloonWindow *balloon() const { return m_balloon; }
    bool isShowing() const;

private:
    bool see(QObject *watched, QEvent *event);
    void pointerOver(QWidget *widget, QPoint local, QPoint global);
    void pointerLeft(QWidget *widget);
    void cancel();
    void showHint();
    void hideHint();
    bool holds(const QObject *widget) const;

    QPointer<BalloonWindow> m_balloon;
    std::unique_ptr<OneShotTimer> m_showTimer;
    std::unique_ptr<OneShotTimer> m_hideTimer;
    QPointer<QWidget> m_control; // the hinted widget under the pointer
    QPoint m_spot;
    bool m_active = false;      // a hint shows, or did until the pointer moved on to another hinted widget
    bool m_pointerKnown = true; // no popup or box has had the pointer since it last moved
};
