#include "app/MultiplyDialog.h"
#include "multiply/MultiplyRender.h"
#include "canvas/Bitmap.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QSpinBox>
#include <QtTest>
#include <memory>

namespace {

QImage expectedPicture(const QString &number, const QString &multiplier, int rodWidth,
                       int unitHeight) {
    TBitmap bitmap;
    const QString error = RenderMultiplication(number, multiplier, {rodWidth, unitHeight}, bitmap);
    if (!error.isEmpty())
        qFatal("refused: %s", qPrintable(error));
    return bitmap.Image().copy();
}

} // namespace

class TestMultiplyDialog : public QObject {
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

private:
    template <typename T> T *child(const char *name) {
        T *widget = dialog->findChild<T *>(QString::fromLatin1(name));
        if (!widget)
            qFatal("no control %s", name);
        return widget;
    }
    void type(const char *edit, const QString &text) {
        QLineEdit *line = child<QLineEdit>(edit);
        line->selectAll();
        QTest::keyClick(line, Qt::Key_Delete);
        QTest::keyClicks(line, text);
    }
    void pressDraw() { QTest::mouseClick(child<QPushButton>("DrawBtn"), Qt::LeftButton); }
    const QLabel *shownPicture() {
        return qobject_cast<QLabel *>(child<QScrollArea>("PictureArea")->widget());
    }

    std::unique_ptr<QWidget> owner;
    TMultiplyDialog *dialog = nullptr;
};

void TestMultiplyDialog::init() {
    owner = std::make_unique<QWidget>();
    dialog = new TMultiplyDialog(owner.get());
    dialog->show();
    QVERIFY(QTest::qWaitForWindowExposed(dialog));
}

void TestMultiplyDialog::cleanup() {
    owner.reset();
    dialog = nullptr;
}

void TestMultiplyDialog::opensWithTheSampleDrawn() {
    QCOMPARE(dialog->parentWidget(), owner.get());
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
    QCOMPARE(shownPicture()->pixmap().toImage().convertToFormat(expected.format()), expected);
    QCOMPARE(shownPicture()->size(), expected.size());
    QCOMPARE(child<QLabel>("MessageLbl")->text(), QString());
}

void TestMultiplyDialog::measuresFromTheSpinBoxes() {
    QSpinBox *width = child<QSpinBox>("RodWidthSpin");
    QSpinBox *height = child<QSpinBox>("UnitHeightSpin");
    QCOMPARE(width->minimum(), TMultiplyMeasures::MinRodWidth);
    QCOMPARE(width->maximum(), TMultiplyMeasures::MaxRodWidth);
    QCOMPARE(height->minimum(), TMultiplyMeasures::MinUnitHeight);
    QCOMPARE(height->maximum(), TMultiplyMeasures::MaxUnitHeight);
    width->selectAll();
    QTest::keyClicks(width, QStringLiteral("60"));
    height->selectAll();
    QTest::keyClicks(height, QStringLiteral("30"));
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
    QTest::newRow("empty") << ""
                           << "4"
                           << "Type a number to multiply: 1 to 40 digits.";
    QTest::newRow("not digits") << "85x63"
                                << "4"
                                << "The number may only have the digits 0 to 9; 'x' is not a "
                                   "digit.";
    QTest::newRow("too long") << QString(41, u'1') << "4"
                              << "The number has 41 digits; the rods take at most 40.";
    QTest::newRow("multiplier 0") << "8563"
                                  << "0"
                                  << "The multiplier is 0; it must be 1 or more.";
    QTest::newRow("multiplier not digits")
        << "8563"
        << "four"
        << "The multiplier may only have the digits 0 to 9; 'f' is not a digit.";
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
    QVERIFY(shownPicture()->pixmap().isNull());

    type("NumberEdt", QStringLiteral("8563"));
    type("MultiplierEdt", QStringLiteral("4"));
    pressDraw();
    QCOMPARE(label->text(), QString());
    QCOMPARE(dialog->Picture(), expectedPicture("8563", "4", 40, 24));
}

QTEST_MAIN(TestMultiplyDialog)
#include "test_multiply_dialog.moc"
