// The worked-example windows' printed page: the multiplication or division as the window shows
// it, drawn anew at the printer's resolution as large as the printable area takes.
#include "canvas/Errors.h"
#include "multiply/MultiplicationPicture.h"
#include "print/DivisionPrinting.h"
#include "print/MultiplicationPrinting.h"

#include <QImage>
#include <QPdfWriter>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

class TestPrintMultiplication : public QObject {
    Q_OBJECT
private slots:
    void fillsThePage_data();
    void fillsThePage();
    void printsWhatTheViewShows();
    void printerThatCannotBeginSaysSo();
};

void TestPrintMultiplication::fillsThePage_data() {
    QTest::addColumn<QString>("number");
    QTest::addColumn<QString>("operation");
    QTest::addColumn<QString>("operand");
    QTest::addColumn<QSize>("page");
    QTest::newRow("8563 x 4, portrait") << "8563"
                                        << "x"
                                        << "4" << QSize(4800, 6600);
    QTest::newRow("52749 x 47, landscape") << "52749"
                                           << "x"
                                           << "47" << QSize(6600, 4800);
    QTest::newRow("forty digits x 123") << QString(40, u'9') << "x"
                                        << "123" << QSize(4800, 6600);
    QTest::newRow("7 x 9 at 300 dpi") << "7"
                                      << "x"
                                      << "9" << QSize(2400, 3150);
    QTest::newRow("8563 / 4 on the rulers") << "8563"
                                            << "/"
                                            << "4" << QSize(4800, 6600);
    QTest::newRow("forty digits / 47, long division") << QString(40, u'9') << "/"
                                                      << "47" << QSize(4800, 6600);
    QTest::newRow("7 / 1, landscape") << "7"
                                      << "/"
                                      << "1" << QSize(6600, 4800);
}

// The picture fits the page and fills it in one direction but for a few per cent, with the
// window's proportion of rod width to unit height.
void TestPrintMultiplication::fillsThePage() {
    QFETCH(QString, number);
    QFETCH(QString, operation);
    QFETCH(QString, operand);
    QFETCH(QSize, page);
    const TWorkedMeasures measures{60, 30};
    TRodSet rods;
    QSize picture;
    if (operation == u"x") {
        const TMultiplication multiplication = MultiplyWithRods(number, operand);
        rods = MultiplicationRodsForPage(multiplication, measures, page);
        const TMultiplicationPicture drawn(multiplication, rods);
        picture = QSize(drawn.Width(), drawn.Height());
    } else {
        const TDivision division = Divide(number, operand);
        rods = DivisionRodsForPage(division, measures, page);
        const TDivisionPicture drawn(division, rods);
        picture = QSize(drawn.Width(), drawn.Height());
    }
    QVERIFY(picture.width() <= page.width());
    QVERIFY(picture.height() <= page.height());
    QVERIFY2(picture.width() * 100 >= page.width() * 96 ||
                 picture.height() * 100 >= page.height() * 96,
             qPrintable(QStringLiteral("%1 x %2").arg(picture.width()).arg(picture.height())));
    QVERIFY(qAbs(rods.RodWidth - 2 * rods.UnitHeight) <= 2);
}

// A page printed at a step holds the first reading's colour and not yet the second's.
void TestPrintMultiplication::printsWhatTheViewShows() {
    const QString pdftoppm = QStandardPaths::findExecutable(QStringLiteral("pdftoppm"));
    if (pdftoppm.isEmpty())
        QSKIP("pdftoppm is not installed");
    QTemporaryDir dir;
    const TMultiplication multiplication = MultiplyWithRods("8563", "45");
    const TMultiplicationSteps steps(multiplication);
    auto colorsOnPage = [&](const TMultiplicationView &view, const QString &name) {
        const QString pdf = dir.filePath(name + QStringLiteral(".pdf"));
        QPdfWriter printer(pdf);
        printer.setResolution(600);
        printer.setPageLayout(QPageLayout(QPageSize(QPageSize::Letter), QPageLayout::Portrait,
                                          QMarginsF(0.25, 0, 0.25, 0), QPageLayout::Inch));
        PrintMultiplication(multiplication, view, {40, 24}, printer);
        const QString prefix = dir.filePath(name);
        QProcess::execute(pdftoppm,
                          {QStringLiteral("-r"), QStringLiteral("50"), QStringLiteral("-aa"),
                           QStringLiteral("no"), QStringLiteral("-aaVector"), QStringLiteral("no"),
                           QStringLiteral("-singlefile"), pdf, prefix});
        const QImage page(prefix + QStringLiteral(".ppm"));
        QSet<QRgb> colors;
        for (int y = 0; y < page.height(); ++y)
            for (int x = 0; x < page.width(); ++x)
                colors.insert(page.pixel(x, y) & 0xFFFFFF);
        return colors;
    };
    const TColor first = TMultiplicationPicture::PathColorOf(0);
    const TColor second = TMultiplicationPicture::PathColorOf(1);
    const QSet<QRgb> whole = colorsOnPage({}, QStringLiteral("whole"));
    QVERIFY(whole.contains(first));
    QVERIFY(whole.contains(second));
    const QSet<QRgb> atStep = colorsOnPage({&steps, 2}, QStringLiteral("step"));
    QVERIFY(atStep.contains(first));
    QVERIFY(!atStep.contains(second));
}

void TestPrintMultiplication::printerThatCannotBeginSaysSo() {
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("no such folder/page.pdf"));
    QPdfWriter printer(pdf);
    QString message;
    try {
        PrintMultiplication(MultiplyWithRods("8563", "4"), {}, {40, 24}, printer);
    } catch (const EPrinter &error) {
        message = error.Message();
    }
    QCOMPARE(message, QStringLiteral("Printer selected is not valid"));
    QVERIFY(!QFileInfo::exists(pdf));
}

QTEST_MAIN(TestPrintMultiplication)
#include "test_print_multiplication.moc"
