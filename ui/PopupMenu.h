#pragma once

#include <QMenu>

#include <QPointer>

// The options menu. Only a deliberate click picks an entry: the release of a
// button that was already down when the menu opened chooses nothing. Opened by
// key, it opens with its first entry active, as desktop menus do, and when it
// closes with nothing chosen the focus goes back where it was.
class PopupMenu : public QMenu
{
    Q_OBJECT

public:
    explicit PopupMenu(QWidget *parent = nullptr);

    // Opens at the point, its first entry active; from is where the focus
    // goes back should it close with nothing chosen.
    void popUpByKey(QPoint at, QWidget *from);

signals:
    // Closed by key with nothing chosen; the focus is back on from.
    void dismissedByKey(QWidget *from);

protected:
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    Qt::MouseButtons m_downAtOpen = Qt::NoButton;
    QPointer<QWidget> m_openedByKeyAt; // the focus when a key opened it
    bool m_chosen = false;
};
