#pragma once

#include "division/DivisionPicture.h"
#include "division/DivisionSteps.h"
#include "multiply/StepCursor.h"

#include <QDialog>
#include <QImage>
#include <memory>
#include <optional>

class QLabel;
class QLineEdit;
class QPushButton;
class QScrollArea;
class QSpinBox;
class TStepBar;

// The window for dividing a number of one's own: the number, the divisor, the rod width and unit
// height, and "Draw", which draws the division's picture (TDivisionPicture: the dividing rulers
// with the path marked for a divisor of one digit, the divisor's multiplying rods and the long
// division for a longer one) into the scrollable picture and writes the result beside the
// edits. A bad input is named in the message label instead, and then nothing is drawn.
//
// The step buttons and keys (TStepBar) walk through the division (TDivisionSteps): ruler by
// ruler, or the multiples read and the long division step by step; the line under the picture
// says the step in words, and "Show all" shows the whole picture again. Closing the window
// hides it: opened again, it shows the same input and step.
class TDivideDialog : public QDialog {
    Q_OBJECT
public:
    explicit TDivideDialog(QWidget *parent = nullptr);

    // The picture drawn last; a null image while the input is refused.
    const QImage &Picture() const { return shown_; }
    // The step shown, nothing for the whole picture.
    std::optional<int> Step() const;
    const TStepCursor &Cursor() const;

public slots:
    void DrawBtnClick();

private:
    void showResult(const QString &result, const QString &message);
    // Draws the picture at the cursor's step and says it.
    void showStep();

    QLineEdit *NumberEdt;
    QLineEdit *DivisorEdt;
    QSpinBox *RodWidthSpin;
    QSpinBox *UnitHeightSpin;
    QPushButton *DrawBtn;
    QLabel *ResultLbl;
    QLabel *MessageLbl;
    QScrollArea *PictureArea;
    QLabel *PictureLbl;
    QLabel *StepLbl;
    TStepBar *StepBar;

    std::optional<TDivisionPicture> picture_;
    std::unique_ptr<TDivisionSteps> steps_;
    QImage shown_;
};
