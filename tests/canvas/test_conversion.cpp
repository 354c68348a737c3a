// Text-to-integer conversion: the grammar the settings edits accept, and its error message.
#include "canvas/Conversion.h"
#include "canvas/Errors.h"

#include <QTest>

// Checks text-to-integer conversion through two tables of rows, one of texts that must give a
// number and one of texts that must be refused. Qt Test runs each checking function once for every
// row its _data function added. Both entry points see the same texts, so TryStrToInt's empty
// result and StrToInt's exception have to agree on what is a number.
class TestConversion : public QObject {
    Q_OBJECT
private slots:
    void converts_data();
    void converts();
    void rejects_data();
    void rejects();
};

void TestConversion::converts_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("value");
    QTest::newRow("plain") << "4" << 4;
    QTest::newRow("leading blank") << " 7" << 7;
    QTest::newRow("many leading blanks") << "    12" << 12;
    QTest::newRow("plus") << "+5" << 5;
    QTest::newRow("minus") << "-5" << -5;
    QTest::newRow("leading zeros") << "007" << 7;
    QTest::newRow("minus zero") << "-0" << 0;
    QTest::newRow("int max") << "2147483647" << 2147483647;
    // The cast is applied to a long long, because 2147483648 without its sign does not fit an int.
    QTest::newRow("int min") << "-2147483648" << int(-2147483648LL);
    QTest::newRow("dollar hex") << "$A" << 10;
    QTest::newRow("x hex") << "xff" << 255;
    QTest::newRow("X hex") << "XfF" << 255;
    QTest::newRow("0x hex") << "0x1F" << 31;
    QTest::newRow("0X hex") << "0X1f" << 31;
    QTest::newRow("hex after blanks") << "  $10" << 16;
    // Eight hex digits fill the 32 bits and are taken as the bit pattern of a signed number, so
    // $FFFFFFFF gives -1. A ninth significant digit is refused, as the row with 33 bits shows.
    QTest::newRow("hex 32 bits") << "$FFFFFFFF" << -1;
    QTest::newRow("hex sign bit") << "$80000000" << int(-2147483648LL);
    QTest::newRow("hex leading zeros") << "$000000000001" << 1;
}

void TestConversion::converts() {
    QFETCH(QString, text);
    QFETCH(int, value);
    QCOMPARE(TryStrToInt(text), std::optional<std::int32_t>(value));
    QCOMPARE(StrToInt(text), value);
}

void TestConversion::rejects_data() {
    QTest::addColumn<QString>("text");
    QTest::newRow("empty") << "";
    QTest::newRow("blanks only") << "   ";
    QTest::newRow("trailing blank") << "7 ";
    QTest::newRow("lone plus") << "+";
    QTest::newRow("lone minus") << "-";
    QTest::newRow("letter after digit") << "4a";
    QTest::newRow("sign before dollar") << "+$A";
    QTest::newRow("minus before 0x") << "-0x1";
    QTest::newRow("lone dollar") << "$";
    QTest::newRow("lone 0x") << "0x";
    QTest::newRow("hex letter out of range") << "$G";
    QTest::newRow("above int max") << "2147483648";
    QTest::newRow("below int min") << "-2147483649";
    QTest::newRow("far above") << "99999999999999999999999";
    QTest::newRow("hex 33 bits") << "$100000000";
    QTest::newRow("two signs") << "--1";
    QTest::newRow("tab before") << "\t1";
    QTest::newRow("decimal point") << "1.0";
    QTest::newRow("arabic digit") << QString::fromUtf8("\xd9\xa3");
}

void TestConversion::rejects() {
    QFETCH(QString, text);
    QVERIFY(!TryStrToInt(text).has_value());
    // QFAIL returns from the test, so a call that throws nothing cannot pass unnoticed. The
    // message must quote the text unchanged, blanks included.
    try {
        StrToInt(text);
        QFAIL("no error raised");
    } catch (const EConvertError &error) {
        QCOMPARE(error.Message(), QStringLiteral("'%1' is not a valid integer value").arg(text));
    }
}

QTEST_GUILESS_MAIN(TestConversion)
#include "test_conversion.moc"
