#include "DivideDialog.h"

#include "app/StepBar.h"
#include "canvas/Bitmap.h"
#include "canvas/Errors.h"
#include "division/DivisionPicture.h"
#include "widgets/PictureLabel.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QScrollArea>
#include <QSpinBox>
#include <QVBoxLayout>

namespace {

QSpinBox *spinBox(QWidget *parent, const QString &name, int minimum, int maximum, int value) {
    auto *spin = new QSpinBox(parent);
    spin->setObjectName(name);
    spin->setRange(minimum, maximum);
    spin->setValue(value);
    return spin;
}

QLineEdit *edit(QWidget *parent, const QString &name, const QString &text) {
    auto *line = new QLineEdit(text, parent);
    line->setObjectName(name);
    // Longer texts than are taken, so that the message can say how long they are.
    line->setMaxLength(TDivision::MaxDigits + 10);
    return line;
}

QLabel *label(QWidget *parent, const QString &name) {
    auto *text = new QLabel(parent);
    text->setObjectName(name);
    text->setWordWrap(true);
    text->setTextInteractionFlags(Qt::TextSelectableByMouse);
    text->setMinimumWidth(260);
    return text;
}

} // namespace

TDivideDialog::TDivideDialog(QWidget *parent) : QDialog(parent) {
    setObjectName(QStringLiteral("DivideDialog"));
    setWindowTitle(QStringLiteral("Divide a number"));

    const TMultiplyMeasures defaults;
    NumberEdt = edit(this, QStringLiteral("NumberEdt"), QStringLiteral("8563"));
    DivisorEdt = edit(this, QStringLiteral("DivisorEdt"), QStringLiteral("4"));
    RodWidthSpin = spinBox(this, QStringLiteral("RodWidthSpin"), TMultiplyMeasures::MinRodWidth,
                           TMultiplyMeasures::MaxRodWidth, defaults.RodWidth);
    UnitHeightSpin =
        spinBox(this, QStringLiteral("UnitHeightSpin"), TMultiplyMeasures::MinUnitHeight,
                TMultiplyMeasures::MaxUnitHeight, defaults.UnitHeight);
    DrawBtn = new QPushButton(QStringLiteral("Draw"), this);
    DrawBtn->setObjectName(QStringLiteral("DrawBtn"));
    DrawBtn->setDefault(true);

    ResultLbl = label(this, QStringLiteral("ResultLbl"));
    ResultLbl->setAccessibleName(QStringLiteral("Result"));
    MessageLbl = label(this, QStringLiteral("MessageLbl"));
    MessageLbl->setStyleSheet(QStringLiteral("color: #b00000"));

    const TWorkedPicture worked = MakeWorkedPicture(this);
    PictureArea = worked.Area;
    PictureLbl = worked.Picture;
    StepLbl = worked.Step;
    StepBar = worked.Bar;
    connect(StepBar, &TStepBar::Moved, this, &TDivideDialog::showStep);

    auto *closeButtons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    connect(closeButtons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(DrawBtn, &QPushButton::clicked, this, &TDivideDialog::DrawBtnClick);

    auto *inputs = new QFormLayout;
    inputs->addRow(QStringLiteral("&Number:"), NumberEdt);
    inputs->addRow(QStringLiteral("&Divisor:"), DivisorEdt);
    inputs->addRow(QStringLiteral("Rod &width:"), RodWidthSpin);
    inputs->addRow(QStringLiteral("Unit &height:"), UnitHeightSpin);
    auto *texts = new QVBoxLayout;
    texts->addWidget(ResultLbl);
    texts->addWidget(MessageLbl);
    texts->addStretch();

    auto *layout = new QGridLayout(this);
    layout->addLayout(inputs, 0, 0);
    layout->addLayout(texts, 0, 1);
    layout->addWidget(DrawBtn, 1, 0, Qt::AlignLeft);
    layout->addWidget(StepBar, 2, 0, 1, 2);
    layout->addWidget(PictureArea, 3, 0, 1, 2);
    layout->addWidget(StepLbl, 4, 0, 1, 2);
    layout->addWidget(closeButtons, 5, 0, 1, 2);
    layout->setRowStretch(3, 1);
    layout->setColumnStretch(1, 1);
    resize(900, 700);

    DrawBtnClick();
}

std::optional<int> TDivideDialog::Step() const {
    return StepBar->Cursor().Step();
}

const TStepCursor &TDivideDialog::Cursor() const {
    return StepBar->Cursor();
}

void TDivideDialog::DrawBtnClick() {
    const TMultiplyMeasures measures{RodWidthSpin->value(), UnitHeightSpin->value()};
    try {
        picture_.emplace(DivisionPictureFor(NumberEdt->text(), DivisorEdt->text(), measures));
        steps_ = std::make_unique<TDivisionSteps>(picture_->Division());
        showResult(picture_->Division().Line(), QString());
    } catch (const Exception &error) {
        picture_.reset();
        steps_.reset();
        showResult(QString(), error.Message());
    }
    StepBar->Restart(steps_ ? steps_->Count() : 0);
    showStep();
}

void TDivideDialog::showResult(const QString &result, const QString &message) {
    ResultLbl->setText(result);
    MessageLbl->setText(message);
}

void TDivideDialog::showStep() {
    shown_ = QImage();
    const std::optional<int> step = Step();
    if (picture_) {
        try {
            TBitmap bitmap;
            bitmap.SetSize(picture_->Width(), picture_->Height());
            picture_->Draw(bitmap.Canvas(),
                           step ? TDivisionView{steps_.get(), *step} : TDivisionView{});
            shown_ = bitmap.Image().copy();
        } catch (const Exception &error) {
            showResult(QString(), error.Message());
        }
    }
    ShowPicture(PictureLbl, shown_);

    // The step in words under the picture, and the picture in words for assistive technology.
    QString words, description;
    if (!shown_.isNull()) {
        description = picture_->Division().Line();
        if (step) {
            words = QStringLiteral("Step %1 of %2: %3")
                        .arg(*step + 1)
                        .arg(steps_->Count())
                        .arg((*steps_)[*step].Text);
            description += QStringLiteral(", step %1 of %2").arg(*step + 1).arg(steps_->Count());
        } else {
            words = QStringLiteral("The whole division: %1. Next or the Right key steps through "
                                   "it.")
                        .arg(description);
        }
    }
    StepLbl->setText(words);
    PictureLbl->setAccessibleDescription(description);
}
