// The pictures on a screen that scales (run with QT_SCALE_FACTOR=2, and at 1 for comparison):
// the main window's, the multiplication's and the division's each show their bitmap one bitmap
// pixel per device pixel, its size in the window's units following; what Copy picture gives
// stays the very bitmap. The worked examples' windows draw their rods at the ratio, and only the
// part in view, which shows the whole picture's own pixels wherever it is scrolled to.
#include "support/MainWindowFixture.h"

#include "app/DivideDialog.h"
#include "app/MultiplyDialog.h"
#include "canvas/Bitmap.h"
#include "canvas/Errors.h"
#include "division/DivisionPicture.h"
#include "widgets/Application.h"
#include "widgets/PictureView.h"
#include "worked/Zoom.h"

#include <QClipboard>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalSpy>
#include <cmath>
#include <functional>

class TestHighDensity : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void drawnPictureIsShownOneToOne_data();
    void drawnPictureIsShownOneToOne();
    void usageSampleIsShownOneToOne();
    void windowPicturesAreShownOneToOne_data();
    void windowPicturesAreShownOneToOne();
    void windowsShowTheWholePicturesPixels_data();
    void windowsShowTheWholePicturesPixels();
    void pictureThatCannotBeDrawnShowsWhiteAndSaysSoOnce();

private:
    // The widget as the screen shows it, in device pixels.
    static QImage onScreen(QWidget *widget) {
        QImage shown = widget->grab().toImage().convertToFormat(QImage::Format_RGB32);
        shown.setDevicePixelRatio(1); // compared pixel for pixel with the bitmap
        return shown;
    }
    static QSize logical(QSize pixels, qreal ratio) {
        return {int(std::ceil(pixels.width() / ratio)), int(std::ceil(pixels.height() / ratio))};
    }
    MainWindowFixture windows;
};

void TestHighDensity::init() {
    windows.Open();
    // Run by CTest at both ratios; by hand, whatever the environment gives.
    const QByteArray expected = qgetenv("DORVELLE_EXPECTED_RATIO");
    if (!expected.isEmpty())
        QCOMPARE(Form1->devicePixelRatioF(), expected.toDouble());
}

void TestHighDensity::cleanup() {
    windows.Close();
}

void TestHighDensity::drawnPictureIsShownOneToOne_data() {
    QTest::addColumn<bool>("allRods");
    QTest::addColumn<bool>("allBoxes");
    QTest::addColumn<QSize>("bitmap");
    QTest::newRow("full set") << true << true << QSize(540, 1128);
    QTest::newRow("one box of every rod, an odd width") << true << false << QSize(485, 156);
    QTest::newRow("one box") << false << false << QSize(40, 120);
}

void TestHighDensity::drawnPictureIsShownOneToOne() {
    QFETCH(bool, allRods);
    QFETCH(bool, allBoxes);
    QFETCH(QSize, bitmap);
    Form1->RodRadioGrp->Item(allRods ? 1 : 0)->click();
    Form1->IndexRadioGrp->Item(allBoxes ? 1 : 0)->click();
    Form1->DrawItBtn->click();
    const qreal ratio = Form1->devicePixelRatioF();
    const QImage drawn = Form1->Image1->Picture()->Image().convertToFormat(QImage::Format_RGB32);
    QCOMPARE(drawn.size(), bitmap);
    QCOMPARE(Form1->Image1->Width(), bitmap.width());
    QCOMPARE(Form1->Image1->Height(), bitmap.height());
    QCOMPARE(Form1->Image1->size(), logical(bitmap, ratio));

    const QImage shown = onScreen(Form1->Image1);
    QVERIFY(shown.width() >= bitmap.width() && shown.width() < bitmap.width() + ratio);
    QCOMPARE(shown.copy(QRect(QPoint(0, 0), bitmap)), drawn);
    // The frame is one device pixel wide.
    QCOMPARE(shown.pixelColor(0, 10), QColor(Qt::black));
    QCOMPARE(shown.pixelColor(1, 10), QColor(Qt::white));

    QApplication::clipboard()->clear();
    Form1->CopyPictureClick(nullptr);
    QCOMPARE(QApplication::clipboard()->image().convertToFormat(QImage::Format_RGB32), drawn);
}

void TestHighDensity::usageSampleIsShownOneToOne() {
    QTest::mouseClick(Form1->SampleBtn, Qt::LeftButton);
    const qreal ratio = Form1->devicePixelRatioF();
    // The sample's rows divide the space between its texts in device pixels.
    const int space = int(std::lround(383 * ratio));
    QCOMPARE(Form1->RodSet->UnitHeight, space / 12);
    const QSize bitmap(264, 12 * Form1->RodSet->UnitHeight);
    QCOMPARE(Form1->Image1->Picture()->Image().size(), bitmap);
    QCOMPARE(Form1->Image1->size(), logical(bitmap, ratio));
    QVERIFY(Form1->Image1->geometry().bottom() < Form1->Usagememo2->y());
    const QImage shown = onScreen(Form1->Image1);
    QCOMPARE(shown.copy(QRect(QPoint(0, 0), bitmap)),
             Form1->Image1->Picture()->Image().convertToFormat(QImage::Format_RGB32));
}

void TestHighDensity::windowPicturesAreShownOneToOne_data() {
    QTest::addColumn<bool>("division");
    QTest::addColumn<bool>("zoomed"); // by Ctrl+plus
    QTest::newRow("multiplication window") << false << false;
    QTest::newRow("division window") << true << false;
    QTest::newRow("multiplication window, zoomed in") << false << true;
    QTest::newRow("division window, zoomed in") << true << true;
}

void TestHighDensity::windowPicturesAreShownOneToOne() {
    QFETCH(bool, division);
    QFETCH(bool, zoomed);
    QDialog *dialog = nullptr;
    std::function<QImage()> picture;
    if (division) {
        TDivideDialog *divide = MainWindowFixture::DivideWindow();
        dialog = divide;
        picture = [divide] { return divide->Picture(); };
    } else {
        TMultiplyDialog *multiply = MainWindowFixture::MultiplyWindow();
        dialog = multiply;
        picture = [multiply] { return multiply->Picture(); };
    }
    QVERIFY(dialog);
    auto *area = dialog->findChild<QScrollArea *>(QStringLiteral("PictureArea"));
    QWidget *label = area->widget();
    QVERIFY(label);
    if (zoomed)
        QTest::keyClick(area, Qt::Key_Plus, Qt::ControlModifier);
    const QImage drawn = picture().convertToFormat(QImage::Format_RGB32);
    QVERIFY(!drawn.isNull());
    // Drawn at device pixels: the rods at the window's measures times the ratio (and the zoom),
    // so that they keep their proportion to the text around them.
    const TRodSet rods =
        TWorkedMeasures{}.RodsAt(Form1->devicePixelRatioF() * (zoomed ? TZoom::StepFactor : 1));
    const QSize atRatio =
        division ? QSize(TDivisionPicture(Divide("8563", "4"), rods).Width(),
                         TDivisionPicture(Divide("8563", "4"), rods).Height())
                 : QSize(TMultiplicationPicture(MultiplyWithRods("8563", "4"), rods).Width(),
                         TMultiplicationPicture(MultiplyWithRods("8563", "4"), rods).Height());
    QCOMPARE(drawn.size(), atRatio);
    QCOMPARE(label->size(), logical(drawn.size(), Form1->devicePixelRatioF()));
    const QImage shown = onScreen(label);
    QCOMPARE(shown.copy(QRect(QPoint(0, 0), drawn.size())), drawn);
}

void TestHighDensity::windowsShowTheWholePicturesPixels_data() {
    QTest::addColumn<bool>("division");
    QTest::addColumn<QString>("number");
    QTest::addColumn<QString>("operand");
    QTest::addColumn<int>("steps"); // Right pressed so often before scrolling, 0 for the whole
    // clang-format off
    QTest::newRow("multiplication, whole")   << false << "12345678901234567890" << "479" << 0;
    QTest::newRow("multiplication, step 5")  << false << "12345678901234567890" << "479" << 5;
    QTest::newRow("long multiplier, step 50") << false << "98765432109876543210" << "98765" << 50;
    QTest::newRow("rulers, step 3")          << true  << "987654321098765432109876" << "7" << 3;
    QTest::newRow("long division, step 4")   << true  << "123456789012345678" << "47" << 4;
    // clang-format on
}

// In a window smaller than its picture, scrolled here and there, a step taken on the way: what
// the picture area shows, its kept bands over it, is the whole picture's drawing at the same
// place, pixel for pixel; a small scroll draws no more than the strip it brings into view.
void TestHighDensity::windowsShowTheWholePicturesPixels() {
    QFETCH(bool, division);
    QFETCH(QString, number);
    QFETCH(QString, operand);
    QFETCH(int, steps);
    TWorkedExampleWindow *dialog =
        division ? static_cast<TWorkedExampleWindow *>(MainWindowFixture::DivideWindow())
                 : MainWindowFixture::MultiplyWindow();
    QVERIFY(QTest::qWaitForWindowExposed(dialog));
    auto *area = dialog->findChild<QScrollArea *>(QStringLiteral("PictureArea"));
    auto *picture = dialog->findChild<TPictureView *>(QStringLiteral("PictureLbl"));
    dialog->findChild<QLineEdit *>(QStringLiteral("NumberEdt"))->setText(number);
    dialog->findChild<QLineEdit *>(division ? "DivisorEdt" : "MultiplierEdt")->setText(operand);
    dialog->resize(560, 520);
    dialog->findChild<QPushButton *>(QStringLiteral("DrawBtn"))->click();
    for (int step = 0; step < steps; ++step)
        QTest::keyClick(area, Qt::Key_Right);
    const qreal ratio = dialog->devicePixelRatioF();
    QCOMPARE(picture->devicePixelRatioF(), ratio);

    // The viewport as its picture and bands would show the whole picture's pixels.
    const auto expectedView = [&] {
        const QImage whole = dialog->Picture().convertToFormat(QImage::Format_RGB32);
        QWidget *viewport = area->viewport();
        QImage view(viewport->size() * ratio, QImage::Format_RGB32);
        const QColor base = picture->palette().color(QPalette::Base);
        view.fill(base);
        QPainter painter(&view);
        for (const char *name : {"PictureLbl", "HeaderLbl", "LinesLbl"}) {
            auto *shown = viewport->findChild<TPictureView *>(QLatin1String(name));
            if (!shown || !shown->isVisible() || shown->IsEmpty())
                continue;
            const QPoint at(qRound(shown->x() * ratio), qRound(shown->y() * ratio));
            painter.fillRect(QRect(at, shown->size() * ratio), base);
            painter.drawImage(at, whole.copy(shown->Part()));
        }
        return view;
    };
    // What the viewport shows, painted as the window paints it.
    const auto shownView = [&] {
        QApplication::processEvents();
        QImage shown = area->viewport()->grab().toImage().convertToFormat(QImage::Format_RGB32);
        shown.setDevicePixelRatio(1);
        return shown;
    };
    QScrollBar *across = area->horizontalScrollBar(), *down = area->verticalScrollBar();
    const QSize view = area->viewport()->size();
    const int right = across->maximum(), bottom = down->maximum();
    QVERIFY(right > view.width() / 2 && bottom > view.height() / 2);
    // Moves within the view, by more than a view, by a few pixels, to the corners and back.
    const QPoint places[] = {{0, 0},
                             {view.width() * 3 / 5, 0},
                             {view.width() * 3 / 5, view.height() * 3 / 5},
                             {view.width() * 3 / 5 - 7, view.height() * 3 / 5 + 3},
                             {right, bottom},
                             {right - view.width() * 2 / 3, bottom - view.height() * 2 / 3},
                             {0, bottom},
                             {right / 3, bottom / 2}};
    for (const QPoint &place : places) {
        across->setValue(place.x());
        down->setValue(place.y());
        const QString where = QStringLiteral("at %1, %2").arg(across->value()).arg(down->value());
        const QImage shown = shownView();
        QVERIFY2(shown == expectedView(), qPrintable(where));
    }

    // A scroll by a few rows draws those rows and no more.
    const qint64 before = picture->PixelsDrawn();
    down->setValue(down->value() - 5);
    const QImage scrolled = shownView();
    QVERIFY(scrolled == expectedView());
    const qint64 strip =
        qint64(std::ceil(area->viewport()->width() * ratio)) * qint64(std::ceil(5 * ratio));
    QVERIFY2(picture->PixelsDrawn() - before <= strip,
             qPrintable(QString::number(picture->PixelsDrawn() - before)));
    QVERIFY(picture->PixelsDrawn() > before);

    // A step, where the window stands, shows the step's pixels.
    QTest::keyClick(area, Qt::Key_Right);
    const QImage stepped = shownView();
    QVERIFY(stepped == expectedView());
}

// A drawing that fails part way leaves no half-drawn picture: the view shows white, tells the
// message once, and draws nothing more of it as other parts come into sight.
void TestHighDensity::pictureThatCannotBeDrawnShowsWhiteAndSaysSoOnce() {
    TPictureView view;
    int drawings = 0;
    view.SetPicture(QSize(300, 200), [&drawings](TCanvas &canvas) {
        ++drawings;
        canvas.SetBrushColor(clBlack);
        canvas.Rectangle(0, 0, 300, 200);
        throw EIntOverflow(QStringLiteral("too far"));
    });
    QSignalSpy failed(&view, &TPictureView::DrawFailed);
    const auto shown = [&view](const QRect &logical) {
        QImage image = view.grab(logical).toImage().convertToFormat(QImage::Format_RGB32);
        image.setDevicePixelRatio(1);
        return image;
    };
    const QRect half(0, 0, view.width() / 2, view.height());
    QImage white(shown(half).size(), QImage::Format_RGB32);
    white.fill(Qt::white);
    QCOMPARE(shown(half), white);
    QCOMPARE(failed.count(), 1);
    QCOMPARE(failed.first().first().toString(), QStringLiteral("too far"));
    const QImage whole = shown(view.rect());
    QImage wholeWhite(whole.size(), QImage::Format_RGB32);
    wholeWhite.fill(Qt::white);
    QCOMPARE(whole, wholeWhite);
    QCOMPARE(failed.count(), 1);
    QCOMPARE(drawings, 1);
}

WINDOW_TEST_MAIN(TestHighDensity)

#include "test_high_density.moc"
