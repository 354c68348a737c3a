#pragma once

#include "WorkedExampleWindow.h"

// The window for dividing a number of one's own (TWorkedExampleWindow): the number and the
// divisor; the picture (TDivisionPicture) shows the dividing rulers with the path marked for a
// divisor of one digit, the divisor's multiplying rods and the long division for a longer one,
// and the steps walk through it (TDivisionSteps): ruler by ruler, or the multiples read and the
// long division step by step.
class TDivideDialog : public TWorkedExampleWindow {
    Q_OBJECT
public:
    explicit TDivideDialog(QWidget *parent = nullptr);
};
