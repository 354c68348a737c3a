// The main window: its controls as laid out, the size label, and the Draw command in its four
// modes with the errors a user can meet.
#include "support/MainWindowFixture.h"

#include "canvas/Bitmap.h"
#include "rods/RodSettings.h"
#include "widgets/Application.h"

#include <QGroupBox>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QScrollArea>
#include <QScrollBar>

// Works the main window through the global Form1 as a user would and checks what Draw leaves
// behind. The fixture opens the window before each row and closes it after, so each starts from
// the initial settings. A typical test picks a mode with chooseMode, types into the edits and
// clicks the Draw button, then looks at the image control, its bitmap and the measures in RodSet.
// Where a message box may come up, the click runs inside closeBoxDuring, which reports the box and
// lets the test go on.
class TestMainWindow : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void controls_data();
    void controls();
    void startsWithInitialSettings();
    void upDownsCarryTheSharedSettings();
    void tabOrderFollowsTheForm();
    void sizeLabelRefreshesOnlyOnActivation();
    void scrollsWhenThePictureReachesBeyond();

    void drawsEachMode_data();
    void drawsEachMode();
    void boxesStandWhereTheModeputsThem();
    void drawKeepsTheRodSetMeasures();

    void badTextShowsTheErrorBox_data();
    void badTextShowsTheErrorBox();
    void unusedTextIsNotLookedAt();
    void negativeSizeShowsOutOfResources();
    void outOfRangeSettingKeepsLastValidPosition();
    void upDownStepsAndStopsAtItsEnds();
    void onlyReadingKeepsTheEditsNumber();

    void titleFollowsTheProgramName_data();
    void titleFollowsTheProgramName();
    void boxTextEndsWithAFullStop_data();
    void boxTextEndsWithAFullStop();

private:
    void chooseMode(bool allRods, bool allBoxes);
    MainWindowFixture windows;
};

void TestMainWindow::init() {
    windows.Open();
}

void TestMainWindow::cleanup() {
    windows.Close();
}

// Item 0 of each group is the single choice and item 1 is all, so (true, false) draws all ten rods
// with the one box named by the index edit. The items are clicked, not set, so the window reacts
// as it does to a user.
void TestMainWindow::chooseMode(bool allRods, bool allBoxes) {
    Form1->RodRadioGrp->Item(allRods ? 1 : 0)->click();
    Form1->IndexRadioGrp->Item(allBoxes ? 1 : 0)->click();
}

void TestMainWindow::controls_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("parent");
    QTest::addColumn<QRect>("geometry");
    QTest::addColumn<QString>("text");
    // The name serves both as the row's label and as the object name the test searches for.
    // Geometry is relative to the named parent, so a control moved to another parent needs new
    // numbers too.
    auto row = [](const char *name, const char *parent, QRect geometry, const char *text) {
        QTest::newRow(name) << name << parent << geometry << QString::fromUtf8(text);
    };
    row("RodRadioGrp", "Client", {24, 8, 161, 73}, "Digit (which rod)");
    row("DigitEdt", "Client", {144, 32, 17, 21}, "4");
    row("DigitUpDn", "Client", {161, 32, 12, 21}, "");
    row("IndexRadioGrp", "Client", {24, 96, 161, 73}, "Index (vertical position)");
    row("IndexEdt", "Client", {144, 112, 17, 21}, "5");
    row("IndexUpDn", "Client", {161, 112, 12, 21}, "");
    row("BarSizeBox", "Client", {23, 181, 162, 140}, "Rod Size (pixels)");
    row("Label3", "BarSizeBox", {20, 26, 51, 13}, "Rod Width");
    row("BarWidthEdt", "BarSizeBox", {104, 24, 25, 21}, "40");
    row("BarWidthUpDn", "BarSizeBox", {129, 24, 12, 21}, "");
    row("Label4", "BarSizeBox", {20, 59, 74, 13}, "Unit Box Height");
    row("BarHeightEdt", "BarSizeBox", {104, 56, 25, 21}, "24");
    row("BarHeightUpDn", "BarSizeBox", {129, 56, 12, 21}, "");
    // An empty text on a label means that its text is not compared here; this label's text is
    // computed, and sizeLabelRefreshesOnlyOnActivation checks it.
    row("BarSizeLbl", "BarSizeBox", {20, 91, 111, 40}, "");
    row("Label5", "Client", {24, 336, 45, 26}, "Font size (0=Auto)");
    row("FontSizeEdt", "Client", {88, 336, 25, 21}, "0");
    row("FontsizeUpDn", "Client", {113, 336, 12, 21}, "");
    row("DrawItBtn", "Client", {24, 387, 109, 25}, "Draw it");
    row("PrintBtn", "Client", {24, 424, 109, 25}, "Print full rod set");
    row("BkgndBtn", "Client", {24, 464, 109, 25}, "Background Info");
    row("SampleBtn", "Client", {24, 504, 109, 25}, "Usage sample");
    row("Image1", "Client", {234, 42, 319, 339}, "");
    row("UsageMemo1", "Client", {232, 16, 425, 73}, "");
    row("Usagememo2", "Client", {232, 472, 385, 81}, "");
}

void TestMainWindow::controls() {
    QFETCH(QString, name);
    QFETCH(QString, parent);
    QFETCH(QRect, geometry);
    QFETCH(QString, text);
    auto *control = Form1->findChild<QWidget *>(name);
    QVERIFY(control);
    QCOMPARE(control->parentWidget()->objectName(), parent);
    QCOMPARE(control->geometry(), geometry);
    // The kind of control decides where its text is read from. Up-downs, the image and the memos
    // match no branch, so just their parent and geometry are checked.
    if (auto *edit = qobject_cast<QLineEdit *>(control))
        QCOMPARE(edit->text(), text);
    else if (auto *button = qobject_cast<QPushButton *>(control))
        QCOMPARE(button->text(), text);
    else if (auto *box = qobject_cast<QGroupBox *>(control))
        QCOMPARE(box->title(), text);
    else if (auto *label = qobject_cast<QLabel *>(control); label && !text.isEmpty())
        QCOMPARE(label->text(), text);
}

void TestMainWindow::startsWithInitialSettings() {
    QCOMPARE(Form1->windowTitle(), QStringLiteral("Dorvelle's Multiplying Rods"));
    QCOMPARE(Form1->RodRadioGrp->Items(),
             QStringList({QStringLiteral("Single  rod for #"), QStringLiteral("All rods (0-9)")}));
    QCOMPARE(Form1->IndexRadioGrp->Items(),
             QStringList({QStringLiteral("Single box for #"), QStringLiteral("All boxes (1-9)")}));
    QCOMPARE(Form1->RodRadioGrp->ItemIndex(), 1);
    QCOMPARE(Form1->IndexRadioGrp->ItemIndex(), 1);
    const struct {
        TUpDown *upDown;
        QLineEdit *edit;
        int min, max, position;
    } upDowns[] = {{Form1->BarWidthUpDn, Form1->BarWidthEdt, 0, 100, 40},
                   {Form1->BarHeightUpDn, Form1->BarHeightEdt, 0, 100, 24},
                   {Form1->FontsizeUpDn, Form1->FontSizeEdt, 0, 24, 0},
                   {Form1->DigitUpDn, Form1->DigitEdt, 0, 9, 4},
                   {Form1->IndexUpDn, Form1->IndexEdt, 0, 9, 5}};
    // For the last check in the loop, QRect::right() is the last column inside the edit: the digit
    // edit starts at 144 and is 17 wide, so it ends at 160 and its up-down must start at 161.
    for (const auto &u : upDowns) {
        QCOMPARE(u.upDown->Associate(), u.edit);
        QCOMPARE(u.upDown->Min(), u.min);
        QCOMPARE(u.upDown->Max(), u.max);
        QCOMPARE(int(u.upDown->Position()), u.position);
        // Each up-down sits against the right edge of its edit.
        QCOMPARE(u.edit->geometry().right() + 1, u.upDown->x());
    }
    // isHidden asks whether the memo itself was hidden, whereas isVisible would also be false
    // because of a parent that is not shown.
    QVERIFY(Form1->UsageMemo1->isHidden());
    QVERIFY(Form1->Usagememo2->isHidden());
    QCOMPARE(Form1->Image1->maximumHeight(), 2000);
    // There is no picture before the first Draw, so a test has to draw before it looks into the
    // bitmap.
    QVERIFY(!Form1->Image1->Picture());
    QVERIFY(Form1->RodSet);
    QCOMPARE(QApplication::focusWidget(), Form1->BarHeightEdt);
    // The window's font, a sans-serif 10 pixels high, is every control's; there is no menu bar.
    QCOMPARE(Form1->font().pixelSize(), 10);
    QCOMPARE(Form1->DrawItBtn->font().pixelSize(), 10);
    QVERIFY(!Form1->menuWidget());
    // Later siblings lie on top: the digit edit covers the right end of the first item.
    const QPoint overlap = Form1->DigitEdt->geometry().center();
    QCOMPARE(Form1->Client->childAt(overlap), Form1->DigitEdt);
}

// The command line and the tests take the settings from where the window takes them.
void TestMainWindow::upDownsCarryTheSharedSettings() {
    const struct {
        TUpDown *upDown;
        QLineEdit *edit;
        TSetting setting;
    } upDowns[] = {{Form1->BarWidthUpDn, Form1->BarWidthEdt, RodSettings::RodWidth},
                   {Form1->BarHeightUpDn, Form1->BarHeightEdt, RodSettings::UnitHeight},
                   {Form1->FontsizeUpDn, Form1->FontSizeEdt, RodSettings::FontSize},
                   {Form1->DigitUpDn, Form1->DigitEdt, RodSettings::Digit},
                   {Form1->IndexUpDn, Form1->IndexEdt, RodSettings::Index}};
    for (const auto &u : upDowns) {
        QCOMPARE(u.upDown->Min(), u.setting.Min);
        QCOMPARE(u.upDown->Max(), u.setting.Max);
        QCOMPARE(int(u.upDown->Position()), u.setting.Initial);
        QCOMPARE(u.edit->text(), QString::number(u.setting.Initial));
    }
    // A choice made with no arguments must carry the same texts as the freshly opened edits, or a
    // drawing made without the window would differ from the window's first one.
    const TRodChoice choice;
    QCOMPARE(choice.DigitText, Form1->DigitEdt->text());
    QCOMPARE(choice.IndexText, Form1->IndexEdt->text());
    // "Draw it" with the initial settings draws with the shared gap.
    Form1->DrawItBtn->click();
    QCOMPARE(Form1->RodSet->RodGap, RodSettings::DrawGap);
    const TRodSet initial = RodSettings::InitialRods();
    QCOMPARE(Form1->RodSet->RodWidth, initial.RodWidth);
    QCOMPARE(Form1->RodSet->UnitHeight, initial.UnitHeight);
    QCOMPARE(Form1->RodSet->FontSize, initial.FontSize);
}

void TestMainWindow::tabOrderFollowsTheForm() {
    // Begins with the control after the unit height edit, which has the focus when the window
    // opens, and ends with that edit: eleven tabs go once round the ring. Of each radio group only
    // the checked item is a tab stop, here item 1 in both.
    const QList<QWidget *> expected{Form1->BarWidthEdt,
                                    Form1->DrawItBtn,
                                    Form1->PrintBtn,
                                    Form1->FontSizeEdt,
                                    Form1->BkgndBtn,
                                    Form1->SampleBtn,
                                    Form1->RodRadioGrp->Item(1),
                                    Form1->DigitEdt,
                                    Form1->IndexRadioGrp->Item(1),
                                    Form1->IndexEdt,
                                    Form1->BarHeightEdt};
    for (QWidget *next : expected) {
        // The key goes to whatever has the focus now, so one wrong stop shifts the whole rest of
        // the round.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), next);
    }
}

void TestMainWindow::sizeLabelRefreshesOnlyOnActivation() {
    // The length is that of the nine boxes and the top square: 24 x (1 + 1 + 2 + ... + 9) = 24 x
    // 46 = 1104.
    QCOMPARE(Form1->BarSizeLbl->text(), QStringLiteral("Total rod size is 40 X 1104"));
    // Row 3 lies in the upper half of the up-down, which is 21 high, so ten clicks raise the width
    // from 40 to 50. The edit follows at once, while the label goes on showing the old width.
    for (int i = 0; i < 10; ++i)
        QTest::mouseClick(Form1->BarWidthUpDn, Qt::LeftButton, {}, QPoint(6, 3));
    QCOMPARE(Form1->BarWidthEdt->text(), QStringLiteral("50"));
    QCOMPARE(Form1->BarSizeLbl->text(), QStringLiteral("Total rod size is 40 X 1104"));
    // A message box coming and going is no activation from another window of the program.
    closeBoxDuring([] { QMessageBox::information(nullptr, "x", "y"); });
    QCOMPARE(Form1->BarSizeLbl->text(), QStringLiteral("Total rod size is 40 X 1104"));
    // The next Draw uses the new width at once.
    Form1->DrawItBtn->click();
    QCOMPARE(Form1->RodSet->RodWidth, 50);
}

void TestMainWindow::scrollsWhenThePictureReachesBeyond() {
    auto *area = Form1->findChild<QScrollArea *>(QStringLiteral("ClientArea"));
    QVERIFY(area);
    // A maximized window would not keep the size asked for in the next line, and the scroll bars
    // depend on that size.
    Form1->showNormal();
    Form1->resize(808, 608);
    QTRY_VERIFY(!area->verticalScrollBar()->isVisible());
    Form1->DrawItBtn->click(); // 540 x 1128 from (234, 42)
    QTRY_VERIFY(area->verticalScrollBar()->isVisible());
    area->verticalScrollBar()->setValue(area->verticalScrollBar()->maximum());
    // The largest scroll value plus the visible height is the height of the whole content. It must
    // end exactly with the picture, 1170 rows down, with nothing cut off and no empty strip below.
    QCOMPARE(area->verticalScrollBar()->maximum() + area->viewport()->height(), 42 + 1128);
    // A single box fits again.
    Form1->RodRadioGrp->Item(0)->click();
    Form1->IndexRadioGrp->Item(0)->click();
    Form1->DrawItBtn->click();
    QTRY_VERIFY(!area->verticalScrollBar()->isVisible());
}

// All sizes follow from width w, unit u and index n. The full set is 12 (w + 5) by 47 u, all rods
// with one box 12 w + 5 by (u + 2)(n + 1), one rod w by 46 u + 2, and one box w by u n. So width
// 41 with box 5 gives 497 x 156, and index -1 gives height 0. The bitmap keeps its full height
// even where the image control stops at 2000.
void TestMainWindow::drawsEachMode_data() {
    QTest::addColumn<bool>("allRods");
    QTest::addColumn<bool>("allBoxes");
    QTest::addColumn<QString>("rodWidth");
    QTest::addColumn<QString>("unitHeight");
    QTest::addColumn<QString>("index");
    QTest::addColumn<QSize>("bitmap");
    QTest::addColumn<QSize>("image");
    // clang-format off
    QTest::newRow("full set")
        << true << true << "40" << "24" << "5" << QSize(540, 1128) << QSize(540, 1128);
    QTest::newRow("all rods, box 5")
        << true << false << "40" << "24" << "5" << QSize(485, 156) << QSize(485, 156);
    QTest::newRow("rod 4, all boxes")
        << false << true << "40" << "24" << "5" << QSize(40, 1106) << QSize(40, 1106);
    QTest::newRow("rod 4, box 5")
        << false << false << "40" << "24" << "5" << QSize(40, 120) << QSize(40, 120);
    QTest::newRow("width 41, all rods, box 5")
        << true << false << "41" << "24" << "5" << QSize(497, 156) << QSize(497, 156);
    QTest::newRow("unit 50, full set cut to 2000")
        << true << true << "40" << "50" << "5" << QSize(540, 2350) << QSize(540, 2000);
    QTest::newRow("100 x 100 full set")
        << true << true << "100" << "100" << "5" << QSize(1260, 4700) << QSize(1260, 2000);
    QTest::newRow("100 x 100 all rods, box 9")
        << true << false << "100" << "100" << "9" << QSize(1205, 1020) << QSize(1205, 1020);
    QTest::newRow("index 0, single box")
        << false << false << "40" << "24" << "0" << QSize(40, 0) << QSize(40, 0);
    QTest::newRow("index 0, all rods")
        << true << false << "40" << "24" << "0" << QSize(485, 26) << QSize(485, 26);
    QTest::newRow("index 12, single box")
        << false << false << "40" << "24" << "12" << QSize(40, 288) << QSize(40, 288);
    QTest::newRow("index 12, all rods")
        << true << false << "40" << "24" << "12" << QSize(485, 338) << QSize(485, 338);
    QTest::newRow("index -1, all rods: empty")
        << true << false << "40" << "24" << "-1" << QSize(485, 0) << QSize(485, 0);
    // clang-format on
}

void TestMainWindow::drawsEachMode() {
    QFETCH(bool, allRods);
    QFETCH(bool, allBoxes);
    QFETCH(QString, rodWidth);
    QFETCH(QString, unitHeight);
    QFETCH(QString, index);
    QFETCH(QSize, bitmap);
    QFETCH(QSize, image);
    chooseMode(allRods, allBoxes);
    typeInto(Form1->BarWidthEdt, rodWidth);
    typeInto(Form1->BarHeightEdt, unitHeight);
    typeInto(Form1->IndexEdt, index);
    // Drawing resizes the control to fit the bitmap, but its top left corner must not move.
    const QPoint place = Form1->Image1->pos();
    QTest::mouseClick(Form1->DrawItBtn, Qt::LeftButton);
    QCOMPARE(Form1->Image1->size(), image);
    QCOMPARE(Form1->Image1->pos(), place);
    const TBitmap *picture = Form1->Image1->Picture();
    QVERIFY(picture);
    QCOMPARE(QSize(picture->Width(), picture->Height()), bitmap);
    // With a side of 0 there is no pixel to look at, so the rows with an empty bitmap end here,
    // after the size checks.
    if (bitmap.isEmpty())
        return;
    // White inside a one-pixel black frame.
    const QImage &pixels = picture->Image();
    const int w = bitmap.width(), h = bitmap.height();
    for (const QPoint corner :
         {QPoint(0, 0), QPoint(w - 1, 0), QPoint(0, h - 1), QPoint(w - 1, h - 1)})
        QCOMPARE(pixels.pixelColor(corner), QColor(Qt::black));
    QCOMPARE(Form1->RodSet->RodGap, 5);
}

void TestMainWindow::boxesStandWhereTheModeputsThem() {
    const QColor black(Qt::black), white(Qt::white);
    // All rods, box 5: boxes 40 x 120 at top 24, left edges 25 + 45 d; 12 blank rows below
    // them and 15 blank columns right of the last.
    chooseMode(true, false);
    Form1->DrawItBtn->click();
    // Fetched again after every Draw below, because a pointer into an earlier picture need not be
    // good once a new one is drawn.
    const QImage *pixels = &Form1->Image1->Picture()->Image();
    // For digit 4 the left edge is 25 + 180 = 205. Its box covers columns 205 to 244 and rows 24
    // to 143, and the columns just outside, 204 and 245, must be white.
    for (int digit = 0; digit <= 9; ++digit) {
        const int left = 25 + 45 * digit;
        QCOMPARE(pixels->pixelColor(left, 24), black);
        QCOMPARE(pixels->pixelColor(left + 39, 143), black);
        QCOMPARE(pixels->pixelColor(left - 1, 30), white);
        QCOMPARE(pixels->pixelColor(left + 40, 30), white);
    }
    // Stops before row 155, as the next loop does before column 484: these last ones belong to the
    // black frame around the whole bitmap.
    for (int y = 144; y < 155; ++y)
        QCOMPARE(pixels->pixelColor(200, y), white);
    for (int x = 470; x < 484; ++x)
        QCOMPARE(pixels->pixelColor(x, 60), white);

    // Rod 4, all boxes: no header; box n starts at 24 (1 + n (n - 1) / 2), box 9 ends at 1104.
    chooseMode(false, true);
    Form1->DrawItBtn->click();
    pixels = &Form1->Image1->Picture()->Image();
    for (int y = 1; y < 24; ++y)
        QCOMPARE(pixels->pixelColor(20, y), white);
    // The top edges are at 24 for box 1, 48 for box 2, 96 for box 3 and 888 for box 9, since each
    // box is one unit taller than the one before it.
    for (int n = 1; n <= 9; ++n)
        QCOMPARE(pixels->pixelColor(20, 24 * (1 + n * (n - 1) / 2)), black);
    // Box 9 is 216 high from 888, so its last row is 1103. Row 1104 is white, and row 1105, the
    // last of the bitmap, is the frame again.
    QCOMPARE(pixels->pixelColor(35, 1103), black);
    QCOMPARE(pixels->pixelColor(35, 1104), white);

    // Width 41, all rods, box 5: the box of digit 0 starts at -20 + 46.
    chooseMode(true, false);
    // An odd width shows how halves are rounded: half of 41 counts as 20, as for width 40, so only
    // the wider spacing moves the first box, from column 25 to 26.
    typeInto(Form1->BarWidthEdt, "41");
    Form1->DrawItBtn->click();
    pixels = &Form1->Image1->Picture()->Image();
    QCOMPARE(pixels->pixelColor(26, 24), black);
    QCOMPARE(pixels->pixelColor(25, 30), white);
}

// Draw copies the three typed measures into RodSet, where they can be read afterwards; the gap has
// no edit and stays 5.
void TestMainWindow::drawKeepsTheRodSetMeasures() {
    typeInto(Form1->BarWidthEdt, "30");
    typeInto(Form1->BarHeightEdt, "20");
    typeInto(Form1->FontSizeEdt, "12");
    Form1->DrawItBtn->click();
    QCOMPARE(Form1->RodSet->RodWidth, 30);
    QCOMPARE(Form1->RodSet->UnitHeight, 20);
    QCOMPARE(Form1->RodSet->FontSize, 12);
    QCOMPARE(Form1->RodSet->RodGap, 5);
}

void TestMainWindow::badTextShowsTheErrorBox_data() {
    QTest::addColumn<bool>("allRods");
    QTest::addColumn<bool>("allBoxes");
    QTest::addColumn<QString>("digit");
    QTest::addColumn<QString>("index");
    QTest::addColumn<QString>("message");
    // clang-format off
    QTest::newRow("digit 4a")
        << false << true << "4a" << "5" << "'4a' is not a valid integer value.";
    QTest::newRow("empty index")
        << true << false << "4" << "" << "'' is not a valid integer value.";
    QTest::newRow("both bad: the digit is reported")
        << false << false << "x" << "y" << "'x' is not a valid integer value.";
    QTest::newRow("trailing blank")
        << false << false << "7 " << "5" << "'7 ' is not a valid integer value.";
    QTest::newRow("sign before dollar")
        << false << false << "+$A" << "5" << "'+$A' is not a valid integer value.";
    // clang-format on
}

void TestMainWindow::badTextShowsTheErrorBox() {
    QFETCH(bool, allRods);
    QFETCH(bool, allBoxes);
    QFETCH(QString, digit);
    QFETCH(QString, index);
    QFETCH(QString, message);
    Form1->DrawItBtn->click(); // a first picture, which a failed Draw must leave alone
    // This QImage keeps the first picture's pixels even if the control's bitmap changes, so the
    // comparison below is a real one.
    const QImage before = Form1->Image1->Picture()->Image();
    const QRect place = Form1->Image1->geometry();

    chooseMode(allRods, allBoxes);
    typeInto(Form1->DigitEdt, digit);
    typeInto(Form1->IndexEdt, index);
    // A valid width, different from the initial 40, is typed along with the bad text to show how
    // far Draw gets before it fails.
    typeInto(Form1->BarWidthEdt, "33");
    const ShownBox box = closeBoxDuring([&] { Form1->DrawItBtn->click(); });
    QVERIFY(box.shown);
    // The caption comes from the name of the running program, here the test's own, and not from
    // the window's title; renaming the test program changes it.
    QCOMPARE(box.caption, QStringLiteral("test_main_window"));
    QCOMPARE(box.text, message);
    QCOMPARE(box.icon, QMessageBox::Critical);
    QCOMPARE(box.buttons, QStringList{QStringLiteral("OK")});
    QCOMPARE(Form1->Image1->Picture()->Image(), before);
    QCOMPARE(Form1->Image1->geometry(), place);
    // The measures were copied before the texts were converted.
    QCOMPARE(Form1->RodSet->RodWidth, 33);
}

void TestMainWindow::unusedTextIsNotLookedAt() {
    typeInto(Form1->DigitEdt, "4a");
    typeInto(Form1->IndexEdt, "zz");
    // With both groups still on all, neither text is needed, so Draw ignores them and makes the
    // full set.
    const ShownBox box = closeBoxDuring([&] { Form1->DrawItBtn->click(); });
    QVERIFY(!box.shown);
    QCOMPARE(Form1->Image1->size(), QSize(540, 1128));
    // Converted as typed: " 7" and "$A" are integers.
    chooseMode(false, false);
    typeInto(Form1->DigitEdt, " 7");
    // A dollar sign starts a hexadecimal number, so the index is 10 and the single box is 10 x 24
    // = 240 high.
    typeInto(Form1->IndexEdt, "$A");
    QVERIFY(!closeBoxDuring([&] { Form1->DrawItBtn->click(); }).shown);
    QCOMPARE(Form1->Image1->size(), QSize(40, 240));
}

void TestMainWindow::negativeSizeShowsOutOfResources() {
    Form1->DrawItBtn->click();
    chooseMode(false, false);
    // The height would be -3 x 24 = -72. Unlike index 0, which draws an empty picture, this is
    // refused, and the picture drawn before stays.
    typeInto(Form1->IndexEdt, "-3");
    const ShownBox box = closeBoxDuring([&] { Form1->DrawItBtn->click(); });
    QVERIFY(box.shown);
    QCOMPARE(box.icon, QMessageBox::Critical);
    QVERIFY(box.text.endsWith(u'.'));
    QCOMPARE(Form1->Image1->size(), QSize(540, 1128));
    // An index whose box is beyond the program's limit is refused the same way, the message
    // naming the whole size, though the height is set first.
    typeInto(Form1->IndexEdt, "2000000000");
    // 2000000000 x 24 is 48000000000, more than a 32-bit integer can hold. The message must show
    // the true product, so the size has to be worked out in a wider type before it is checked.
    QCOMPARE(closeBoxDuring([&] { Form1->DrawItBtn->click(); }).text,
             "Cannot create a picture of 40 x 48000000000 pixels: this program makes no side "
             "longer than 2147483647 pixels.");
    QCOMPARE(Form1->Image1->size(), QSize(540, 1128));
    // With all rods the height is 26 x 50000001 = 1300000026, which is within the limit for a
    // side. It is the area, 485 times as much, that goes beyond the limit for a whole picture.
    chooseMode(true, false);
    typeInto(Form1->IndexEdt, "50000000");
    QCOMPARE(closeBoxDuring([&] { Form1->DrawItBtn->click(); }).text,
             "Cannot create a picture of 485 x 1300000026 pixels: this program makes pictures of "
             "at most 134217728 pixels.");
    QCOMPARE(Form1->Image1->size(), QSize(540, 1128));
}

// A width outside 0 to 100, or one that is no number, raises no error box: Draw uses the last
// valid one. That is 40 for 150 and for abc; drawing with 60 makes 60 the new fallback, which -1
// then gets.
void TestMainWindow::outOfRangeSettingKeepsLastValidPosition() {
    typeInto(Form1->BarWidthEdt, "150");
    Form1->DrawItBtn->click();
    QCOMPARE(Form1->RodSet->RodWidth, 40);
    typeInto(Form1->BarWidthEdt, "abc");
    Form1->DrawItBtn->click();
    QCOMPARE(Form1->RodSet->RodWidth, 40);
    typeInto(Form1->BarWidthEdt, "60");
    Form1->DrawItBtn->click();
    QCOMPARE(Form1->RodSet->RodWidth, 60);
    typeInto(Form1->BarWidthEdt, "-1");
    Form1->DrawItBtn->click();
    QCOMPARE(Form1->RodSet->RodWidth, 60);
}

void TestMainWindow::upDownStepsAndStopsAtItsEnds() {
    Form1->FontSizeEdt->setFocus();
    // The font size opens at its minimum, so Down changes nothing, and thirty times Up stops at
    // the maximum of 24 without wrapping round.
    QTest::keyClick(Form1->FontSizeEdt, Qt::Key_Down);
    QCOMPARE(Form1->FontSizeEdt->text(), QStringLiteral("0"));
    for (int i = 0; i < 30; ++i)
        QTest::keyClick(Form1->FontSizeEdt, Qt::Key_Up);
    QCOMPARE(Form1->FontSizeEdt->text(), QStringLiteral("24"));
    // Stepping starts from the text when it is valid, from the last valid position otherwise.
    typeInto(Form1->DigitEdt, "7");
    // Row 18 is in the lower half of the up-down and steps down, from the typed 7 to 6. That 6 is
    // then the last valid position, so a click up with "nine" in the edit gives 7.
    QTest::mouseClick(Form1->DigitUpDn, Qt::LeftButton, {}, QPoint(6, 18));
    QCOMPARE(Form1->DigitEdt->text(), QStringLiteral("6"));
    typeInto(Form1->DigitEdt, "nine");
    QTest::mouseClick(Form1->DigitUpDn, Qt::LeftButton, {}, QPoint(6, 3));
    QCOMPARE(Form1->DigitEdt->text(), QStringLiteral("7"));
    // Index 0 can be reached with the arrows.
    typeInto(Form1->IndexEdt, "1");
    // The first press goes from 1 to 0, and the second finds the lower end and stays there.
    QTest::keyClick(Form1->IndexEdt, Qt::Key_Down);
    QTest::keyClick(Form1->IndexEdt, Qt::Key_Down);
    QCOMPARE(Form1->IndexEdt->text(), QStringLiteral("0"));
}

// Looking at the position (as a screen reader does) keeps nothing; reading it keeps a valid number.
void TestMainWindow::onlyReadingKeepsTheEditsNumber() {
    // Position shows 8 while 8 is typed, yet with x it falls back to 4, the initial digit, because
    // looking stored nothing. After ReadPosition the 8 is stored, so the out-of-range 12 falls
    // back to 8.
    TUpDown *upDown = Form1->DigitUpDn;
    typeInto(Form1->DigitEdt, "8");
    QCOMPARE(int(upDown->Position()), 8);
    typeInto(Form1->DigitEdt, "x");
    QCOMPARE(int(upDown->Position()), 4);
    typeInto(Form1->DigitEdt, "8");
    QCOMPARE(int(upDown->ReadPosition()), 8);
    typeInto(Form1->DigitEdt, "12");
    QCOMPARE(int(upDown->Position()), 8);
    QCOMPARE(int(upDown->ReadPosition()), 8);
}

// The title is the file name without its directories, up to the first full stop, with everything
// after the first letter lowered. The first letter itself stays as it is, so dorvelle gets no
// capital.
void TestMainWindow::titleFollowsTheProgramName_data() {
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("title");
    // clang-format off
    QTest::newRow("plain") << "/usr/bin/dorvelle" << "dorvelle";
    QTest::newRow("capital kept, rest lowered") << "/opt/DORVELLE" << "Dorvelle";
    QTest::newRow("cut at the first full stop") << "/x/Rods.Old.exe" << "Rods";
    QTest::newRow("mixed case") << "MyRODS" << "Myrods";
    // clang-format on
}

void TestMainWindow::titleFollowsTheProgramName() {
    QFETCH(QString, path);
    QFETCH(QString, title);
    QCOMPARE(TApplication::TitleFor(path), title);
}

// A full stop is added if the last character has a higher character code than the full stop
// itself. Letters and digits do; the apostrophe and the hyphen come before it, so such texts stay
// as they are. An empty text stays empty.
void TestMainWindow::boxTextEndsWithAFullStop_data() {
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("shown");
    // clang-format off
    QTest::newRow("letter") << "value" << "value.";
    QTest::newRow("apostrophe sorts before") << "'x'" << "'x'";
    QTest::newRow("full stop kept") << "done." << "done.";
    QTest::newRow("digit sorts after") << "size 40" << "size 40.";
    QTest::newRow("hyphen sorts before") << "a -" << "a -";
    QTest::newRow("empty") << "" << "";
    // clang-format on
}

void TestMainWindow::boxTextEndsWithAFullStop() {
    QFETCH(QString, message);
    QFETCH(QString, shown);
    QCOMPARE(TApplication::BoxText(message), shown);
}

WINDOW_TEST_MAIN(TestMainWindow)

#include "test_main_window.moc"
