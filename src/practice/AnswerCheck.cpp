/*
 * Checks a typed product, or a quotient and remainder, against the problem's digits, as text and
 * not as numbers. CheckAnswer trims the input, lets refusal turn away what is not digits, then has
 * compared mark each digit by its place from the right. Those marks give FirstWrong, and the
 * result follows from it: with no first wrong place the answer is right. The message for a wrong
 * answer is put together last.
 */
#include "AnswerCheck.h"

#include "multiply/DigitString.h"

#include <QCoreApplication>
#include <algorithm>

namespace {

// True for an empty text too, so refusal tests for that first. Digits of other scripts are not
// taken.
bool allDigits(const QString &text) {
    return std::all_of(text.begin(), text.end(), [](QChar c) { return c >= u'0' && c <= u'9'; });
}

// Places beyond the right number's end expect a 0. Against 345, a typed 1045 has its 1 and its 0
// wrong and nothing missing; a typed 45 has no wrong digit but one missing.
TTypedNumber compared(const QString &typed, const QString &right) {
    TTypedNumber number;
    number.Digits = typed;
    const qsizetype length = typed.size();
    for (qsizetype i = 0; i < length; ++i) {
        const qsizetype place = length - 1 - i;
        const QChar expected = place < right.size() ? right[right.size() - 1 - place] : u'0';
        number.Wrong.push_back(typed[i] != expected);
    }
    number.Missing = int(std::max<qsizetype>(0, right.size() - length));
    return number;
}

// A text that cannot be checked: why, or nothing.
std::optional<QString> refusal(const QString &text, const QString &what) {
    if (text.isEmpty())
        return QCoreApplication::translate("AnswerCheck", "Type the %1 and press Enter.").arg(what);
    // At least one character is no digit here, so the search below finds one and its result can be
    // dereferenced.
    if (!allDigits(text))
        return QCoreApplication::translate(
                   "AnswerCheck", "The %1 may only have the digits 0 to 9; %2 is not a digit.")
            .arg(what, CharacterForMessage(*std::find_if(text.begin(), text.end(), [](QChar c) {
                     return c < u'0' || c > u'9';
                 })));
    return std::nullopt;
}

} // namespace

bool TTypedNumber::Right() const {
    return Missing == 0 && std::none_of(Wrong.begin(), Wrong.end(), [](bool w) { return w; });
}

std::vector<int> TTypedNumber::WrongPlaces() const {
    std::vector<int> places;
    const int length = int(Wrong.size());
    // Wrong runs from the left and places from the right, hence the turned index. A typed 46
    // against 345 gives places 0 and 2, the 2 for the missing digit.
    for (int place = 0; place < length + Missing; ++place)
        if (place >= length || Wrong[length - 1 - place])
            places.push_back(place);
    return places;
}

TAnswerCheck CheckAnswer(const TProblem &problem, const QString &answer, const QString &remainder) {
    TAnswerCheck check;
    const bool division = problem.Kind == TPracticeKind::Divide;
    const QString typed = answer.trimmed(), typedRemainder = remainder.trimmed();
    const QString what = division ? QCoreApplication::translate("AnswerCheck", "quotient")
                                  : QCoreApplication::translate("AnswerCheck", "product");
    if (const auto message = refusal(typed, what)) {
        check.Message = *message;
        return check;
    }
    if (division)
        if (const auto message =
                refusal(typedRemainder, QCoreApplication::translate("AnswerCheck", "remainder"))) {
            check.Message = *message;
            check.RemainderNotAnAnswer = true;
            return check;
        }

    check.Answer = compared(typed, problem.Answer);
    const std::vector<int> wrong = check.Answer.WrongPlaces();
    if (division) {
        check.Remainder = compared(typedRemainder, problem.Remainder);
        check.RemainderTooLarge = CompareDigitStrings(typedRemainder, problem.Operand) >= 0;
        // The places come lowest first: with 0 and 2 wrong, a division starts at 2 and a
        // multiplication at 0. The remainder counts only when the whole quotient is right.
        if (!wrong.empty())
            check.FirstWrong = TAnswerCheck::TFirstWrong{false, wrong.back()};
        else if (!check.Remainder.Right())
            check.FirstWrong = TAnswerCheck::TFirstWrong{true, 0};
    } else if (!wrong.empty()) {
        check.FirstWrong = TAnswerCheck::TFirstWrong{false, wrong.front()};
    }

    if (!check.FirstWrong) {
        check.Result = TAnswerCheck::TResult::Right;
        return check;
    }
    check.Result = TAnswerCheck::TResult::Wrong;
    QStringList said;
    if (check.Answer.Missing > 0)
        said << QCoreApplication::translate("AnswerCheck", "the %1 has %2 digits, not %3")
                    .arg(what)
                    .arg(problem.Answer.size())
                    .arg(WithoutLeadingZeros(typed).size());
    else if (!wrong.empty())
        said << (wrong.size() == 1
                     ? QCoreApplication::translate("AnswerCheck", "one digit of the %1 is wrong")
                           .arg(what)
                     : QCoreApplication::translate("AnswerCheck", "%1 digits of the %2 are wrong")
                           .arg(wrong.size())
                           .arg(what));
    // A remainder that is too large is reported as that alone, not also as wrong. Either report
    // can follow one about the quotient.
    if (check.RemainderTooLarge)
        said << QCoreApplication::translate("AnswerCheck",
                                            "a remainder must be less than the divisor %1")
                    .arg(problem.Operand);
    else if (division && !check.Remainder.Right())
        said << QCoreApplication::translate("AnswerCheck", "the remainder is wrong");
    check.Message = said.join(QStringLiteral("; "));
    return check;
}
