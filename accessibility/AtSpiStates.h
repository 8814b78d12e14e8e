#pragma once

class QAccessibleInterface;
class QString;

// State changes that Qt 6.4's AT-SPI bridge drops: it forwards only checked,
// active, enabled, focused and showing, so a change of pressed, say, never
// reaches a screen reader. This sends such a change the way the bridge sends
// the others: from the bridge's own bus connection and the object's path.
class AtSpiStates
{
public:
    static void changed(QAccessibleInterface *iface, const QString &state, bool on);
};
