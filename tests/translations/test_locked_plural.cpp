// The news once the dice are still names the locked dice in the form their
// number takes: "Bloqueado: 2" for one, "Bloqueados: 2 y 4" for two, in the
// program's own translations; English stays "Locked:" for any number.
#include "VirtualTimeWindow.h"

#include "accessibility/AccessibleElements.h"
#include "dice/Die.h"
#include "skin/ShapedButton.h"
#include "ui/TForm1.h"

#include <QAccessible>
#include <QCoreApplication>
#include <QTest>
#include <QTranslator>

namespace {

// At file scope because the listener is a plain function and can carry no state of its own.
QStringList g_news;

// Keeps the name of each notification shown, in order, and drops other accessibility events.
void record(QAccessibleEvent *event)
{
    QAccessibleInterface *iface = event->accessibleInterface();
    if (event->type() == QAccessible::ObjectShow && iface && iface->role() == QAccessible::Notification)
        g_news << iface->text(QAccessible::Name);
}

} // namespace

class TestLockedPlural : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { AccessibleElements::setListener(record); }
    void cleanupTestCase() { AccessibleElements::setListener(nullptr); }

    // Fourteen languages with one, two and five locked dice make 42 rows. Two and five are
    // separate because a language may tell them apart: Arabic has a dual form, so its three texts
    // all differ.
    void lockedTakesTheFormOfItsNumber_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<int>("locked");
        QTest::addColumn<QString>("said");
        const struct
        {
            const char *language;
            const char *one;
            const char *two;
            const char *five;
        } rows[] = {
            {"", "Locked: 1.", "Locked: 1 and 2.", "Locked: 1, 2, 3, 4 and 5."},
            {"es", "Bloqueado: 1.", "Bloqueados: 1 y 2.", "Bloqueados: 1, 2, 3, 4 y 5."},
            {"fr", "Verrouillé\u00a0: 1.", "Verrouillés\u00a0: 1 et 2.", "Verrouillés\u00a0: 1, 2, 3, 4 et 5."},
            {"it", "Bloccato: 1.", "Bloccati: 1 e 2.", "Bloccati: 1, 2, 3, 4 e 5."},
            {"pt_BR", "Bloqueado: 1.", "Bloqueados: 1 e 2.", "Bloqueados: 1, 2, 3, 4 e 5."},
            {"pt_PT", "Bloqueado: 1.", "Bloqueados: 1 e 2.", "Bloqueados: 1, 2, 3, 4 e 5."},
            {"pl", "Zablokowana: 1.", "Zablokowane: 1 i 2.", "Zablokowane: 1, 2, 3, 4 i 5."},
            {"ru", "Заблокирован: 1.", "Заблокированы: 1 и 2.", "Заблокированы: 1, 2, 3, 4 и 5."},
            {"el", "Κλειδωμένο: 1.", "Κλειδωμένα: 1 και 2.", "Κλειδωμένα: 1, 2, 3, 4 και 5."},
            {"he", "נעולה: 1.", "נעולות: 1 ו־2.", "נעולות: 1, 2, 3, 4 ו־5."},
            {"ar", "المقفل: 1.", "المقفلان: 1 و2.", "المقفلة: 1، 2، 3، 4 و5."},
            {"sv", "Låst: 1.", "Låsta: 1 och 2.", "Låsta: 1, 2, 3, 4 och 5."},
            {"da", "Låst: 1.", "Låste: 1 og 2.", "Låste: 1, 2, 3, 4 og 5."},
            {"nb", "Låst: 1.", "Låste: 1 og 2.", "Låste: 1, 2, 3, 4 og 5."},
        };
        for (const auto &row : rows) {
            // Only the row's title says English; the data keeps the empty code, which makes the
            // test install no translator.
            const QString name = *row.language ? QString::fromLatin1(row.language) : QStringLiteral("English");
            QTest::addRow("%s, one", qPrintable(name)) << row.language << 1 << QString::fromUtf8(row.one);
            QTest::addRow("%s, two", qPrintable(name)) << row.language << 2 << QString::fromUtf8(row.two);
            QTest::addRow("%s, five", qPrintable(name)) << row.language << 5 << QString::fromUtf8(row.five);
        }
    }
    // Locks dice by clicking them, clicks fcShapeBtn1, lets virtual time run and checks the one
    // notification that follows.
    void lockedTakesTheFormOfItsNumber()
    {
        QFETCH(QString, language);
        QFETCH(int, locked);
        QFETCH(QString, said);
        QTranslator translator;
        if (!language.isEmpty()) {
            QVERIFY(translator.load(QStringLiteral(":/i18n/tumblebox_%1.qm").arg(language)));
            // Done before the window is made, so that texts it reads while being built are
            // translated too.
            QCoreApplication::installTranslator(&translator);
        }
        VirtualTimeWindow<TForm1> fixture;
        TForm1 *form = fixture.make();
        AccessibleElements::attach(form);
        // The dice on screen, left to right: the first `locked` of them locked.
        auto dice = form->dice();
        // The expected texts count places from the left, so the order dice() returns cannot be
        // relied on: with two locked, the leftmost pair has to be the one read as "1 and 2".
        std::sort(dice.begin(), dice.end(), [](Die *a, Die *b) { return a->x() < b->x(); });
        for (int i = 0; i < locked; ++i)
            QTest::mouseClick(dice[size_t(i)], Qt::LeftButton);
        // Whatever the locking clicks announced is delivered first and then cleared, so the count
        // below covers only what comes after the next click.
        QCoreApplication::processEvents();
        g_news.clear();
        QTest::mouseClick(form->fcShapeBtn1, Qt::LeftButton);
        // Fires the timers due within 1000 virtual ms, without a real wait.
        fixture.clock().advance(1000);
        QCOMPARE(g_news.size(), 1);
        // Only the locked part is compared; the message may say more around it.
        QVERIFY2(g_news.first().contains(said), qPrintable(g_news.first()));
        // The window goes while its translator is still installed. If a check above fails and
        // returns early, the destructors keep that order, since fixture was declared after
        // translator.
        fixture.drop();
        QCoreApplication::removeTranslator(&translator);
    }
};

QTEST_MAIN(TestLockedPlural)
#include "test_locked_plural.moc"
