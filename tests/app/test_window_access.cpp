// Using the windows without a mouse, and what they tell assistive technology: Enter presses the
// focused button, the menu keys open the picture's menu and reach each of its commands.
#include "MainWindowFixture.h"

#include "app/U_DorvelleInfo.h"
#include "canvas/Bitmap.h"
#include "widgets/Application.h"

#include <QAction>
#include <QClipboard>
#include <QMenu>
#include <QPlainTextEdit>

class TestWindowAccess : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void enterPressesTheFocusedButton_data();
    void enterPressesTheFocusedButton();
    void menuKeysOpenThePictureMenu_data();
    void menuKeysOpenThePictureMenu();

private:
    TForm1 *form = nullptr;
};

void TestWindowAccess::init() {
    Form1 = form = new TForm1;
    InfoForm = new TInfoForm;
    form->show();
    QVERIFY(QTest::qWaitForWindowActive(form));
}

void TestWindowAccess::cleanup() {
    delete InfoForm;
    delete form;
    InfoForm = nullptr;
    Form1 = form = nullptr;
}

void TestWindowAccess::enterPressesTheFocusedButton_data() {
    QTest::addColumn<QString>("button");
    QTest::addColumn<int>("key");
    for (const char *button : {"DrawItBtn", "SampleBtn", "BkgndBtn"}) {
        QTest::addRow("%s, Return", button) << button << int(Qt::Key_Return);
        QTest::addRow("%s, Enter", button) << button << int(Qt::Key_Enter);
    }
}

void TestWindowAccess::enterPressesTheFocusedButton() {
    QFETCH(QString, button);
    QFETCH(int, key);
    auto *pressed = form->findChild<QPushButton *>(button);
    QVERIFY(pressed);
    int clicks = 0;
    connect(pressed, &QPushButton::clicked, this, [&] { ++clicks; });
    pressed->setFocus();
    const Qt::KeyboardModifiers modifiers =
        key == Qt::Key_Enter ? Qt::KeypadModifier : Qt::NoModifier;
    QTest::keyClick(pressed, Qt::Key(key), modifiers);
    QCOMPARE(clicks, 1);
    if (pressed == form->DrawItBtn)
        QCOMPARE(form->Image1->Picture()->Image().size(), QSize(540, 1128));
    else if (pressed == form->SampleBtn)
        QVERIFY(form->UsageMemo1->isVisible());
    else
        QVERIFY(InfoForm->isVisible());
}

void TestWindowAccess::menuKeysOpenThePictureMenu_data() {
    QTest::addColumn<QKeySequence>("keys");
    QTest::newRow("Shift+F10") << QKeySequence(Qt::SHIFT | Qt::Key_F10);
    QTest::newRow("Menu") << QKeySequence(Qt::Key_Menu);
}

void TestWindowAccess::menuKeysOpenThePictureMenu() {
    QFETCH(QKeySequence, keys);
    form->DrawItBtn->click();
    // From an edit too, which has a menu of its own for the mouse.
    form->BarHeightEdt->setFocus();
    QTest::keySequence(form->BarHeightEdt, keys);
    auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
    QVERIFY(menu);
    QVERIFY(QTest::qWaitForWindowExposed(menu));
    QStringList texts;
    for (const QAction *action : menu->actions()) {
        QVERIFY(action->isEnabled());
        texts << action->text();
    }
    QCOMPARE(texts, (QStringList{"Save picture as...", "Copy picture", "Print preview...",
                                 "Multiply a number..."}));

    // Walked to with the arrow keys, the second command runs on Enter.
    QApplication::clipboard()->clear();
    QTest::keyClick(menu, Qt::Key_Down);
    QTest::keyClick(menu, Qt::Key_Down);
    QCOMPARE(menu->activeAction(), menu->actions().at(1));
    QTest::keyClick(menu, Qt::Key_Return);
    QTRY_VERIFY(!QApplication::activePopupWidget());
    QCOMPARE(QApplication::clipboard()->image().convertToFormat(QImage::Format_RGB32),
             form->Image1->Picture()->Image().convertToFormat(QImage::Format_RGB32));
}

int main(int argc, char *argv[]) {
    TApplication application(argc, argv);
    TestWindowAccess test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_window_access.moc"
