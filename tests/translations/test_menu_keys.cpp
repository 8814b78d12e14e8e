// The menu's shortcut column under German: the keys' names are Qt's own
// words, read only once a menu is about to show, and in time for it.
#include "VirtualTimeWindow.h"

#include "language/Translations.h"
#include "ui/TForm1.h"

#include <QAction>
#include <QKeySequence>
#include <QMenu>
#include <QTest>

class TestMenuKeys : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { Translations::install(); }

    void shortcutColumnIsTranslatedWhenTheMenuOpens()
    {
        VirtualTimeWindow<TForm1> fixture;
        TForm1 *form = fixture.make();
        const auto shown = [form] { return form->Exit3->shortcut().toString(QKeySequence::NativeText); };
        // Nothing of Qt's own texts read yet.
        QCOMPARE(shown(), QStringLiteral("Ctrl+Q"));
        form->PopupMenu1->popup(form->mapToGlobal(form->rect().center()));
        QCOMPARE(shown(), QStringLiteral("Strg+Q"));
        form->PopupMenu1->hide();
        fixture.drop();
    }
};

QTEST_MAIN(TestMenuKeys)
#include "test_menu_keys.moc"
