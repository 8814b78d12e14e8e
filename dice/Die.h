#pragma once

#include "input/ClickTracker.h"
#include "layout/WindowLayout.h"

#include <QColor>
#include <QWidget>

#include <memory>

class OneShotTimer;

// The die control: a 66 x 66 square showing one face. While Rotate is on it
// tumbles on a ticker of its own; the ticker exists only while the die rolls
// or settles. Tag is free for the owner (the main window keeps the lock there).
// Tab gives it the focus, and so does a click once it is done; Space or
// Return on it is a click.
class Die : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(int Value READ value WRITE setValue NOTIFY valueChanged)
    Q_PROPERTY(int Tag READ tag WRITE setTag)
    Q_PROPERTY(QColor Color READ color WRITE setColor NOTIFY colorChanged)
    Q_PROPERTY(uint Interval READ interval WRITE setInterval)
    Q_PROPERTY(bool Rotate READ rotate WRITE setRotate)

public:
    static constexpr int Side = WindowLayout::DieSide;

    explicit Die(QWidget *parent = nullptr);
    ~Die() override;

    int value() const { return m_value; }
    void setValue(int face);

    int tag() const { return m_tag; }
    void setTag(int tag) { m_tag = tag; }

    QColor color() const { return m_color; }
    void setColor(const QColor &color);

    uint interval() const { return m_interval; }
    void setInterval(uint ms);

    bool rotate() const { return m_rotate; }
    void setRotate(bool on);

    bool hasTicker() const { return bool(m_ticker); }
    // What a click does, for a screen reader's press: the same as a mouse click.
    void click() { emit clicked(); }

    QSize sizeHint() const override { return {Side, Side}; }

signals:
    void clicked();
    void doubleClicked();
    void valueChanged(int face);
    void colorChanged(const QColor &color);
    // The ticker came (the die tumbles) or went (the die is still).
    void rollingChanged(bool rolling);

protected:
    void paintEvent(QPaintEvent *event) override;
    void enterEvent(QEnterEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    void tick();

    int m_value = 1;
    int m_tag = 0;
    QColor m_color = Qt::black;
    uint m_interval = 1000;
    bool m_rotate = false;
    ClickTracker m_click;
    std::unique_ptr<OneShotTimer> m_ticker;
};
