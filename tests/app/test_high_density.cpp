// The pictures on a screen that scales (run with QT_SCALE_FACTOR=2, and at 1 for comparison):
// the main window's, the multiplication's and the division's each show their bitmap one bitmap
// pixel per device pixel, its size in the window's units following; what Copy picture gives
// stays the very bitmap. The worked examples' windows draw their rods at the ratio.
#include "support/MainWindowFixture.h"

#include "app/DivideDialog.h"
#include "app/MultiplyDialog.h"
#include "canvas/Bitmap.h"
#include "division/DivisionPicture.h"
#include "widgets/Application.h"

#include <QClipboard>
#include <QScrollArea>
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
    QTest::newRow("multiplication window") << false;
    QTest::newRow("division window") << true;
}

void TestHighDensity::windowPicturesAreShownOneToOne() {
    QFETCH(bool, division);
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
    auto *label = qobject_cast<QLabel *>(
        dialog->findChild<QScrollArea *>(QStringLiteral("PictureArea"))->widget());
    QVERIFY(label);
    const QImage drawn = picture().convertToFormat(QImage::Format_RGB32);
    QVERIFY(!drawn.isNull());
    // Drawn at device pixels: the rods at the window's measures times the ratio, so that they
    // keep their proportion to the text around them.
    const TRodSet rods = TWorkedMeasures{}.RodsAt(Form1->devicePixelRatioF());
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

WINDOW_TEST_MAIN(TestHighDensity)

#include "test_high_density.moc"
