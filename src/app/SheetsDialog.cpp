/*
 * Shows the controls for a set of sheets and keeps one layout, layout_, in step with them. A
 * change in a control runs refresh(), which drops the old layout, reads the controls into settings
 * and tries to lay the sheets out anew. What cannot be made arrives as an ESheetError, whose field
 * picks the message label to show. The preview, the summary and the buttons then follow whether a
 * layout exists, and the print and save commands work from that layout and not from the controls.
 */
#include "SheetsDialog.h"

#include "app/PrintCommand.h"
#include "app/SheetsPreviewView.h"
#include "canvas/Paper.h"
#include "output/SheetFiles.h"
#include "sheets/SheetDigits.h"
#include "sheets/SheetPainter.h"
#include "widgets/Application.h"
#include "widgets/MillimetreBox.h"
#include "widgets/ScreenBound.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHideEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QSpinBox>
#include <QVBoxLayout>

namespace {

using F = ESheetError::TField;

// The widest a value's box grows.
constexpr int ValueWidth = 100;
// The custom paper's size, before the user gives one.
constexpr QSizeF CustomPaperMm{300, 200};

// The range comes from the setting's row and the opening value from the caller, so that the custom
// paper's two sides can share one row and open at different lengths.
TMillimetreBox *lengthBox(const TSheetSetting &setting, double value) {
    auto *box = new TMillimetreBox(setting.Min, setting.Max, value);
    box->setObjectName(QLatin1String(setting.Name));
    box->setMaximumWidth(ValueWidth);
    return box;
}

TMillimetreBox *lengthBox(const TSheetSetting &setting) {
    return lengthBox(setting, setting.Default);
}

// The row holds its limits as numbers that may have fractions; the casts to int cut these off, so
// a row used here should hold whole numbers.
QSpinBox *wholeBox(const TSheetSetting &setting) {
    auto *box = new QSpinBox;
    box->setObjectName(QLatin1String(setting.Name));
    box->setRange(int(setting.Min), int(setting.Max));
    box->setValue(int(setting.Default));
    box->setMaximumWidth(ValueWidth);
    return box;
}

QCheckBox *switchBox(const TSheetSetting &setting, const QString &text) {
    auto *box = new QCheckBox(text);
    box->setObjectName(QLatin1String(setting.Name));
    box->setChecked(setting.Default != 0);
    return box;
}

// The item whose data is `data`, or the first.
void selectData(QComboBox *box, const QVariant &data) {
    // findData gives -1 when no item matches, and an index of -1 would leave the box with nothing
    // chosen; max turns it into the first item.
    box->setCurrentIndex(std::max(0, box->findData(data)));
}

} // namespace

// build() must come first, since refresh() reads the controls, the message labels and the preview
// without checking that they exist.
TSheetsDialog::TSheetsDialog(QWidget *parent) : QDialog(parent) {
    setWindowTitle(tr("Make a set"));
    build();
    refresh();
    TScreenBound::Keep(this);
}

// Makes the controls in the order in which they stand in the window and connects their signals
// last. Setting the defaults therefore does not run refresh() while later controls are still null
// pointers. The layouts and the window take ownership of the widgets as they are added.
void TSheetsDialog::build() {
    namespace S = SheetSettings;
    auto *form = new QFormLayout;
    // A row of the form: its label, whose access key moves to `buddy` (the control unless
    // given), the control and under it the message that refuses its value, as wide as the
    // field, so that a long one wraps and is read whole.
    auto field = [&](const QString &label, QWidget *control, F refused, QWidget *buddy = nullptr) {
        // The control sits in a row of its own, which is returned so that the caller can put more
        // beside it, as the unit height does with its "Use ... mm" button.
        auto *row = new QHBoxLayout;
        row->addWidget(control);
        auto *message = new QLabel;
        message->setStyleSheet(QStringLiteral("color: #b00000"));
        message->setWordWrap(true);
        message->hide();
        // refuse() finds its label through this map and uses it unchecked, so a field that an
        // error can name needs an entry here.
        messages_.insert(refused, message);
        auto *column = new QVBoxLayout;
        column->addLayout(row);
        column->addWidget(message);
        auto *text = new QLabel(label);
        text->setBuddy(buddy ? buddy : control);
        form->addRow(text, column);
        // A screen reader gets the label without its access key mark and colon: "Rod &width (mm):"
        // is told as "Rod width (mm)".
        control->setAccessibleName(
            QString(label).remove(QLatin1Char('&')).remove(QLatin1Char(':')));
        return row;
    };
    // Wraps several controls in one widget, because field() takes a single control. The layout
    // comes back with the widget so that the rest can be added after the first.
    auto row = [&](QWidget *control) {
        auto *widget = new QWidget;
        auto *layout = new QHBoxLayout(widget);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->addWidget(control);
        return std::pair(widget, layout);
    };

    set_ = new QComboBox;
    set_->setObjectName(QLatin1String(S::Set.Name));
    set_->addItem(tr("Multiplying"), QVariant::fromValue(TSheetSet::Multiplying));
    set_->addItem(tr("Dividing"), QVariant::fromValue(TSheetSet::Dividing));
    set_->addItem(tr("Both"), QVariant::fromValue(TSheetSet::Both));
    // The result of SetNamed is dereferenced unchecked, so the default text in the settings' row
    // must name a set. The same holds for the default paper below.
    selectData(set_,
               QVariant::fromValue(*TSheetSettings::SetNamed(QLatin1String(S::Set.DefaultText))));
    auto *setLabel = new QLabel(tr("Se&t:"));
    setLabel->setBuddy(set_);
    form->addRow(setLabel, set_);

    bySets_ = new QRadioButton(tr("Complete s&ets"));
    bySets_->setChecked(true);
    const auto [contents, contentsRow] = row(bySets_);
    sets_ = wholeBox(S::Sets);
    byNumbers_ = new QRadioButton(tr("Rods for these &numbers"));
    numbers_ = new QLineEdit;
    numbers_->setObjectName(QLatin1String(S::Numbers.Name));
    numbers_->setPlaceholderText(QStringLiteral("8888, 52749"));
    contentsRow->addWidget(sets_);
    contentsRow->addWidget(byNumbers_);
    contentsRow->addWidget(numbers_, 1);
    // The widget holding the row is a plain container, so the label's access key is sent to the
    // first radio button in it.
    field(tr("C&ontents:"), contents, F::Numbers, bySets_);
    // Errors about the contents and about the numbers share one label under the same row, so the
    // later of two such messages replaces the earlier.
    messages_.insert(F::Contents, messages_.value(F::Numbers));
    extraCopy_ = switchBox(S::ExtraCopy, tr("One e&xtra copy of every rod"));
    form->addRow(QString(), extraCopy_);
    sheetPerSet_ = switchBox(S::SheetPerSet, tr("Each set on a sheet of &its own"));
    form->addRow(QString(), sheetPerSet_);

    rodWidth_ = lengthBox(S::RodWidth);
    field(tr("Rod &width (mm):"), rodWidth_, F::RodWidth);
    unitHeight_ = lengthBox(S::UnitHeight);
    QHBoxLayout *unitRow = field(tr("&Unit height (mm):"), unitHeight_, F::UnitHeight);
    useLargest_ = new QPushButton;
    useLargest_->hide();
    unitRow->addWidget(useLargest_);
    fontSize_ = wholeBox(S::FontSize);
    // A spin box shows this text in place of the number while it stands at its minimum; value()
    // still returns that minimum, which is what goes into the settings.
    fontSize_->setSpecialValueText(tr("Automatic"));
    field(tr("&Font size (points):"), fontSize_, F::FontSize);

    paper_ = new QComboBox;
    paper_->setObjectName(QLatin1String(S::Paper.Name));
    for (const QPageSize::PageSizeId paper : NamedPapers)
        paper_->addItem(PaperName(paper), QVariant::fromValue(paper));
    // Added without data on purpose: customPaper() knows this item by its invalid data. Another
    // item without data would be taken for the custom paper too.
    paper_->addItem(tr("Custom"));
    selectData(paper_, QVariant::fromValue(*PaperNamed(QLatin1String(S::Paper.DefaultText))));
    const auto [paper, paperRow] = row(paper_);
    customWidth_ = lengthBox(S::Paper, CustomPaperMm.width());
    customWidth_->setAccessibleName(tr("Custom paper width (mm)"));
    customHeight_ = lengthBox(S::Paper, CustomPaperMm.height());
    customHeight_->setAccessibleName(tr("Custom paper height (mm)"));
    landscape_ = switchBox(S::Landscape, tr("&Landscape"));
    paperRow->addWidget(customWidth_);
    paperRow->addWidget(new QLabel(tr("x", "between the paper's width and height")));
    paperRow->addWidget(customHeight_);
    paperRow->addWidget(landscape_);
    paperRow->addStretch(1);
    field(tr("P&aper:"), paper, F::Paper, paper_);
    margin_ = lengthBox(S::Margin);
    field(tr("&Margins (mm):"), margin_, F::Margin);
    gutter_ = lengthBox(S::Gutter);
    field(tr("&Gutter (mm):"), gutter_, F::Gutter);
    cutLines_ = switchBox(S::CutLines, tr("T&hin cut lines instead of cut marks"));
    form->addRow(QString(), cutLines_);
    cutColour_ = new QLineEdit(QLatin1String(S::CutColour.DefaultText));
    cutColour_->setObjectName(QLatin1String(S::CutColour.Name));
    cutColour_->setMaximumWidth(ValueWidth);
    field(tr("&Cut colour (SVG):"), cutColour_, F::CutColour);
    kerf_ = lengthBox(S::Kerf);
    field(tr("&Kerf (mm, SVG):"), kerf_, F::Kerf);
    engrave_ = new QComboBox;
    engrave_->setObjectName(QLatin1String(S::Engrave.Name));
    engrave_->addItem(tr("Fill"), QVariant::fromValue(TEngraving::Filled));
    engrave_->addItem(tr("Lines"), QVariant::fromValue(TEngraving::Lines));
    engrave_->setToolTip(tr("Digits, triangles and wedges as filled areas to engrave, or as "
                            "outlines to score: the whole sheet as vector work"));
    selectData(engrave_, QVariant::fromValue(TSheetSettings::EngravingNamed(
                             QLatin1String(S::Engrave.DefaultText))));
    field(tr("Engra&ving (SVG):"), engrave_, F::Engraving);
    // The paper box is not connected yet, so the two custom sizes are set to match the default
    // paper by hand.
    customPaperChosen();

    previewLabel_ = new QLabel;
    previewLabel_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    preview_ = new TSheetsPreviewView;
    preview_->setAccessibleName(tr("Preview of the sheets"));
    auto *previewPane = new QWidget;
    auto *previewLayout = new QVBoxLayout(previewPane);
    previewLayout->setContentsMargins(0, 0, 0, 0);
    previewLayout->addWidget(previewLabel_);
    // With no stretch and aligned to the top left, the preview keeps the size it asks for and the
    // scroll area moves over it when it is larger.
    previewLayout->addWidget(preview_, 0, Qt::AlignLeft | Qt::AlignTop);
    previewLayout->addStretch(1);
    auto *scroll = new QScrollArea;
    scroll->setWidget(previewPane);
    scroll->setWidgetResizable(true);
    scroll->setMinimumSize(520, 320);
    summary_ = new QLabel;

    printButton_ = new QPushButton(tr("&Print..."));
    savePdfButton_ = new QPushButton(tr("Save P&DF..."));
    saveSvgButton_ = new QPushButton(tr("Save &SVG..."));
    calibrationButton_ = new QPushButton(tr("Cali&bration piece..."));
    calibrationButton_->setToolTip(tr("A 50 mm square with the settings written in it and one "
                                      "index rod, to check the scale and the kerf first"));
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(summary_, 1);
    buttons->addWidget(calibrationButton_);
    buttons->addWidget(printButton_);
    buttons->addWidget(savePdfButton_);
    buttons->addWidget(saveSvgButton_);

    // The whole window scrolls where its screen is too small for it (a small screen, a large
    // scale); elsewhere it opens at the size its contents ask for.
    auto *controls = new QWidget;
    auto *layout = new QVBoxLayout(controls);
    layout->addLayout(form);
    layout->addWidget(scroll, 1);
    layout->addLayout(buttons);
    auto *page = new QScrollArea;
    page->setObjectName(QStringLiteral("SheetsPage"));
    page->setWidget(controls);
    page->setWidgetResizable(true);
    page->setFrameShape(QFrame::NoFrame);
    auto *outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->addWidget(page);
    // The size is taken from the contents because a scroll area limits its own size hint and would
    // open the window smaller than they need.
    resize(controls->sizeHint());

    // From here on changes reach refresh(). It takes no arguments, so the same lambda serves
    // signals of different types.
    auto changed = [this] { refresh(); };
    connect(set_, &QComboBox::currentIndexChanged, this, changed);
    connect(engrave_, &QComboBox::currentIndexChanged, this, changed);
    // The custom sizes are enabled or disabled as well as the sheets being laid out again, so this
    // box needs a handler of its own.
    connect(paper_, &QComboBox::currentIndexChanged, this, [this] {
        customPaperChosen();
        refresh();
    });
    // The two buttons exclude each other, so one switch toggles both and refresh() runs twice; it
    // begins from nothing each time, so the second run gives the same result.
    for (QRadioButton *radio : {bySets_, byNumbers_})
        connect(radio, &QRadioButton::toggled, this, changed);
    for (QSpinBox *spin : {sets_, fontSize_})
        connect(spin, &QSpinBox::valueChanged, this, changed);
    for (TMillimetreBox *length :
         {rodWidth_, unitHeight_, customWidth_, customHeight_, margin_, gutter_, kerf_})
        connect(length, &TMillimetreBox::valueChanged, this, changed);
    for (QCheckBox *box : {extraCopy_, sheetPerSet_, landscape_, cutLines_})
        connect(box, &QCheckBox::toggled, this, changed);
    for (QLineEdit *edit : {numbers_, cutColour_})
        connect(edit, &QLineEdit::textChanged, this, changed);
    // textEdited comes from the user's typing and not from setText, so text set by the program
    // does not switch the choice to numbers.
    connect(numbers_, &QLineEdit::textEdited, this, [this] { byNumbers_->setChecked(true); });
    // Setting the box emits valueChanged, and so refresh() runs, hides this button and tries the
    // new height.
    connect(useLargest_, &QPushButton::clicked, this,
            [this] { unitHeight_->setValue(largestUnitHeight_); });
    connect(printButton_, &QPushButton::clicked, this,
            [this] { TApplication::Run([this] { print(); }); });
    connect(savePdfButton_, &QPushButton::clicked, this,
            [this] { TApplication::Run([this] { savePdf(); }); });
    connect(saveSvgButton_, &QPushButton::clicked, this,
            [this] { TApplication::Run([this] { saveSvg(); }); });
    connect(calibrationButton_, &QPushButton::clicked, this,
            [this] { TApplication::Run([this] { saveCalibration(); }); });
}

// Just the preview is released; layout_ stays, so Layout() still gives the sheets while the window
// is hidden.
void TSheetsDialog::hideEvent(QHideEvent *event) {
    QDialog::hideEvent(event);
    preview_->Release();
}

QImage TSheetsDialog::Preview() const {
    return preview_->Image();
}

// Messages add up across fields, since showing one hides no other; refresh() clears them all
// before the next reading.
void TSheetsDialog::refuse(F field, const QString &message) {
    QLabel *label = messages_.value(field);
    label->setText(message);
    label->show();
}

bool TSheetsDialog::customPaper() const {
    return !paper_->currentData().isValid(); // the one item without a paper
}

void TSheetsDialog::customPaperChosen() {
    customWidth_->setEnabled(customPaper());
    customHeight_->setEnabled(customPaper());
}

// Reads the controls into new settings. Each value that can be refused while it is read has its
// own try block, so the reading goes on after a refusal and one pass shows the messages of all
// such fields. With one refusal or more the result is nothing, and refresh() then makes no layout.
std::optional<TSheetSettings> TSheetsDialog::readSettings() {
    TSheetSettings s;
    bool good = true;
    auto refused = [&](const ESheetError &error) {
        refuse(error.Field(), error.Message());
        good = false;
    };
    s.Set = set_->currentData().value<TSheetSet>();
    s.Sets = sets_->value();
    s.ExtraCopy = extraCopy_->isChecked();
    try {
        // The numbers are read just while their button is chosen. Otherwise Numbers keeps its
        // initial value, and unfinished text in the field refuses nothing.
        if (byNumbers_->isChecked())
            s.Numbers = TSheetSettings::ParseNumbers(numbers_->text());
    } catch (const ESheetError &error) {
        refused(error);
    }
    s.RodWidthMm = rodWidth_->value();
    s.UnitHeightMm = unitHeight_->value();
    s.FontSize = fontSize_->value();
    try {
        // The custom boxes count just for the custom item, whose data holds no paper id to
        // convert.
        if (customPaper())
            s.SetCustomPaper(customWidth_->value(), customHeight_->value());
        else
            s.SetPaper(paper_->currentData().value<QPageSize::PageSizeId>());
    } catch (const ESheetError &error) {
        refused(error);
    }
    s.Landscape = landscape_->isChecked();
    s.MarginMm = margin_->value();
    s.GutterMm = gutter_->value();
    s.CutLines = cutLines_->isChecked();
    try {
        s.CutColour = TSheetSettings::ParseColour(cutColour_->text());
    } catch (const ESheetError &error) {
        refused(error);
    }
    s.KerfMm = kerf_->value();
    s.Engraving = engrave_->currentData().value<TEngraving>();
    // Rods for numbers are one set.
    sheetPerSet_->setEnabled(bySets_->isChecked());
    // The box keeps its tick while it is disabled, so the choice of button is tested too. With the
    // box ticked and numbers chosen this gives false, and going back to complete sets brings the
    // tick into force again.
    s.SheetPerSet = sheetPerSet_->isChecked() && bySets_->isChecked();
    if (!good)
        return std::nullopt;
    return s;
}

// Brings the whole window in line with the controls. The messages, the offered height and the
// layout are cleared before anything is read, so nothing from the last run survives a refusal. Two
// stages can refuse: readSettings(), which shows its own messages, and then the digit check and
// the layout, which stop at their first error and so show one message.
void TSheetsDialog::refresh() {
    for (QLabel *label : messages_)
        label->hide();
    useLargest_->hide();
    // Dropped before the attempt, so that an exception from the layout leaves layout_ empty, which
    // the rest of this method takes as "no sheets".
    layout_.reset();
    if (const std::optional<TSheetSettings> settings = readSettings()) {
        try {
            CheckSheetDigits(*settings);
            layout_.emplace(*settings);
        } catch (const ESheetError &error) {
            refuse(error.Field(), error.Message());
            if (error.Field() == F::UnitHeight) {
                // The refused settings give no layout to ask for the largest height, so a copy
                // with a height of 1 mm is laid out for that question and thrown away. Apart from
                // the height it is the same as the settings shown, so the answer fits this paper
                // and these margins.
                TSheetSettings fitting = *settings;
                fitting.UnitHeightMm = 1;
                try {
                    largestUnitHeight_ = TSheetLayout(fitting).LargestUnitHeightMm();
                } catch (const ESheetError &) {
                    // When not even 1 mm can be laid out, no height would help: 0 marks that, and
                    // the button stays hidden. The fault is then still told by the message shown
                    // above.
                    largestUnitHeight_ = 0;
                }
                if (largestUnitHeight_ > 0) {
                    // Written as the field writes it, so that the button shows what it puts
                    // there.
                    useLargest_->setText(
                        tr("Use %1 mm").arg(unitHeight_->textFromValue(largestUnitHeight_)));
                    useLargest_->show();
                }
            }
        }
    }
    // The four commands need a layout, so they are enabled and disabled together.
    for (QPushButton *button : {printButton_, savePdfButton_, saveSvgButton_, calibrationButton_})
        button->setEnabled(layout_.has_value());

    // Called with an empty layout as well, so that the preview does not go on showing sheets that
    // no longer match the controls.
    preview_->Show(layout_);
    if (!layout_) {
        previewLabel_->setText(tr("No sheets: a value is refused above."));
        previewLabel_->show();
        summary_->clear();
        return;
    }
    previewLabel_->hide();
    // The cast gives tr's arg() a plain int, and one sheet has its own text to avoid "1 sheets".
    const int sheets = int(layout_->Sheets().size());
    summary_->setText(sheets == 1 ? tr("1 sheet") : tr("%1 sheets").arg(sheets));
}

// Writes the layout that the preview shows. An empty name stands for a cancelled dialog, and
// nothing is written.
void TSheetsDialog::savePdf() {
    if (!layout_)
        return;
    const QString name = AskFileName(
        this, tr("Save PDF"), QStringLiteral("rods.pdf"),
        {{tr("PDF document (*.pdf)"), QStringLiteral("pdf"), QStandardPaths::DocumentsLocation}});
    if (!name.isEmpty())
        WriteSheetsPdf(name, *layout_);
}

void TSheetsDialog::saveSvg() {
    if (!layout_)
        return;
    const QString name = AskFileName(this, tr("Save SVG"), QStringLiteral("rods.svg"),
                                     {{tr("SVG for laser cutters (*.svg)"), QStringLiteral("svg"),
                                       QStandardPaths::DocumentsLocation}});
    if (name.isEmpty())
        return;
    // The writer fills this list while it saves, so the warning can be decided just after the
    // call. The sheets have been written by then; the message reports and does not ask.
    QStringList leftAlone;
    WriteSheetsSvg(name, *layout_, &leftAlone);
    if (!leftAlone.isEmpty())
        QMessageBox(QMessageBox::Warning, TApplication::Title(), LeftAloneWarning(leftAlone),
                    QMessageBox::Ok, this)
            .exec();
}

void TSheetsDialog::saveCalibration() {
    if (!layout_)
        return;
    // Made from the settings kept in the layout, so the piece has the same scale and kerf as the
    // sheets shown. It is laid out before the name is asked for, so settings it cannot be made
    // with fail before the user has picked a file.
    const TSheetLayout piece(layout_->Settings(), TSheetPurpose::Calibration);
    const QString name = AskFileName(
        this, tr("Save the calibration piece"), QStringLiteral("calibration.svg"),
        {{tr("SVG for laser cutters (*.svg)"), QStringLiteral("svg"),
          QStandardPaths::DocumentsLocation},
         {tr("PDF document (*.pdf)"), QStringLiteral("pdf"), QStandardPaths::DocumentsLocation}});
    if (name.isEmpty())
        return;
    // The name's ending chooses the format, in capitals or not: "calibration.PDF" is written as
    // PDF, and a name with another ending or none as SVG.
    if (name.endsWith(QLatin1String(".pdf"), Qt::CaseInsensitive))
        WriteSheetsPdf(name, piece);
    else
        WriteSheetsSvg(name, piece);
}

// The dialog's parent is this window, and the layout is passed as it stands, with no new reading
// of the controls.
void TSheetsDialog::print() {
    if (layout_)
        PrintSheetsWithDialog(*layout_, this);
}
