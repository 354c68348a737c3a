#include "WorkedExampleWindow.h"

#include "app/LessonView.h"
#include "app/StepBar.h"
#include "canvas/Bitmap.h"
#include "canvas/Errors.h"
#include "lesson/Lesson.h"
#include "output/PictureExport.h"
#include "widgets/Application.h"
#include "widgets/PictureView.h"
#include "widgets/SaveDialog.h"
#include "widgets/ScreenBound.h"
#include "widgets/SteadyText.h"
#include "widgets/ZoomedText.h"

#include <QAction>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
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
    DrawBtn = new QPushButton(tr("Draw"), this);
    DrawBtn->setObjectName(QStringLiteral("DrawBtn"));
    DrawBtn->setDefault(true);
    connect(DrawBtn, &QPushButton::clicked, this, &TWorkedExampleWindow::DrawBtnClick);

    // The texts beside the inputs keep room for a line of words when the window is narrow.
    ResultLbl = textLabel(this, QStringLiteral("ResultLbl"), 260);
    ResultLbl->setAccessibleName(tr("Result"));
    MessageLbl = textLabel(this, QStringLiteral("MessageLbl"), 260);
    MessageLbl->setStyleSheet(QStringLiteral("color: #b00000"));

    PictureLbl = new TPictureView(this);
    PictureLbl->setObjectName(QStringLiteral("PictureLbl"));
    PictureLbl->setAccessibleName(tr("Picture"));
    PictureArea = new QScrollArea(this);
    PictureArea->setObjectName(QStringLiteral("PictureArea"));
    PictureArea->setWidget(PictureLbl);
    PictureArea->setWidgetResizable(false);
    PictureArea->setAccessibleName(tr("Picture"));
    PictureArea->setBackgroundRole(QPalette::Base);
    // A frame that shows when the picture has the keyboard's focus.
    PictureArea->setStyleSheet(
        QStringLiteral("QScrollArea#PictureArea { border: 2px solid palette(mid); }"
                       "QScrollArea#PictureArea:focus { border: 2px solid palette(highlight); }"));
    HeaderLbl = new TPictureView(PictureArea->viewport());
    HeaderLbl->setObjectName(QStringLiteral("HeaderLbl"));
    HeaderLbl->hide();
    LinesLbl = new TPictureView(PictureArea->viewport());
    LinesLbl->setObjectName(QStringLiteral("LinesLbl"));
    LinesLbl->hide();
    for (TPictureView *picture : {PictureLbl, HeaderLbl, LinesLbl})
        connect(picture, &TPictureView::DrawFailed, MessageLbl, &QLabel::setText);
    for (QScrollBar *bar : {PictureArea->horizontalScrollBar(), PictureArea->verticalScrollBar()}) {
        connect(bar, &QScrollBar::valueChanged, this, &TWorkedExampleWindow::followBands);
        connect(bar, &QScrollBar::rangeChanged, this, &TWorkedExampleWindow::followBands);
    }
    // A least width of its own, as the texts beside the inputs have: without one its longest word
    // (a long number), zoomed, would widen the window past its screen.
    StepLbl = textLabel(this, QStringLiteral("StepLbl"), 260);
    // A new sentence at every step, which lays out the window anew only when its height changes.
    auto *sentence = new TSteadyText(StepLbl, this);
    StepBar = new TStepBar(this);
    StepBar->Watch(PictureArea);
    connect(StepBar, &TStepBar::Moved, this, &TWorkedExampleWindow::showStep);
    PresentBtn = new QPushButton(tr("Present"), this);
    PresentBtn->setObjectName(QStringLiteral("PresentBtn"));
    PresentBtn->setToolTip(tr("The lesson, full screen (F5); Escape returns"));
    PresentBtn->setAutoDefault(false);
    connect(PresentBtn, &QPushButton::clicked, this, &TWorkedExampleWindow::PresentClick);

    auto *closeButtons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    connect(closeButtons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto *inputs = new QFormLayout;
    inputs->addRow(tr("&Number:"), NumberEdt);
    inputs->addRow(kind_.OperandLabel, OperandEdt);
    inputs->addRow(tr("Rod &width:"), RodWidthSpin);
    inputs->addRow(tr("Unit &height:"), UnitHeightSpin);
    auto *texts = new QVBoxLayout;
    texts->addWidget(ResultLbl);
    texts->addWidget(MessageLbl);
    texts->addStretch();

    Contents = new QWidget(this);
    Contents->setObjectName(QStringLiteral("Contents"));
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(DrawBtn);
    buttons->addWidget(PresentBtn);
    buttons->addStretch(1);
    auto *layout = new QGridLayout(Contents);
    layout->addLayout(inputs, 0, 0);
    layout->addLayout(texts, 0, 1);
    layout->addLayout(buttons, 1, 0);
    layout->addWidget(StepBar, 2, 0, 1, 2);
    layout->addWidget(PictureArea, 3, 0, 1, 2);
    layout->addWidget(sentence, 4, 0, 1, 2);
    layout->addWidget(closeButtons, 5, 0, 1, 2);
    layout->setRowStretch(3, 1);
    layout->setColumnStretch(1, 1);

    LessonVw = new TLessonView(StepBar, this);
    LessonVw->hide();
    connect(LessonVw, &TLessonView::Left, this, &TWorkedExampleWindow::LeavePresentation);
    auto *outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->addWidget(Contents);
    outer->addWidget(LessonVw);
    createPictureMenu();
    createViewActions();
    resize(900, 700);
    TScreenBound::Keep(this);

    DrawBtnClick();
}

void TWorkedExampleWindow::createPictureMenu() {
    auto *menuBar = new QMenuBar(this);
    QMenu *menu = menuBar->addMenu(tr("&Picture"));
    PictureArea->setContextMenuPolicy(Qt::ActionsContextMenu);
    for (QAction *action :
         {addPictureAction(tr("Save picture as..."), QKeySequence::Save,
                           &TWorkedExampleWindow::SavePictureClick),
          addPictureAction(tr("Copy picture"), QKeySequence(QStringLiteral("Ctrl+Shift+C")),
                           &TWorkedExampleWindow::CopyPictureClick),
          addPictureAction(tr("Print..."), QKeySequence::Print,
                           &TWorkedExampleWindow::PrintClick)}) {
        menu->addAction(action);
        PictureArea->addAction(action);
    }
    // The bar's own button for menus that do not fit is named too.
    if (auto *more = menuBar->findChild<QWidget *>(QStringLiteral("qt_menubar_ext_button")))
        more->setAccessibleName(tr("More menus"));
    layout()->setMenuBar(menuBar);
    MenuBar = menuBar;
}

void TWorkedExampleWindow::createViewActions() {
    auto add = [this](const QKeySequence &keys, QWidget *where, auto handler) {
        auto *action = new QAction(this);
        action->setShortcut(keys);
        action->setShortcutContext(Qt::WidgetWithChildrenShortcut);
        connect(action, &QAction::triggered, this, handler);
        where->addAction(action);
    };
    add(QKeySequence(Qt::Key_F5), Contents, [this] { PresentClick(); });
    add(QKeySequence(Qt::Key_F11), this, [this] { ToggleFullScreen(); });
    // Zoom in the window; the lesson view zooms itself.
    add(QKeySequence::ZoomIn, Contents, [this] { zoomBy(&TZoom::In); });
    add(QKeySequence(Qt::CTRL | Qt::Key_Equal), Contents, [this] { zoomBy(&TZoom::In); });
    add(QKeySequence::ZoomOut, Contents, [this] { zoomBy(&TZoom::Out); });
    add(QKeySequence(Qt::CTRL | Qt::Key_0), Contents, [this] { zoomBy(&TZoom::Reset); });
}

void TWorkedExampleWindow::zoomBy(bool (TZoom::*change)()) {
    if (!(zoom_.*change)())
        return;
    for (QLabel *text : {StepLbl, ResultLbl})
        ZoomText(text, zoom_.Factor());
    showStep();
}

void TWorkedExampleWindow::PresentClick() {
    if (presenting_)
        return;
    wasFullScreen_ = isFullScreen();
    geometryBefore_ = geometry();
    presenting_ = true;
    LessonVw->SetLesson(example_ ? example_->Lesson() : nullptr);
    Contents->hide();
    MenuBar->hide();
    LessonVw->show();
    LessonVw->setFocus();
    showFullScreen();
    showStep();
}

void TWorkedExampleWindow::LeavePresentation() {
    if (!presenting_)
        return;
    presenting_ = false;
    LessonVw->hide();
    LessonVw->SetLesson(nullptr);
    MenuBar->show();
    Contents->show();
    if (!wasFullScreen_) {
        showNormal();
        setGeometry(geometryBefore_);
    }
    PictureArea->setFocus();
    showStep();
}

void TWorkedExampleWindow::ToggleFullScreen() {
    if (isFullScreen())
        showNormal();
    else
        showFullScreen();
}

void TWorkedExampleWindow::keyPressEvent(QKeyEvent *event) {
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier &&
        (presenting_ || isFullScreen())) {
        presenting_ ? LeavePresentation() : showNormal();
        return;
    }
    QDialog::keyPressEvent(event);
}

void TWorkedExampleWindow::hideEvent(QHideEvent *event) {
    if (!event->spontaneous()) {
        // Closed while presenting, the window opens again as a window; closed, it gives back
        // its pictures and draws them again when it opens.
        if (presenting_)
            LeavePresentation();
        shown_.reset();
        scaled_.reset();
        scale_ = 1;
        for (TPictureView *picture : {PictureLbl, HeaderLbl, LinesLbl})
            picture->Clear();
    }
    // A menu of the window left open (the Picture menu, the picture's own) would go on taking
    // every key and click: it goes with the window.
    for (QMenu *menu : findChildren<QMenu *>())
        if (menu->isVisible())
            menu->close();
    QDialog::hideEvent(event);
}

void TWorkedExampleWindow::showEvent(QShowEvent *event) {
    QDialog::showEvent(event);
    if (example_ && !shown_)
        showStep();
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

QImage TWorkedExampleWindow::Picture() const {
    if (!shown_)
        return QImage();
    TBitmap bitmap;
    const QSize size = shown_->PictureSize();
    bitmap.SetSize(size.width(), size.height());
    shown_->Draw(bitmap.Canvas(), Step());
    return bitmap.TakeImage();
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
    // Each text set once: a label set anew lays the window out anew.
    QString result, message;
    try {
        example_ = kind_.Work(NumberEdt->text(), OperandEdt->text(), measures());
        result = example_->Line();
    } catch (const Exception &error) {
        message = error.Message();
    }
    ResultLbl->setText(result);
    MessageLbl->setText(message);
    scaled_.reset();
    scale_ = 1;
    if (presenting_)
        LessonVw->SetLesson(example_ ? example_->Lesson() : nullptr);
    StepBar->Restart(example_ ? example_->StepCount() : 0);
    showStep();
}

void TWorkedExampleWindow::showStep() {
    shown_.reset();
    const std::optional<int> step = Step();
    const qreal ratio = PictureLbl->devicePixelRatioF();
    QSize size;
    if (example_) {
        try {
            // Drawn at device pixels: the measures times the screen's scale and the zoom.
            const double scale = ratio * zoom_.Factor();
            if (scale != scale_) {
                scaled_ = scale == 1 ? nullptr : example_->AtScale(scale);
                scale_ = scale;
            }
            const std::shared_ptr<const TWorkedExample> shown = scaled_ ? scaled_ : example_;
            size = shown->PictureSize();
            // No larger than the whole picture can be saved and copied.
            TBitmap::CheckSize(size.width(), size.height());
            shown_ = shown;
        } catch (const Exception &error) {
            // A picture too large to draw: the example stands, its picture is said to fail.
            MessageLbl->setText(error.Message());
        }
    }
    headerBottom_ = shown_ ? std::min(shown_->HeaderBottom(), size.height()) : 0;
    resultsTop_ = shown_ ? std::min(shown_->ResultsTop(), size.height()) : 0;
    // The picture and its two bands draw what they show of it.
    const TPictureView::TDrawing drawing = [shown = shown_, step](TCanvas &canvas) {
        shown->Draw(canvas, step);
    };
    const auto show = [&](TPictureView *picture, bool shows, const QRect &part) {
        if (shows)
            picture->SetPicture(size, drawing, part);
        else
            picture->Clear();
    };
    show(PictureLbl, bool(shown_), QRect());
    show(HeaderLbl, shown_ && headerBottom_ > 0, QRect(0, 0, size.width(), headerBottom_));
    show(LinesLbl, shown_ && resultsTop_ > 0,
         QRect(0, resultsTop_, size.width(), size.height() - resultsTop_));
    followBands();
    const TWorkedExample *shown = shown_.get();
    if (shown && step) {
        // The place the step reads kept in sight, clear of the bands kept at the top and bottom.
        if (const std::optional<TRodArea> area = shown->StepArea(*step)) {
            const int bands = std::max(HeaderLbl->height(), LinesLbl->height());
            const int width = int(area->Width.get() / ratio),
                      height = int(area->Height.get() / ratio);
            PictureArea->ensureVisible(int((area->Left + area->Width / 2).get() / ratio),
                                       int((area->Top + area->Height / 2).get() / ratio),
                                       width / 2 + 4, height / 2 + bands + 4);
        }
    }

    // The step in words under the picture, and the picture in words for assistive technology.
    QString words, description;
    if (shown_) {
        description = example_->Line();
        if (step) {
            const int count = example_->StepCount();
            words =
                tr("Step %1 of %2: %3").arg(*step + 1).arg(count).arg(example_->StepText(*step));
            description += tr(", step %1 of %2: %3")
                               .arg(QString::number(*step + 1), QString::number(count),
                                    example_->StepText(*step));
        } else {
            words = tr("The whole %1: %2. Next or the Right key steps through it.")
                        .arg(kind_.Noun, description);
        }
    }
    StepLbl->setText(words);
    if (presenting_)
        LessonVw->ShowStep(step, words);
    // The description changes with the step, and a screen reader hears of it where the focus
    // is, on the picture area: Qt tells assistive technology of every change, once.
    PictureLbl->setAccessibleDescription(description);
    PictureArea->setAccessibleDescription(description);
}

void TWorkedExampleWindow::followBands() {
    const int top = PictureArea->verticalScrollBar()->value();
    const int view = PictureArea->viewport()->height();
    HeaderLbl->setVisible(headerBottom_ > 0 && top > 0);
    HeaderLbl->move(PictureLbl->x(), 0);
    // The lines are kept while some of them lie below the view, if they leave it room.
    const int linesTop = PictureLbl->height() - LinesLbl->height();
    LinesLbl->setVisible(resultsTop_ > 0 && PictureLbl->height() > top + view &&
                         LinesLbl->height() * 3 < view && linesTop > top);
    LinesLbl->move(PictureLbl->x(), view - LinesLbl->height());
    HeaderLbl->raise();
    LinesLbl->raise();
}

void TWorkedExampleWindow::requirePicture() const {
    if (!example_ || !shown_)
        throw Exception(tr("There is no picture yet: type a number and a %1 and "
                           "press \"Draw\"")
                            .arg(kind_.OperandNoun));
}

void TWorkedExampleWindow::SavePictureClick() {
    requirePicture();
    const QString fileName = AskSaveFileName(this, tr("Save picture as"), example_->FileName(),
                                             {{tr("PNG image (*.png)"), QStringLiteral("png")},
                                              {tr("SVG drawing (*.svg)"), QStringLiteral("svg")}});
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
    CopyPictureToClipboard(Picture());
}

void TWorkedExampleWindow::PrintClick() {
    requirePicture();
    example_->Print(Step(), this);
}
