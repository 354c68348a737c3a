// Using the windows without a mouse, and what they tell assistive technology: Enter presses the
// focused button, the menu keys open the picture's menu and reach each of its commands; every
// control has a name from its label, and each picture says what it shows.
#include "support/MainWindowFixture.h"

#include "app/MultiplyDialog.h"
#include "app/U_DorvelleInfo.h"
#include "canvas/Bitmap.h"
#include "widgets/Application.h"

#include <QAbstractSpinBox>
#include <QAccessible>
#include <QAction>
#include <QClipboard>
#include <QMenu>
#include <QPlainTextEdit>
#include <QTextEdit>

// Drives the main window, the info form and the multiply dialog with synthetic keys and clicks,
// then checks either what happened on screen or what Qt's accessibility interfaces report. Methods
// ending in _data supply rows that the test of the same name fetches one at a time. The fixture
// opens the windows before each row and closes them after it, so the tests reach them through the
// global Form1 and InfoForm and can run in any order. The accessibility checks go through one
// helper that asks a widget for its name or description.
class TestWindowAccess : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void enterPressesTheFocusedButton_data();
    void enterPressesTheFocusedButton();
    void menuKeysOpenThePictureMenu_data();
    void menuKeysOpenThePictureMenu();

    void everyControlHasAName();
    void mainControlsAreNamedByTheirLabels_data();
    void mainControlsAreNamedByTheirLabels();
    void upDownsAreSpinBoxes();
    void pictureDescribesWhatItShows_data();
    void pictureDescribesWhatItShows();
    void multiplicationPictureDescribesTheProduct_data();
    void multiplicationPictureDescribesTheProduct();

private:
    // A widget without an accessible interface gives an empty string, just like one without a
    // name, so the name checks fail on it instead of dereferencing null.
    static QString accessible(QWidget *widget, QAccessible::Text text) {
        QAccessibleInterface *face = QAccessible::queryAccessibleInterface(widget);
        return face ? face->text(text) : QString();
    }
    TMultiplyDialog *openMultiplyDialog();
    MainWindowFixture windows;
};

// Qt Test calls this before every data row as well as every plain test, so a row can rely on the
// starting values of the edits.
void TestWindowAccess::init() {
    windows.Open();
}

void TestWindowAccess::cleanup() {
    windows.Close();
}

void TestWindowAccess::enterPressesTheFocusedButton_data() {
    QTest::addColumn<QString>("button");
    QTest::addColumn<int>("key");
    // Three buttons by two keys make six rows. Return and the keypad's Enter are different key
    // codes in Qt, so each needs its own row.
    for (const char *button : {"DrawItBtn", "SampleBtn", "BkgndBtn"}) {
        QTest::addRow("%s, Return", button) << button << int(Qt::Key_Return);
        QTest::addRow("%s, Enter", button) << button << int(Qt::Key_Enter);
    }
}

void TestWindowAccess::enterPressesTheFocusedButton() {
    QFETCH(QString, button);
    QFETCH(int, key);
    auto *pressed = Form1->findChild<QPushButton *>(button);
    QVERIFY(pressed);
    int clicks = 0;
    // Counting the signal, and not only looking at the result, also catches a key that presses the
    // button twice.
    connect(pressed, &QPushButton::clicked, this, [&] { ++clicks; });
    pressed->setFocus();
    // A real keypad Enter arrives with the keypad modifier, so the simulated one carries it too.
    const Qt::KeyboardModifiers modifiers =
        key == Qt::Key_Enter ? Qt::KeypadModifier : Qt::NoModifier;
    QTest::keyClick(pressed, Qt::Key(key), modifiers);
    QCOMPARE(clicks, 1);
    // Each button is then checked by its own effect: a drawn picture of an exact size, the usage
    // memo shown, or the info form shown.
    if (pressed == Form1->DrawItBtn)
        QCOMPARE(Form1->Image1->Picture()->Image().size(), QSize(540, 1128));
    else if (pressed == Form1->SampleBtn)
        QVERIFY(Form1->UsageMemo1->isVisible());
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
    // A picture has to exist first, since the clipboard is compared with it at the end.
    Form1->DrawItBtn->click();
    // From an edit too, which has a menu of its own for the mouse.
    Form1->BarHeightEdt->setFocus();
    // The keys go to the edit, not to the picture, so the menu is looked up as the application's
    // active popup.
    QTest::keySequence(Form1->BarHeightEdt, keys);
    auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
    QVERIFY(menu);
    // The arrow keys below are sent to the menu itself, so it must be on screen first.
    QVERIFY(QTest::qWaitForWindowExposed(menu));
    QStringList texts;
    // Texts are gathered in menu order and compared as a whole list, so an added, missing or moved
    // entry fails, as does a disabled one.
    for (const QAction *action : menu->actions()) {
        QVERIFY(action->isEnabled());
        texts << action->text();
    }
    QCOMPARE(texts,
             (QStringList{"Save picture as...", "Copy picture", "Print preview...",
                          "Multiply a number...", "Draw division set", "Print division set...",
                          "Divide a number...", "Make a set...", "Practise..."}));

    // Walked to with the arrow keys, the second command runs on Enter.
    QApplication::clipboard()->clear();
    // Nothing is active when the menu opens: the first Down lands on index 0, the second on index
    // 1, "Copy picture".
    QTest::keyClick(menu, Qt::Key_Down);
    QTest::keyClick(menu, Qt::Key_Down);
    QCOMPARE(menu->activeAction(), menu->actions().at(1));
    QTest::keyClick(menu, Qt::Key_Return);
    // The menu may close only after further events, so this keeps processing them until no popup
    // is left or the time runs out.
    QTRY_VERIFY(!QApplication::activePopupWidget());
    // Images of different formats compare as unequal even with the same colours, so both sides are
    // brought to RGB32.
    QCOMPARE(QApplication::clipboard()->image().convertToFormat(QImage::Format_RGB32),
             Form1->Image1->Picture()->Image().convertToFormat(QImage::Format_RGB32));
}

// Gives null if the shortcut opened no dialog, which callers check. The dialog is found as a
// descendant of Form1.
TMultiplyDialog *TestWindowAccess::openMultiplyDialog() {
    QTest::keySequence(Form1, QKeySequence(QStringLiteral("Ctrl+M")));
    return Form1->findChild<TMultiplyDialog *>();
}

void TestWindowAccess::everyControlHasAName() {
    TMultiplyDialog *multiply = openMultiplyDialog();
    QVERIFY(multiply);
    int checked = 0;
    for (QWidget *window : {static_cast<QWidget *>(Form1), static_cast<QWidget *>(InfoForm),
                            static_cast<QWidget *>(multiply)}) {
        // The search is recursive, so the dialog's controls are met under Form1 and again under
        // the dialog, and count twice in the total.
        for (QWidget *control : window->findChildren<QWidget *>()) {
            // Only kinds a person operates or reads as content need a name; labels and plain
            // containers are passed over.
            const bool named =
                qobject_cast<QLineEdit *>(control) || qobject_cast<QAbstractSpinBox *>(control) ||
                qobject_cast<TUpDown *>(control) || qobject_cast<QGroupBox *>(control) ||
                qobject_cast<QAbstractButton *>(control) ||
                qobject_cast<QPlainTextEdit *>(control) || qobject_cast<QTextEdit *>(control) ||
                qobject_cast<TImage *>(control);
            // A spin box's own edit is named through the spin box.
            if (!named || qobject_cast<QAbstractSpinBox *>(control->parentWidget()))
                continue;
            ++checked;
            QVERIFY2(!accessible(control, QAccessible::Name).isEmpty(),
                     qPrintable(window->objectName() + u'/' + control->objectName() + u' ' +
                                QString::fromLatin1(control->metaObject()->className())));
        }
    }
    // Guards against passing with nothing examined, should the search or the casts stop matching.
    QVERIFY(checked > 30);
}

void TestWindowAccess::mainControlsAreNamedByTheirLabels_data() {
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("name");
    // clang-format off
    QTest::newRow("rod width") << "BarWidthEdt" << "Rod Width";
    QTest::newRow("its up-down") << "BarWidthUpDn" << "Rod Width";
    QTest::newRow("unit height") << "BarHeightEdt" << "Unit Box Height";
    QTest::newRow("its up-down") << "BarHeightUpDn" << "Unit Box Height";
    QTest::newRow("font size") << "FontSizeEdt" << "Font size (0=Auto)";
    // Object names are matched by case, and this one has a small s where FontSizeEdt has a
    // capital.
    QTest::newRow("its up-down") << "FontsizeUpDn" << "Font size (0=Auto)";
    QTest::newRow("digit") << "DigitEdt" << "Single rod for #";
    QTest::newRow("its up-down") << "DigitUpDn" << "Single rod for #";
    QTest::newRow("index") << "IndexEdt" << "Single box for #";
    QTest::newRow("its up-down") << "IndexUpDn" << "Single box for #";
    QTest::newRow("rod group") << "RodRadioGrp" << "Digit (which rod)";
    QTest::newRow("box group") << "IndexRadioGrp" << "Index (vertical position)";
    QTest::newRow("draw") << "DrawItBtn" << "Draw it";
    QTest::newRow("print") << "PrintBtn" << "Print full rod set";
    // clang-format on
}

void TestWindowAccess::mainControlsAreNamedByTheirLabels() {
    QFETCH(QString, control);
    QFETCH(QString, name);
    QWidget *widget = Form1->findChild<QWidget *>(control);
    // Separates a renamed control from one that has merely lost its name.
    QVERIFY(widget);
    QCOMPARE(accessible(widget, QAccessible::Name), name);
}

void TestWindowAccess::upDownsAreSpinBoxes() {
    QAccessibleInterface *face = QAccessible::queryAccessibleInterface(Form1->BarWidthUpDn);
    QVERIFY(face);
    QCOMPARE(face->role(), QAccessible::SpinBox);
    QAccessibleValueInterface *value = face->valueInterface();
    QVERIFY(value);
    // These are the starting value and the limits; the 150 set further down is cut to this maximum
    // of 100.
    QCOMPARE(value->currentValue().toInt(), 40);
    QCOMPARE(value->minimumValue().toInt(), 0);
    QCOMPARE(value->maximumValue().toInt(), 100);
    // Set through assistive technology as by the arrows: written into the edit, kept in range.
    value->setCurrentValue(57);
    QCOMPARE(Form1->BarWidthEdt->text(), QStringLiteral("57"));
    value->setCurrentValue(150);
    QCOMPARE(Form1->BarWidthEdt->text(), QStringLiteral("100"));
    // A typed text counts, as for the Draw command.
    typeInto(Form1->BarWidthEdt, "33");
    // The last value set here was 100, so reading 33 shows that the interface takes it from the
    // edit's current text.
    QCOMPARE(value->currentValue().toInt(), 33);
}

void TestWindowAccess::pictureDescribesWhatItShows_data() {
    QTest::addColumn<bool>("allRods");
    QTest::addColumn<bool>("allBoxes");
    QTest::addColumn<QString>("rodWidth");
    QTest::addColumn<QString>("description");
    // clang-format off
    QTest::newRow("full set")
        << true << true << "40" << "Full set of rods, rod width 40, unit height 24";
    QTest::newRow("one box of every rod")
        << true << false << "40" << "Box 5 of every rod, rod width 40, unit height 24";
    QTest::newRow("every box of one rod")
        << false << true << "33" << "Every box of rod 4, rod width 33, unit height 24";
    QTest::newRow("one box")
        << false << false << "40" << "Box 5 of rod 4, rod width 40, unit height 24";
    // clang-format on
}

void TestWindowAccess::pictureDescribesWhatItShows() {
    QFETCH(bool, allRods);
    QFETCH(bool, allBoxes);
    QFETCH(QString, rodWidth);
    QFETCH(QString, description);
    // Before the first Draw there is no picture to describe.
    QCOMPARE(accessible(Form1->Image1, QAccessible::Description), QString());
    // In both groups item 1 stands for all and item 0 for the single one numbered in the edit.
    Form1->RodRadioGrp->Item(allRods ? 1 : 0)->click();
    Form1->IndexRadioGrp->Item(allBoxes ? 1 : 0)->click();
    typeInto(Form1->BarWidthEdt, rodWidth);
    Form1->DrawItBtn->click();
    QCOMPARE(accessible(Form1->Image1, QAccessible::Description), description);

    // A refused Draw leaves the picture, and what it says, as they were.
    typeInto(Form1->DigitEdt, "4a");
    // Both edits are spoiled, so a row that uses just one of them is refused as well.
    typeInto(Form1->IndexEdt, "x");
    // The full set names no single rod or box, so that row skips the refusal.
    if (!(allRods && allBoxes)) {
        QVERIFY(closeBoxDuring([&] { Form1->DrawItBtn->click(); }).shown);
        QCOMPARE(accessible(Form1->Image1, QAccessible::Description), description);
        // The message box took the activation, so the window gets it back before the mouse steps.
        Form1->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(Form1));
    }

    QTest::mouseClick(Form1->SampleBtn, Qt::LeftButton);
    // The sample keeps the row's rod width but has a unit height of its own: the row with 33
    // expects "rod width 33, unit height 31".
    QCOMPARE(accessible(Form1->Image1, QAccessible::Description),
             QStringLiteral("Usage sample: 8563 x 4 = 34252, rod width %1, unit height 31")
                 .arg(rodWidth));
    // Clicking into an edit takes the sample away, leaving a picture of no height and no
    // description.
    QTest::mouseClick(Form1->BarHeightEdt, Qt::LeftButton);
    QCOMPARE(Form1->Image1->height(), 0);
    QCOMPARE(accessible(Form1->Image1, QAccessible::Description), QString());
}

void TestWindowAccess::multiplicationPictureDescribesTheProduct_data() {
    QTest::addColumn<QString>("number");
    QTest::addColumn<QString>("multiplier");
    QTest::addColumn<QString>("description");
    // clang-format off
    QTest::newRow("the sample") << "8563" << "4" << "8563 x 4 = 34252";
    // The product sums one partial product per multiplier digit: 52749 x 7 = 369243 and 52749 x 40
    // = 2109960 give 2479203.
    QTest::newRow("two multiplier digits") << "52749" << "47" << "52749 x 47 = 2479203";
    QTest::newRow("refused") << "52a" << "4" << "";
    // clang-format on
}

void TestWindowAccess::multiplicationPictureDescribesTheProduct() {
    QFETCH(QString, number);
    QFETCH(QString, multiplier);
    QFETCH(QString, description);
    TMultiplyDialog *multiply = openMultiplyDialog();
    QVERIFY(multiply);
    auto *picture = multiply->findChild<QWidget *>(QStringLiteral("PictureLbl"));
    // The dialog opens with the sample already described, so the refused row has a text to lose.
    QCOMPARE(accessible(picture, QAccessible::Description), QStringLiteral("8563 x 4 = 34252"));
    typeInto(multiply->findChild<QLineEdit *>(QStringLiteral("NumberEdt")), number);
    typeInto(multiply->findChild<QLineEdit *>(QStringLiteral("MultiplierEdt")), multiplier);
    multiply->findChild<QPushButton *>(QStringLiteral("DrawBtn"))->click();
    // A refused number empties the description here, while the main window keeps its old one after
    // a refused Draw.
    QCOMPARE(accessible(picture, QAccessible::Description), description);
}

WINDOW_TEST_MAIN(TestWindowAccess)

#include "test_window_access.moc"
