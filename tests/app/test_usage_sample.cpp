// The usage sample: where it puts the picture, what it draws, what an earlier picture does to
// it, and how leaving the button takes it away.
#include "support/MainWindowFixture.h"

#include "canvas/Bitmap.h"
#include "widgets/Application.h"

#include <QPlainTextEdit>

// Presses the sample button on the main form, then reads back widget geometry, visibility, focus
// and single pixels of the picture. The fixture opens the windows before each test row and closes
// them after it, so a typed width, a drawn picture or a saved top does not carry over to the next.
// The sample lives as long as the button keeps the focus: pressing it moves the picture from y 42
// to 94 and shows the two texts, and losing the focus undoes that. That is why the tests choose
// between a simulated mouse click, which moves the focus, and click(), which does not.
class TestUsageSample : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void placesThePictureBetweenTheTexts_data();
    void placesThePictureBetweenTheTexts();
    void drawsTheRodsOfTheExample();
    void drawsIntoAnEarlierPicture_data();
    void drawsIntoAnEarlierPicture();
    void leavingTheButtonTakesTheSampleAway();
    void pressingDrawRunsTheExitFirst();
    void aSecondPressKeepsTheFirstSavedTop();
    void tabbingPastTheButtonLeavesThePicture_data();
    void tabbingPastTheButtonLeavesThePicture();
    void clickingThePictureKeepsTheSample();
    void textsReadExactly();

private:
    MainWindowFixture windows;
    // Refers to the picture's own image, so drawing done later shows through the reference. Take a
    // QImage copy to keep an earlier state, and call this only once something has been drawn.
    const QImage &pixels() { return Form1->Image1->Picture()->Image(); }
};

void TestUsageSample::init() {
    windows.Open();
}

void TestUsageSample::cleanup() {
    windows.Close();
}

// With rod width w the expected columns follow from one layout: the index rod starts at w div 2,
// the first rod 4 pixels past the index rod, each next rod w + 2 further, and the whole is 6w + 24
// wide. The divider is at 2w div 3 from the index rod's left. For w = 40: 20, 20 + 40 + 4 = 64,
// then 106, 148 and 190, width 264, divider 20 + 26 = 46.
void TestUsageSample::placesThePictureBetweenTheTexts_data() {
    QTest::addColumn<QString>("rodWidth");
    QTest::addColumn<int>("width");
    QTest::addColumn<QList<int>>("rodLefts");
    QTest::addColumn<int>("indexLeft");
    QTest::addColumn<int>("indexRight");
    QTest::addColumn<int>("divider");
    QTest::newRow("40") << "40" << 264 << QList<int>{64, 106, 148, 190} << 20 << 59 << 46;
    QTest::newRow("20") << "20" << 144 << QList<int>{34, 56, 78, 100} << 10 << 29 << 23;
    QTest::newRow("100") << "100" << 624 << QList<int>{154, 256, 358, 460} << 50 << 149 << 116;
}

void TestUsageSample::placesThePictureBetweenTheTexts() {
    QFETCH(QString, rodWidth);
    QFETCH(int, width);
    QFETCH(QList<int>, rodLefts);
    QFETCH(int, indexLeft);
    QFETCH(int, indexRight);
    QFETCH(int, divider);
    typeInto(Form1->BarWidthEdt, rodWidth);
    QTest::mouseClick(Form1->SampleBtn, Qt::LeftButton);

    // 383 div 12 gives 31, and the picture is 12 such units high: 12 * 31 = 372. The rod width
    // does not enter into it, so the height is the same in every row.
    QCOMPARE(Form1->RodSet->UnitHeight, 31); // (472 - 16 - 73) div 12
    QCOMPARE(Form1->RodSet->RodWidth, rodWidth.toInt());
    QCOMPARE(Form1->RodSet->FontSize, 10);
    QCOMPARE(Form1->SavedImageTop, 42);
    // The top is 52 below the saved 42, which leaves room for the upper text.
    QCOMPARE(Form1->Image1->geometry(), QRect(234, 94, width, 372));
    QVERIFY(Form1->UsageMemo1->isVisible());
    QVERIFY(Form1->Usagememo2->isVisible());

    const QImage &image = pixels();
    QCOMPARE(image.size(), QSize(width, 372));
    const QColor black(Qt::black), white(Qt::white);
    QCOMPARE(image.pixelColor(0, 0), black);
    QCOMPARE(image.pixelColor(width - 1, 371), black);
    // The index rod's frame, y 15 to 355, and its divider from y 46 to 354.
    QCOMPARE(image.pixelColor(indexLeft, 15), black);
    QCOMPARE(image.pixelColor(indexRight, 355), black);
    // One pixel outside each side must be white, which pins the frame's edges exactly rather than
    // only showing that something black is there.
    QCOMPARE(image.pixelColor(indexLeft - 1, 200), white);
    QCOMPARE(image.pixelColor(indexRight + 1, 200), white);
    QCOMPARE(image.pixelColor(divider, 47), black);
    QCOMPARE(image.pixelColor(divider, 354), black);
    // Each rod: header y 15 to 45, boxes 1 to 4 at 46, 77, 139 and 232, ending at 355.
    const int rodWidthValue = rodWidth.toInt();
    // Box n is n units high, so the tops follow by adding: 46 + 31 = 77, 77 + 62 = 139, 139 + 93 =
    // 232, and 232 + 124 = 356, one past the last line at 355.
    for (int left : rodLefts) {
        QCOMPARE(image.pixelColor(left, 15), black);
        QCOMPARE(image.pixelColor(left + rodWidthValue - 1, 45), black);
        // Below the header texts, which may be wider than a narrow rod.
        QCOMPARE(image.pixelColor(left - 1, 44), white);
        QCOMPARE(image.pixelColor(left + rodWidthValue, 44), white);
        for (int top : {46, 77, 139, 232})
            QCOMPARE(image.pixelColor(left + rodWidthValue - 1, top), black);
        QCOMPARE(image.pixelColor(left + rodWidthValue - 1, 355), black);
        QCOMPARE(image.pixelColor(left + rodWidthValue - 1, 357), white);
    }
}

void TestUsageSample::drawsTheRodsOfTheExample() {
    QTest::mouseClick(Form1->SampleBtn, Qt::LeftButton);
    // The text is 10 points whatever the font size setting says: 13 pixels at 96 per inch.
    QVERIFY(Form1->Image1->Picture());
    QCOMPARE(Form1->Image1->Picture()->Canvas().FontSize(), 10);
    QCOMPARE(Form1->Image1->Picture()->Canvas().FontHeight(), -13);
    // Box 4 of rod 3 (x 190 to 229): product 12, so one triangle over its four rows with its
    // tip at the middle of row 1 on the rod's left edge (y 232 + 31 + 15).
    const QImage &image = pixels();
    // Row 1 counts from 0: the box starts at 232, the row one unit lower at 263, and its middle is
    // 31 div 2 = 15 further, at 278. One triangle is enough because 12 plus a carry of 0 to 3
    // stays within 12 to 15, so the tens digit is 1 in all four rows.
    QCOMPARE(image.pixelColor(190, 232 + 31 + 15), QColor(Qt::black));
    QCOMPARE(image.pixelColor(200, 232 + 31 + 15), QColor(128, 128, 128));
    // Box 3 of rod 6 (x 148 to 187): product 18, two triangles; the second's tip is in row 2.
    QCOMPARE(image.pixelColor(148, 139 + 2 * 31 + 15), QColor(Qt::black));
}

void TestUsageSample::drawsIntoAnEarlierPicture_data() {
    QTest::addColumn<bool>("fullSet");
    QTest::addColumn<QSize>("bitmap");
    QTest::newRow("a 40 x 120 box") << false << QSize(40, 120);
    QTest::newRow("the 540 x 1128 full set") << true << QSize(540, 1128);
}

void TestUsageSample::drawsIntoAnEarlierPicture() {
    QFETCH(bool, fullSet);
    QFETCH(QSize, bitmap);
    // Choosing the first item in both groups gives the small box; otherwise the form's initial
    // choices draw the full set.
    if (!fullSet) {
        Form1->RodRadioGrp->Item(0)->click();
        Form1->IndexRadioGrp->Item(0)->click();
    }
    Form1->DrawItBtn->click();
    // A copy, not a reference, because the sample is drawn into this same picture and the old
    // pixels are compared afterwards.
    const QImage before = pixels();
    QCOMPARE(before.size(), bitmap);

    QTest::mouseClick(Form1->SampleBtn, Qt::LeftButton);
    QCOMPARE(Form1->Image1->size(), QSize(264, 372));
    const QImage &after = pixels();
    // The control takes the sample's size while the bitmap keeps the earlier one, so a small
    // bitmap holds only the sample's top-left part.
    QCOMPARE(after.size(), bitmap);
    // The sample's white frame from the top-left; the earlier drawing outside it stays.
    QCOMPARE(after.pixelColor(0, 0), QColor(Qt::black));
    QCOMPARE(after.pixelColor(5, 5), QColor(Qt::white));
    if (fullSet) {
        QCOMPARE(after.pixelColor(263, 371), QColor(Qt::black));
        // This block, x 300 to 539 and y 400 to 1127, lies wholly outside the 264 x 372 sample and
        // reaches the bitmap's bottom-right corner.
        QCOMPARE(after.copy(300, 400, 240, 728), before.copy(300, 400, 240, 728));
    }
    // On the screen the picture where it reaches, and around a smaller one what lies behind.
    QCOMPARE(Form1->Image1->grab().toImage().convertToFormat(QImage::Format_RGB32),
             Form1->Image1->ShownPicture());
}

void TestUsageSample::leavingTheButtonTakesTheSampleAway() {
    QTest::mouseClick(Form1->SampleBtn, Qt::LeftButton);
    QVERIFY(Form1->UsageMemo1->isVisible());
    QTest::mouseClick(Form1->DigitEdt, Qt::LeftButton);
    QVERIFY(Form1->UsageMemo1->isHidden());
    QVERIFY(Form1->Usagememo2->isHidden());
    QCOMPARE(Form1->Image1->y(), 42);
    // Only the height collapses; the width stays at the sample's 264.
    QCOMPARE(Form1->Image1->height(), 0);
    QCOMPARE(Form1->Image1->width(), 264);
    // Clicking into one of the texts hides both, since the focus leaves the button.
    QTest::mouseClick(Form1->SampleBtn, Qt::LeftButton);
    // The click goes to the viewport, the child widget that receives a text edit's mouse events.
    QTest::mouseClick(Form1->Usagememo2->viewport(), Qt::LeftButton);
    QVERIFY(Form1->UsageMemo1->isHidden());
    QVERIFY(Form1->Usagememo2->isHidden());
}

void TestUsageSample::pressingDrawRunsTheExitFirst() {
    QTest::mouseClick(Form1->SampleBtn, Qt::LeftButton);
    // A real click is needed here: it takes the focus from the sample button before the drawing
    // starts. The picture must therefore be back at y 42, not left at 94, when the full set is
    // drawn.
    QTest::mouseClick(Form1->DrawItBtn, Qt::LeftButton);
    QVERIFY(Form1->UsageMemo1->isHidden());
    QCOMPARE(Form1->Image1->geometry(), QRect(234, 42, 540, 1128));
    QCOMPARE(Form1->RodSet->UnitHeight, 24);
}

void TestUsageSample::aSecondPressKeepsTheFirstSavedTop() {
    QTest::mouseClick(Form1->SampleBtn, Qt::LeftButton);
    // At this press the picture already stands at 94. Were that saved as the top, leaving the
    // button would put the picture back at 94 instead of 42.
    QTest::mouseClick(Form1->SampleBtn, Qt::LeftButton);
    QCOMPARE(Form1->SavedImageTop, 42);
    QCOMPARE(Form1->Image1->y(), 94);
    QTest::mouseClick(Form1->DigitEdt, Qt::LeftButton);
    QCOMPARE(Form1->Image1->y(), 42);
    Form1->DrawItBtn->click();
    QCOMPARE(Form1->Image1->geometry(), QRect(234, 42, 540, 1128));
}

void TestUsageSample::tabbingPastTheButtonLeavesThePicture_data() {
    QTest::addColumn<bool>("sampleShownBefore");
    QTest::newRow("no sample yet") << false;
    QTest::newRow("after a sample was taken away") << true;
}

void TestUsageSample::tabbingPastTheButtonLeavesThePicture() {
    QFETCH(bool, sampleShownBefore);
    // The second row leaves a saved top behind from a finished sample, which must not make a later
    // exit act again.
    if (sampleShownBefore) {
        QTest::mouseClick(Form1->SampleBtn, Qt::LeftButton);
        QTest::mouseClick(Form1->DigitEdt, Qt::LeftButton);
    }
    Form1->DrawItBtn->click();
    const QRect drawn = Form1->Image1->geometry();
    QCOMPARE(drawn, QRect(234, 42, 540, 1128));
    // Focus comes to the sample button by Tab alone, without a press, so leaving it has no sample
    // to take away and must not collapse the drawn picture.
    Form1->BkgndBtn->setFocus();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), Form1->SampleBtn);
    QTest::keyClick(Form1->SampleBtn, Qt::Key_Tab);
    QVERIFY(QApplication::focusWidget() != Form1->SampleBtn);
    QCOMPARE(Form1->Image1->geometry(), drawn);
    QVERIFY(Form1->UsageMemo1->isHidden());
}

void TestUsageSample::clickingThePictureKeepsTheSample() {
    QTest::mouseClick(Form1->SampleBtn, Qt::LeftButton);
    // The picture does not take the focus, so the button's exit does not run.
    QTest::mouseClick(Form1->Image1, Qt::LeftButton, {}, QPoint(100, 100));
    QVERIFY(Form1->UsageMemo1->isVisible());
    QCOMPARE(QApplication::focusWidget(), Form1->SampleBtn);
}

void TestUsageSample::textsReadExactly() {
    const QStringList above{
        "To use Dorvelle's Rods to multiply, print a set of rods on havy paper and cut them into ",
        "separate strips. ", "",
        "Here's an example of how to multiply 8563 by 4.  First, arrange the Index, 8,5,6 and 3 ",
        "rods from left to right. "};
    const QStringList below{
        "Now, starting at the right-most rod, the \"3\" rod,  move down to the \"4' row ",
        "(indicated by the index rod).  The topmost number at this intersection point is \"2\" ",
        "and is the rightmost number in the answer.  Now starting with this position, simply ",
        "follow the \"arrows\" to the left to produce the answer,  34252.", " "};
    // The lengths count trailing spaces too, which are easily lost when the strings above are
    // edited. The loop may index five lines because a failed comparison before it would already
    // have ended the test.
    const QList<int> aboveLengths{88, 17, 0, 87, 25}, belowLengths{76, 84, 84, 62, 1};
    const QStringList shownAbove = Form1->UsageMemo1->toPlainText().split(u'\n');
    const QStringList shownBelow = Form1->Usagememo2->toPlainText().split(u'\n');
    QCOMPARE(shownAbove, above);
    QCOMPARE(shownBelow, below);
    for (int i = 0; i < 5; ++i) {
        QCOMPARE(int(shownAbove[i].size()), aboveLengths[i]);
        QCOMPARE(int(shownBelow[i].size()), belowLengths[i]);
    }
    QVERIFY(!Form1->UsageMemo1->isReadOnly());
    QCOMPARE(Form1->UsageMemo1->lineWrapMode(), QPlainTextEdit::WidgetWidth);
}

WINDOW_TEST_MAIN(TestUsageSample)

#include "test_usage_sample.moc"
