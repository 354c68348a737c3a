// The worked-example windows' lesson view and what they grew for it: "Present" and F5 fill the
// screen with the lesson, the remote's keys step, blank and zoom it, Escape returns to the
// window as it was; the zoom keys zoom the picture and the text together; the window's picture
// shows a focus frame; no window is larger than its screen. (The step's announcement to assistive
// technology: test_step_announcement.)
#include "support/MainWindowFixture.h"
#include "support/WorkedExampleControls.h"

#include "app/LessonView.h"
#include "division/DivisionPicture.h"
#include "division/DivisionSteps.h"
#include "lesson/Lesson.h"
#include "multiply/MultiplicationSteps.h"
#include "multiply/MultiplyRender.h"

#include <QFontInfo>
#include <QFontMetrics>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QtTest>
#include <cmath>

namespace {

// Drives the multiplication and division windows with simulated keys and clicks, then checks step,
// zoom, geometry and painted pixels. A test first calls open, which puts the chosen window in the
// inherited dialog pointer; the other helpers and checks work on that window until cleanup clears
// the pointer. Presenting is entered from the window and left with Escape, while the lesson view
// and the window share one step. A step counts as shown when a pixel has exactly the highlight
// colour, so tests that look for it must move to a step first.
bool hasHighlight(const QImage &image) {
    // In RGB32 a pixel reads as 0xFFRRGGBB whatever the source format was, and the mask drops the
    // top byte so that the rest can be compared with a plain colour. Only exact matches count: a
    // blended edge pixel does not. A null image has no rows and gives false.
    const QImage rgb = image.convertToFormat(QImage::Format_RGB32);
    for (int y = 0; y < rgb.height(); ++y)
        for (int x = 0; x < rgb.width(); ++x)
            if ((rgb.pixel(x, y) & 0xFFFFFF) == TLesson::HighlightColor)
                return true;
    return false;
}

} // namespace

// Qt Test runs the private slots as tests and feeds each row of a slot ending in _data to the slot
// of the same name without that ending. init and cleanup run around every row, so no row starts
// from the window state another one left.
class TestLessonView : public QObject, private WorkedExampleControls<TWorkedExampleWindow> {
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void presentFillsTheScreenAndEscapeReturns_data();
    void presentFillsTheScreenAndEscapeReturns();
    void remoteKeysStepAndBlank();
    void zoomKeysScalePictureAndTextTogether_data();
    void zoomKeysScalePictureAndTextTogether();
    void zoomedLessonKeepsTheStepInSight_data();
    void zoomedLessonKeepsTheStepInSight();
    void zoomKeptWhenDrawnAgainAndReopened();
    void zoomedTextKeepsTheWindowOnTheScreen();
    void fullScreenAloneAndBack();
    void pageKeysStepInTheWindow();
    void stepInSightBetweenTheKeptBands_data();
    void stepInSightBetweenTheKeptBands();
    void focusFrameOnThePicture();
    void windowsFitTheScreen();
    void closedWindowGivesBackItsPictures();

private:
    void open(bool division);
    // Owns the opening and closing of the program's windows; open may ask for an example window
    // only between its Open and Close.
    MainWindowFixture windows;
};

void TestLessonView::init() {
    windows.Open();
}

void TestLessonView::cleanup() {
    windows.Close();
    // The pointer outlives the test otherwise, and the next test could act on a window that
    // belongs to this one before it has called open.
    dialog = nullptr;
}

void TestLessonView::open(bool division) {
    if (division)
        dialog = MainWindowFixture::DivideWindow();
    else
        dialog = MainWindowFixture::MultiplyWindow();
    QVERIFY(dialog);
    // Geometry, focus and grabbed pixels are read soon after this, so the window has to be on the
    // screen before a test goes on.
    QVERIFY(QTest::qWaitForWindowExposed(dialog));
}

// The two rows cover both windows and both ways in, but not every pairing of them.
void TestLessonView::presentFillsTheScreenAndEscapeReturns_data() {
    QTest::addColumn<bool>("division");
    QTest::addColumn<bool>("byKey");
    QTest::newRow("multiplication, the button") << false << false;
    QTest::newRow("division, F5") << true << true;
}

void TestLessonView::presentFillsTheScreenAndEscapeReturns() {
    QFETCH(bool, division);
    QFETCH(bool, byKey);
    open(division);
    // A fresh window has no step and no highlight. One Right moves to step 0, which gives the
    // lesson a highlighted picture to show and gives the return from it a step that could be lost.
    QTest::keyClick(child<QScrollArea>("PictureArea"), Qt::Key_Right);
    const QRect before = dialog->geometry();
    const std::optional<int> step = dialog->Step();
    if (byKey)
        QTest::keyClick(child<QScrollArea>("PictureArea"), Qt::Key_F5);
    else
        QTest::mouseClick(child<QPushButton>("PresentBtn"), Qt::LeftButton);
    QVERIFY(dialog->Presenting());
    // Presenting changes at once, but the window system carries out full screen in its own time.
    // The state, the lesson's size and later the old geometry are therefore polled, not read once.
    QTRY_VERIFY(dialog->isFullScreen());
    TLessonView *lesson = dialog->LessonView();
    QTRY_COMPARE(lesson->size(), dialog->screen()->geometry().size());
    QVERIFY(lesson->hasFocus());
    QVERIFY(!child<QWidget>("Contents")->isVisible());
    QVERIFY(!lesson->Picture().isNull());
    QVERIFY(hasHighlight(lesson->Picture()));
    QVERIFY(lesson->rect().contains(lesson->PictureRect()));
    const QLabel *sentence = lesson->findChild<QLabel *>("LessonStepLbl");
    // The sentence must be at least a twenty-fifth of the screen's height, to be read from afar:
    // on a screen 1080 pixels high 43 is too small (43 x 25 = 1075) and 44 is enough.
    QVERIFY(sentence->font().pixelSize() * 25 >= lesson->height());
    QCOMPARE(sentence->text(), child<QLabel>("StepLbl")->text());

    // Escape may end only the presentation. A dialog's usual answer to this key is to close, hence
    // the check that the window is still visible.
    QTest::keyClick(lesson, Qt::Key_Escape);
    QVERIFY(!dialog->Presenting());
    QVERIFY(dialog->isVisible());
    QTRY_VERIFY(!dialog->isFullScreen());
    QTRY_COMPARE(dialog->geometry(), before);
    QVERIFY(child<QWidget>("Contents")->isVisible());
    QVERIFY(!lesson->isVisible());
    QCOMPARE(dialog->Step(), step);
}

void TestLessonView::remoteKeysStepAndBlank() {
    open(false);
    QTest::mouseClick(child<QPushButton>("PresentBtn"), Qt::LeftButton);
    TLessonView *lesson = dialog->LessonView();
    QCOMPARE(dialog->Step(), std::nullopt);
    QVERIFY(!hasHighlight(lesson->Picture()));
    // Each press starts from the step the one before it left, so the order of the pairs matters.
    // The first takes the lesson from no step to step 0; End gives 4, the last of the opening
    // example's five steps, and Left then goes back to 3.
    for (const auto &[key, expected] :
         {std::pair{Qt::Key_PageDown, 0}, std::pair{Qt::Key_Space, 1}, std::pair{Qt::Key_Right, 2},
          std::pair{Qt::Key_PageUp, 1}, std::pair{Qt::Key_Backspace, 0}, std::pair{Qt::Key_End, 4},
          std::pair{Qt::Key_Left, 3}, std::pair{Qt::Key_Home, 0}}) {
        QTest::keyClick(lesson, key);
        QCOMPARE(dialog->Step(), std::optional<int>(expected));
        QVERIFY(hasHighlight(lesson->Picture()));
    }

    QTest::keyClick(lesson, Qt::Key_B);
    QVERIFY(lesson->Blanked());
    // Grabbing paints the widget as it would appear, so this tests what is on the screen and not
    // the stored picture. The point near the corner shows that the margin is black too, not just
    // the picture's place.
    const QImage black = lesson->grab().toImage().convertToFormat(QImage::Format_RGB32);
    QCOMPARE(black.pixel(black.width() / 2, black.height() / 2), qRgb(0, 0, 0));
    QCOMPARE(black.pixel(5, 5), qRgb(0, 0, 0));
    QTest::keyClick(lesson, Qt::Key_B);
    QVERIFY(!lesson->Blanked());
    QVERIFY(hasHighlight(lesson->grab().toImage()));
    QTest::keyClick(lesson, Qt::Key_Escape);
}

void TestLessonView::zoomKeysScalePictureAndTextTogether_data() {
    QTest::addColumn<bool>("division");
    QTest::addColumn<bool>("presenting");
    QTest::newRow("multiplication window") << false << false;
    QTest::newRow("division window") << true << false;
    QTest::newRow("multiplication lesson") << false << true;
    QTest::newRow("division lesson") << true << true;
}

// Each zoom key moves the size of the example's text and the scale of its picture by the same
// factor, within the zoom's bounds; Ctrl+0 gives back the sizes the window opened with. In the
// window the picture's scale is its height, in the lesson the rods' unit height.
void TestLessonView::zoomKeysScalePictureAndTextTogether() {
    QFETCH(bool, division);
    QFETCH(bool, presenting);
    open(division);
    QWidget *keys = child<QScrollArea>("PictureArea");
    // Moving to a step gives the label a sentence, so the text being measured is one that is
    // really shown.
    QTest::keyClick(keys, Qt::Key_Right);
    QLabel *text = child<QLabel>("StepLbl");
    TLessonView *lesson = dialog->LessonView();
    if (presenting) {
        QTest::keyClick(keys, Qt::Key_F5);
        // The starting sizes are read further down, and must be those of the full-screen lesson; a
        // resize arriving later would look like the effect of a zoom key.
        QTRY_COMPARE(lesson->size(), dialog->screen()->geometry().size());
        keys = lesson;
        text = lesson->findChild<QLabel *>("LessonStepLbl");
    }
    QVERIFY(!text->text().isEmpty());
    auto zoom = [&] { return presenting ? lesson->Zoom() : dialog->Zoom(); };
    auto pictureScale = [&] {
        return presenting ? lesson->Rods().UnitHeight : dialog->Picture().height();
    };
    const QFont openedFont = text->font();
    // QFontInfo tells the size the font really gets in pixels. QFont::pixelSize would be -1 for a
    // font whose size was set in points.
    const int textPixels = QFontInfo(openedFont).pixelSize();
    const int picture = pictureScale();
    QVERIFY(picture > 0);

    struct Press {
        Qt::Key Key;
        int Times;
        int Level; // the zoom's level after them: a factor of 1.25 to its power
    };
    // clang-format off
    for (const Press &press : {Press{Qt::Key_Plus,  1,  1},
                               Press{Qt::Key_Equal, 1,  2},
                               Press{Qt::Key_Minus, 1,  1},
                               Press{Qt::Key_0,     1,  0},
                               Press{Qt::Key_Minus, 2, -2},
                               Press{Qt::Key_Plus, 12,  6},
                               Press{Qt::Key_Minus, 20, -6},
                               Press{Qt::Key_0,     1,  0}}) {
        // clang-format on
        for (int time = 0; time < press.Times; ++time)
            QTest::keyClick(keys, press.Key, Qt::ControlModifier);
        const QString where = QStringLiteral("Ctrl+%1 %2 times, level %3")
                                  .arg(QKeySequence(press.Key).toString())
                                  .arg(press.Times)
                                  .arg(press.Level);
        const double factor = std::pow(1.25, press.Level);
        QVERIFY2(qFuzzyCompare(zoom(), factor), qPrintable(where));
        const int textNow = QFontInfo(text->font()).pixelSize();
        const int pictureNow = pictureScale();
        // Font sizes are whole pixels, so one pixel of difference is allowed: text of 10 pixels at
        // level 1 should be 12.5, and both 12 and 13 pass.
        QVERIFY2(std::abs(textNow - textPixels * factor) <= 1,
                 qPrintable(QStringLiteral("%1: text of %2 px, opened at %3 px")
                                .arg(where)
                                .arg(textNow)
                                .arg(textPixels)));
        // The picture is built from lengths in whole pixels, so its scale may be off by 8 percent
        // and one pixel more. A unit height of 24 at level 1 should be 30, give or take 3.4, so 27
        // to 33 pass.
        QVERIFY2(std::abs(pictureNow - picture * factor) <= picture * factor * 0.08 + 1,
                 qPrintable(QStringLiteral("%1: picture at %2, opened at %3")
                                .arg(where)
                                .arg(pictureNow)
                                .arg(picture)));
        if (!presenting)
            QCOMPARE(QFontInfo(child<QLabel>("ResultLbl")->font()).pixelSize(), textNow);
    }
    // The last press was Ctrl+0, so no tolerance is given here: after all the zooming in and out,
    // rounding must have left nothing behind in the font or the picture.
    QCOMPARE(text->font(), openedFont);
    QCOMPARE(pictureScale(), picture);
    if (presenting)
        QTest::keyClick(lesson, Qt::Key_Escape);
}

void TestLessonView::zoomedLessonKeepsTheStepInSight_data() {
    QTest::addColumn<QString>("number");
    QTest::addColumn<QString>("operand");
    QTest::newRow("52749 x 47") << "52749"
                                << "47";
    QTest::newRow("123456 / 47") << "123456"
                                 << "47";
}

// Zoomed in, the lesson's picture is larger than its room: every step's frame is kept whole in
// the room, and the sentence, grown with the zoom, stays under it, clear of the picture.
void TestLessonView::zoomedLessonKeepsTheStepInSight() {
    QFETCH(QString, number);
    QFETCH(QString, operand);
    // The number alone tells the division row from the multiplication row. A further division row
    // with another number would open the multiplication window unless this test is changed too.
    const bool division = number == "123456";
    open(division);
    type("NumberEdt", number);
    type(division ? "DivisorEdt" : "MultiplierEdt", operand);
    pressDraw();
    QTest::mouseClick(child<QPushButton>("PresentBtn"), Qt::LeftButton);
    TLessonView *lesson = dialog->LessonView();
    QTRY_COMPARE(lesson->size(), dialog->screen()->geometry().size());
    QTest::keyClick(lesson, Qt::Key_Plus, Qt::ControlModifier);
    QTest::keyClick(lesson, Qt::Key_Plus, Qt::ControlModifier);
    // Puts the lesson on step 0, so that the loop's counter and the window's step agree from its
    // first round on.
    QTest::keyClick(lesson, Qt::Key_Home);
    const QLabel *sentence = lesson->findChild<QLabel *>("LessonStepLbl");
    // Read after zooming, because the larger sentence takes its height from the same screen. The
    // loop then measures every step against this one rectangle.
    const QRect room = lesson->PictureRoom();
    // Guards the test's point: if the picture fitted its room at every step, keeping the frame in
    // sight would prove nothing.
    bool larger = false;
    for (int step = 0; step < dialog->Cursor().Count(); ++step) {
        const QString where = QStringLiteral("step %1").arg(step + 1);
        QCOMPARE(dialog->Step(), std::optional<int>(step));
        const QRect picture = lesson->PictureRect();
        larger = larger || picture.height() > room.height() || picture.width() > room.width();
        const QImage shown = lesson->grab().toImage().convertToFormat(QImage::Format_RGB32);
        // Grows into the smallest rectangle around all highlighted pixels, as uniting with a null
        // rectangle gives the other one. If no pixel matches it stays null, and contains is false
        // for a null rectangle, so a missing frame fails as well.
        QRect frame;
        for (int y = 0; y < shown.height(); ++y)
            for (int x = 0; x < shown.width(); ++x)
                if ((shown.pixel(x, y) & 0xFFFFFF) == TLesson::HighlightColor)
                    frame |= QRect(x, y, 1, 1);
        // The room is shrunk by a pixel on each side because a frame cut off by the room's edge
        // would still show pixels right up to that edge. Only a frame standing clear of it is
        // surely whole.
        QVERIFY2(room.adjusted(1, 1, -1, -1).contains(frame),
                 qPrintable(where + ": the frame at " + QDebug::toString(frame) + " in " +
                            QDebug::toString(room)));
        QVERIFY2(!sentence->geometry().intersects(room), qPrintable(where));
        QVERIFY2(sentence->height() >= 3 * QFontMetrics(sentence->font()).lineSpacing(),
                 qPrintable(where + ": no room for three lines of the sentence"));
        QTest::keyClick(lesson, Qt::Key_Right);
    }
    QVERIFY(larger);
    QTest::keyClick(lesson, Qt::Key_Escape);
}

// The zoom stays as it was set when the example is drawn again, and when the window is closed
// and opened again.
void TestLessonView::zoomKeptWhenDrawnAgainAndReopened() {
    open(false);
    QScrollArea *area = child<QScrollArea>("PictureArea");
    QLabel *text = child<QLabel>("StepLbl");
    type("NumberEdt", "52749");
    pressDraw();
    const int textPixels = QFontInfo(text->font()).pixelSize();
    const int picture = dialog->Picture().height();
    area->setFocus();
    QTest::keyClick(area, Qt::Key_Plus, Qt::ControlModifier);
    QTest::keyClick(area, Qt::Key_Plus, Qt::ControlModifier);
    const int zoomedText = QFontInfo(text->font()).pixelSize();
    const int zoomedPicture = dialog->Picture().height();
    QVERIFY(zoomedText > textPixels);
    QVERIFY(zoomedPicture > picture);

    type("MultiplierEdt", "47");
    pressDraw();
    QVERIFY(qFuzzyCompare(dialog->Zoom(), 1.25 * 1.25));
    QCOMPARE(QFontInfo(text->font()).pixelSize(), zoomedText);
    QVERIFY(dialog->Picture().height() > zoomedPicture); // a taller example, zoomed alike
    // Closing the window drops its picture, so the comparison after reopening needs a copy of its
    // own.
    const QImage drawn = dialog->Picture().copy();

    dialog->close();
    // Reopening gives back the same window object, which is why the label pointer fetched before
    // closing can still be used below.
    QCOMPARE(MainWindowFixture::MultiplyWindow(), dialog);
    QCOMPARE(QFontInfo(text->font()).pixelSize(), zoomedText);
    QCOMPARE(dialog->Picture(), drawn);
}

// Zoomed in as far as it goes, with the longest number the window takes, the window stays on its
// screen: a long number in the example's text does not widen it.
void TestLessonView::zoomedTextKeepsTheWindowOnTheScreen() {
    open(true);
    type("NumberEdt", QString(40, QChar(u'7')));
    type("DivisorEdt", QString(20, QChar(u'3')));
    pressDraw();
    // If the input were refused there would be no steps and no long text, and the size checks
    // would pass without testing anything. The window's own message is printed in that case.
    QVERIFY2(dialog->Cursor().Count() > 0, qPrintable(child<QLabel>("MessageLbl")->text()));
    QScrollArea *area = child<QScrollArea>("PictureArea");
    area->setFocus();
    QTest::keyClick(area, Qt::Key_End);
    // Six presses from a factor of 1 reach the upper bound, 1.25 to the power of 6.
    for (int time = 0; time < 6; ++time)
        QTest::keyClick(area, Qt::Key_Plus, Qt::ControlModifier);
    QVERIFY(qFuzzyCompare(dialog->Zoom(), std::pow(1.25, 6)));
    QTest::qWait(50); // the layout follows the texts' new size
    const QSize available = dialog->screen()->availableGeometry().size();
    // The minimum width is checked as well as the present one, since a minimum wider than the
    // screen would keep the user from narrowing the window. The frame geometry includes the title
    // bar and borders.
    QVERIFY2(dialog->minimumWidth() <= available.width() &&
                 dialog->frameGeometry().width() <= available.width() &&
                 dialog->frameGeometry().height() <= available.height(),
             qPrintable(QDebug::toString(dialog->frameGeometry().size()) + QStringLiteral(" on ") +
                        QDebug::toString(available)));
}

void TestLessonView::fullScreenAloneAndBack() {
    open(true);
    const QRect before = dialog->geometry();
    QTest::keyClick(child<QScrollArea>("PictureArea"), Qt::Key_F11);
    QTRY_VERIFY(dialog->isFullScreen());
    // F11 enlarges the window itself and starts no lesson, so its ordinary contents stay on view.
    // Escape must then undo just the full screen and leave the dialog open.
    QVERIFY(!dialog->Presenting());
    QVERIFY(child<QWidget>("Contents")->isVisible());
    QTest::keyClick(child<QScrollArea>("PictureArea"), Qt::Key_Escape);
    QVERIFY(dialog->isVisible());
    QTRY_VERIFY(!dialog->isFullScreen());
    QTRY_COMPARE(dialog->geometry(), before);
}

void TestLessonView::pageKeysStepInTheWindow() {
    open(true);
    // A scroll area by itself takes the page keys for scrolling; here they have to reach the step
    // cursor instead, even with the key sent to the area.
    QScrollArea *area = child<QScrollArea>("PictureArea");
    QTest::keyClick(area, Qt::Key_PageDown);
    QCOMPARE(dialog->Step(), std::optional<int>(0));
    QTest::keyClick(area, Qt::Key_PageDown);
    QCOMPARE(dialog->Step(), std::optional<int>(1));
    QTest::keyClick(area, Qt::Key_PageUp);
    QCOMPARE(dialog->Step(), std::optional<int>(0));
}

void TestLessonView::stepInSightBetweenTheKeptBands_data() {
    QTest::addColumn<QString>("number");
    QTest::addColumn<QString>("operand");
    QTest::addColumn<bool>("linesKept"); // a long division's work is too tall to keep
    // clang-format off
    QTest::newRow("52749 x 47")                      << "52749"  << "47" << true;
    QTest::newRow("123456 / 7, every step in box 7") << "123456" << "7"  << true;
    QTest::newRow("123456 / 47")                     << "123456" << "47" << false;
    // clang-format on
}

// In a window too small for the picture every step's place is scrolled into sight, clear of the
// rods' headers kept at the top and the result lines kept at the bottom, which show the picture's
// own pixels.
void TestLessonView::stepInSightBetweenTheKeptBands() {
    QFETCH(QString, number);
    QFETCH(QString, operand);
    QFETCH(bool, linesKept);
    const bool division = number == "123456";
    open(division);
    type("NumberEdt", number);
    type(division ? "DivisorEdt" : "MultiplierEdt", operand);
    pressDraw();
    dialog->resize(640, 600);
    QScrollArea *area = child<QScrollArea>("PictureArea");
    // The lambdas outlive the branch that makes them, so they hold the picture and its steps by
    // shared pointer. The places come from a second picture built here, with measures that must
    // equal those the window draws with at zoom 1.
    std::function<std::optional<TRodArea>(int)> placeOf;
    int count = 0;
    if (division) {
        auto picture =
            std::make_shared<TDivisionPicture>(DivisionPictureFor(number, operand, {40, 24}));
        auto steps = std::make_shared<TDivisionSteps>(picture->Division());
        count = steps->Count();
        placeOf = [picture, steps](int step) { return picture->StepArea((*steps)[step]); };
    } else {
        auto picture = std::make_shared<TMultiplicationPicture>(
            MultiplicationPictureFor(number, operand, {40, 24}));
        auto steps = std::make_shared<TMultiplicationSteps>(picture->Multiplication());
        count = steps->Count();
        placeOf = [picture, steps](int step) { return picture->StepArea((*steps)[step]); };
    }
    QCOMPARE(dialog->Cursor().Count(), count);
    bool headerKept = false, linesSeen = false;
    for (int step = 0; step < count; ++step) {
        QTest::keyClick(area, Qt::Key_PageDown);
        QCOMPARE(dialog->Step(), std::optional<int>(step));
        const TRodArea place = *placeOf(step);
        // Places are given in the picture's coordinates, and mapping them to the viewport takes
        // off the scroll offset: a place at row 700 with the area scrolled down by 400 is at row
        // 300.
        const QRect shown(
            area->widget()->mapTo(area->viewport(), QPoint(place.Left.get(), place.Top.get())),
            QSize(place.Width.get(), place.Height.get()));
        // What is left of the viewport once the bands are taken off. A visible band at y 0 is the
        // top one, any other the bottom one. With 400 rows, a header of 26 and lines from row 350,
        // rows 26 to 349 are free; the 1 is subtracted because a QRect's bottom row is inside it.
        QRect free = area->viewport()->rect();
        for (const char *name : {"HeaderLbl", "LinesLbl"}) {
            auto *band = area->viewport()->findChild<TPictureView *>(name);
            if (band->isVisible() && band->y() == 0)
                free.setTop(band->height());
            else if (band->isVisible())
                free.setBottom(band->y() - 1);
        }
        QVERIFY2(free.contains(shown), qPrintable(QStringLiteral("step %1").arg(step)));
        // The lines band may be shown at some steps only, so one sighting in the whole run counts.
        // Where the row expects none, it must be hidden at every step.
        linesSeen =
            linesSeen || area->viewport()->findChild<TPictureView *>("LinesLbl")->isVisible();
        auto *header = area->viewport()->findChild<TPictureView *>("HeaderLbl");
        if (header->isVisible()) {
            headerKept = true;
            const QImage band = header->grab().toImage().convertToFormat(QImage::Format_RGB32);
            QCOMPARE(band, dialog->Picture()
                               .copy(0, 0, band.width(), band.height())
                               .convertToFormat(QImage::Format_RGB32));
        }
    }
    // Without anything to scroll, every step would be in sight from the start and the loop would
    // show nothing.
    QVERIFY(area->verticalScrollBar()->maximum() > 0);
    QVERIFY(headerKept);
    QCOMPARE(linesSeen, linesKept);
}

void TestLessonView::focusFrameOnThePicture() {
    open(false);
    QScrollArea *area = child<QScrollArea>("PictureArea");
    child<QLineEdit>("NumberEdt")->setFocus();
    // Column 0 at half the height lies on the area's left edge, where the frame is drawn. The
    // focus is first moved to an edit, so that this sample is surely taken without the frame.
    const QRgb unfocused = area->grab().toImage().pixel(0, area->height() / 2);
    area->setFocus();
    QTRY_VERIFY(area->hasFocus());
    const QRgb focused = area->grab().toImage().pixel(0, area->height() / 2);
    QVERIFY(focused != unfocused);
    QCOMPARE(QColor(focused), area->palette().color(QPalette::Highlight));
}

// The windows open no larger than their screen's available area, and cannot be made larger.
void TestLessonView::windowsFitTheScreen() {
    const QSize available = Form1->screen()->availableGeometry().size();
    // The casts give the list a single element type, which the loop needs to deduce it from
    // windows of different classes.
    for (QWidget *window : {static_cast<QWidget *>(MainWindowFixture::MultiplyWindow()),
                            static_cast<QWidget *>(MainWindowFixture::DivideWindow()),
                            static_cast<QWidget *>(MainWindowFixture::SheetsWindow())}) {
        QVERIFY(window);
        QVERIFY(QTest::qWaitForWindowExposed(window));
        QVERIFY2(window->frameGeometry().width() <= available.width() &&
                     window->frameGeometry().height() <= available.height(),
                 qPrintable(window->objectName()));
        // Asks for far more than the screen has; the resize is cut to the window's maximum size,
        // which is what the next check measures.
        window->resize(32767, 32767);
        QVERIFY(window->width() <= available.width() && window->height() <= available.height());
    }
}

// Closed, a window holds no picture; opened again, it draws the same step anew.
void TestLessonView::closedWindowGivesBackItsPictures() {
    open(false);
    QTest::keyClick(child<QScrollArea>("PictureArea"), Qt::Key_Right);
    const QImage before = dialog->Picture().copy();
    QVERIFY(!before.isNull());
    dialog->close();
    QVERIFY(dialog->Picture().isNull());
    // Both holders are checked: the window's own picture and the view that shows it. The step, by
    // contrast, survives the closing, so the same picture can be made again.
    QVERIFY(shownPicture()->IsEmpty());
    QCOMPARE(MainWindowFixture::MultiplyWindow(), dialog);
    QCOMPARE(dialog->Step(), std::optional<int>(0));
    QCOMPARE(dialog->Picture(), before);
}

WINDOW_TEST_MAIN(TestLessonView)

#include "test_lesson_view.moc"
