#pragma once

#include <QColor>
#include <QImage>
#include <QWidget>

class Hold;
class QKeyEvent;
class QPainter;
class QPainterPath;

// A flat button cut to a rounded rectangle. It reports the start and the end
// of its hold (by the left, right or middle button, or by Space while it has
// the focus) and a click: a left click, Space let go, Return.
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
    // The outline drawn in rect: the button's own, and its focus ring's.
    static QPainterPath outline(const QRectF &rect);
    // Where device pixels are finer than the window's, the mask, in whole
    // window pixels, cuts the buttons' edges in steps; the widget beneath,
    // unclipped by it, draws the rest of on's buttons at the device's own.
    static void paintEdges(QPainter &painter, const QWidget *on);
    bool isHeld() const;
    // A key of the window's own that holds the button (R for ROLL): its press,
    // and its release, true when that is the same physical key's.
    void pressByWindowKey(const QKeyEvent &key);
    bool releaseByWindowKey(const QKeyEvent &key);
    // A quick click, as a screen reader's press or Return makes it: down, up, clicked.
    void click();

signals:
    // The hold began, by a button here or a key.
    void mouseDown();
    // The hold is over, however that came about.
    void mouseUp();
    void clicked();

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void enterEvent(QEnterEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void keyReleaseEvent(QKeyEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;

private:
    void press(Qt::MouseButton button);
    void drawCaption(QPainter &painter);

    QString m_caption;
    QColor m_color = Qt::lightGray;
    Hold *m_hold;
    // What a release may click with: pressed here and not taken away since.
    bool m_leftArmed = false;
    bool m_spaceArmed = false;
    // The caption from the skin's lettering, kept for the ink and scale it was drawn for.
    QImage m_lettered;
    QRgb m_letteredInk = 0;
    int m_letteredScale = 0; // 0: to be drawn
};
