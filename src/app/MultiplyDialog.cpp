#include "MultiplyDialog.h"

#include "canvas/Bitmap.h"
#include "multiply/Multiplication.h"
#include "multiply/MultiplyRender.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QScrollArea>
#include <QSpinBox>

namespace {

QSpinBox *spinBox(QWidget *parent, const QString &name, int minimum, int maximum, int value) {
    auto *spin = new QSpinBox(parent);
    spin->setObjectName(name);
    spin->setRange(minimum, maximum);
    spin->setValue(value);
    return spin;
}

} // namespace

TMultiplyDialog::TMultiplyDialog(QWidget *parent) : QDialog(parent) {
    setObjectName(QStringLiteral("MultiplyDialog"));
    setWindowTitle(QStringLiteral("Multiply a number"));

    const TMultiplyMeasures defaults;
    NumberEdt = new QLineEdit(QStringLiteral("8563"), this);
    NumberEdt->setObjectName(QStringLiteral("NumberEdt"));
    NumberEdt->setMaxLength(TMultiplication::MaxDigits + 10);
    MultiplierEdt = new QLineEdit(QStringLiteral("4"), this);
    MultiplierEdt->setObjectName(QStringLiteral("MultiplierEdt"));
    MultiplierEdt->setMaxLength(TMultiplication::MaxDigits + 10);
    RodWidthSpin = spinBox(this, QStringLiteral("RodWidthSpin"), TMultiplyMeasures::MinRodWidth,
                           TMultiplyMeasures::MaxRodWidth, defaults.RodWidth);
    UnitHeightSpin =
        spinBox(this, QStringLiteral("UnitHeightSpin"), TMultiplyMeasures::MinUnitHeight,
                TMultiplyMeasures::MaxUnitHeight, defaults.UnitHeight);
    DrawBtn = new QPushButton(QStringLiteral("Draw"), this);
    DrawBtn->setObjectName(QStringLiteral("DrawBtn"));
    DrawBtn->setDefault(true);

    MessageLbl = new QLabel(this);
    MessageLbl->setObjectName(QStringLiteral("MessageLbl"));
    MessageLbl->setWordWrap(true);
    MessageLbl->setStyleSheet(QStringLiteral("color: #b00000"));
    MessageLbl->setMinimumWidth(260);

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
    connect(DrawBtn, &QPushButton::clicked, this, &TMultiplyDialog::DrawBtnClick);

    auto *inputs = new QFormLayout;
    inputs->addRow(QStringLiteral("&Number:"), NumberEdt);
    inputs->addRow(QStringLiteral("&Multiplier:"), MultiplierEdt);
    inputs->addRow(QStringLiteral("Rod &width:"), RodWidthSpin);
    inputs->addRow(QStringLiteral("Unit &height:"), UnitHeightSpin);

    auto *layout = new QGridLayout(this);
    layout->addLayout(inputs, 0, 0);
    layout->addWidget(MessageLbl, 0, 1, Qt::AlignTop);
    layout->addWidget(DrawBtn, 1, 0, Qt::AlignLeft);
    layout->addWidget(PictureArea, 2, 0, 1, 2);
    layout->addWidget(closeButtons, 3, 0, 1, 2);
    layout->setRowStretch(2, 1);
    layout->setColumnStretch(1, 1);
    resize(900, 700);

    DrawBtnClick();
}

void TMultiplyDialog::DrawBtnClick() {
    const TMultiplyMeasures measures{RodWidthSpin->value(), UnitHeightSpin->value()};
    TBitmap bitmap;
    const QString error =
        RenderMultiplication(NumberEdt->text(), MultiplierEdt->text(), measures, bitmap);
    picture_ = error.isEmpty() ? bitmap.Image().copy() : QImage();
    showMessage(error);
    // The picture in words, for assistive technology.
    QString unused;
    const std::optional<TMultiplication> done =
        error.isEmpty() ? CheckedMultiplication(NumberEdt->text(), MultiplierEdt->text(), unused)
                        : std::nullopt;
    PictureLbl->setAccessibleDescription(
        done ? QStringLiteral("%1 x %2 = %3").arg(done->Number, done->Multiplier, done->Product)
             : QString());
}

void TMultiplyDialog::showMessage(const QString &message) {
    MessageLbl->setText(message);
    if (picture_.isNull()) {
        PictureLbl->clear();
        PictureLbl->resize(0, 0);
    } else {
        // One bitmap pixel on one device pixel, whatever the screen's scaling.
        QPixmap pixmap = QPixmap::fromImage(picture_);
        pixmap.setDevicePixelRatio(PictureLbl->devicePixelRatioF());
        PictureLbl->setPixmap(pixmap);
        PictureLbl->resize(pixmap.deviceIndependentSize().toSize());
    }
}
