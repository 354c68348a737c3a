#pragma once

#include "practice/AnswerCheck.h"
#include "practice/ProblemReading.h"
#include "practice/Problems.h"

#include <QDialog>
#include <QImage>
#include <memory>
#include <optional>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QScrollArea;
class QSpinBox;
class TStepBar;
class TStepCursor;
class TWorksheetDialog;

// Practice with the rods: one problem at a time from the series a seed gives (TProblemSeries),
// of the kind and sizes chosen, with the rods laid out for it or hidden for a set on the desk.
// The pupil types the answer (a quotient and a remainder for a division) and presses Enter.
// Right: a word of praise and the next problem. Wrong: the wrong digits marked, and the reading
// from the first wrong digit on (TProblemReading), walked through with the worked-example
// windows' step buttons and keys (TStepBar); then Try again or Next problem. The tally counts
// the answers right of those checked; there is no timer. The seed is shown and can be typed, so
// that a class can work the same series; "Make a worksheet..." puts the series on paper.
//
// Everything is reached from the keyboard; the problem and every feedback are told to screen
// readers (the labels' accessible descriptions, each change announced).
class TPracticeWindow : public QDialog {
    Q_OBJECT
public:
    explicit TPracticeWindow(QWidget *parent = nullptr);
    ~TPracticeWindow() override;

    // The settings the series was started with.
    const TPracticeSettings &Settings() const { return settings_; }
    // The problem shown; nothing while the settings are refused.
    const std::optional<TProblem> &Problem() const { return problem_; }
    int Right() const { return right_; }
    // The rods laid out for the problem; a null image while they are hidden.
    const QImage &RodsPicture() const { return rods_; }
    // The reading of a wrong answer at its step; a null image while none is shown or the rods
    // are hidden.
    const QImage &ReadingPicture() const { return reading_; }
    const TStepCursor &ReadingCursor() const;

public slots:
    void CheckBtnClick();
    void TryAgainBtnClick();
    void NextBtnClick();
    // A new series from the kind, sizes and seed shown.
    void StartBtnClick();
    void NewSeedBtnClick();
    void WorksheetBtnClick();

private:
    TPracticeSettings settingsShown() const;
    void kindChanged();
    void showProblem();
    void showRods();
    void showReading();
    void hideReading();
    void say(QLabel *label, const QString &text);

    QComboBox *KindCmb;
    QSpinBox *NumberDigitsSpin;
    QSpinBox *ByDigitsSpin;
    QLabel *ByDigitsLbl;
    QCheckBox *RodsChk;
    QLineEdit *SeedEdt;
    QPushButton *StartBtn;
    QPushButton *NewSeedBtn;
    QLabel *ProblemLbl;
    QScrollArea *RodsArea;
    QLabel *RodsLbl;
    QLabel *AnswerLbl;
    QLineEdit *AnswerEdt;
    QLabel *RemainderLbl;
    QLineEdit *RemainderEdt;
    QPushButton *CheckBtn;
    QLabel *FeedbackLbl;
    QLabel *MarkedLbl;
    QLabel *TallyLbl;
    QWidget *ReadingBox;
    TStepBar *StepBar;
    QScrollArea *ReadingArea;
    QLabel *ReadingLbl;
    QLabel *StepLbl;
    QPushButton *TryAgainBtn;
    QPushButton *NextBtn;
    QPushButton *WorksheetBtn;

    TPracticeSettings settings_;
    std::unique_ptr<TProblemSeries> series_;
    std::optional<TProblem> problem_;
    std::unique_ptr<TProblemReading> problemReading_;
    int right_ = 0, tried_ = 0;
    QImage rods_, reading_;
    TWorksheetDialog *worksheetDialog_ = nullptr;
};
