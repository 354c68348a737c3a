// The division window: what it draws for what is typed, its result and its messages, and
// stepping through the division.
#include "support/MainWindowFixture.h"
#include "support/WorkedExampleControls.h"

#include "app/DivideDialog.h"
#include "canvas/Bitmap.h"
#include "division/DivisionPicture.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QSpinBox>
#include <QtTest>

namespace {

// Draws the picture a test expects directly with the division classes, without the dialog, so that
// a mistake in the dialog's own path from edits to pixels shows as a difference. The defaults,
// rods 40 wide and 24 per unit, are the measures the dialog is expected to open with.
QImage expectedPicture(const QString &number, const QString &divisor, int rodWidth = 40,
                       int unitHeight = 24) {
    const TDivisionPicture picture = DivisionPictureFor(number, divisor, {rodWidth, unitHeight});
    TBitmap bitmap;
    bitmap.SetSize(picture.Width(), picture.Height());
    picture.Draw(bitmap.Canvas());
    // copy makes a deep copy, so the image stays valid after the local bitmap is gone.
    return bitmap.Image().copy();
}

QImage expectedAtStep(const QString &number, const QString &divisor, int step) {
    const TDivisionPicture picture = DivisionPictureFor(number, divisor, {40, 24});
    // The steps come from the picture's own division, so a step index, counted from 0, means the
    // same in both. They must outlive the Draw call that gets their address.
    const TDivisionSteps steps(picture.Division());
    TBitmap bitmap;
    bitmap.SetSize(picture.Width(), picture.Height());
    picture.Draw(bitmap.Canvas(), {&steps, step});
    return bitmap.Image().copy();
}

} // namespace

// QObject has to be the first base for moc. The helpers for edits, buttons and shown pixels come
// from WorkedExampleControls, as does the dialog pointer, which init sets and cleanup clears
// around a test.
class TestDivideDialog : public QObject, private WorkedExampleControls<TDivideDialog> {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void opensWithAnExampleDrawn();
    void drawsWhatIsTyped_data();
    void drawsWhatIsTyped();
    void measuresFromTheSpinBoxes();
    void enterDrawsAndKeepsTheWindowOpen();
    void badInputShowsItsMessage_data();
    void badInputShowsItsMessage();
    void stepsThroughTheDivision_data();
    void stepsThroughTheDivision();
    void steppingAfterANewDivisor();

private:
    MainWindowFixture windows;
};

void TestDivideDialog::init() {
    windows.Open();
    dialog = MainWindowFixture::DivideWindow();
}

void TestDivideDialog::cleanup() {
    windows.Close();
    dialog = nullptr;
}

void TestDivideDialog::opensWithAnExampleDrawn() {
    QCOMPARE(dialog->windowTitle(), QStringLiteral("Divide a number"));
    QCOMPARE(child<QLineEdit>("NumberEdt")->text(), QStringLiteral("8563"));
    QCOMPARE(child<QLineEdit>("DivisorEdt")->text(), QStringLiteral("4"));
    QCOMPARE(dialog->Picture(), expectedPicture("8563", "4"));
    QCOMPARE(child<QLabel>("ResultLbl")->text(), QStringLiteral("8563 / 4 = 2140 remainder 3"));
    QCOMPARE(child<QLabel>("MessageLbl")->text(), QString());
}

void TestDivideDialog::drawsWhatIsTyped_data() {
    QTest::addColumn<QString>("number");
    QTest::addColumn<QString>("divisor");
    QTest::addColumn<QString>("result");
    // clang-format off
    QTest::newRow("rulers") << "1000" << "7" << "1000 / 7 = 142 remainder 6";
    QTest::newRow("long division") << "123456" << "47" << "123456 / 47 = 2626 remainder 34";
    // Both operands have the full 40 digits, far beyond 64 bits: 10^40 - 1 divided by 10^39 gives
    // 9 and leaves 10^39 - 1, which is thirty-nine nines.
    QTest::newRow("forty digits by forty")
        << QString(40, u'9') << "1" + QString(39, u'0')
        << QString(40, u'9') + " / 1" + QString(39, u'0') + " = 9 remainder " + QString(39, u'9');
    // The leading zero is echoed as typed but dropped from the quotient.
    QTest::newRow("by one") << "0815" << "1" << "0815 / 1 = 815 remainder 0";
    // clang-format on
}

void TestDivideDialog::drawsWhatIsTyped() {
    QFETCH(QString, number);
    QFETCH(QString, divisor);
    QFETCH(QString, result);
    type("NumberEdt", number);
    type("DivisorEdt", divisor);
    pressDraw();
    const QImage expected = expectedPicture(number, divisor);
    QCOMPARE(dialog->Picture(), expected);
    // The pixels on show are compared as well as the dialog's picture. QImage counts images of
    // different formats as unequal, hence the conversion.
    QCOMPARE(shownPixels(), expected.convertToFormat(QImage::Format_RGB32));
    QCOMPARE(shownPicture()->size(), expected.size());
    QCOMPARE(child<QLabel>("ResultLbl")->text(), result);
    QCOMPARE(child<QLabel>("MessageLbl")->text(), QString());
}

void TestDivideDialog::measuresFromTheSpinBoxes() {
    QSpinBox *width = child<QSpinBox>("RodWidthSpin");
    QSpinBox *height = child<QSpinBox>("UnitHeightSpin");
    QCOMPARE(width->minimum(), TWorkedMeasures::MinRodWidth);
    QCOMPARE(height->maximum(), TWorkedMeasures::MaxUnitHeight);
    // Changing the measures leaves number and divisor alone, so the opening example 8563 / 4 is
    // redrawn with the new sizes.
    typeMeasures(60, 30);
    pressDraw();
    QCOMPARE(dialog->Picture(), expectedPicture("8563", "4", 60, 30));
}

void TestDivideDialog::enterDrawsAndKeepsTheWindowOpen() {
    type("DivisorEdt", QStringLiteral("9"));
    // Return in a dialog normally presses its default button, and an accepting button would close
    // the window; here it must draw and leave the window open.
    QTest::keyClick(child<QLineEdit>("DivisorEdt"), Qt::Key_Return);
    QVERIFY(dialog->isVisible());
    QCOMPARE(dialog->Picture(), expectedPicture("8563", "9"));
    QCOMPARE(child<QLabel>("ResultLbl")->text(), QStringLiteral("8563 / 9 = 951 remainder 4"));
}

void TestDivideDialog::badInputShowsItsMessage_data() {
    QTest::addColumn<QString>("number");
    QTest::addColumn<QString>("divisor");
    QTest::addColumn<QString>("message");
    // clang-format off
    QTest::newRow("empty number") << "" << "4" << "Type the number: 1 to 40 digits.";
    QTest::newRow("divisor 0")
        << "8563" << "0" << "The divisor is 0; no number can be divided by 0.";
    QTest::newRow("not digits")
        << "85x63" << "4" << "The number may only have the digits 0 to 9; 'x' is not a " "digit.";
    QTest::newRow("sign") << "8563"
                          << "-4"
                          << "The divisor has a sign '-'; type its digits only, as the rulers "
                             "divide whole numbers without signs.";
    QTest::newRow("too long")
        << QString(41, u'1') << "4" << "The number has 41 digits; at most 40 are taken.";
    // clang-format on
}

// The message stands beside the edits and nothing is drawn; corrected input draws again.
void TestDivideDialog::badInputShowsItsMessage() {
    QFETCH(QString, number);
    QFETCH(QString, divisor);
    QFETCH(QString, message);
    type("NumberEdt", number);
    type("DivisorEdt", divisor);
    pressDraw();
    QLabel *label = child<QLabel>("MessageLbl");
    QCOMPARE(label->text(), message);
    QVERIFY(label->isVisible());
    // The opening example was on show before, so an empty result and picture mean that the refused
    // input cleared it rather than leaving an old answer beside the message.
    QCOMPARE(child<QLabel>("ResultLbl")->text(), QString());
    QVERIFY(dialog->Picture().isNull());
    QVERIFY(shownPicture()->IsEmpty());

    // Both edits are retyped because a row may have spoiled either one.
    type("NumberEdt", QStringLiteral("8563"));
    type("DivisorEdt", QStringLiteral("4"));
    pressDraw();
    QCOMPARE(label->text(), QString());
    QCOMPARE(dialog->Picture(), expectedPicture("8563", "4"));
}

// The keys are names separated by spaces, pressed in order from the whole picture. The step counts
// from 0 while the words count from 1, so step 4 reads "Step 5 of 5".
void TestDivideDialog::stepsThroughTheDivision_data() {
    QTest::addColumn<QString>("divisor");
    QTest::addColumn<QString>("keys");
    QTest::addColumn<int>("step");
    QTest::addColumn<QString>("words");
    // 8563 / 4: the rulers 8, 5, 6, 3, then the remainder ruler.
    // clang-format off
    QTest::newRow("first ruler")
        << "4" << "Right" << 0
        << "Step 1 of 5: Ruler 8, box 4, row 0: write 2, the mark leads " "to row 0 of ruler 5";
    QTest::newRow("remainder") << "4"
                               << "End" << 4
                               << "Step 5 of 5: Remainder ruler, box 4, row 3: the remainder is "
                                  "3. 8563 / 4 = 2140 remainder 3";
    // From the whole picture the first Left goes to the last step, 4; the second goes to 3 and
    // Backspace to 2.
    QTest::newRow("back from the whole")
        << "4" << "Left Left Backspace" << 2
        << "Step 3 of 5: Ruler 6, box 4, row 1: write 4, the " "mark leads to row 0 of ruler 3";
    // 8563 / 47: the nine multiples, three steps of the long division, the result.
    QTest::newRow("a multiple")
        << "47" << "Space Space" << 1 << "Step 2 of 13: Read the rods of 47 in box 2: 2 x 47 = 94";
    // End goes to step 12 and two Lefts to 10, the second of the three long division steps: 85 -
    // 47 leaves 38, the 6 brought down makes 386, and 8 x 47 = 376 leaves 10.
    QTest::newRow("a step of the long division")
        << "47" << "End Left Left" << 10
        << "Step 11 of 13: 47 goes into 386 8 times: write 8; 386 - 376 = 10, bring down 3";
    // clang-format on
    QTest::newRow("by one") << "1"
                            << "Home" << 0
                            << "Step 1 of 1: Divided by 1, the quotient is the number itself and "
                               "the remainder 0. 8563 / 1 = 8563 remainder 0";
}

// The step keys on the picture walk the steps; the picture is the picture at that step, and
// the line under it says the step; Show all gives the whole picture again.
void TestDivideDialog::stepsThroughTheDivision() {
    QFETCH(QString, divisor);
    QFETCH(QString, keys);
    QFETCH(int, step);
    QFETCH(QString, words);
    type("DivisorEdt", divisor);
    pressDraw();
    // Drawing selects no step while stepping has not begun, so the keys start from the whole
    // picture.
    QCOMPARE(dialog->Step(), std::nullopt);
    for (const QString &key : keys.split(u' '))
        QTest::keyClick(child<QScrollArea>("PictureArea"), Qt::Key(QKeySequence(key)[0].key()));
    QCOMPARE(dialog->Step(), std::optional<int>(step));
    QCOMPARE(dialog->Picture(), expectedAtStep("8563", divisor, step));
    QCOMPARE(child<QLabel>("StepLbl")->text(), words);
    QTest::mouseClick(child<QPushButton>("ShowAllBtn"), Qt::LeftButton);
    QCOMPARE(dialog->Picture(), expectedPicture("8563", divisor));
}

void TestDivideDialog::steppingAfterANewDivisor() {
    // Stepping is under way at the last of 5 steps when the divisor changes. The new division has
    // 13 steps, where the old index would be an unrelated place, so the dialog stays in stepping
    // but starts again at 0.
    QTest::mouseClick(child<QPushButton>("LastBtn"), Qt::LeftButton);
    type("DivisorEdt", QStringLiteral("47"));
    pressDraw();
    QCOMPARE(dialog->Step(), std::optional<int>(0));
    QCOMPARE(dialog->Cursor().Count(), 13);
    QCOMPARE(dialog->Picture(), expectedAtStep("8563", "47", 0));
    // Refused input ends stepping altogether: no step, no picture, Next disabled and the step line
    // empty.
    type("DivisorEdt", QStringLiteral("0"));
    pressDraw();
    QCOMPARE(dialog->Step(), std::nullopt);
    QVERIFY(dialog->Picture().isNull());
    QVERIFY(!child<QPushButton>("NextBtn")->isEnabled());
    QCOMPARE(child<QLabel>("StepLbl")->text(), QString());
}

WINDOW_TEST_MAIN(TestDivideDialog)
#include "test_divide_dialog.moc"
