/*
 * Paints a red disc and routes three mouse handlers into ask(), each acting only for its own Move
 * value. Motion asks at once, press and release through a timer. Once ask() has run, m_asked keeps
 * later events from starting another request.
 */
#include "BareDisc.h"

#include <QApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QTimer>
#include <QWindow>

#include <cstdio>

BareDisc::BareDisc(Move move)
    : m_move(move)
{
    setWindowFlags(Qt::FramelessWindowHint);
    setAttribute(Qt::WA_TranslucentBackground);
    setFixedSize(Side, Side);
    // The mask also shapes input: presses in the square's corners miss this window.
    setMask(QRegion(rect(), QRegion::Ellipse));
}

int BareDisc::run(int argc, char **argv, Move move)
{
    QApplication app(argc, argv);
    BareDisc window(move);
    window.show();
    return app.exec();
}

void BareDisc::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(255, 0, 0));
    painter.drawEllipse(rect());
}

void BareDisc::mousePressEvent(QMouseEvent *event)
{
    std::printf("press %d\n", int(event->button()));
    // Piped stdout is block-buffered, so without the flush a reader would wait.
    std::fflush(stdout);
    if (m_move == Move::AfterPress && event->button() == Qt::LeftButton && !m_asked)
        QTimer::singleShot(500, this, [this] { ask(); });
}

void BareDisc::mouseMoveEvent(QMouseEvent *event)
{
    // In a move event button() is always NoButton; held buttons are in buttons().
    if (m_move == Move::AtMotion && (event->buttons() & Qt::LeftButton) && !m_asked)
        ask();
}

void BareDisc::mouseReleaseEvent(QMouseEvent *event)
{
    if (m_move == Move::AfterRelease && event->button() == Qt::LeftButton && !m_asked)
        QTimer::singleShot(300, this, [this] { ask(); });
}

void BareDisc::ask()
{
    m_asked = true;
    windowHandle()->startSystemMove();
    std::printf("asked\n");
    std::fflush(stdout);
}
