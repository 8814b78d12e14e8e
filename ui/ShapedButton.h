#pragma once

#include <QColor>
#include <QImage>
#include <QWidget>

class QPainter;

// A flat button cut to a rounded rectangle. It reports every button's press
// and the end of the hold, and a left click.
class ShapedButton : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(QColor Color READ color WRITE setColor)

public:
    static constexpr int CornerSize = 25; // corners are quarter-ellipses this wide and high

    explicit ShapedButton(const QString &caption, QWidget *parent = nullptr);
    ~ShapedButton() override;

    QString caption() const { return m_caption; }
    void setCaption(const QString &caption);

    QColor color() const { return m_color; }
    void setColor(const QColor &color);

    // The button's outline in its own coordinates; painting and hit-testing share it.
    QRegion shape() const;
    bool isHeld() const { return m_held != Qt::NoButton; }
    // A quick left click, as a screen reader's press makes it: down, up, clicked.
    void click();

signals:
    void mouseDown(Qt::MouseButton button);
    // The last held button is up, however that came about.
    void mouseUp(Qt::MouseButton button);
    void clicked();

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void enterEvent(QEnterEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void press(Qt::MouseButton button);
    void release(Qt::MouseButton button);
    void releaseLostButtons(Qt::MouseButtons down);
    void endHold();
    void watchForLostRelease(bool on);
    void drawCaption(QPainter &painter);

    QString m_caption;
    QColor m_color = Qt::lightGray;
    Qt::MouseButtons m_held = Qt::NoButton;
    bool m_watching = false;
    // The caption from the skin's lettering, kept for the ink and scale it was drawn for.
    QImage m_lettered;
    QRgb m_letteredInk = 0;
    int m_letteredScale = 0; // 0: to be drawn
};
