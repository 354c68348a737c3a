#pragma once

#include "multiply/MultiplicationPicture.h"
#include "multiply/MultiplicationSteps.h"
#include "multiply/MultiplyRender.h"
#include "multiply/StepCursor.h"

#include <QDialog>
#include <QImage>
#include <memory>
#include <optional>

class QAction;
class QLabel;
class QLineEdit;
class QPushButton;
class QScrollArea;
class QSpinBox;
class TStepBar;

// The window for multiplying a number of one's own with the rods: the number, the multiplier,
// the rod width and unit height, and "Draw", which draws the rods with the reading path and the
// product into the scrollable picture. A bad input is named in the message label beside the
// edits, and then the picture is left empty.
//
// The step buttons and keys walk through the reading (TMultiplicationSteps): Right or Space the
// next step, Left or Backspace the one before, Home the first, End the last, on the picture or
// a step button; "Show all" the whole picture again. The line under the picture says the step
// in words. The window's Picture menu (and the picture's own menu) saves, copies and prints
// what the picture shows, with the window's own shortcuts.
//
// Closing the window hides it: opened again, it shows the same input and step.
class TMultiplyDialog : public QDialog {
    Q_OBJECT
public:
    explicit TMultiplyDialog(QWidget *parent = nullptr);

    // The picture shown; a null image while the input is refused.
    const QImage &Picture() const { return shown_; }
    // The step shown, nothing for the whole picture.
    std::optional<int> Step() const;
    const TStepCursor &Cursor() const;

public slots:
    void DrawBtnClick();

    // The picture menu's commands.
    void SavePictureClick();
    void CopyPictureClick();
    void PrintClick();

private:
    void createPictureMenu();
    QAction *addPictureAction(const QString &text, const QKeySequence &shortcut,
                              void (TMultiplyDialog::*handler)());
    // Draws the picture at the cursor's step and says it.
    void showStep();
    TMultiplicationView view() const;
    void requirePicture() const;

    QLineEdit *NumberEdt;
    QLineEdit *MultiplierEdt;
    QSpinBox *RodWidthSpin;
    QSpinBox *UnitHeightSpin;
    QPushButton *DrawBtn;
    QLabel *MessageLbl;
    QScrollArea *PictureArea;
    QLabel *PictureLbl;
    QLabel *StepLbl;
    TStepBar *StepBar;

    std::optional<TMultiplicationPicture> picture_;
    std::unique_ptr<TMultiplicationSteps> steps_;
    QImage shown_;
};
