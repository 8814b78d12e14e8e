#pragma once

#include <QObject>

#include <functional>

class QWidget;

// Runs a job once a window's first frame has gone to the window system: for
// what the window needs but its first frame does not show.
class AfterFirstFrame : public QObject
{
    Q_OBJECT

public:
    // Call once the window exists on the window system (from its show event on).
    static void run(QWidget *window, std::function<void()> job);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    AfterFirstFrame(QWidget *window, std::function<void()> job);

    std::function<void()> m_job;
};
