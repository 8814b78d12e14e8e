#include "ui/AfterFirstFrame.h"

#include <QEvent>
#include <QWidget>
#include <QWindow>

AfterFirstFrame::AfterFirstFrame(QWidget *window, std::function<void()> job)
    : QObject(window)
    , m_job(std::move(job))
{
}

void AfterFirstFrame::run(QWidget *window, std::function<void()> job)
{
    QWindow *handle = window->windowHandle();
    if (!handle) {
        job();
        return;
    }
    handle->installEventFilter(new AfterFirstFrame(window, std::move(job)));
}

bool AfterFirstFrame::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::Expose && static_cast<QWindow *>(watched)->isExposed()) {
        watched->removeEventFilter(this);
        // The window paints and hands its frame over while it handles this
        // event; a queued call comes after that, and its requests behind the frame's.
        QMetaObject::invokeMethod(
            this,
            [this] {
                m_job();
                deleteLater();
            },
            Qt::QueuedConnection);
    }
    return false;
}
