// Text to integer against a second reading of the same grammar: both must accept the same texts,
// give the same value and, for a refused text, the same message.
//
// The input is the text in UTF-8.
#include "FuzzSupport.h"

#include "canvas/Conversion.h"
#include "canvas/Errors.h"

#include <optional>
#include <string_view>

namespace {

constexpr std::u16string_view decimalDigits = u"0123456789";
constexpr std::u16string_view hexDigits = u"0123456789abcdefABCDEF";

// An empty text fails, which is what refuses a lone sign or a prefix with no digits after it.
bool allOf(std::u16string_view text, std::u16string_view alphabet) {
    return !text.empty() && text.find_first_not_of(alphabet) == std::u16string_view::npos;
}

// A text of zeros alone becomes empty, which passes the length limits and which valueOf turns into
// 0.
std::u16string_view withoutLeadingZeros(std::u16string_view digits) {
    const auto first = digits.find_first_not_of(u'0');
    return first == std::u16string_view::npos ? std::u16string_view() : digits.substr(first);
}

// Digit strings of equal length compare as numbers do.
bool atMost(std::u16string_view digits, std::u16string_view limit) {
    return digits.size() < limit.size() || (digits.size() == limit.size() && digits <= limit);
}

// Upper-case letters follow the lower-case ones in hexDigits.
int digitValue(char16_t digit) {
    // For example, 'f' stands at 15 and keeps it, while 'F' stands at 21 and gives 15. The digit
    // must already have passed allOf, as one not found would give a negative value.
    const auto position = int(hexDigits.find(digit));
    return position < 16 ? position : position - 6;
}

// Nothing here guards against overflow: the callers first limit the text to 8 hex or 10 decimal
// significant digits, which fit in 64 bits.
std::int64_t valueOf(std::u16string_view digits, int base) {
    std::int64_t value = 0;
    for (const char16_t digit : digits)
        value = value * base + digitValue(digit);
    return value;
}

std::optional<std::int32_t> readHex(std::u16string_view digits) {
    if (!allOf(digits, hexDigits))
        return std::nullopt;
    const std::u16string_view significant = withoutLeadingZeros(digits);
    // Counted after the leading zeros are gone, so "$0000000001" is still 1.
    if (significant.size() > 8)
        return std::nullopt;
    // All 32 bits may be used, so the upper half comes out negative: "$FFFFFFFF" is 4294967295 and
    // becomes -1.
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(valueOf(significant, 16)));
}

std::optional<std::int32_t> readDecimal(std::u16string_view body) {
    const bool negative = body.starts_with(u'-');
    if (negative || body.starts_with(u'+'))
        body.remove_prefix(1);
    if (!allOf(body, decimalDigits))
        return std::nullopt;
    const std::u16string_view significant = withoutLeadingZeros(body);
    // The negative range reaches one further: "-2147483648" is taken, "2147483648" refused.
    if (!atMost(significant, negative ? u"2147483648" : u"2147483647"))
        return std::nullopt;
    // Kept in 64 bits because 2147483648 must exist as a positive number before it is negated.
    const std::int64_t magnitude = valueOf(significant, 10);
    return static_cast<std::int32_t>(negative ? -magnitude : magnitude);
}

// Only leading spaces are skipped; a trailing one reaches allOf and refuses the text.
std::optional<std::int32_t> expectedValue(std::u16string_view text) {
    const auto start = text.find_first_not_of(u' ');
    if (start == std::u16string_view::npos)
        return std::nullopt;
    const std::u16string_view body = text.substr(start);
    // A matching prefix settles the base, with no second try as decimal. A sign before a prefix,
    // as in "-$10", matches none and is refused by readDecimal at the '$'.
    for (const std::u16string_view prefix : {u"0x", u"0X", u"$", u"x", u"X"})
        if (body.starts_with(prefix))
            return readHex(body.substr(prefix.size()));
    return readDecimal(body);
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***) {
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
    const QString text = QString::fromUtf8(reinterpret_cast<const char *>(data), qsizetype(size));
    // The view borrows the buffer of text, which must outlive it. Its length is given, so a NUL
    // inside the input is read as a character and does not end the text.
    const std::u16string_view units(reinterpret_cast<const char16_t *>(text.utf16()),
                                    std::size_t(text.size()));
    const std::optional<std::int32_t> expected = expectedValue(units);
    const std::optional<std::int32_t> actual = TryStrToInt(text);

    // This must come before the values are compared: it ends the run on a mismatch, so actual
    // holds a value below whenever expected does.
    FUZZ_CHECK(expected.has_value() == actual.has_value(),
               QStringLiteral("acceptance differs for '%1'").arg(text));
    if (expected)
        FUZZ_CHECK(
            *expected == *actual,
            QStringLiteral("'%1': %2 expected, %3 read").arg(text).arg(*expected).arg(*actual));

    try {
        const std::int32_t value = StrToInt(text);
        // Testing expected first also catches a refused text for which StrToInt returns instead of
        // throwing.
        FUZZ_CHECK(expected && value == *expected,
                   QStringLiteral("StrToInt('%1') gave %2").arg(text).arg(value));
    } catch (const EConvertError &error) {
        FUZZ_CHECK(!expected, QStringLiteral("StrToInt refused '%1'").arg(text));
        // The message quotes the whole text, leading spaces included.
        const QString message = u'\'' + text + QStringLiteral("' is not a valid integer value");
        FUZZ_CHECK(error.Message() == message, QStringLiteral("message: %1").arg(error.Message()));
    }
    return 0;
}
