// The multiplication window: what it draws for what is typed, its messages, stepping through
// the reading, and what it copies.
#include "support/MainWindowFixture.h"
#include "support/WorkedExampleControls.h"

#include "app/MultiplyDialog.h"
#include "canvas/Bitmap.h"
#include "multiply/MultiplicationSteps.h"
#include "multiply/MultiplyRender.h"

#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSpinBox>
#include <QtTest>

namespace {

// What Qt paints, moves and resizes in a window while it lives: the region painted, in the
// window's coordinates, and the widgets moved or resized, by name.
class RepaintRecorder : public QObject {
public:
    explicit RepaintRecorder(QWidget *window) : window_(window) { qApp->installEventFilter(this); }
    ~RepaintRecorder() override { qApp->removeEventFilter(this); }

    QRegion Painted;
    QStringList Moved;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override {
        auto *widget = qobject_cast<QWidget *>(watched);
        if (!widget || widget->window() != window_)
            return false;
        if (event->type() == QEvent::Paint)
            Painted += static_cast<QPaintEvent *>(event)->region().translated(
                widget->mapTo(window_, QPoint(0, 0)));
        else if (event->type() == QEvent::Move || event->type() == QEvent::Resize)
            Moved << widget->objectName();
        return false;
    }

private:
    QWidget *window_;
};

QImage expectedPicture(const QString &number, const QString &multiplier, int rodWidth,
                       int unitHeight) {
    TBitmap bitmap;
    RenderMultiplication(number, multiplier, {rodWidth, unitHeight}, bitmap);
    return bitmap.Image().copy();
}

// The picture at a step, drawn apart from the window.
QImage expectedAtStep(const QString &number, const QString &multiplier, int step) {
    const TMultiplicationPicture picture = MultiplicationPictureFor(number, multiplier, {40, 24});
    const TMultiplicationSteps steps(picture.Multiplication());
    TBitmap bitmap;
    RenderMultiplication(picture, {&steps, step}, bitmap);
    return bitmap.Image().copy();
}

} // namespace

class TestMultiplyDialog : public QObject, private WorkedExampleControls<TMultiplyDialog> {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void opensWithTheSampleDrawn();
    void drawsWhatIsTyped();
    void measuresFromTheSpinBoxes();
    void enterDrawsAndKeepsTheWindowOpen();
    void badInputShowsItsMessage_data();
    void badInputShowsItsMessage();
    void stepKeysAndButtons_data();
    void stepKeysAndButtons();
    void stepsSaidInWords();
    void showAllIsTheWholePicture();
    void steppingAfterANewNumber();
    void spaceOnAStepButtonPressesIt();
    void theStepStaysInSight();
    void aStepRepaintsOnlyWhatItChanges_data();
    void aStepRepaintsOnlyWhatItChanges();
    void theSentenceHasRoomForItsLines();
    void numberOfFortyDigitsShownWhole();
    void copiesWhatItShows();

private:
    MainWindowFixture windows;
};

void TestMultiplyDialog::init() {
    windows.Open();
    dialog = MainWindowFixture::MultiplyWindow();
}

void TestMultiplyDialog::cleanup() {
    windows.Close();
    dialog = nullptr;
}

void TestMultiplyDialog::opensWithTheSampleDrawn() {
    QCOMPARE(dialog->parentWidget(), Form1);
    QCOMPARE(child<QLineEdit>("NumberEdt")->text(), QStringLiteral("8563"));
    QCOMPARE(child<QLineEdit>("MultiplierEdt")->text(), QStringLiteral("4"));
    QCOMPARE(dialog->Picture(), expectedPicture("8563", "4", 40, 24));
    QCOMPARE(child<QLabel>("MessageLbl")->text(), QString());
}

void TestMultiplyDialog::drawsWhatIsTyped() {
    type("NumberEdt", QStringLiteral("52749"));
    type("MultiplierEdt", QStringLiteral("45"));
    pressDraw();
    const QImage expected = expectedPicture("52749", "45", 40, 24);
    QCOMPARE(dialog->Picture(), expected);
    QCOMPARE(shownPixels(), expected.convertToFormat(QImage::Format_RGB32));
    QCOMPARE(shownPicture()->size(), expected.size());
    QCOMPARE(child<QLabel>("MessageLbl")->text(), QString());
}

void TestMultiplyDialog::measuresFromTheSpinBoxes() {
    QSpinBox *width = child<QSpinBox>("RodWidthSpin");
    QSpinBox *height = child<QSpinBox>("UnitHeightSpin");
    QCOMPARE(width->minimum(), TWorkedMeasures::MinRodWidth);
    QCOMPARE(width->maximum(), TWorkedMeasures::MaxRodWidth);
    QCOMPARE(height->minimum(), TWorkedMeasures::MinUnitHeight);
    QCOMPARE(height->maximum(), TWorkedMeasures::MaxUnitHeight);
    typeMeasures(60, 30);
    pressDraw();
    QCOMPARE(dialog->Picture(), expectedPicture("8563", "4", 60, 30));
}

void TestMultiplyDialog::enterDrawsAndKeepsTheWindowOpen() {
    type("NumberEdt", QStringLiteral("987"));
    QTest::keyClick(child<QLineEdit>("NumberEdt"), Qt::Key_Return);
    QVERIFY(dialog->isVisible());
    QCOMPARE(dialog->Picture(), expectedPicture("987", "4", 40, 24));
}

void TestMultiplyDialog::badInputShowsItsMessage_data() {
    QTest::addColumn<QString>("number");
    QTest::addColumn<QString>("multiplier");
    QTest::addColumn<QString>("message");
    // clang-format off
    QTest::newRow("empty") << "" << "4" << "Type a number to multiply: 1 to 40 digits.";
    QTest::newRow("not digits")
        << "85x63" << "4" << "The number may only have the digits 0 to 9; 'x' is not a " "digit.";
    QTest::newRow("too long")
        << QString(41, u'1') << "4" << "The number has 41 digits; the rods take at most 40.";
    QTest::newRow("multiplier 0") << "8563" << "0" << "The multiplier is 0; it must be 1 or more.";
    QTest::newRow("multiplier not digits")
        << "8563" << "four"
        << "The multiplier may only have the digits 0 to 9; 'f' is not a digit.";
    // clang-format on
}

// The message stands beside the edits and nothing is drawn; corrected input draws again.
void TestMultiplyDialog::badInputShowsItsMessage() {
    QFETCH(QString, number);
    QFETCH(QString, multiplier);
    QFETCH(QString, message);
    type("NumberEdt", number);
    type("MultiplierEdt", multiplier);
    pressDraw();
    QLabel *label = child<QLabel>("MessageLbl");
    QCOMPARE(label->text(), message);
    QVERIFY(label->isVisible());
    QVERIFY(dialog->Picture().isNull());
    QVERIFY(shownPicture()->IsEmpty());

    type("NumberEdt", QStringLiteral("8563"));
    type("MultiplierEdt", QStringLiteral("4"));
    pressDraw();
    QCOMPARE(label->text(), QString());
    QCOMPARE(dialog->Picture(), expectedPicture("8563", "4", 40, 24));
}

void TestMultiplyDialog::stepKeysAndButtons_data() {
    QTest::addColumn<QString>("presses"); // keys on the picture, or buttons by name
    QTest::addColumn<int>("step");        // -1 for the whole picture
    // 8563 x 4 has five steps: the rods 3, 6, 5, 8 and the index rod.
    QTest::newRow("none") << "" << -1;
    QTest::newRow("right") << "Right" << 0;
    QTest::newRow("right twice, left") << "Right Right Right Left" << 1;
    QTest::newRow("left from the whole") << "Left" << 4;
    QTest::newRow("home") << "End Home" << 0;
    QTest::newRow("end") << "End" << 4;
    QTest::newRow("past the end") << "End Right Right" << 4;
    QTest::newRow("before the start") << "Home Left Backspace" << 0;
    QTest::newRow("space and backspace") << "Space Space Space Backspace" << 1;
    QTest::newRow("buttons") << "NextBtn NextBtn NextBtn BackBtn" << 1;
    QTest::newRow("first and last buttons") << "LastBtn FirstBtn NextBtn" << 1;
    QTest::newRow("last button") << "LastBtn" << 4;
    QTest::newRow("show all") << "Right Right ShowAllBtn" << -1;
    QTest::newRow("keys on a step button") << "NextBtn NextBtn @BackBtn Left Right Right" << 2;
    QTest::newRow("home and end on a button") << "@NextBtn End Home" << 0;
}

// Keys on the picture or on a step button, and the buttons, walk the steps; the picture shown
// is the picture at that step.
void TestMultiplyDialog::stepKeysAndButtons() {
    QFETCH(QString, presses);
    QFETCH(int, step);
    QWidget *target = child<QScrollArea>("PictureArea");
    for (const QString &press : presses.split(u' ', Qt::SkipEmptyParts)) {
        if (press.startsWith(u'@')) {
            target = child<QPushButton>(press.mid(1).toLatin1().constData());
        } else if (press.endsWith(QStringLiteral("Btn"))) {
            QTest::mouseClick(child<QPushButton>(press.toLatin1().constData()), Qt::LeftButton);
        } else {
            const QKeySequence key(press);
            QTest::keyClick(target, Qt::Key(key[0].key()));
        }
    }
    QCOMPARE(dialog->Step().value_or(-1), step);
    QCOMPARE(dialog->Picture(),
             step < 0 ? expectedPicture("8563", "4", 40, 24) : expectedAtStep("8563", "4", step));
}

void TestMultiplyDialog::stepsSaidInWords() {
    QLabel *words = child<QLabel>("StepLbl");
    QCOMPARE(words->text(), QStringLiteral("The whole multiplication: 8563 x 4 = 34252. Next or "
                                           "the Right key steps through it."));
    QTest::keyClick(child<QScrollArea>("PictureArea"), Qt::Key_Right);
    QCOMPARE(words->text(),
             QStringLiteral("Step 1 of 5: Rod 3, row 4: write 2, carry to row 1 of rod 6"));
    QTest::keyClick(child<QScrollArea>("PictureArea"), Qt::Key_End);
    QCOMPARE(words->text(),
             QStringLiteral("Step 5 of 5: Index rod, row 4: carry 3, write 3. 8563 x 4 = 34252"));
    QVERIFY(words->isVisible());
    QWidget *area = child<QScrollArea>("PictureArea");
    QVERIFY(words->mapTo(dialog, QPoint(0, 0)).y() >
            area->mapTo(dialog, area->rect().bottomLeft()).y());
}

void TestMultiplyDialog::showAllIsTheWholePicture() {
    type("MultiplierEdt", QStringLiteral("45"));
    pressDraw();
    QTest::keyClick(child<QScrollArea>("PictureArea"), Qt::Key_End);
    QCOMPARE(dialog->Picture(), expectedAtStep("8563", "45", 10));
    QTest::mouseClick(child<QPushButton>("ShowAllBtn"), Qt::LeftButton);
    QCOMPARE(dialog->Step(), std::nullopt);
    QCOMPARE(dialog->Picture(), expectedPicture("8563", "45", 40, 24));
    QCOMPARE(shownPixels(), dialog->Picture().convertToFormat(QImage::Format_RGB32));
}

// A new number while stepping starts its steps from the first; while the whole shows, the new
// whole shows. A refused input shows nothing, steps nowhere, and the step buttons rest.
void TestMultiplyDialog::steppingAfterANewNumber() {
    QWidget *picture = child<QScrollArea>("PictureArea");
    for (int i = 0; i < 3; ++i)
        QTest::keyClick(picture, Qt::Key_Right);
    type("NumberEdt", QStringLiteral("52749"));
    pressDraw();
    QCOMPARE(dialog->Step(), std::optional<int>(0));
    QCOMPARE(dialog->Cursor().Count(), 6);
    QCOMPARE(dialog->Picture(), expectedAtStep("52749", "4", 0));
    QCOMPARE(child<QLabel>("StepLbl")->text(),
             QStringLiteral("Step 1 of 6: Rod 9, row 4: write 6, carry to row 3 of rod 4"));

    QTest::mouseClick(child<QPushButton>("ShowAllBtn"), Qt::LeftButton);
    type("NumberEdt", QStringLiteral("987"));
    pressDraw();
    QCOMPARE(dialog->Step(), std::nullopt);
    QCOMPARE(dialog->Picture(), expectedPicture("987", "4", 40, 24));

    type("NumberEdt", QStringLiteral("9x"));
    pressDraw();
    QTest::keyClick(picture, Qt::Key_Right);
    QCOMPARE(dialog->Step(), std::nullopt);
    QVERIFY(dialog->Picture().isNull());
    QVERIFY(!child<QPushButton>("NextBtn")->isEnabled());
    QCOMPARE(child<QLabel>("StepLbl")->text(), QString());
}

// Whatever step is shown, the place it reads is in the picture area's sight, scrolled to.
void TestMultiplyDialog::theStepStaysInSight() {
    type("NumberEdt", QStringLiteral("52749"));
    type("MultiplierEdt", QStringLiteral("79"));
    pressDraw();
    dialog->resize(600, 400);
    const TMultiplicationPicture picture = MultiplicationPictureFor("52749", "79", {40, 24});
    const TMultiplicationSteps steps(picture.Multiplication());
    QScrollArea *area = child<QScrollArea>("PictureArea");
    for (const Qt::Key key : {Qt::Key_Home, Qt::Key_End, Qt::Key_Home, Qt::Key_Right}) {
        QTest::keyClick(area, key);
        const TRodArea place = picture.StepArea(steps[*dialog->Step()]);
        const QPoint middle((place.Left + place.Width / 2).get(),
                            (place.Top + place.Height / 2).get());
        QVERIFY2(area->viewport()->rect().contains(area->widget()->mapTo(area->viewport(), middle)),
                 qPrintable(QStringLiteral("step %1").arg(*dialog->Step())));
    }
    QVERIFY(area->verticalScrollBar()->maximum() > 0);
}

// A step repaints the picture and the sentence under it, and nothing else of the window moves
// or is painted again: the new sentence, as high as the one before and with no longer word than
// the window has room for, lays out nothing.
void TestMultiplyDialog::aStepRepaintsOnlyWhatItChanges_data() {
    QTest::addColumn<QString>("number");
    QTest::addColumn<QList<Qt::Key>>("keys");
    QTest::newRow("sample") << QStringLiteral("8563")
                            << QList{Qt::Key_Right, Qt::Key_Right, Qt::Key_End, Qt::Key_Home,
                                     Qt::Key_Right};
    // The first step's sentence holds the whole number, a word wider than the next step's.
    QTest::newRow("forty digits") << QStringLiteral("1234567890123456789012345678901234567890")
                                  << QList{Qt::Key_Right, Qt::Key_Left, Qt::Key_Right,
                                           Qt::Key_Left};
}

void TestMultiplyDialog::aStepRepaintsOnlyWhatItChanges() {
    QFETCH(QString, number);
    QFETCH(QList<Qt::Key>, keys);
    QVERIFY(QTest::qWaitForWindowExposed(dialog));
    type("NumberEdt", number);
    type("MultiplierEdt", number);
    pressDraw();
    QScrollArea *area = child<QScrollArea>("PictureArea");
    QLabel *words = child<QLabel>("StepLbl");
    QTest::keyClick(area, Qt::Key_Right);
    // What the window still had to lay out and paint after it opened.
    QTest::qWait(50);
    const auto inWindow = [this](QWidget *widget) {
        return QRect(widget->mapTo(dialog, QPoint(0, 0)), widget->size());
    };
    for (const Qt::Key key : keys) {
        RepaintRecorder recorder(dialog);
        const QString before = words->text();
        QTest::keyClick(area, key);
        QApplication::processEvents();
        QVERIFY(words->text() != before);
        // The scroll bars repaint where the step scrolls the picture.
        const QRegion allowed = QRegion(inWindow(area)) + inWindow(words);
        QVERIFY2((recorder.Painted - allowed).isEmpty(),
                 qPrintable(QDebug::toString(recorder.Painted - allowed)));
        QVERIFY(!recorder.Painted.intersected(inWindow(words)).isEmpty());
        // The picture and the bands kept over it follow the scroll.
        for (const char *scrolled : {"PictureLbl", "HeaderLbl", "LinesLbl"})
            recorder.Moved.removeAll(QLatin1String(scrolled));
        QCOMPARE(recorder.Moved, QStringList());
    }
}

// However long the sentence, narrow the window or large the zoom, the sentence is given the
// height its lines take, and more lines push the picture up.
void TestMultiplyDialog::theSentenceHasRoomForItsLines() {
    type("NumberEdt", QString(TMultiplication::MaxDigits, u'7'));
    pressDraw();
    QScrollArea *area = child<QScrollArea>("PictureArea");
    QLabel *words = child<QLabel>("StepLbl");
    const auto fits = [words] {
        QApplication::processEvents();
        return words->height() >= words->heightForWidth(words->width());
    };
    const int oneLine = words->height();
    QTest::keyClick(area, Qt::Key_Right);
    QVERIFY(fits());
    dialog->resize(420, dialog->height());
    for (const Qt::Key key : {Qt::Key_End, Qt::Key_Home, Qt::Key_End}) {
        QTest::keyClick(area, key);
        QVERIFY2(fits(), qPrintable(words->text()));
    }
    QVERIFY(words->height() > oneLine);
    const int pictureBottom = area->geometry().bottom();
    QTest::keySequence(dialog, QKeySequence::ZoomIn);
    QTest::keySequence(dialog, QKeySequence::ZoomIn);
    QVERIFY(fits());
    QVERIFY(area->geometry().bottom() < pictureBottom);
    QVERIFY(words->mapTo(dialog, QPoint(0, words->height())).y() <= dialog->height());
}

void TestMultiplyDialog::spaceOnAStepButtonPressesIt() {
    QPushButton *back = child<QPushButton>("BackBtn");
    QTest::keyClick(child<QScrollArea>("PictureArea"), Qt::Key_End);
    back->setFocus();
    QTest::keyClick(back, Qt::Key_Space);
    QCOMPARE(dialog->Step(), std::optional<int>(3));
}

// The number field is as wide as the longest number the rods take: typed in full, its first
// digit and its last are both in sight.
void TestMultiplyDialog::numberOfFortyDigitsShownWhole() {
    for (const char *name : {"NumberEdt", "MultiplierEdt"}) {
        QLineEdit *edit = child<QLineEdit>(name);
        edit->setFocus();
        type(name, QString(TMultiplication::MaxDigits, u'8'));
        auto cursorX = [edit](int position) {
            edit->setCursorPosition(position);
            return edit->inputMethodQuery(Qt::ImCursorRectangle).toRect().x();
        };
        const int atEnd = cursorX(TMultiplication::MaxDigits);
        const int atStart = cursorX(0);
        QCOMPARE(atEnd - atStart,
                 edit->fontMetrics().horizontalAdvance(QString(TMultiplication::MaxDigits, u'8')));
        QVERIFY(atEnd < edit->width());
    }
}

void TestMultiplyDialog::copiesWhatItShows() {
    QTest::keyClick(child<QScrollArea>("PictureArea"), Qt::Key_Right);
    QTest::keySequence(dialog, QKeySequence(QStringLiteral("Ctrl+Shift+C")));
    QCOMPARE(QGuiApplication::clipboard()->image().convertToFormat(dialog->Picture().format()),
             dialog->Picture());
}

WINDOW_TEST_MAIN(TestMultiplyDialog)
#include "test_multiply_dialog.moc"
