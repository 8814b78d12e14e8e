// What a screen reader learns about the window through Qt's accessibility interfaces.
#include "VirtualTimeWindow.h"

#include "dice/Die.h"
#include "ui/AccessibleElements.h"
#include "ui/Picture.h"
#include "ui/ShapedButton.h"
#include "ui/TForm1.h"

#include <QAccessible>
#include <QTest>

namespace {

struct Heard
{
    QObject *object;
    QAccessible::Event type;
};
std::vector<Heard> g_heard;

void record(QAccessibleEvent *event)
{
    g_heard.push_back({event->object(), event->type()});
}

int heard(QObject *object, QAccessible::Event type)
{
    return int(std::count_if(g_heard.begin(), g_heard.end(), [&](const Heard &h) { return h.object == object && h.type == type; }));
}

} // namespace

class TestAccessibility : public QObject
{
    Q_OBJECT

private:
    VirtualTimeWindow<TForm1> m_fixture;
    TForm1 *m_form = nullptr;

    static QAccessibleInterface *of(QObject *o) { return QAccessible::queryAccessibleInterface(o); }

private slots:
    void initTestCase()
    {
        AccessibleElements::setListener(record);
    }
    void cleanupTestCase() { AccessibleElements::setListener(nullptr); }
    void init()
    {
        g_heard.clear();
        m_form = m_fixture.make();
    }
    void cleanup()
    {
        m_fixture.drop();
    }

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
