#pragma once

#include "sheets/SheetLayout.h"
#include "widgets/SaveDialog.h"

#include <QDialog>
#include <QImage>
#include <QMap>
#include <functional>
#include <optional>

Q_DECLARE_METATYPE(TSheetSet)
Q_DECLARE_METATYPE(TEngraving)

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QSpinBox;
class TMillimetreBox;
class TSheetsPreviewView;

// The "Make a set..." window: what the sheets hold, the rods' size in millimetres and the
// layout on the paper, each control made from its row of the sheets' settings and opening at its
// default; a preview of every sheet that follows each change, and Print..., Save PDF... and Save
// SVG... for the sheets shown, and "Calibration piece..." for the piece that checks their scale
// and kerf. A value the sheets cannot be made with is refused with its message beside its field,
// and the buttons wait until every value is good; a unit height too large for the paper comes
// with the largest that fits, one click away.
class TSheetsDialog : public QDialog {
    Q_OBJECT
public:
    explicit TSheetsDialog(QWidget *parent = nullptr);

    // The sheets of the current settings, or nothing while a value is refused.
    const std::optional<TSheetLayout> &Layout() const { return layout_; }
    // The preview as shown: the sheets side by side; a null image while a value is refused.
    QImage Preview() const;

    // Asks for the name to save under; the save dialog, or a stand-in of the tests.
    std::function<QString(QWidget *, const QString &, const QString &, const QList<TFileType> &)>
        AskFileName = AskSaveFileName;

protected:
    // A closed window gives back the sheets its preview drew.
    void hideEvent(QHideEvent *event) override;

private:
    void build();
    bool customPaper() const;
    void customPaperChosen();
    void refresh();
    std::optional<TSheetSettings> readSettings();
    void refuse(ESheetError::TField field, const QString &message);
    void savePdf();
    void saveSvg();
    void saveCalibration();
    void print();

    QComboBox *set_ = nullptr;
    QRadioButton *bySets_ = nullptr;
    QRadioButton *byNumbers_ = nullptr;
    QSpinBox *sets_ = nullptr;
    QLineEdit *numbers_ = nullptr;
    QCheckBox *extraCopy_ = nullptr;
    TMillimetreBox *rodWidth_ = nullptr;
    TMillimetreBox *unitHeight_ = nullptr;
    QPushButton *useLargest_ = nullptr;
    QSpinBox *fontSize_ = nullptr;
    QComboBox *paper_ = nullptr;
    TMillimetreBox *customWidth_ = nullptr;
    TMillimetreBox *customHeight_ = nullptr;
    QCheckBox *landscape_ = nullptr;
    TMillimetreBox *margin_ = nullptr;
    TMillimetreBox *gutter_ = nullptr;
    QCheckBox *cutLines_ = nullptr;
    QCheckBox *sheetPerSet_ = nullptr;
    QComboBox *engrave_ = nullptr;
    QLineEdit *cutColour_ = nullptr;
    TMillimetreBox *kerf_ = nullptr;
    QMap<ESheetError::TField, QLabel *> messages_;
    QLabel *previewLabel_ = nullptr; // what stands in for the sheets while there are none
    TSheetsPreviewView *preview_ = nullptr;
    QLabel *summary_ = nullptr;
    QPushButton *printButton_ = nullptr;
    QPushButton *savePdfButton_ = nullptr;
    QPushButton *saveSvgButton_ = nullptr;
    QPushButton *calibrationButton_ = nullptr;

    std::optional<TSheetLayout> layout_;
    double largestUnitHeight_ = 0;
};
