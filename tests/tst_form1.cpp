/*
 * Tests Form1: before each test it resets the shared FakeDesktop, shows a new Form1 on it and
 * waits until the window is active; after each test it deletes the form and checks the title shown
 * at start.
 */
#include "tests/support/fakedesktop.h"
#include "ui/form1.h"

#include <QTest>

class TestForm1 : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void startsEmpty();

private:
    FakeDesktop m_desktop;
    Form1 *m_form = nullptr;
};

void TestForm1::init()
{
    m_desktop.reset();
    m_form = new Form1(m_desktop);
    m_form->show();
    QVERIFY(QTest::qWaitForWindowActive(m_form));
}

void TestForm1::cleanup()
{
    delete m_form;
    m_form = nullptr;
}

void TestForm1::startsEmpty()
{
    QCOMPARE(m_form->windowTitle(), QStringLiteral("青枢v1.8"));
}

QTEST_MAIN(TestForm1)
#include "tst_form1.moc"
