#pragma once

#include "practice/PracticeSettings.h"
#include "widgets/SaveDialog.h"

#include <QDialog>
#include <functional>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QSpinBox;

// "Make a worksheet": the practice window's kind, sizes and seed put on paper as a PDF for
// writing by hand (TWorksheetLayout), with the number of problems, where the answer key goes,
// the paper and its orientation. "Save PDF..." asks for the file and writes it, and for a
// separate key FILE-key.pdf beside it; the message under the settings says what was written or
// what is wrong.
class TWorksheetDialog : public QDialog {
    Q_OBJECT
public:
    explicit TWorksheetDialog(QWidget *parent = nullptr);

    // The kind, sizes and seed to put on paper.
    void Take(const TPracticeSettings &practice);
    // The settings as shown; raises EPracticeError for a seed that is not one.
    TPracticeSettings Settings() const;

    // Asks for the name to save under; the save dialog, or a stand-in of the tests.
    std::function<QString(QWidget *, const QString &, const QString &, const QList<TFileType> &)>
        AskFileName = AskSaveFileName;

public slots:
    void SaveBtnClick();

private:
    TPracticeSettings practice_;
    QLabel *SizesLbl;
    QSpinBox *ProblemsSpin;
    QComboBox *KeyCmb;
    QComboBox *PaperCmb;
    QCheckBox *LandscapeChk;
    QLineEdit *SeedEdt;
    QPushButton *SaveBtn;
    QLabel *MessageLbl;
};
