// The practice window as a pupil uses it from the keyboard: opened with Ctrl+E, a seed typed, a
// right answer praised and the next problem shown, a wrong one marked with the reading shown
// from its first wrong digit, the tally, the rods hidden, and a worksheet made of the series.
#include "support/MainWindowFixture.h"

#include "app/PracticeWindow.h"
#include "app/WorksheetDialog.h"
#include "canvas/Bitmap.h"
#include "worked/StepCursor.h"

#include <QAccessible>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSpinBox>
#include <QStandardPaths>
#include <QtTest>

namespace {

// The text a screen reader would read out for the widget, taken through Qt's accessibility
// interface. The tests hold it against the visible label so that the two can't drift apart. The
// interface belongs to Qt and must not be deleted here.
QString described(QWidget *widget) {
    return QAccessible::queryAccessibleInterface(widget)->text(QAccessible::Description);
}

QString named(QWidget *widget) {
    return QAccessible::queryAccessibleInterface(widget)->text(QAccessible::Name);
}

// The series a seed gives, worked apart from the window.
std::vector<TProblem> seriesOf(TPracticeKind kind, int numberDigits, int byDigits,
                               std::uint32_t seed, int count) {
    // Fields not set here keep their defaults, so a comparison with the window holds only while
    // the window leaves them at the same values. Kind, both sizes and seed together fix the
    // series; changing one of them gives other problems.
    TPracticeSettings settings;
    settings.Kind = kind;
    settings.NumberDigits = numberDigits;
    settings.ByDigits = byDigits;
    settings.Seed = seed;
    TProblemSeries series(settings);
    std::vector<TProblem> problems;
    // Next() is called in order from the start, so entry 0 is the window's "Problem 1".
    for (int i = 0; i < count; ++i)
        problems.push_back(series.Next());
    return problems;
}

// Draws the reading up to a step apart from the window, for comparison pixel by pixel. Steps count
// from 0 here, while the window's label counts from 1: step 1 is "Step 2 of 5". The bitmap takes
// its size from the reading before drawing, and the measures are the default ones, so the window
// has to use the same for the pictures to be equal.
QImage readingAt(const TProblem &problem, int step) {
    const TProblemReading reading(problem, TWorkedMeasures{});
    TBitmap bitmap;
    bitmap.SetSize(reading.PictureSize().width(), reading.PictureSize().height());
    reading.Draw(bitmap.Canvas(), step);
    return bitmap.TakeImage();
}

} // namespace

// Qt Test runs init() before each test and cleanup() after it, so a tally such as "Right: 1 of 1"
// counts only the answers given in its own test.
class TestPracticeWindow : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void opensWithCtrlE();
    void typedSeedGivesItsSeries();
    void rightAnswerPraisedAndNextProblem();
    void wrongAnswerMarkedAndReadFromThere();
    void divisionWithARemainderTooLarge();
    void readingKeepsItsStepInSight();
    void notAnAnswerIsNotCounted();
    void rodsHidden();
    void everyControlNamedForScreenReaders();
    void worksheetOfTheSeries();

private:
    // Finds a control of the practice window by type and object name. A missing one ends the whole
    // run through qFatal, because QVERIFY returns without a value and so can't stand in a function
    // that returns a pointer. Callers may use the result without a check.
    template <class T> T *child(const char *name) {
        T *found = window->findChild<T *>(QLatin1String(name));
        if (!found)
            qFatal("no %s", name);
        return found;
    }
    // Types a text into a control with the keyboard, as the pupil does.
    void type(QWidget *control, const QString &text) {
        control->setFocus();
        // Select all and delete come first, so the new text replaces the old one instead of
        // joining it; with an empty text the control is left empty.
        QTest::keyClick(control, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(control, Qt::Key_Delete);
        QTest::keyClicks(control, text);
    }
    // Return in the answer's edit hands the answer in. This suits multiplication; the division
    // tests fill in quotient and remainder first and press Return in the remainder's edit.
    void answer(const QString &product) {
        type(child<QLineEdit>("AnswerEdt"), product);
        QTest::keyClick(child<QLineEdit>("AnswerEdt"), Qt::Key_Return);
    }
    // Return makes the typed seed count and starts its series from the first problem, even when
    // the seed is the one already in use.
    void startSeed(const QString &seed) {
        type(child<QLineEdit>("SeedEdt"), seed);
        QTest::keyClick(child<QLineEdit>("SeedEdt"), Qt::Key_Return);
    }

    MainWindowFixture windows;
    // Found anew by init() among the children of Form1, which owns it; null between tests.
    TPracticeWindow *window = nullptr;
};

void TestPracticeWindow::init() {
    windows.Open();
    // The main windows must be open first, since the shortcut is sent to Form1 and the practice
    // window is then looked for among its children.
    QTest::keyClick(Form1, Qt::Key_E, Qt::ControlModifier);
    window = Form1->findChild<TPracticeWindow *>();
    QVERIFY(window);
    // Both waits are needed before a test types or asks for the focus: the first is for the window
    // itself, the second for QApplication to take it as the active one, without which
    // focusWidget() would not give its controls.
    QVERIFY(QTest::qWaitForWindowActive(window));
    QVERIFY(QTest::qWaitFor([this] { return QApplication::activeWindow() == window; }));
}

void TestPracticeWindow::cleanup() {
    windows.Close();
    // The pointer is dropped so that no test can reach a window of the test before it.
    window = nullptr;
}

void TestPracticeWindow::opensWithCtrlE() {
    QCOMPARE(window->windowTitle(), QStringLiteral("Practice"));
    QVERIFY(window->isVisible());
    // The list is kept in a variable because actions() returns a new one at each call, and begin()
    // and end() must come from the same list.
    const auto actions = Form1->Image1->actions();
    QVERIFY(std::any_of(actions.begin(), actions.end(), [](QAction *action) {
        return action->text() == QLatin1String("Practise...") &&
               action->shortcut() == QKeySequence(QStringLiteral("Ctrl+E"));
    }));
    // A problem at once, from a seed shown, the answer's edit ready for typing.
    QVERIFY(window->Problem());
    QVERIFY(!child<QLineEdit>("SeedEdt")->text().isEmpty());
    QCOMPARE(QApplication::focusWidget(), child<QLineEdit>("AnswerEdt"));
    // Closed and opened again: the same window, its series going on.
    const TProblem shown = *window->Problem();
    // Closing may only hide the window: the same pointer is used again below, and the series has
    // to go on from the problem copied above.
    window->close();
    // Form1 must be active again before the key is sent, since Ctrl+E is a shortcut of the main
    // window.
    Form1->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(Form1));
    QTest::keyClick(Form1, Qt::Key_E, Qt::ControlModifier);
    QCOMPARE(Form1->findChildren<TPracticeWindow *>().size(), 1);
    QVERIFY(QTest::qWaitForWindowActive(window));
    QCOMPARE(window->Problem()->Text(), shown.Text());
}

void TestPracticeWindow::typedSeedGivesItsSeries() {
    startSeed(QStringLiteral("7"));
    QCOMPARE(window->Settings().Seed, 7u);
    // Four digits by one are the sizes the window opens with; no size has been set yet.
    const std::vector<TProblem> series = seriesOf(TPracticeKind::Multiply, 4, 1, 7, 3);
    // The written-out problem pins what seed 7 gives. The comparison with seriesOf() alone would
    // still pass if the generator changed, as both sides would change together.
    QCOMPARE(window->Problem()->Text(), QStringLiteral("4463 x 4"));
    QCOMPARE(window->Problem()->Text(), series[0].Text());
    QLabel *problem = child<QLabel>("ProblemLbl");
    QCOMPARE(problem->text(), QStringLiteral("Problem 1: 4463 x 4 ="));
    QCOMPARE(described(problem), problem->text());
    // The same seed again starts the same series anew; the sizes are part of it.
    answer(series[0].Answer);
    QCOMPARE(window->Problem()->Text(), series[1].Text());
    startSeed(QStringLiteral("7"));
    QCOMPARE(window->Problem()->Text(), series[0].Text());
    // A new size starts the series again at once, with no Return, and keeps seed 7.
    child<QSpinBox>("NumberDigitsSpin")->setValue(6);
    QCOMPARE(window->Problem()->Text(), seriesOf(TPracticeKind::Multiply, 6, 1, 7, 1)[0].Text());
    // A seed out of range is said, and no problem is set.
    startSeed(QStringLiteral("4294967296"));
    // 4294967296 is 2 to the power 32, one more than the largest 32-bit seed. Cut to 32 bits it
    // would become 0 and pass for a proper seed, so the window must refuse the text and leave no
    // problem set.
    QVERIFY(!window->Problem());
    QCOMPARE(child<QLabel>("FeedbackLbl")->text(),
             QStringLiteral("No problems: seed must be a whole number from 0 to 4294967295, not "
                            "'4294967296'."));
}

void TestPracticeWindow::rightAnswerPraisedAndNextProblem() {
    startSeed(QStringLiteral("7"));
    const std::vector<TProblem> series = seriesOf(TPracticeKind::Multiply, 4, 1, 7, 3);
    answer(QStringLiteral("17852")); // 4463 x 4
    QLabel *feedback = child<QLabel>("FeedbackLbl");
    QCOMPARE(feedback->text(), QStringLiteral("Right! 4463 x 4 = 17852"));
    QCOMPARE(described(feedback), feedback->text());
    QCOMPARE(child<QLabel>("TallyLbl")->text(), QStringLiteral("Right: 1 of 1"));
    // The right answer alone moves the window on: no button is pressed, the edit is emptied and
    // keeps the focus, and the pupil can type the next answer straight away.
    QCOMPARE(window->Problem()->Text(), series[1].Text());
    QCOMPARE(child<QLabel>("ProblemLbl")->text(),
             QStringLiteral("Problem 2: %1 =").arg(series[1].Text()));
    QVERIFY(child<QLineEdit>("AnswerEdt")->text().isEmpty());
    QCOMPARE(QApplication::focusWidget(), child<QLineEdit>("AnswerEdt"));
    QVERIFY(!child<QWidget>("ReadingBox")->isVisible());
    answer(series[1].Answer);
    // The second praise is worded differently from the first, so both the words and their order
    // are fixed here.
    QCOMPARE(feedback->text(), QStringLiteral("Well done! ") + series[1].ResultLine());
    QCOMPARE(child<QLabel>("TallyLbl")->text(), QStringLiteral("Right: 2 of 2"));
}

void TestPracticeWindow::wrongAnswerMarkedAndReadFromThere() {
    startSeed(QStringLiteral("7"));
    // A copy, since the window's own problem changes when the series moves on, while this one is
    // needed to the end of the test.
    const TProblem problem = *window->Problem(); // 4463 x 4 = 17852
    answer(QStringLiteral("17862"));
    QCOMPARE(child<QLabel>("TallyLbl")->text(), QStringLiteral("Right: 0 of 1"));
    QVERIFY(child<QLabel>("FeedbackLbl")
                ->text()
                .startsWith(QLatin1String("Not yet: one digit of the product is wrong.")));
    QLabel *marked = child<QLabel>("MarkedLbl");
    // 17862 against 17852 differs in the tens only, so the underlined span must hold the 6 alone,
    // with the 2 after it left outside.
    QVERIFY2(marked->text().contains(QLatin1String("underline\">6</span>2")),
             qPrintable(marked->text()));
    // An underline can't be heard, so the description gives the wrong digit and its place in
    // words.
    QCOMPARE(described(marked),
             QStringLiteral("Your answer, wrong: the 6, digit 2 from the right"));

    // The reading from the tens on: the second rod from the right.
    QVERIFY(child<QWidget>("ReadingBox")->isVisible());
    // The steps go from the units leftwards. Step 0 gives the units, 3 x 4 = 12, write 2 and carry
    // 1; step 1 gives the tens, 6 x 4 + 1 = 25, write 5 and carry 2. The first wrong digit is the
    // tens, hence step 1.
    QCOMPARE(window->ReadingCursor().Step(), std::optional<int>(1));
    QCOMPARE(child<QLabel>("StepLbl")->text(),
             QStringLiteral("Step 2 of 5: Rod 6, row 4, carry row 1: write 5, carry to row 2 of "
                            "rod 4"));
    QCOMPARE(window->ReadingPicture(), readingAt(problem, 1));
    // The worked examples' keys walk on.
    QTest::keyClick(child<QScrollArea>("ReadingArea"), Qt::Key_Right);
    QCOMPARE(window->ReadingCursor().Step(), std::optional<int>(2));
    QCOMPARE(window->ReadingPicture(), readingAt(problem, 2));
    QTest::keyClick(child<QScrollArea>("ReadingArea"), Qt::Key_End);
    // Four rods and the index rod make five steps, so the End key lands on step 4, shown as 5. The
    // last carry, from 4 x 4 + 1 = 17, becomes the leading 1.
    QCOMPARE(child<QLabel>("StepLbl")->text(),
             QStringLiteral("Step 5 of 5: Index rod, row 4: carry 1, write 1. 4463 x 4 = 17852"));

    // Try again: the same problem, counted again.
    QTest::mouseClick(child<QPushButton>("TryAgainBtn"), Qt::LeftButton);
    QCOMPARE(QApplication::focusWidget(), child<QLineEdit>("AnswerEdt"));
    QCOMPARE(window->Problem()->Text(), problem.Text());
    answer(problem.Answer);
    // The wrong attempt stays in the count: one right of two, though both were at the same
    // problem.
    QCOMPARE(child<QLabel>("TallyLbl")->text(), QStringLiteral("Right: 1 of 2"));
    QVERIFY(!child<QWidget>("ReadingBox")->isVisible());

    // Or go on.
    answer(QStringLiteral("1"));
    // The 1 just answered can't be the product of a four-digit number, so the window stays on this
    // problem, which is copied before the button replaces it.
    const TProblem second = *window->Problem();
    QTest::mouseClick(child<QPushButton>("NextProblemBtn"), Qt::LeftButton);
    QVERIFY(window->Problem()->Text() != second.Text());
    // Three answers were handed in: 17862, 17852 and 1. Going on to the next problem counts as
    // none.
    QCOMPARE(child<QLabel>("TallyLbl")->text(), QStringLiteral("Right: 1 of 3"));
}

void TestPracticeWindow::divisionWithARemainderTooLarge() {
    // Index 1 is division. The sizes stay at four digits by one, as the series worked out below
    // assumes.
    child<QComboBox>("KindCmb")->setCurrentIndex(1);
    startSeed(QStringLiteral("11"));
    const TProblem problem = seriesOf(TPracticeKind::Divide, 4, 1, 11, 1)[0];
    QCOMPARE(window->Problem()->Text(), problem.Text());
    QVERIFY(child<QLineEdit>("RemainderEdt")->isVisible());
    // The quotient right, a remainder as large as the divisor.
    type(child<QLineEdit>("AnswerEdt"), problem.Answer);
    // A remainder equal to the divisor is the smallest that is too large: with a divisor of 7, a
    // remainder of 7 would let it go in once more.
    type(child<QLineEdit>("RemainderEdt"), problem.Operand);
    QTest::keyClick(child<QLineEdit>("RemainderEdt"), Qt::Key_Return);
    QVERIFY2(child<QLabel>("FeedbackLbl")
                 ->text()
                 .contains(QStringLiteral("a remainder must be less than the divisor %1")
                               .arg(problem.Operand)),
             qPrintable(child<QLabel>("FeedbackLbl")->text()));
    // The reading at the remainder ruler.
    QVERIFY2(child<QLabel>("StepLbl")->text().contains(QLatin1String("Remainder ruler")),
             qPrintable(child<QLabel>("StepLbl")->text()));
    // Only the remainder is typed again, so the window must have kept both the problem and the
    // right quotient after the wrong attempt.
    type(child<QLineEdit>("RemainderEdt"), problem.Remainder);
    QTest::keyClick(child<QLineEdit>("RemainderEdt"), Qt::Key_Return);
    QCOMPARE(child<QLabel>("TallyLbl")->text(), QStringLiteral("Right: 1 of 2"));
}

void TestPracticeWindow::readingKeepsItsStepInSight() {
    // A long division of twelve digits by three: its last steps far down the picture.
    child<QComboBox>("KindCmb")->setCurrentIndex(1);
    child<QSpinBox>("ByDigitsSpin")->setValue(3);
    child<QSpinBox>("NumberDigitsSpin")->setValue(12);
    startSeed(QStringLiteral("5"));
    const TProblem problem = *window->Problem();
    // The units of the quotient wrong.
    QString wrong = problem.Answer;
    // Changes the last digit to another digit and keeps the length: 4 becomes 5, but 9 becomes 8,
    // since the character after '9' is no digit and the answer would be refused instead of marked
    // wrong.
    wrong.back() = wrong.back() == u'9' ? u'8' : QChar(wrong.back().unicode() + 1);
    type(child<QLineEdit>("AnswerEdt"), wrong);
    type(child<QLineEdit>("RemainderEdt"), problem.Remainder);
    QTest::keyClick(child<QLineEdit>("RemainderEdt"), Qt::Key_Return);
    QVERIFY2(child<QLabel>("StepLbl")->text().contains(QLatin1String("goes into")),
             qPrintable(child<QLabel>("StepLbl")->text()));
    auto *area = child<QScrollArea>("ReadingArea");
    // The area is worked out from the problem apart from the window, in pixels of the picture;
    // only the step number comes from the window.
    const TRodArea step =
        TProblemReading(problem, TWorkedMeasures{}).StepArea(*window->ReadingCursor().Step());
    // The label shows the picture at the screen's pixel ratio, so picture pixels are divided by it
    // to compare with scroll positions: at a ratio of 2, pixel 600 lies at 300.
    const qreal ratio = child<QLabel>("ReadingLbl")->devicePixelRatioF();
    // The part of the scrolled content now in view: the scroll bars give its corner, the viewport
    // its size.
    const QRect shown(area->horizontalScrollBar()->value(), area->verticalScrollBar()->value(),
                      area->viewport()->width(), area->viewport()->height());
    const QPoint middle(int((step.Left + step.Width / 2).get() / ratio),
                        int((step.Top + step.Height / 2).get() / ratio));
    // Without this, a picture short enough to fit would pass with no scrolling at all.
    QVERIFY(area->verticalScrollBar()->value() > 0);
    // Only the middle of the step has to be in view, so a step larger than the viewport may pass
    // too.
    QVERIFY2(shown.contains(middle), qPrintable(QStringLiteral("%1,%2 in %3,%4 %5x%6")
                                                    .arg(middle.x())
                                                    .arg(middle.y())
                                                    .arg(shown.x())
                                                    .arg(shown.y())
                                                    .arg(shown.width())
                                                    .arg(shown.height())));
}

void TestPracticeWindow::notAnAnswerIsNotCounted() {
    const TProblem problem = *window->Problem();
    // An empty answer brings a request, not a mark against the pupil.
    answer(QString());
    QCOMPARE(child<QLabel>("FeedbackLbl")->text(),
             QStringLiteral("Type the product and press Enter."));
    answer(QStringLiteral("12a"));
    QCOMPARE(child<QLabel>("FeedbackLbl")->text(),
             QStringLiteral("The product may only have the digits 0 to 9; 'a' is not a digit."));
    // The tally stays empty until an answer is counted, so neither of the two texts above was
    // taken as an attempt.
    QCOMPARE(child<QLabel>("TallyLbl")->text(), QString());
    QCOMPARE(window->Problem()->Text(), problem.Text());
}

void TestPracticeWindow::rodsHidden() {
    startSeed(QStringLiteral("7"));
    const TProblem problem = *window->Problem();
    // The comparison further down cuts the reading to the size of this picture, because two images
    // of different sizes are unequal whatever they show. Step 4 is the last one of this problem.
    QVERIFY(!window->RodsPicture().isNull());
    QVERIFY(child<QScrollArea>("RodsArea")->isVisible());
    // The rods laid out for the number, with nothing read: the whole reading differs.
    QVERIFY(window->RodsPicture() !=
            readingAt(problem, 4).copy(QRect(QPoint(), window->RodsPicture().size())));
    QTest::keyClick(child<QCheckBox>("RodsChk"), Qt::Key_Space);
    QVERIFY(!child<QCheckBox>("RodsChk")->isChecked());
    // Hiding the rods also drops their picture, so the image is null and not merely out of sight.
    QVERIFY(window->RodsPicture().isNull());
    QVERIFY(!child<QScrollArea>("RodsArea")->isVisible());
    // A wrong answer's reading in words alone.
    answer(QStringLiteral("17853"));
    // 17853 is wrong in the units, so the reading starts at step 0, where 3 x 4 = 12 writes 2 and
    // carries 1. The words and the step buttons must work without a picture.
    QVERIFY(window->ReadingPicture().isNull());
    QCOMPARE(child<QLabel>("StepLbl")->text(),
             QStringLiteral("Step 1 of 5: Rod 3, row 4: write 2, carry to row 1 of rod 6"));
    QTest::mouseClick(child<QWidget>("StepBar")->findChild<QPushButton *>("NextBtn"),
                      Qt::LeftButton);
    QVERIFY(child<QLabel>("StepLbl")->text().startsWith(QLatin1String("Step 2 of 5")));
}

void TestPracticeWindow::everyControlNamedForScreenReaders() {
    // Controls that are hidden or can't take the focus are passed over. In multiplication that
    // leaves out the remainder's edit, which is checked by name at the end, after the change to
    // division.
    for (QWidget *control : window->findChildren<QWidget *>()) {
        // Qt's own parts of a control (a spin box's edit) are named with it.
        if (!control->isVisible() || control->focusPolicy() == Qt::NoFocus ||
            control->objectName().startsWith(QLatin1String("qt_")))
            continue;
        // Check boxes and push buttons both count as QAbstractButton. The object name is printed
        // on failure, to tell which control has no name.
        if (qobject_cast<QLineEdit *>(control) || qobject_cast<QSpinBox *>(control) ||
            qobject_cast<QComboBox *>(control) || qobject_cast<QAbstractButton *>(control))
            QVERIFY2(!named(control).isEmpty(), qPrintable(control->objectName()));
    }
    QCOMPARE(named(child<QLineEdit>("AnswerEdt")), QStringLiteral("Product"));
    child<QComboBox>("KindCmb")->setCurrentIndex(1);
    // The same edit takes the product or the quotient, so its name must follow the kind chosen.
    QCOMPARE(named(child<QLineEdit>("AnswerEdt")), QStringLiteral("Quotient"));
    QCOMPARE(named(child<QLineEdit>("RemainderEdt")), QStringLiteral("Remainder"));
}

void TestPracticeWindow::worksheetOfTheSeries() {
    startSeed(QStringLiteral("321"));
    const TProblem first = *window->Problem();
    // The click has to return with the dialog still open, or the checks below would never run; so
    // the dialog can't be one that blocks until it is closed.
    QTest::mouseClick(child<QPushButton>("WorksheetBtn"), Qt::LeftButton);
    auto *dialog = window->findChild<TWorksheetDialog *>();
    QVERIFY(dialog && dialog->isVisible());
    QCOMPARE(dialog->findChild<QLineEdit *>("SeedEdt")->text(), QStringLiteral("321"));
    QCOMPARE(dialog->findChild<QLabel *>("SizesLbl")->text(),
             QStringLiteral("Multiplication of 4-digit numbers by 1-digit multipliers"));
    dialog->findChild<QSpinBox *>("ProblemsSpin")->setValue(8);
    // With this choice the answers go to a second file beside the worksheet, class-key.pdf for
    // class.pdf.
    dialog->findChild<QComboBox *>("KeyCmb")->setCurrentIndex(1);
    // The folder and the files written to it are removed when the test ends.
    const QTemporaryDir folder;
    const QString file = folder.filePath(QStringLiteral("class.pdf"));
    QString proposed;
    // Stands in for the system's file dialog, which a test can't operate. It holds references to
    // local variables, so it may only be called while this test runs, as it is by the click on
    // Save.
    dialog->AskFileName = [&](QWidget *, const QString &, const QString &name,
                              const QList<TFileType> &) {
        proposed = name;
        return file;
    };
    QTest::mouseClick(dialog->findChild<QPushButton *>("SaveBtn"), Qt::LeftButton);
    QCOMPARE(proposed, QStringLiteral("worksheet.pdf"));
    QCOMPARE(dialog->findChild<QLabel *>("MessageLbl")->text(),
             QStringLiteral("Written: %1, %2").arg(file, folder.filePath("class-key.pdf")));
    // The worksheet's first problem is the window's: the same seed, the same series.
    QProcess text;
    // The "-" sends the text to standard output, and -layout keeps the lines as printed, so a
    // problem's number stays beside its digits. If pdftotext isn't installed the process doesn't
    // start, and waitForFinished() fails the test.
    text.start(QStandardPaths::findExecutable(QStringLiteral("pdftotext")),
               {QStringLiteral("-layout"), file, QStringLiteral("-")});
    QVERIFY(text.waitForFinished());
    const QString pages = QString::fromUtf8(text.readAllStandardOutput());
    // Looks for "1." followed by the problem's number, as in "1.  4463 ". The space asked for at
    // the end keeps a longer number with the same first digits from matching.
    QVERIFY2(QRegularExpression(QStringLiteral("1\\.\\s+%1\\s").arg(first.Number))
                 .match(pages)
                 .hasMatch(),
             qPrintable(pages));
    QVERIFY(pages.contains(QLatin1String("seed 321 - page 1 of")));
}

WINDOW_TEST_MAIN(TestPracticeWindow)
#include "test_practice_window.moc"
