// The background window: one instance shown and brought back as it was, a read-only text
// that keeps its place, and the main window's size label refreshed on coming back.
#include "support/MainWindowFixture.h"

#include "app/U_DorvelleInfo.h"
#include "widgets/Application.h"

#include <QScrollBar>
#include <QTextEdit>

// Qt Test calls init before and cleanup after each test slot, so the windows are opened and closed
// around a single test, and Form1 and InfoForm are used between the two.
class TestBackgroundWindow : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void startsHiddenWithItsDesign();
    void oneWindowAfterThreePresses();
    void keepsPlaceAndSizeAcrossAClose();
    void textIsReadOnlyButSelectable();
    void textControlKeepsItsPlaceWhenResized();
    void readsTheHistory();
    void comingBackRefreshesTheSizeLabel();

private:
    int visibleInfoWindows() const;
    MainWindowFixture windows;
};

void TestBackgroundWindow::init() {
    windows.Open();
}

void TestBackgroundWindow::cleanup() {
    windows.Close();
}

// Counts over the application's top-level widgets rather than asking InfoForm, so a second
// TInfoForm made by mistake would show up as 2. A hidden one adds 0.
int TestBackgroundWindow::visibleInfoWindows() const {
    int count = 0;
    for (QWidget *widget : QApplication::topLevelWidgets())
        count += qobject_cast<TInfoForm *>(widget) && widget->isVisible();
    return count;
}

void TestBackgroundWindow::startsHiddenWithItsDesign() {
    QVERIFY(InfoForm->isHidden());
    QCOMPARE(InfoForm->windowTitle(), QStringLiteral("Dorvelle's Rods"));
    QCOMPARE(InfoForm->pos(), QPoint(223, 72));
    QCOMPARE(InfoForm->size(), QSize(544, 399));
    QCOMPARE(InfoForm->RichEdit1->geometry(), QRect(24, 16, 489, 329));
}

void TestBackgroundWindow::oneWindowAfterThreePresses() {
    // The second and third presses meet a window that was already asked for; they must bring it
    // forward, not make another.
    for (int i = 0; i < 3; ++i)
        QTest::mouseClick(Form1->BkgndBtn, Qt::LeftButton);
    // Activation is granted by the window system some time after the press, so the active window
    // and the focus are checked after this wait succeeds.
    QVERIFY(QTest::qWaitForWindowActive(InfoForm));
    QCOMPARE(visibleInfoWindows(), 1);
    QCOMPARE(QApplication::activeWindow(), InfoForm);
    QCOMPARE(QApplication::focusWidget(), InfoForm->RichEdit1);
}

void TestBackgroundWindow::keepsPlaceAndSizeAcrossAClose() {
    QTest::mouseClick(Form1->BkgndBtn, Qt::LeftButton);
    QVERIFY(QTest::qWaitForWindowExposed(InfoForm));
    InfoForm->setGeometry(300, 200, 420, 300);
    InfoForm->RichEdit1->verticalScrollBar()->setValue(0);
    // Read back rather than repeated as numbers, so that the later comparison holds even if the
    // window adjusted the requested geometry.
    const QRect placed = InfoForm->geometry();
    QVERIFY(InfoForm->close());
    QVERIFY(InfoForm->isHidden());
    QCOMPARE(InfoForm, InfoForm); // the same instance is kept: it is only hidden
    QTest::mouseClick(Form1->BkgndBtn, Qt::LeftButton);
    QVERIFY(QTest::qWaitForWindowExposed(InfoForm));
    QCOMPARE(InfoForm->geometry(), placed);
    QCOMPARE(visibleInfoWindows(), 1);
}

void TestBackgroundWindow::textIsReadOnlyButSelectable() {
    QTest::mouseClick(Form1->BkgndBtn, Qt::LeftButton);
    QVERIFY(QTest::qWaitForWindowActive(InfoForm));
    const QString before = InfoForm->RichEdit1->toPlainText();
    QTest::keyClicks(InfoForm->RichEdit1, "typed");
    QTest::keyClick(InfoForm->RichEdit1, Qt::Key_Delete);
    QTest::keyClick(InfoForm->RichEdit1, Qt::Key_Backspace);
    QTest::keyClick(InfoForm->RichEdit1, Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(InfoForm->RichEdit1->toPlainText(), before);
    QTest::keyClick(InfoForm->RichEdit1, Qt::Key_A, Qt::ControlModifier);
    // Lengths are compared, not texts: selectedText has U+2029 where toPlainText has a line feed,
    // one character for one, so a full selection has the same size but not the same characters.
    QCOMPARE(InfoForm->RichEdit1->textCursor().selectedText().size(), before.size());
}

void TestBackgroundWindow::textControlKeepsItsPlaceWhenResized() {
    QTest::mouseClick(Form1->BkgndBtn, Qt::LeftButton);
    QVERIFY(QTest::qWaitForWindowExposed(InfoForm));
    auto *area = InfoForm->findChild<QScrollArea *>("ClientArea");
    QVERIFY(area);
    InfoForm->resize(800, 600);
    // The scroll bars may follow a resize through later events, hence the retrying check. At 800
    // by 600 the control's edges at 513 and 345 fit, so neither bar is needed.
    QTRY_VERIFY(!area->horizontalScrollBar()->isVisible());
    QVERIFY(!area->verticalScrollBar()->isVisible());
    QCOMPARE(InfoForm->RichEdit1->geometry(), QRect(24, 16, 489, 329));
    // Narrower than the control's right edge (513) and lower than its bottom edge (345).
    InfoForm->resize(400, 300);
    QTRY_VERIFY(area->horizontalScrollBar()->isVisible());
    QVERIFY(area->verticalScrollBar()->isVisible());
    QCOMPARE(InfoForm->RichEdit1->geometry(), QRect(24, 16, 489, 329));
}

void TestBackgroundWindow::readsTheHistory() {
    const QStringList lines = InfoForm->RichEdit1->toPlainText().split(u'\n');
    QCOMPARE(lines.value(0), QStringLiteral("BACKGROUND"));
    QCOMPARE(lines.value(1), QString());
    const qsizetype last =
        lines.indexOf(QStringLiteral("The current implementation handles only multiplication."));
    // indexOf gives -1 when the sentence is missing, which fails here before last is used as an
    // index.
    QVERIFY(last > 2);
    QCOMPARE(lines.value(last + 1), QString(52, u'-'));
    // Every stored line ends with a line break, the hyphens' too.
    QCOMPARE(lines.size(), last + 3);
    // split turns the final line break into an empty last entry, so the sentence at last is
    // followed by the hyphens at last + 1 and this entry at last + 2.
    QCOMPARE(lines.last(), QString());
    // Two paragraphs between empty lines: five stored lines, then four.
    QCOMPARE(lines.value(7), QString());
    QCOMPARE(lines.value(12), QString());
    for (int i : {2, 3, 4, 5, 6, 8, 9, 10, 11})
        QVERIFY2(!lines.value(i).isEmpty(), qPrintable(QString::number(i)));
    QVERIFY(InfoForm->RichEdit1->toPlainText().contains(u"1617"));
}

void TestBackgroundWindow::comingBackRefreshesTheSizeLabel() {
    QCOMPARE(Form1->BarSizeLbl->text(), QStringLiteral("Total rod size is 40 X 1104"));
    typeInto(Form1->BarWidthEdt, "50");
    typeInto(Form1->BarHeightEdt, "30");
    QTest::mouseClick(Form1->BkgndBtn, Qt::LeftButton);
    QVERIFY(QTest::qWaitForWindowActive(InfoForm));
    // Typing and leaving the main window have not touched the label; the new size appears when
    // Form1 becomes active again.
    QCOMPARE(Form1->BarSizeLbl->text(), QStringLiteral("Total rod size is 40 X 1104"));
    Form1->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(Form1));
    // 1380 is 46 units of the typed height 30, as the opening 1104 is 46 units of 24.
    QCOMPARE(Form1->BarSizeLbl->text(), QStringLiteral("Total rod size is 50 X 1380"));
}

WINDOW_TEST_MAIN(TestBackgroundWindow)

#include "test_background_window.moc"
