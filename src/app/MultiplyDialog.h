#pragma once

#include "WorkedExampleWindow.h"

// The window for multiplying a number of one's own with the rods (TWorkedExampleWindow): the
// number and the multiplier; the picture shows the rods with the reading path and the product,
// and the steps walk through the reading (TMultiplicationSteps).
class TMultiplyDialog : public TWorkedExampleWindow {
    Q_OBJECT
public:
    explicit TMultiplyDialog(QWidget *parent = nullptr);
};
