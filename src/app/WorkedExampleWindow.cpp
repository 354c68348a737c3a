#include "WorkedExampleWindow.h"

#include "app/StepBar.h"
#include "canvas/Bitmap.h"
#include "canvas/Errors.h"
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
#include <QPushButton>
#include <QScrollArea>
#include <QSpinBox>
#include <QStyle>
#include <QVBoxLayout>

namespace {

QSpinBox *spinBox(QWidget *parent, const QString &name, int minimum, int maximum, int value) {
    auto *spin = new QSpinBox(parent);
    spin->setObjectName(name);
    spin->setRange(minimum, maximum);
    spin->setValue(value);
    return spin;
}

QLineEdit *digitsEdit(QWidget *parent, const QString &name, const QString &text, int maxDigits) {
    auto *edit = new QLineEdit(text, parent);
    edit->setObjectName(name);
    // Longer texts than are taken, so that the message can say how long they are.
    edit->setMaxLength(maxDigits + 10);
    // Wide enough for the longest number the rods take, whole: the digits, the cursor, the
    // edit's own margins and its frame.
    const int digits = edit->fontMetrics().horizontalAdvance(QString(maxDigits, QChar(u'8')));
    const QMargins margins = edit->textMargins();
    const int frame = edit->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, edit);
    edit->setMinimumWidth(digits + margins.left() + margins.right() + 2 * frame + 2 * 2 + 4);
    return edit;
}

QLabel *textLabel(QWidget *parent, const QString &name, int minimumWidth = 0) {
    auto *text = new QLabel(parent);
    text->setObjectName(name);
    text->setMinimumWidth(minimumWidth);
    text->setWordWrap(true);
    text->setTextInteractionFlags(Qt::TextSelectableByMouse);
    return text;
}

} // namespace

TWorkedExampleWindow::TWorkedExampleWindow(TKind kind, QWidget *parent)
    : QDialog(parent), kind_(std::move(kind)) {
    setObjectName(kind_.ObjectName);
    setWindowTitle(kind_.Title);

    const TWorkedMeasures defaults;
    NumberEdt =
        digitsEdit(this, QStringLiteral("NumberEdt"), QStringLiteral("8563"), kind_.MaxDigits);
    OperandEdt = digitsEdit(this, kind_.OperandName, kind_.OperandText, kind_.MaxDigits);
    RodWidthSpin = spinBox(this, QStringLiteral("RodWidthSpin"), TWorkedMeasures::MinRodWidth,
                           TWorkedMeasures::MaxRodWidth, defaults.RodWidth);
    UnitHeightSpin = spinBox(this, QStringLiteral("UnitHeightSpin"), TWorkedMeasures::MinUnitHeight,
                             TWorkedMeasures::MaxUnitHeight, defaults.UnitHeight);
    DrawBtn = new QPushButton(QStringLiteral("Draw"), this);
    DrawBtn->setObjectName(QStringLiteral("DrawBtn"));
    DrawBtn->setDefault(true);
    connect(DrawBtn, &QPushButton::clicked, this, &TWorkedExampleWindow::DrawBtnClick);

    // The texts beside the inputs keep room for a line of words when the window is narrow.
    ResultLbl = textLabel(this, QStringLiteral("ResultLbl"), 260);
    ResultLbl->setAccessibleName(QStringLiteral("Result"));
    MessageLbl = textLabel(this, QStringLiteral("MessageLbl"), 260);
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
    StepLbl = textLabel(this, QStringLiteral("StepLbl"));
    StepBar = new TStepBar(this);
    StepBar->Watch(PictureArea);
    connect(StepBar, &TStepBar::Moved, this, &TWorkedExampleWindow::showStep);

    auto *closeButtons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    connect(closeButtons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto *inputs = new QFormLayout;
    inputs->addRow(QStringLiteral("&Number:"), NumberEdt);
    inputs->addRow(kind_.OperandLabel, OperandEdt);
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
    createPictureMenu();
    resize(900, 700);

    DrawBtnClick();
}

void TWorkedExampleWindow::createPictureMenu() {
    auto *menuBar = new QMenuBar(this);
    QMenu *menu = menuBar->addMenu(QStringLiteral("&Picture"));
    PictureArea->setContextMenuPolicy(Qt::ActionsContextMenu);
    for (QAction *action :
         {addPictureAction(QStringLiteral("Save picture as..."), QKeySequence::Save,
                           &TWorkedExampleWindow::SavePictureClick),
          addPictureAction(QStringLiteral("Copy picture"),
                           QKeySequence(QStringLiteral("Ctrl+Shift+C")),
                           &TWorkedExampleWindow::CopyPictureClick),
          addPictureAction(QStringLiteral("Print..."), QKeySequence::Print,
                           &TWorkedExampleWindow::PrintClick)}) {
        menu->addAction(action);
        PictureArea->addAction(action);
    }
    // The bar's own button for menus that do not fit is named too.
    if (auto *more = menuBar->findChild<QWidget *>(QStringLiteral("qt_menubar_ext_button")))
        more->setAccessibleName(QStringLiteral("More menus"));
    layout()->setMenuBar(menuBar);
}

QAction *TWorkedExampleWindow::addPictureAction(const QString &text, const QKeySequence &shortcut,
                                                void (TWorkedExampleWindow::*handler)()) {
    auto *action = new QAction(text, this);
    action->setShortcut(shortcut);
    action->setShortcutContext(Qt::WindowShortcut);
    connect(action, &QAction::triggered, this,
            [this, handler] { TApplication::Run([&] { (this->*handler)(); }); });
    addAction(action); // the shortcut, wherever the focus is in this window
    return action;
}

std::optional<int> TWorkedExampleWindow::Step() const {
    return StepBar->Cursor().Step();
}

const TStepCursor &TWorkedExampleWindow::Cursor() const {
    return StepBar->Cursor();
}

TWorkedMeasures TWorkedExampleWindow::measures() const {
    return {RodWidthSpin->value(), UnitHeightSpin->value()};
}

void TWorkedExampleWindow::DrawBtnClick() {
    example_.reset();
    ResultLbl->clear();
    MessageLbl->clear();
    try {
        example_ = kind_.Work(NumberEdt->text(), OperandEdt->text(), measures());
        ResultLbl->setText(example_->Line());
    } catch (const Exception &error) {
        MessageLbl->setText(error.Message());
    }
    StepBar->Restart(example_ ? example_->StepCount() : 0);
    showStep();
}

void TWorkedExampleWindow::showStep() {
    shown_ = QImage();
    const std::optional<int> step = Step();
    if (example_) {
        try {
            TBitmap bitmap;
            const QSize size = example_->PictureSize();
            bitmap.SetSize(size.width(), size.height());
            example_->Draw(bitmap.Canvas(), step);
            shown_ = bitmap.TakeImage();
        } catch (const Exception &error) {
            // A picture too large to draw: the example stands, its picture is said to fail.
            MessageLbl->setText(error.Message());
        }
    }
    ShowPicture(PictureLbl, shown_);
    if (!shown_.isNull() && step) {
        // The place the step reads kept in sight.
        if (const std::optional<TRodArea> area = example_->StepArea(*step)) {
            const qreal ratio = PictureLbl->devicePixelRatioF();
            PictureArea->ensureVisible(int((area->Left + area->Width / 2).get() / ratio),
                                       int((area->Top + area->Height / 2).get() / ratio),
                                       int(area->Width.get() / ratio),
                                       int(area->Height.get() / ratio));
        }
    }

    // The step in words under the picture, and the picture in words for assistive technology.
    QString words, description;
    if (!shown_.isNull()) {
        description = example_->Line();
        if (step) {
            const int count = example_->StepCount();
            words = QStringLiteral("Step %1 of %2: %3")
                        .arg(*step + 1)
                        .arg(count)
                        .arg(example_->StepText(*step));
            description += QStringLiteral(", step %1 of %2").arg(*step + 1).arg(count);
        } else {
            words = QStringLiteral("The whole %1: %2. Next or the Right key steps through it.")
                        .arg(kind_.Noun, description);
        }
    }
    StepLbl->setText(words);
    PictureLbl->setAccessibleDescription(description);
}

void TWorkedExampleWindow::requirePicture() const {
    if (!example_ || shown_.isNull())
        throw Exception(QStringLiteral("There is no picture yet: type a number and a %1 and "
                                       "press \"Draw\"")
                            .arg(kind_.OperandNoun));
}

void TWorkedExampleWindow::SavePictureClick() {
    requirePicture();
    const QString fileName =
        AskSaveFileName(this, QStringLiteral("Save picture as"), example_->FileName(),
                        {{QStringLiteral("PNG image (*.png)"), QStringLiteral("png")},
                         {QStringLiteral("SVG drawing (*.svg)"), QStringLiteral("svg")}});
    if (fileName.isEmpty())
        return;
    const std::optional<int> step = Step();
    const TPicture drawing{example_->PictureSize(),
                           [this, step](TCanvas &canvas) { example_->Draw(canvas, step); }};
    if (PictureFormatForFile(fileName) == TPictureFormat::Svg)
        WriteSvg(fileName, drawing);
    else
        WritePng(fileName, drawing);
}

void TWorkedExampleWindow::CopyPictureClick() {
    requirePicture();
    CopyPictureToClipboard(shown_);
}

void TWorkedExampleWindow::PrintClick() {
    requirePicture();
    example_->Print(Step(), this);
}
