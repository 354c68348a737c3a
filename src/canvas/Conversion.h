#pragma once

#include <QString>
#include <cstdint>
#include <optional>

// Text to integer, with the grammar the settings edits accept:
//   optional leading spaces, then either
//   - an optional "+" or "-" and one or more decimal digits, within the signed 32-bit range, or
//   - "$", "x", "X", "0x" or "0X" and one or more hexadecimal digits (no sign), at most 32
//     significant bits, read as a two's-complement 32-bit value;
//   and nothing after that.
std::optional<std::int32_t> TryStrToInt(const QString &text);

// As TryStrToInt, but a text that does not convert raises EConvertError with the message
// "'<text>' is not a valid integer value".
std::int32_t StrToInt(const QString &text);

QString IntToStr(std::int64_t value);
