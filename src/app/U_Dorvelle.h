#pragma once

#include "rods/RodSet.h"
#include "ui_U_Dorvelle.h"
#include "widgets/Form.h"

#include "output/PictureExport.h"
#include "rods/RodChoice.h"

#include <QPointer>
#include <cstdint>
#include <memory>
#include <optional>

class TBitmap;
class TDivideDialog;
class TSheetsDialog;
class TMultiplyDialog;
class TPracticeWindow;

// The main window: the rod settings, the picture area and the four commands.
class TForm1 : public TForm, public Ui::TForm1Description {
    Q_OBJECT
public:
    explicit TForm1(QWidget *parent = nullptr);
    ~TForm1() override;

    // The rod set every drawing command uses; created by FormCreate.
    std::unique_ptr<TRodSet> RodSet;
    // The picture's top, saved while the usage sample is shown.
    std::int32_t SavedImageTop = 0;

    // Handlers, each run inside the application's error handler.
    void FormActivate(QObject *sender) override;
    void DrawItBtnClick(QObject *sender);
    void PrintBtnClick(QObject *sender);
    void FormCreate(QObject *sender);
    void BkgndBtnClick(QObject *sender);
    void SampleBtnClick(QObject *sender);
    void SampleBtnExit(QObject *sender);

    // The picture area's menu, each with its shortcut.
    void SavePictureClick(QObject *sender);
    void CopyPictureClick(QObject *sender);
    void PrintPreviewClick(QObject *sender);
    void MultiplyClick(QObject *sender);
    void DrawDivisionSetClick(QObject *sender);
    void PrintDivisionSetClick(QObject *sender);
    void DivideClick(QObject *sender);
    void MakeSetClick(QObject *sender);
    void PractiseClick(QObject *sender);

    // The lines of the usage texts above and below the sample.
    static const QStringList &UsageTextAbove();
    static const QStringList &UsageTextBelow();

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    // What the last Draw drew, for saving it in any format.
    struct TDrawing {
        TRodSet Rods;
        TRodChoice Choice;
        TSetKind Set = TSetKind::Multiplying;
    };

    // What every drawing into the picture area does: copy the settings into the rod set, and
    // show the bitmap drawn, described for assistive technology.
    void takeDrawSettings();
    void showDrawing(TBitmap &&bitmap, const QString &description);
    void bindHandlers();
    void nameControls();
    void createPictureMenu();
    void addPictureAction(const QString &text, const QKeySequence &shortcut,
                          void (TForm1::*handler)(QObject *));

    std::optional<TDrawing> lastDrawing_;
    QPointer<TMultiplyDialog> multiplyDialog_;
    QPointer<TDivideDialog> divideDialog_;
    QPointer<TSheetsDialog> sheetsDialog_;
    QPointer<TPracticeWindow> practiceWindow_;
    bool sampleShown_ = false; // between a press of "Usage sample" and the button's exit
    void setTabOrder();
};

extern TForm1 *Form1;
