/*
 * Turns text into 32-bit integers and back. TryStrToInt skips leading spaces, picks hexadecimal or
 * decimal by the prefix and leaves the rest of the text to one parser, which must consume it to
 * the end; StrToInt turns its empty result into an exception.
 */
#include "Conversion.h"

#include "Errors.h"
#include <QCoreApplication>

namespace {

int hexDigitValue(QChar c) {
    const char16_t u = c.unicode();
    if (u >= '0' && u <= '9')
        return u - '0';
    if (u >= 'a' && u <= 'f')
        return u - 'a' + 10;
    if (u >= 'A' && u <= 'F')
        return u - 'A' + 10;
    return -1;
}

std::optional<std::int32_t> parseHex(const QString &text, qsizetype pos) {
    // A prefix with no digits after it is refused.
    if (pos >= text.size())
        return std::nullopt;
    std::uint64_t value = 0;
    for (; pos < text.size(); ++pos) {
        const int digit = hexDigitValue(text[pos]);
        if (digit < 0)
            return std::nullopt;
        value = value * 16 + static_cast<std::uint64_t>(digit);
        // Checked after each digit, so the 64-bit value never overflows, and leading zeros do not
        // count towards the limit.
        if (value > 0xFFFFFFFFull)
            return std::nullopt;
    }
    // The bits are kept and the sign follows from them: $FFFFFFFF gives -1.
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(value));
}

std::optional<std::int32_t> parseDecimal(const QString &text, qsizetype pos) {
    bool negative = false;
    if (pos < text.size() && (text[pos] == u'+' || text[pos] == u'-')) {
        negative = text[pos] == u'-';
        ++pos;
    }
    if (pos >= text.size())
        return std::nullopt;
    // The negative side reaches one further, so -2147483648 is accepted while 2147483648 is not.
    const std::int64_t limit = negative ? 2147483648LL : 2147483647LL;
    std::int64_t magnitude = 0;
    for (; pos < text.size(); ++pos) {
        const char16_t u = text[pos].unicode();
        if (u < '0' || u > '9')
            return std::nullopt;
        magnitude = magnitude * 10 + (u - '0');
        if (magnitude > limit)
            return std::nullopt;
    }
    return static_cast<std::int32_t>(negative ? -magnitude : magnitude);
}

} // namespace

std::optional<std::int32_t> TryStrToInt(const QString &text) {
    qsizetype pos = 0;
    while (pos < text.size() && text[pos] == u' ')
        ++pos;
    const QStringView rest = QStringView(text).mid(pos);
    if (rest.startsWith(u'$') || rest.startsWith(u'x') || rest.startsWith(u'X'))
        return parseHex(text, pos + 1);
    // Must come before the decimal parser, which would take the 0 and then fail on the x.
    if (rest.startsWith(u"0x") || rest.startsWith(u"0X"))
        return parseHex(text, pos + 2);
    return parseDecimal(text, pos);
}

std::int32_t StrToInt(const QString &text) {
    if (const auto value = TryStrToInt(text))
        return *value;
    throw EConvertError(
        QCoreApplication::translate("Conversion", "'%1' is not a valid integer value").arg(text));
}

QString IntToStr(std::int64_t value) {
    return QString::number(value);
}
