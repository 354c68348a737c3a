#pragma once

#include <QDoubleSpinBox>

// A spin box of a length in millimetres to the hundredth: typed with the locale's decimal point,
// read by the one millimetre parser, shown without trailing zeros ("5.5", "20").
class TMillimetreBox : public QDoubleSpinBox {
    Q_OBJECT
public:
    TMillimetreBox(double min, double max, double value, QWidget *parent = nullptr);

    QString textFromValue(double value) const override;
    double valueFromText(const QString &text) const override;
    QValidator::State validate(QString &text, int &position) const override;

private:
    QString decimalPoint() const;
};
