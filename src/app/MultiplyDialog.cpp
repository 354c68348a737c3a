#include "MultiplyDialog.h"

#include "app/PrintCommand.h"
#include "app/StepBar.h"
#include "canvas/Bitmap.h"
#include "canvas/Errors.h"
#include "multiply/Multiplication.h"
#include "output/PictureExport.h"
#include "widgets/Application.h"
#include "widgets/PictureLabel.h"
#include "widgets/SaveDialog.h"

#include <QAction>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPixmap>
#include <QPushButton>
#include <QScrollArea>
#include <QSpinBox>
#include <QStyle>

namespace {

QSpinBox *spinBox(QWidget *parent, const QString &name, int minimum, int maximum, int value) {
    auto *spin = new QSpinBox(parent);
    spin->setObjectName(name);
    spin->setRange(minimum, maximum);
    spin->setValue(value);
    return spin;
}

QLineEdit *digitsEdit(QWidget *parent, const QString &name, const QString &text) {
    auto *edit = new QLineEdit(text, parent);
    edit->setObjectName(name);
    edit->setMaxLength(TMultiplication::MaxDigits + 10);
    // Wide enough for the longest number the rods take, whole: the digits, the cursor, the
    // edit's own margins and its frame.
    const int digits =
        edit->fontMetrics().horizontalAdvance(QString(TMultiplication::MaxDigits, QChar(u'8')));
    const QMargins margins = edit->textMargins();
    const int frame = edit->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, edit);
    edit->setMinimumWidth(digits + margins.left() + margins.right() + 2 * frame + 2 * 2 + 4);
    return edit;
}

// Runs `work`. An error it raises, input the rods refuse or a picture too large to draw, is
// said in `label`, beside the inputs, and gives false.
template <class Work> bool saidIn(QLabel *label, Work work) {
    try {
        work();
        return true;
    } catch (const Exception &error) {
        label->setText(error.Message());
        return false;
    }
}

} // namespace

TMultiplyDialog::TMultiplyDialog(QWidget *parent) : QDialog(parent) {
    setObjectName(QStringLiteral("MultiplyDialog"));
    setWindowTitle(QStringLiteral("Multiply a number"));

    const TMultiplyMeasures defaults;
    NumberEdt = digitsEdit(this, QStringLiteral("NumberEdt"), QStringLiteral("8563"));
    MultiplierEdt = digitsEdit(this, QStringLiteral("MultiplierEdt"), QStringLiteral("4"));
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

    const TWorkedPicture worked = MakeWorkedPicture(this);
    PictureArea = worked.Area;
    PictureLbl = worked.Picture;
    StepLbl = worked.Step;
    StepBar = worked.Bar;
    connect(StepBar, &TStepBar::Moved, this, &TMultiplyDialog::showStep);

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
    layout->addWidget(StepBar, 2, 0, 1, 2);
    layout->addWidget(PictureArea, 3, 0, 1, 2);
    layout->addWidget(StepLbl, 4, 0, 1, 2);
    layout->addWidget(closeButtons, 5, 0, 1, 2);
    layout->setRowStretch(3, 1);
    layout->setColumnStretch(1, 1);
    createPictureMenu();
    resize(900, 700);

    DrawBtnClick();
}

void TMultiplyDialog::createPictureMenu() {
    auto *menuBar = new QMenuBar(this);
    QMenu *menu = menuBar->addMenu(QStringLiteral("&Picture"));
    PictureArea->setContextMenuPolicy(Qt::ActionsContextMenu);
    for (QAction *action :
         {addPictureAction(QStringLiteral("Save picture as..."), QKeySequence::Save,
                           &TMultiplyDialog::SavePictureClick),
          addPictureAction(QStringLiteral("Copy picture"),
                           QKeySequence(QStringLiteral("Ctrl+Shift+C")),
                           &TMultiplyDialog::CopyPictureClick),
          addPictureAction(QStringLiteral("Print..."), QKeySequence::Print,
                           &TMultiplyDialog::PrintClick)}) {
        menu->addAction(action);
        PictureArea->addAction(action);
    }
    // The bar's own button for menus that do not fit is named too.
    if (auto *more = menuBar->findChild<QWidget *>(QStringLiteral("qt_menubar_ext_button")))
        more->setAccessibleName(QStringLiteral("More menus"));
    layout()->setMenuBar(menuBar);
}

QAction *TMultiplyDialog::addPictureAction(const QString &text, const QKeySequence &shortcut,
                                           void (TMultiplyDialog::*handler)()) {
    auto *action = new QAction(text, this);
    action->setShortcut(shortcut);
    action->setShortcutContext(Qt::WindowShortcut);
    connect(action, &QAction::triggered, this,
            [this, handler] { TApplication::Run([&] { (this->*handler)(); }); });
    addAction(action); // the shortcut, wherever the focus is in this window
    return action;
}

void TMultiplyDialog::DrawBtnClick() {
    const TMultiplyMeasures measures{RodWidthSpin->value(), UnitHeightSpin->value()};
    picture_.reset();
    steps_.reset();
    MessageLbl->clear();
    saidIn(MessageLbl, [&] {
        picture_ = MultiplicationPictureFor(NumberEdt->text(), MultiplierEdt->text(), measures);
        steps_ = std::make_unique<TMultiplicationSteps>(picture_->Multiplication());
    });
    StepBar->Restart(steps_ ? steps_->Count() : 0);
    showStep();
}

std::optional<int> TMultiplyDialog::Step() const {
    return StepBar->Cursor().Step();
}

const TStepCursor &TMultiplyDialog::Cursor() const {
    return StepBar->Cursor();
}

TMultiplicationView TMultiplyDialog::view() const {
    const std::optional<int> step = Step();
    return step && steps_ ? TMultiplicationView{steps_.get(), *step} : TMultiplicationView{};
}

void TMultiplyDialog::showStep() {
    shown_ = QImage();
    if (picture_) {
        TBitmap bitmap;
        if (saidIn(MessageLbl, [&] { RenderMultiplication(*picture_, view(), bitmap); }))
            shown_ = bitmap.Image().copy();
    }
    ShowPicture(PictureLbl, shown_);
    // The place the step reads kept in sight.
    if (const std::optional<int> step = Step(); step && !shown_.isNull()) {
        const TRodArea area = picture_->StepArea((*steps_)[*step]);
        const qreal ratio = PictureLbl->devicePixelRatioF();
        PictureArea->ensureVisible(int((area.Left + area.Width / 2).get() / ratio),
                                   int((area.Top + area.Height / 2).get() / ratio),
                                   int(area.Width.get() / ratio), int(area.Height.get() / ratio));
    }

    // The step in words under the picture, and the picture in words for assistive technology.
    QString words, description;
    if (!shown_.isNull()) {
        const TMultiplication &done = picture_->Multiplication();
        description =
            QStringLiteral("%1 x %2 = %3").arg(done.Number, done.Multiplier, done.Product);
        if (const std::optional<int> step = Step()) {
            words = QStringLiteral("Step %1 of %2: %3")
                        .arg(*step + 1)
                        .arg(steps_->Count())
                        .arg((*steps_)[*step].Text);
            description += QStringLiteral(", step %1 of %2").arg(*step + 1).arg(steps_->Count());
        } else {
            words = QStringLiteral("The whole multiplication: %1. Next or the Right key steps "
                                   "through it.")
                        .arg(description);
        }
    }
    StepLbl->setText(words);
    PictureLbl->setAccessibleDescription(description);
}

void TMultiplyDialog::requirePicture() const {
    if (!picture_ || shown_.isNull())
        throw Exception(QStringLiteral("There is no picture yet: type a number and a multiplier "
                                       "and press \"Draw\""));
}

void TMultiplyDialog::SavePictureClick() {
    requirePicture();
    const TMultiplication &done = picture_->Multiplication();
    const QString fileName =
        AskSaveFileName(this, QStringLiteral("Save picture as"),
                        QStringLiteral("%1x%2").arg(done.Number, done.Multiplier),
                        {{QStringLiteral("PNG image (*.png)"), QStringLiteral("png")},
                         {QStringLiteral("SVG drawing (*.svg)"), QStringLiteral("svg")}});
    if (fileName.isEmpty())
        return;
    const TMultiplicationView shown = view();
    const TPicture drawing{QSize(picture_->Width(), picture_->Height()),
                           [this, shown](TCanvas &canvas) { picture_->Draw(canvas, shown); }};
    if (PictureFormatForFile(fileName) == TPictureFormat::Svg)
        WriteSvg(fileName, drawing);
    else
        WritePng(fileName, drawing);
}

void TMultiplyDialog::CopyPictureClick() {
    requirePicture();
    CopyPictureToClipboard(shown_);
}

void TMultiplyDialog::PrintClick() {
    requirePicture();
    PrintMultiplicationWithDialog(picture_->Multiplication(), view(),
                                  {RodWidthSpin->value(), UnitHeightSpin->value()}, this);
}
