/*
 * Turns a length into the text shown and back, with the locale's decimal point in both directions,
 * and judges typing with the same parser that later reads the value.
 */
#include "MillimetreBox.h"

#include "sheets/Millimetres.h"

#include <QLocale>

TMillimetreBox::TMillimetreBox(double min, double max, double value, QWidget *parent)
    : QDoubleSpinBox(parent) {
    setDecimals(2);
    setRange(min, max);
    setValue(value);
}

QString TMillimetreBox::decimalPoint() const {
    return locale().decimalPoint();
}

QString TMillimetreBox::textFromValue(double value) const {
    return MillimetreText(value).replace(QLatin1Char('.'), decimalPoint());
}

double TMillimetreBox::valueFromText(const QString &text) const {
    // Text that is no length leaves the value as it was.
    return ParseMillimetres(text, decimalPoint()).value_or(value());
}

QValidator::State TMillimetreBox::validate(QString &text, int &) const {
    if (const std::optional<double> mm = ParseMillimetres(text, decimalPoint())) {
        // Above the maximum the keystroke is refused. Below the minimum typing may go on: with a
        // minimum of 10, "1" can still become "15".
        if (*mm > maximum())
            return QValidator::Invalid;
        return *mm < minimum() ? QValidator::Intermediate : QValidator::Acceptable;
    }
    // On the way to a length: nothing yet, or whole millimetres and the point.
    const QString begun = text.trimmed();
    const QString point = decimalPoint();
    return begun.isEmpty() ||
                   (begun.endsWith(point) && ParseMillimetres(begun.chopped(point.size()), u""))
               ? QValidator::Intermediate
               : QValidator::Invalid;
}
