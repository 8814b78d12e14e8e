#pragma once

#include <QMenu>

// The options menu. Only a deliberate click picks an entry: the release of a
// button that was already down when the menu opened chooses nothing.
class PopupMenu : public QMenu
{
    Q_OBJECT

public:
    explicit PopupMenu(QWidget *parent = nullptr);

protected:
    void showEvent(QShowEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    Qt::MouseButtons m_downAtOpen = Qt::NoButton;
};
