/*
 * Checks the steps TDivisionSteps lists for a division against plain 64-bit arithmetic, then the
 * picture drawn at each of them. Divide() does the division, TDivisionSteps turns it into a
 * numbered list, and a TDivisionView pairs that list with a position up to which TDivisionPicture
 * draws. Divisors 2 to 9 lead through ruler steps, the longer ones here through nine multiples,
 * the steps of the long division and a result. Texts are read back from a recording canvas, frames
 * from a bitmap's pixels.
 */
#include "canvas/Bitmap.h"
#include "division/DivisionPicture.h"
#include "division/DivisionSteps.h"
#include "support/RecordingCanvas.h"

#include <QtTest>
#include <cstdint>

namespace {

using TKind = TDivisionStep::TKind;

} // namespace

class TestDivisionSteps : public QObject {
    Q_OBJECT
private slots:
    void rulerStepsFollowTheArithmetic();
    void longDivisionStepsFollowTheArithmetic_data();
    void longDivisionStepsFollowTheArithmetic();
    void stepsInWords_data();
    void stepsInWords();
    void viewCountsTheStepsDone();
    void rulersPictureAtEveryStep();
    void longDivisionPictureAtEveryStep();
};

// Every number up to 4 digits, some with leading zeros, by every divisor 2 to 9: on each
// ruler the row entered is the remainder of the digits before it, the digit written the
// quotient's digit there (leading zeros left out), the mark leads to the remainder so far, and
// the remainder ruler is reached at the number's remainder.
void TestDivisionSteps::rulerStepsFollowTheArithmetic() {
    QStringList numbers;
    for (int n = 0; n < 10000; ++n)
        numbers << QString::number(n);
    numbers << "007"
            << "0000"
            << "09"
            << "0123";
    for (const QString &number : numbers) {
        const std::uint64_t value = number.toULongLong();
        for (int d = 2; d <= 9; ++d) {
            const TDivisionSteps steps(Divide(number, QString::number(d)));
            QCOMPARE(steps.Count(), int(number.size()) + 1);
            // The number formed by the digits before this position. For 8563 by 7 it runs 0, 8,
            // 85, 856, so the rows entered are 0, 1, 1, 2, and the last mark leads to row 2, as
            // 8563 = 7 x 1223 + 2.
            std::uint64_t prefix = 0;
            for (int position = 0; position < number.size(); ++position) {
                const TDivisionStep &step = steps[position];
                QCOMPARE(step.Kind, TKind::Ruler);
                QCOMPARE(step.Index, position);
                QCOMPARE(std::uint64_t(step.Row), prefix % d);
                prefix = prefix * 10 + std::uint64_t(number[position].digitValue());
                QCOMPARE(std::uint64_t(step.NextRow), prefix % d);
                const bool last = position + 1 == number.size();
                const std::uint64_t quotientSoFar = prefix / d;
                // -1 means that no digit is written. The last position is exempt, so 0000 by 7
                // gives -1, -1, -1 and then 0. A 0 after the first nonzero digit is written too:
                // in 806 by 8, 80 gives 10 and so a 0.
                QCOMPARE(step.Written, quotientSoFar == 0 && !last ? -1 : int(quotientSoFar % 10));
                QCOMPARE(step.Quotient,
                         quotientSoFar == 0 && !last ? QString() : QString::number(quotientSoFar));
            }
            const TDivisionStep &remainder = steps[int(number.size())];
            QCOMPARE(remainder.Kind, TKind::Remainder);
            QCOMPARE(std::uint64_t(remainder.Row), value % d);
            QCOMPARE(remainder.Quotient, QString::number(value / d));
        }
    }
}

void TestDivisionSteps::longDivisionStepsFollowTheArithmetic_data() {
    QTest::addColumn<QString>("number");
    QTest::addColumn<QString>("divisor");
    // clang-format off
    QTest::newRow("8563 / 47") << "8563" << "47";
    QTest::newRow("zeros in the quotient") << "1000047" << "47";
    QTest::newRow("number below the divisor") << "12" << "470";
    // Eighteen digits still fit std::uint64_t, so the expected values need no big-number
    // arithmetic.
    QTest::newRow("long") << "987654321987654321" << "123456789";
    // clang-format on
}

// The nine multiples first, each k times the divisor; then one step per step of the long
// division, the quotient growing to the number's quotient; then the result.
void TestDivisionSteps::longDivisionStepsFollowTheArithmetic() {
    QFETCH(QString, number);
    QFETCH(QString, divisor);
    const TDivision division = Divide(number, divisor);
    const TDivisionSteps steps(division);
    const std::uint64_t n = number.toULongLong(), d = divisor.toULongLong();
    for (int k = 1; k <= 9; ++k) {
        QCOMPARE(steps[k - 1].Kind, TKind::Multiple);
        // The " = " in front pins the whole product: without it a wrong 1141 would pass for 3 x 47
        // = 141.
        QVERIFY(steps[k - 1].Text.endsWith(QStringLiteral(" = ") + QString::number(k * d)));
    }
    const int longSteps = int(division.Long->Steps.size());
    QCOMPARE(steps.Count(), 9 + longSteps + 1);
    for (int i = 0; i < longSteps; ++i) {
        // The multiples take up indexes 0 to 8. For 8563 by 47 the long division has indexes 9 to
        // 11 and the result 12, thirteen steps in all.
        const TDivisionStep &step = steps[9 + i];
        QCOMPARE(step.Kind, TKind::LongStep);
        QCOMPARE(step.Index, i);
        // The quotient of the number's digits up to the partial dividend's last.
        const int last = division.Long->Steps[i].Last;
        // Last is a position counted from 0, hence the + 1. With 8563 by 47 it is 1, 2 and 3, so
        // the quotients are those of 85, 856 and 8563: 1, 18 and 182.
        QCOMPARE(step.Quotient, QString::number(number.left(last + 1).toULongLong() / d));
    }
    QCOMPARE(steps[steps.Count() - 1].Kind, TKind::Result);
    QCOMPARE(steps[steps.Count() - 1].Quotient, QString::number(n / d));
}

void TestDivisionSteps::stepsInWords_data() {
    QTest::addColumn<QString>("number");
    QTest::addColumn<QString>("divisor");
    QTest::addColumn<int>("step");
    QTest::addColumn<QString>("text");
    // clang-format off
    QTest::newRow("first ruler")
        << "8563" << "7" << 0
        << "Ruler 8, box 7, row 0: write 1, the mark leads to row 1 of " "ruler 5";
    QTest::newRow("last ruler")
        << "8563" << "7" << 3
        << "Ruler 3, box 7, row 2: write 3, the mark leads to row 2 of " "the remainder ruler";
    QTest::newRow("leading zero") << "12"
                                  << "3" << 0
                                  << "Ruler 1, box 3, row 0: 0 is a leading zero, not written, "
                                     "the mark leads to row 1 of ruler 2";
    QTest::newRow("remainder")
        << "8563" << "7" << 4
        << "Remainder ruler, box 7, row 2: the remainder is 2. 8563 / 7 " "= 1223 remainder 2";
    QTest::newRow("by one") << "8563"
                            << "1" << 0
                            << "Divided by 1, the quotient is the number itself and the "
                               "remainder 0. 8563 / 1 = 8563 remainder 0";
    QTest::newRow("a multiple")
        << "8563" << "47" << 2 << "Read the rods of 47 in box 3: 3 x 47 = 141";
    QTest::newRow("goes in once")
        << "8563" << "47" << 9 << "47 goes into 85 once: write 1; 85 - 47 = 38, bring down 6";
    QTest::newRow("goes in 8 times")
        << "8563" << "47" << 10
        << "47 goes into 386 8 times: write 8; 386 - 376 = 10, bring " "down 3";
    QTest::newRow("the last step")
        << "8563" << "47" << 11 << "47 goes into 103 2 times: write 2; 103 - 94 = 9";
    QTest::newRow("result")
        << "8563" << "47" << 12
        << "The last difference is the remainder. 8563 / 47 = 182 remainder " "9";
    // After 47 - 47 = 0 the digits 0 and 5 come down one by one, and each is a step of its own
    // that writes a 0. Index 11 is therefore the third and last step towards the quotient 100.
    QTest::newRow("a 0 in the quotient")
        << "4705" << "47" << 11 << "47 goes into 5 0 times: write 0; 5 - 0 = 5";
    // clang-format on
}

void TestDivisionSteps::stepsInWords() {
    QFETCH(QString, number);
    QFETCH(QString, divisor);
    QFETCH(int, step);
    QFETCH(QString, text);
    const TDivisionSteps steps(Divide(number, divisor));
    QCOMPARE(steps[step].Text, text);
}

// A view made without steps stands for the finished picture: DoneOf gives back the whole count it
// was passed, and there is no current step. Otherwise the position is that of the current step,
// which already counts as done.
void TestDivisionSteps::viewCountsTheStepsDone() {
    const TDivisionSteps steps(Divide("8563", "47"));
    const TDivisionView whole;
    QCOMPARE(whole.DoneOf(TKind::Multiple, 9), 9);
    QCOMPARE(whole.Current(), nullptr);
    const TDivisionView atThird{&steps, 2};
    QCOMPARE(atThird.DoneOf(TKind::Multiple, 9), 3);
    QCOMPARE(atThird.DoneOf(TKind::LongStep, 3), 0);
    // Index 10 lies past the nine multiples, on the second step of the long division.
    const TDivisionView atSecondLong{&steps, 10};
    QCOMPARE(atSecondLong.DoneOf(TKind::Multiple, 9), 9);
    QCOMPARE(atSecondLong.DoneOf(TKind::LongStep, 3), 2);
    // Compared by address: Current points into the list itself, so the steps have to outlive the
    // view.
    QCOMPARE(atSecondLong.Current(), &steps[10]);
}

// At every step the quotient under the rulers holds the digits written so far, the remainder
// appears only at the end, and the row entered is framed twice, the row led to once.
void TestDivisionSteps::rulersPictureAtEveryStep() {
    const TDivisionPicture picture = DivisionPictureFor("08563", "7", {40, 24});
    const TDivisionSteps steps(picture.Division());
    const int top = picture.DivisorBoxTop().get();
    for (int at = 0; at < steps.Count(); ++at) {
        const TDivisionStep &step = steps[at];
        RecordingCanvas canvas;
        picture.Draw(canvas, {&steps, at});
        QString written;
        // The place of a text tells what it is: those at LineTop(0) or below belong to the answer,
        // and the figures above are left out.
        for (const auto &op : canvas.OfKind(RecordingCanvas::Kind::TextOut))
            if (op.point.Y >= picture.LineTop(0).get())
                written += op.text;
        const QString remainder =
            step.Kind == TKind::Remainder ? picture.Division().Remainder : QString();
        QCOMPARE(written, step.Quotient + remainder);

        TBitmap bitmap(96);
        bitmap.SetSize(picture.Width(), picture.Height());
        picture.Draw(bitmap.Canvas(), {&steps, at});
        const QImage image = bitmap.Image();
        // Counts the black pixels one and two below the row's top, 20 to the right of the ruler's
        // left edge. A double frame blackens both and gives 2, a single one gives 1. The pixel at
        // the top itself is not looked at.
        auto frameDepth = [&](CheckedInt left, int row) {
            const int x = (left + 20).get(), y = top + row * 24;
            return int(image.pixel(x, y + 1) == qRgb(0, 0, 0)) +
                   int(image.pixel(x, y + 2) == qRgb(0, 0, 0));
        };
        if (step.Kind == TKind::Ruler) {
            QCOMPARE(frameDepth(picture.RulerLeft(step.Index), step.Row), 2);
            // 5 is the count of digits in 08563: the ruler at index 4 leads on to the remainder
            // ruler instead of a sixth.
            const CheckedInt next = step.Index + 1 < 5 ? picture.RulerLeft(step.Index + 1)
                                                       : picture.RemainderRulerLeft();
            QCOMPARE(frameDepth(next, step.NextRow), 1);
        } else {
            QCOMPARE(frameDepth(picture.RemainderRulerLeft(), step.Row), 2);
        }
    }
}

// The multiples appear as they are read, the work as it is done, and the last step shows the
// whole picture.
void TestDivisionSteps::longDivisionPictureAtEveryStep() {
    const TDivisionPicture picture = DivisionPictureFor("8563", "47", {40, 24});
    const TDivisionSteps steps(picture.Division());
    auto textsAt = [&](const TDivisionView &view) {
        RecordingCanvas canvas;
        picture.Draw(canvas, view);
        QStringList texts;
        for (const auto &op : canvas.OfKind(RecordingCanvas::Kind::TextOut))
            texts << op.text;
        return texts;
    };
    const QStringList whole = textsAt({});
    int previous = 0;
    for (int at = 0; at < steps.Count(); ++at) {
        const QStringList texts = textsAt({&steps, at});
        // The current step counts as read, so step 0 already shows x 1, and from step 8 on all
        // nine stay.
        const int multiples = at < 9 ? at + 1 : 9;
        for (int k = 1; k <= 9; ++k)
            QCOMPARE(texts.contains(QStringLiteral("x %1").arg(k)), k <= multiples);
        // Every step writes more, but the result, which the last step of the work has written.
        QVERIFY(texts.size() > previous || steps[at].Kind == TKind::Result);
        previous = int(texts.size());
    }
    QCOMPARE(textsAt({&steps, steps.Count() - 1}), whole);

    // Texts alone would miss lines and frames, so the last step is also compared pixel by pixel.
    // copy() makes the image independent of the bitmap, which is gone once the lambda returns.
    auto drawn = [&](const TDivisionView &view) {
        TBitmap bitmap(96);
        bitmap.SetSize(picture.Width(), picture.Height());
        picture.Draw(bitmap.Canvas(), view);
        return bitmap.Image().copy();
    };
    QCOMPARE(drawn({&steps, steps.Count() - 1}), drawn({}));
}

// The Q_OBJECT class is declared in this .cpp, so the file moc generates has to be included after
// it, or its meta-object would be missing at link time.
QTEST_MAIN(TestDivisionSteps)
#include "test_division_steps.moc"
