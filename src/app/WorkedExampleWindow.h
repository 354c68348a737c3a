#pragma once

#include "WorkedExample.h"
#include "multiply/MultiplyRender.h"
#include "worked/StepCursor.h"
#include "worked/Zoom.h"

#include <QDialog>
#include <QImage>
#include <functional>
#include <memory>
#include <optional>

class QAction;
class QLabel;
class QMenuBar;
class TLessonView;
class QLineEdit;
class QPushButton;
class QScrollArea;
class QSpinBox;
class TPictureView;
class TStepBar;

// A window that works an example of one's own with the rods: a number and a second operand,
// the rod width and unit height, and "Draw", which works the example and draws its picture into
// the scrollable picture, with the result beside the edits. A bad input is named in the message
// label instead, and then the picture is left empty.
//
// The step buttons and keys (TStepBar) walk through the example: Right or Space the next step,
// Left or Backspace the one before, Home the first, End the last, on the picture or a step
// button; "Show all" the whole picture again. The line under the picture says the step in words.
// The picture is drawn at the screen's device pixel ratio, so that the rods keep their proportion
// to the text at any scale. Ctrl+plus, Ctrl+minus and Ctrl+0 zoom the picture and the texts of
// the example (the step's words and the result) together, within TZoom's bounds. Only the part of
// the picture in view is drawn (TPictureView); the rods' headers stay in sight at its top while it
// scrolls and the result lines at its bottom, and the step being read is scrolled into view
// between them.
// "Present" (F5) shows the lesson view (TLessonView) full screen; F11 makes the window full
// screen alone, and Escape leaves either, back to the window as it was.
// The window's Picture menu (and the picture's own menu) saves, copies and prints what the
// picture shows, with the window's own shortcuts. Closing the window hides it: opened again, it
// shows the same input and step. It never grows past its screen's available area.
class TWorkedExampleWindow : public QDialog {
    Q_OBJECT
public:
    // The whole picture shown, drawn anew at each call; a null image while the input is refused
    // or the window is closed. The window itself draws only the part in view. Raises
    // EOutOfResources where there is no memory for it.
    QImage Picture() const;
    // The step shown, nothing for the whole picture.
    std::optional<int> Step() const;
    const TStepCursor &Cursor() const;
    bool Presenting() const { return presenting_; }
    TLessonView *LessonView() const { return LessonVw; }
    double Zoom() const { return zoom_.Factor(); }

public slots:
    void DrawBtnClick();
    void PresentClick();
    void LeavePresentation();
    void ToggleFullScreen();

    // The picture menu's commands.
    void SavePictureClick();
    void CopyPictureClick();
    void PrintClick();

protected:
    // What a kind of example sets of its window.
    struct TKind {
        QString ObjectName; // of the window
        QString Title;
        QString Noun;        // "multiplication": "The whole multiplication: ..."
        QString OperandNoun; // "multiplier": "type a number and a multiplier"
        QString OperandLabel;
        QString OperandName; // of its edit
        QString OperandText; // at first
        int MaxDigits;       // of the number and the operand
        // Works the example from the texts typed and the measures; bad input raises
        // EInputError with the message for the user.
        std::function<std::unique_ptr<TWorkedExample>(const QString &number, const QString &operand,
                                                      const TWorkedMeasures &measures)>
            Work;
    };
    TWorkedExampleWindow(TKind kind, QWidget *parent);

    void keyPressEvent(QKeyEvent *event) override;
    void hideEvent(QHideEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    void createPictureMenu();
    void createViewActions();
    QAction *addPictureAction(const QString &text, const QKeySequence &shortcut,
                              void (TWorkedExampleWindow::*handler)());
    TWorkedMeasures measures() const;
    // Draws the picture at the cursor's step and says it.
    void showStep();
    // The rods' headers over the picture's top once it scrolls down, and the result lines over
    // its bottom while they are out of sight below.
    void followBands();
    // Zooms by `change` (TZoom::In, Out or Reset): the picture and the example's texts.
    void zoomBy(bool (TZoom::*change)());
    void requirePicture() const;

    const TKind kind_;
    QLineEdit *NumberEdt;
    QLineEdit *OperandEdt;
    QSpinBox *RodWidthSpin;
    QSpinBox *UnitHeightSpin;
    QPushButton *DrawBtn;
    QLabel *ResultLbl;
    QLabel *MessageLbl;
    QScrollArea *PictureArea;
    TPictureView *PictureLbl;
    TPictureView *HeaderLbl;
    TPictureView *LinesLbl;
    QLabel *StepLbl;
    TStepBar *StepBar;
    QPushButton *PresentBtn;
    QWidget *Contents;
    QMenuBar *MenuBar;
    TLessonView *LessonVw;

    std::shared_ptr<const TWorkedExample> example_;
    // The example at the screen's scale, where that is not 1.
    std::shared_ptr<const TWorkedExample> scaled_;
    double scale_ = 1;
    TZoom zoom_;
    int headerBottom_ = 0; // in the picture's pixels
    int resultsTop_ = 0;   // in the picture's pixels, 0 for none
    // The example whose picture is shown (example_ or scaled_); none while the input is refused,
    // the picture cannot be drawn or the window is closed.
    std::shared_ptr<const TWorkedExample> shown_;
    bool presenting_ = false;
    bool wasFullScreen_ = false;
    QRect geometryBefore_;
};
