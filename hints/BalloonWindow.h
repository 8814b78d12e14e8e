#pragma once

#include "hints/BalloonLayout.h"
#include "layout/WindowLayout.h"

#include <QPixmap>
#include <QWidget>

// The yellow balloon that shows a hint: a shaped, always-on-top window that
// never takes the focus or the mouse.
class QPainter;

class BalloonWindow : public QWidget
{
    Q_OBJECT

public:
    static constexpr QColor Fill = WindowLayout::BalloonColor;

    // The parent is the window the balloon belongs to when nothing else is hinted.
    explicit BalloonWindow(QWidget *parent = nullptr);

    // Shows text in a balloon pointing at spot (screen coordinates), above
    // whatever window hinted holds.
    void popUp(const QString &text, QPoint spot, QWidget *hinted = nullptr);

    QString text() const { return m_text; }
    const BalloonLayout &layout() const { return m_layout; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QPixmap render(qreal pixelRatio) const;
    void drawRightToLeft(QPainter &painter) const;

    QString m_text;
    BalloonLayout m_layout;
    QPixmap m_pixmap;
};
