// The windows on a screen of another density (run with QT_FONT_DPI=120 and 144): the font
// scales by pixels per inch over 96, every place and size of the form by the new text height
// over the designed one, and the pictures keep the sizes their formulas give.
#include "support/MainWindowFixture.h"

#include "app/U_DorvelleInfo.h"
#include "canvas/Bitmap.h"
#include "widgets/Application.h"

#include <QPlainTextEdit>
#include <QScreen>
#include <QTextEdit>

class TestPixelDensity : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void qtLeavesTheScalingToTheForms();
    void fontsScaleByPixelsPerInch();
    void controlsScaleByTheTextHeight_data();
    void controlsScaleByTheTextHeight();
    void windowsScaleTheirSizes();
    void picturesKeepTheirFormulas();

private:
    int scaled(const TForm *window, int value) const {
        return TForm::MulDiv(value, window->TextHeight(), window->DesignedTextHeight());
    }
    // The edges scale, so that controls which touch go on touching.
    QRect scaled(const TForm *window, QRect r) const {
        return QRect(
            QPoint(scaled(window, r.x()), scaled(window, r.y())),
            QPoint(scaled(window, r.x() + r.width()) - 1, scaled(window, r.y() + r.height()) - 1));
    }
    int dpi = 0;
    MainWindowFixture windows;
};

void TestPixelDensity::init() {
    dpi = qEnvironmentVariableIntValue("QT_FONT_DPI");
    if (dpi == 0)
        QSKIP("run with QT_FONT_DPI set, as CTest does");
    windows.Open();
}

void TestPixelDensity::cleanup() {
    windows.Close();
}

void TestPixelDensity::qtLeavesTheScalingToTheForms() {
    QCOMPARE(int(QGuiApplication::primaryScreen()->logicalDotsPerInchY()), dpi);
    QCOMPARE(Form1->devicePixelRatioF(), 1.0);
}

void TestPixelDensity::fontsScaleByPixelsPerInch() {
    // 10 and 11 pixels at 96 per inch: 12.5 and 13.75 at 120, 15 and 16.5 at 144, rounded.
    const int mainFont = dpi == 120 ? 13 : 15, backgroundFont = dpi == 120 ? 14 : 17;
    QCOMPARE(Form1->font().pixelSize(), mainFont);
    QCOMPARE(InfoForm->font().pixelSize(), backgroundFont);
    QCOMPARE(Form1->BarWidthEdt->font().pixelSize(), mainFont);
    QCOMPARE(InfoForm->RichEdit1->font().pixelSize(), backgroundFont);

    QFont designed = Form1->font();
    designed.setPixelSize(10);
    QCOMPARE(Form1->DesignedTextHeight(), QFontMetrics(designed).height());
    QCOMPARE(Form1->TextHeight(), QFontMetrics(Form1->font()).height());
    // The text grows about as the density does.
    const double growth = double(Form1->TextHeight()) / Form1->DesignedTextHeight();
    QVERIFY2(std::abs(growth / (dpi / 96.0) - 1) < 0.15, qPrintable(QString::number(growth)));
}

void TestPixelDensity::controlsScaleByTheTextHeight_data() {
    QTest::addColumn<QString>("control");
    QTest::addColumn<QRect>("designed");
    QTest::newRow("RodRadioGrp") << "RodRadioGrp" << QRect(24, 8, 161, 73);
    QTest::newRow("DigitEdt") << "DigitEdt" << QRect(144, 32, 17, 21);
    QTest::newRow("DigitUpDn") << "DigitUpDn" << QRect(161, 32, 12, 21);
    QTest::newRow("BarSizeBox") << "BarSizeBox" << QRect(23, 181, 162, 140);
    QTest::newRow("Label3, in the group box") << "Label3" << QRect(20, 26, 51, 13);
    QTest::newRow("BarWidthEdt, in the group box") << "BarWidthEdt" << QRect(104, 24, 25, 21);
    QTest::newRow("BarSizeLbl, in the group box") << "BarSizeLbl" << QRect(20, 91, 111, 40);
    QTest::newRow("Label5") << "Label5" << QRect(24, 336, 45, 26);
    QTest::newRow("DrawItBtn") << "DrawItBtn" << QRect(24, 387, 109, 25);
    QTest::newRow("SampleBtn") << "SampleBtn" << QRect(24, 504, 109, 25);
    QTest::newRow("UsageMemo1") << "UsageMemo1" << QRect(232, 16, 425, 73);
    QTest::newRow("Usagememo2") << "Usagememo2" << QRect(232, 472, 385, 81);
}

void TestPixelDensity::controlsScaleByTheTextHeight() {
    QFETCH(QString, control);
    QFETCH(QRect, designed);
    QWidget *widget = Form1->findChild<QWidget *>(control);
    QVERIFY(widget);
    QCOMPARE(widget->geometry(), scaled(Form1, designed));
    QVERIFY(widget->geometry() != designed);
    // An up-down still sits against the right edge of its edit.
    QCOMPARE(Form1->BarWidthUpDn->x(), Form1->BarWidthEdt->geometry().right() + 1);
}

void TestPixelDensity::windowsScaleTheirSizes() {
    // Outer sizes: the offscreen platform gives its windows a frame of its own.
    QCOMPARE(Form1->frameGeometry().size(), QSize(scaled(Form1, 808), scaled(Form1, 608)));
    InfoForm->show();
    QVERIFY(QTest::qWaitForWindowExposed(InfoForm));
    QTRY_COMPARE(InfoForm->frameGeometry().size(),
                 QSize(scaled(InfoForm, 544), scaled(InfoForm, 399)));
    QCOMPARE(InfoForm->RichEdit1->geometry(), scaled(InfoForm, QRect(24, 16, 489, 329)));
}

void TestPixelDensity::picturesKeepTheirFormulas() {
    Form1->DrawItBtn->click();
    QCOMPARE(Form1->Image1->Picture()->Image().size(), QSize(540, 1128));
    QCOMPARE(Form1->Image1->geometry(), QRect(scaled(Form1, 234), scaled(Form1, 42), 540, 1128));
    QCOMPARE(Form1->Image1->Width(), 540);

    // The sample's rows divide the space between its (scaled) texts; its rods keep their width.
    QTest::mouseClick(Form1->SampleBtn, Qt::LeftButton);
    const int space = scaled(Form1, 472) - scaled(Form1, 16 + 73);
    QCOMPARE(Form1->RodSet->UnitHeight, space / 12);
    QCOMPARE(Form1->Image1->Width(), 264);
    QCOMPARE(Form1->Image1->y(), scaled(Form1, 16 + 73) + 5);
}

WINDOW_TEST_MAIN(TestPixelDensity)

#include "test_pixel_density.moc"
