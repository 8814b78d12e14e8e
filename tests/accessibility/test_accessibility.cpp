// What a screen reader learns about the window through Qt's accessibility interfaces.
#include "VirtualTimeWindow.h"

#include "accessibility/AccessibleElements.h"
#include "dice/Die.h"
#include "ui/BalloonWindow.h"
#include "ui/HelpBox.h"
#include "ui/Picture.h"
#include "ui/ShapedButton.h"
#include "ui/TForm1.h"

#include <QAccessible>
#include <QLabel>
#include <QTest>

#include <algorithm>

namespace {

struct Heard
{
    QObject *object;
    QAccessible::Event type;
};
std::vector<Heard> g_heard;
// What notifications said as they showed: a screen reader reads those out
// wherever its focus is.
QStringList g_news;

void record(QAccessibleEvent *event)
{
    g_heard.push_back({event->object(), event->type()});
    QAccessibleInterface *iface = event->accessibleInterface();
    if (event->type() == QAccessible::ObjectShow && iface && iface->role() == QAccessible::Notification)
        g_news << iface->text(QAccessible::Name);
}

int heard(QObject *object, QAccessible::Event type)
{
    return int(std::count_if(g_heard.begin(), g_heard.end(),
                             [&](const Heard &h) { return h.object == object && h.type == type; }));
}

} // namespace

class TestAccessibility : public QObject
{
    Q_OBJECT

private:
    VirtualTimeWindow<TForm1> m_fixture;
    TForm1 *m_form = nullptr;

    static QAccessibleInterface *of(QObject *o) { return QAccessible::queryAccessibleInterface(o); }

    // The faces as the eye reads them, left to right.
    QString facesOnScreen() const
    {
        auto dice = m_form->dice();
        std::sort(dice.begin(), dice.end(), [](Die *a, Die *b) { return a->x() < b->x(); });
        static const QStringList words{"one", "two", "three", "four", "five", "six"};
        QStringList faces;
        for (Die *die : dice)
            faces << words[die->value() - 1];
        return QStringLiteral("Dice: ") + faces.join(QStringLiteral(", "));
    }

private slots:
    void initTestCase() { AccessibleElements::setListener(record); }
    void cleanupTestCase() { AccessibleElements::setListener(nullptr); }
    void init()
    {
        g_heard.clear();
        g_news.clear();
        m_form = m_fixture.make();
        AccessibleElements::attach(m_form);
    }
    void cleanup() { m_fixture.drop(); }

    void elementsHaveNamesAndRoles_data()
    {
        QTest::addColumn<QString>("element");
        QTest::addColumn<int>("role");
        QTest::addColumn<QString>("name");
        QTest::newRow("leftmost die") << "RxDice1" << int(QAccessible::CheckBox) << "Die 1, one";
        QTest::newRow("middle die is the fifth by name") << "RxDice5" << int(QAccessible::CheckBox) << "Die 3, three";
        QTest::newRow("rightmost die") << "RxDice3" << int(QAccessible::CheckBox) << "Die 5, five";
        QTest::newRow("ROLL") << "fcShapeBtn1" << int(QAccessible::Button) << "Roll";
        QTest::newRow("CLEAR") << "fcShapeBtn2" << int(QAccessible::Button) << "Clear";
        QTest::newRow("logo") << "Image1" << int(QAccessible::Link) << "Tumblebox home page";
        QTest::newRow("banner") << "Image2" << int(QAccessible::Graphic) << "Tumblebox";
    }
    void elementsHaveNamesAndRoles()
    {
        QFETCH(QString, element);
        QFETCH(int, role);
        QFETCH(QString, name);
        QWidget *w = m_form->findChild<QWidget *>(element);
        QVERIFY(w);
        QAccessibleInterface *iface = of(w);
        QVERIFY(iface);
        QCOMPARE(int(iface->role()), role);
        QCOMPARE(iface->text(QAccessible::Name), name);
    }

    void lockIsACheckedStateAndIsAnnounced()
    {
        Die *die = m_form->RxDice4;
        QAccessibleInterface *iface = of(die);
        QVERIFY(!iface->state().checked);
        QTest::mouseClick(die, Qt::LeftButton);
        QVERIFY(iface->state().checked);
        QCOMPARE(iface->text(QAccessible::Name), QStringLiteral("Die 4, four, locked"));
        QCOMPARE(heard(die, QAccessible::StateChanged), 1);
        QTest::mouseClick(m_form->fcShapeBtn2, Qt::LeftButton);
        QVERIFY(!iface->state().checked);
        QCOMPARE(heard(die, QAccessible::StateChanged), 2);
    }

    void faceIsToldOnceTheDieIsStill()
    {
        Die *die = m_form->RxDice2;
        QAccessibleInterface *iface = of(die);
        QTest::mousePress(m_form->fcShapeBtn1, Qt::LeftButton);
        QCOMPARE(iface->text(QAccessible::Name), QStringLiteral("Die 2, rolling"));
        QVERIFY(of(m_form->fcShapeBtn1)->state().pressed);
        g_heard.clear();
        m_fixture.clock().advance(1000); // fifty tumbles, none of them read out
        QCOMPARE(heard(die, QAccessible::NameChanged), 0);
        QTest::mouseRelease(m_form->fcShapeBtn1, Qt::LeftButton);
        m_fixture.clock().advance(100);
        QCOMPARE(heard(die, QAccessible::NameChanged), 1);
        QVERIFY(!of(m_form->fcShapeBtn1)->state().pressed);
        const QStringList words{"one", "two", "three", "four", "five", "six"};
        QCOMPARE(iface->text(QAccessible::Name), QStringLiteral("Die 2, ") + words[die->value() - 1]);
    }

    void newsIsReadFromAStatusLine()
    {
        // Orca reads a notification out as it shows, wherever its focus is, and
        // leaves out the word "notification" when a status bar holds it.
        QTest::mouseClick(m_form->RxDice1, Qt::LeftButton);
        QCOMPARE(g_news.size(), 1);
        QObject *note = nullptr;
        for (const Heard &h : g_heard) {
            if (h.type == QAccessible::ObjectShow)
                note = h.object;
        }
        QAccessibleInterface *iface = of(note);
        QVERIFY(iface);
        QCOMPARE(iface->role(), QAccessible::Notification);
        QVERIFY(iface->parent());
        QCOMPARE(iface->parent()->role(), QAccessible::StatusBar);
        QCOMPARE(iface->parent()->indexOfChild(iface), 0);
        // Nobody sees it: the disc looks and takes clicks as before.
        QVERIFY(!qobject_cast<QWidget *>(note)->isVisibleTo(m_form));
    }

    void clicksAreTold_data()
    {
        QTest::addColumn<QStringList>("clicks");
        QTest::addColumn<QStringList>("news");
        QTest::newRow("a click locks a die") << QStringList{"RxDice4"} << QStringList{"Die 4, four, locked"};
        QTest::newRow("a second click unlocks it")
            << QStringList{"RxDice4", "RxDice4"} << QStringList{"Die 4, four, locked", "Die 4, four, unlocked"};
        QTest::newRow("CLEAR tells of all dice at once, not of each")
            << QStringList{"RxDice1", "RxDice3", "fcShapeBtn2"}
            << QStringList{"Die 1, one, locked", "Die 5, five, locked", "All dice unlocked"};
        QTest::newRow("CLEAR with nothing locked") << QStringList{"fcShapeBtn2"} << QStringList{"All dice unlocked"};
    }
    void clicksAreTold()
    {
        QFETCH(QStringList, clicks);
        QFETCH(QStringList, news);
        for (const QString &name : clicks)
            QTest::mouseClick(m_form->findChild<QWidget *>(name), Qt::LeftButton);
        QCOMPARE(g_news, news);
    }

    void rollIsToldOnceTheDiceAreStill_data()
    {
        QTest::addColumn<QStringList>("locked");
        QTest::newRow("every die rolls") << QStringList{};
        QTest::newRow("a locked die keeps its place in the list") << QStringList{"RxDice2"};
        QTest::newRow("nothing rolls: the faces are told at once")
            << QStringList{"RxDice1", "RxDice2", "RxDice3", "RxDice4", "RxDice5"};
    }
    void rollIsToldOnceTheDiceAreStill()
    {
        QFETCH(QStringList, locked);
        for (const QString &name : locked)
            QTest::mouseClick(m_form->findChild<QWidget *>(name), Qt::LeftButton);
        g_news.clear();
        QTest::mousePress(m_form->fcShapeBtn1, Qt::LeftButton);
        m_fixture.clock().advance(1000);
        QVERIFY(g_news.isEmpty());
        QTest::mouseRelease(m_form->fcShapeBtn1, Qt::LeftButton);
        m_fixture.clock().advance(100); // the slowest die settles within 60 ms
        QCOMPARE(g_news, QStringList{facesOnScreen()});
        m_fixture.clock().advance(1000);
        QCOMPARE(g_news.size(), 1);
    }

    void screenReaderPressRollsAndTells()
    {
        of(m_form->fcShapeBtn1)->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        QVERIFY(g_news.isEmpty());
        m_fixture.clock().advance(100);
        QCOMPARE(g_news, QStringList{facesOnScreen()});
    }

    void balloonIsAToolTipCarryingItsText()
    {
        BalloonWindow balloon(m_form);
        balloon.popUp(QStringLiteral("Visit us Online!"), QPoint(200, 200));
        QAccessibleInterface *iface = of(&balloon);
        QCOMPARE(iface->role(), QAccessible::ToolTip);
        QCOMPARE(iface->text(QAccessible::Name), QStringLiteral("Visit us Online!"));
    }

    void helpIsReadLineByLine()
    {
        HelpBox box(m_form);
        auto *label = box.findChild<QLabel *>(QStringLiteral("qt_msgbox_label"));
        QVERIFY(label);
        // Screen readers drop the carriage returns that break the lines on screen.
        QCOMPARE(label->text(), HelpBox::helpText());
        const QString read = of(label)->text(QAccessible::Name);
        QCOMPARE(read.split(QLatin1Char('\n')), HelpBox::helpText().split(QLatin1Char('\r')));
    }

    void actionsDoWhatAClickDoes()
    {
        of(m_form->RxDice1)->actionInterface()->doAction(QAccessibleActionInterface::toggleAction());
        QCOMPARE(m_form->RxDice1->tag(), 0);
        const int face = m_form->RxDice2->value();
        of(m_form->fcShapeBtn1)->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        m_fixture.clock().advance(100);
        QVERIFY(m_form->RxDice2->value() != face);
        QCOMPARE(m_form->fcShapeBtn1->color(), QColor(Qt::red));
        QVERIFY(of(m_form->Image2)->actionInterface()->actionNames().isEmpty());
    }
};

QTEST_MAIN(TestAccessibility)
#include "test_accessibility.moc"
