// The laser sheets' numbers and text outlines, each taken the fast way, match the plain way byte
// for byte: a length rounded by std::to_chars to four decimals and trimmed, and a text's outline
// taken from the font anew.
#include "canvas/PainterCanvas.h"
#include "output/LaserCanvas.h"
#include "output/SvgNumber.h"

#include <QRandomGenerator>
#include <QtTest>
#include <charconv>
#include <cmath>

namespace {

// The plain way: the exact value rounded to four decimals, trailing zeros, a trailing point and
// the sign of a zero dropped.
QByteArray plainNumber(double value) {
    char buffer[400];
    const auto result =
        std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, 4);
    QByteArray text(buffer, result.ptr - buffer);
    while (text.endsWith('0'))
        text.chop(1);
    if (text.endsWith('.'))
        text.chop(1);
    if (text == "-0")
        text = "0";
    return text;
}

QByteArray fastNumber(double value) {
    char buffer[SvgNumberMaxLength];
    return QByteArray(buffer, WriteSvgNumber(buffer, value) - buffer);
}

// Every element where the other has it, exactly.
bool samePath(const QPainterPath &a, const QPainterPath &b) {
    if (a.elementCount() != b.elementCount() || a.fillRule() != b.fillRule())
        return false;
    for (int i = 0; i < a.elementCount(); ++i) {
        const QPainterPath::Element x = a.elementAt(i), y = b.elementAt(i);
        if (x.type != y.type || x.x != y.x || x.y != y.y)
            return false;
    }
    return true;
}

} // namespace

class TestSvgNumbers : public QObject {
    Q_OBJECT
private slots:
    void numbersAsThePlainWay_data();
    void numbersAsThePlainWay();
    void manyNumbersAsThePlainWay();
    void outlinesAsTheFontGivesThem_data();
    void outlinesAsTheFontGivesThem();
};

void TestSvgNumbers::numbersAsThePlainWay_data() {
    QTest::addColumn<double>("value");
    QTest::addColumn<QByteArray>("text");
    QTest::newRow("zero") << 0.0 << QByteArray("0");
    QTest::newRow("negative zero") << -0.0 << QByteArray("0");
    QTest::newRow("a whole number") << 210.0 << QByteArray("210");
    QTest::newRow("a tenth") << 0.1 << QByteArray("0.1");
    QTest::newRow("four decimals") << 12.3456 << QByteArray("12.3456");
    QTest::newRow("rounded up") << 1.23456 << QByteArray("1.2346");
    QTest::newRow("rounded to a whole number") << 2.99999 << QByteArray("3");
    QTest::newRow("negative") << -7.25 << QByteArray("-7.25");
    QTest::newRow("tiny negative, to zero") << -0.00004 << QByteArray("0");
    QTest::newRow("tiny negative, to a ten-thousandth") << -0.00006 << QByteArray("-0.0001");
    // Halves of a ten-thousandth: the exact binary value decides.
    QTest::newRow("half, 0.00005") << 0.00005 << plainNumber(0.00005);
    QTest::newRow("half, 1.00005") << 1.00005 << plainNumber(1.00005);
    QTest::newRow("half, 0.12345") << 0.12345 << plainNumber(0.12345);
    QTest::newRow("half, -2.50005") << -2.50005 << plainNumber(-2.50005);
    QTest::newRow("large") << 123456789.0125 << plainNumber(123456789.0125);
    QTest::newRow("beyond the whole numbers") << 3e15 << plainNumber(3e15);
    QTest::newRow("huge") << 1e300 << plainNumber(1e300);
}

void TestSvgNumbers::numbersAsThePlainWay() {
    QFETCH(double, value);
    QFETCH(QByteArray, text);
    QCOMPARE(plainNumber(value), text);
    QCOMPARE(fastNumber(value), text);
}

void TestSvgNumbers::manyNumbersAsThePlainWay() {
    // Millimetres on sheets as the layout computes them: sums and products of decimals, and
    // every half of a ten-thousandth up to a sheet's size.
    QRandomGenerator random(26);
    for (int i = 0; i < 200000; ++i) {
        const double value = i % 2 ? (random.generateDouble() - 0.25) * 1200
                                   : ((i / 2) * 0.0001 + 0.00005) * (i % 4 ? 1 : -1);
        const QByteArray fast = fastNumber(value), plain = plainNumber(value);
        if (fast != plain)
            QFAIL(qPrintable(QStringLiteral("%1: %2, not %3")
                                 .arg(value, 0, 'g', 17)
                                 .arg(QString::fromLatin1(fast), QString::fromLatin1(plain))));
    }
}

void TestSvgNumbers::outlinesAsTheFontGivesThem_data() {
    // clang-format off
    QTest::addColumn<int>("pixelSize");
    QTest::addColumn<QString>("text");
    QTest::newRow("a digit") << 40 << QStringLiteral("7");
    QTest::newRow("a label") << 30 << QStringLiteral("50 mm: measure it to check the scale");
    QTest::newRow("the same label, smaller") << 12 << QStringLiteral("50 mm: measure it to check the scale");
    QTest::newRow("large") << 900 << QStringLiteral("Index");
    // clang-format on
}

void TestSvgNumbers::outlinesAsTheFontGivesThem() {
    QFETCH(int, pixelSize);
    QFETCH(QString, text);
    QFont font(TPainterCanvas::StandInFamily());
    font.setStyleStrategy(QFont::NoAntialias);
    font.setPixelSize(pixelSize);
    QPainterPath plain;
    plain.addText(QPointF(0, 0), font, text);
    QVERIFY(!plain.isEmpty());
    QVERIFY(samePath(GlyphOutline(font, text), plain));
    // Kept, and still the same after many other texts have come and gone.
    for (int i = 0; i < 5000; ++i)
        GlyphOutline(font, QString::number(i));
    QVERIFY(samePath(GlyphOutline(font, text), plain));
    QFont other = font;
    other.setPixelSize(pixelSize + 1);
    QVERIFY(!samePath(GlyphOutline(other, text), plain)); // one outline per size
}

QTEST_MAIN(TestSvgNumbers)
#include "test_svg_numbers.moc"
