#include "DivideDialog.h"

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

    PictureLbl = new QLabel(this);
    PictureLbl->setObjectName(QStringLiteral("PictureLbl"));
    PictureLbl->setAccessibleName(QStringLiteral("Picture"));
    PictureLbl->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    PictureArea = new QScrollArea(this);
    PictureArea->setObjectName(QStringLiteral("PictureArea"));
    PictureArea->setWidget(PictureLbl);
    PictureArea->setWidgetResizable(false);
    PictureArea->setBackgroundRole(QPalette::Base);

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
    layout->addWidget(PictureArea, 2, 0, 1, 2);
    layout->addWidget(closeButtons, 3, 0, 1, 2);
    layout->setRowStretch(2, 1);
    layout->setColumnStretch(1, 1);
    resize(900, 700);

    DrawBtnClick();
}

void TDivideDialog::DrawBtnClick() {
    const TMultiplyMeasures measures{RodWidthSpin->value(), UnitHeightSpin->value()};
    try {
        const TDivisionPicture picture =
            DivisionPictureFor(NumberEdt->text(), DivisorEdt->text(), measures);
        TBitmap bitmap;
        bitmap.SetSize(picture.Width(), picture.Height());
        picture.Draw(bitmap.Canvas());
        picture_ = bitmap.Image().copy();
        showResult(picture.Division().Line(), QString());
    } catch (const Exception &error) {
        picture_ = QImage();
        showResult(QString(), error.Message());
    }
}

void TDivideDialog::showResult(const QString &result, const QString &message) {
    ResultLbl->setText(result);
    MessageLbl->setText(message);
    PictureLbl->setAccessibleDescription(result);
    ShowPicture(PictureLbl, picture_);
}
