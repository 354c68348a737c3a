#pragma once

#include <QString>
#include <QStringView>
#include <optional>

// A length in millimetres as a person types it: one to four digits, then at most two places
// after a decimal point, with spaces around ignored. `decimalPoints` are the characters taken
// as the point: both "." and "," on the command line, the locale's in a window. Nothing for any
// other text.
std::optional<double> ParseMillimetres(QStringView text, QStringView decimalPoints = u".,");

// The length to the hundredth, with a point and without trailing zeros: "5.5", "20", "0.25".
QString MillimetreText(double mm);
// The same with the decimal separator of the user's locale ("5,5" in German), for messages.
QString LocalMillimetreText(double mm);
