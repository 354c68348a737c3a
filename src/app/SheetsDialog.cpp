#include "SheetsDialog.h"

#include "app/PrintCommand.h"
#include "output/SheetFiles.h"
#include "sheets/SheetPainter.h"
#include "widgets/Application.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QScrollArea>
#include <QSpinBox>
#include <QVBoxLayout>

namespace {

using F = ESheetError::TField;

// The preview's pixels a millimetre.
constexpr double PreviewDotsPerMm = 1.6;
constexpr int PreviewGap = 12;

QLineEdit *lengthEdit(const QString &text) {
    auto *edit = new QLineEdit(text);
    edit->setMaximumWidth(90);
    return edit;
}

// A length typed in millimetres, or nothing.
std::optional<double> millimetres(const QLineEdit *edit) {
    static const QRegularExpression decimal(QStringLiteral("^\\s*\\d{1,4}([.,]\\d{1,2})?\\s*$"));
    const QString text = edit->text();
    if (!decimal.match(text).hasMatch())
        return std::nullopt;
    return QString(text).replace(QLatin1Char(','), QLatin1Char('.')).trimmed().toDouble();
}

} // namespace

TSheetsDialog::TSheetsDialog(QWidget *parent) : QDialog(parent) {
    setWindowTitle(QStringLiteral("Make a set"));
    build();
    refresh();
}

void TSheetsDialog::build() {
    auto *form = new QFormLayout;
    auto field = [&](const QString &label, QWidget *control, F refused) {
        auto *row = new QHBoxLayout;
        row->addWidget(control);
        auto *message = new QLabel;
        message->setStyleSheet(QStringLiteral("color: #b00000"));
        message->setWordWrap(true);
        message->hide();
        row->addWidget(message, 1);
        messages_.insert(refused, message);
        form->addRow(label, row);
        control->setAccessibleName(
            QString(label).remove(QLatin1Char('&')).remove(QLatin1Char(':')));
        return row;
    };

    set_ = new QComboBox;
    set_->addItems(
        {QStringLiteral("Multiplying"), QStringLiteral("Dividing"), QStringLiteral("Both")});
    form->addRow(QStringLiteral("&Set:"), set_);

    auto *contents = new QWidget;
    auto *contentsRow = new QHBoxLayout(contents);
    contentsRow->setContentsMargins(0, 0, 0, 0);
    bySets_ = new QRadioButton(QStringLiteral("Complete sets"));
    bySets_->setChecked(true);
    sets_ = new QSpinBox;
    sets_->setRange(1, TSheetSettings::MaxSets);
    byNumbers_ = new QRadioButton(QStringLiteral("Rods for these numbers"));
    numbers_ = new QLineEdit;
    numbers_->setPlaceholderText(QStringLiteral("8888, 52749"));
    contentsRow->addWidget(bySets_);
    contentsRow->addWidget(sets_);
    contentsRow->addWidget(byNumbers_);
    contentsRow->addWidget(numbers_, 1);
    field(QStringLiteral("Contents:"), contents, F::Numbers);
    messages_.insert(F::Contents, messages_.value(F::Numbers));
    extraCopy_ = new QCheckBox(QStringLiteral("One extra copy of every rod"));
    form->addRow(QString(), extraCopy_);

    rodWidth_ = lengthEdit(QStringLiteral("20"));
    field(QStringLiteral("Rod &width (mm):"), rodWidth_, F::RodWidth);
    unitHeight_ = lengthEdit(QStringLiteral("5.5"));
    QHBoxLayout *unitRow = field(QStringLiteral("&Unit height (mm):"), unitHeight_, F::UnitHeight);
    useLargest_ = new QPushButton;
    useLargest_->hide();
    unitRow->addWidget(useLargest_);
    fontSize_ = new QSpinBox;
    fontSize_->setRange(0, 72);
    fontSize_->setSpecialValueText(QStringLiteral("Automatic"));
    field(QStringLiteral("&Font size (points):"), fontSize_, F::FontSize);

    auto *paper = new QWidget;
    auto *paperRow = new QHBoxLayout(paper);
    paperRow->setContentsMargins(0, 0, 0, 0);
    paper_ = new QComboBox;
    paper_->addItems({QStringLiteral("A4"), QStringLiteral("Letter"), QStringLiteral("Legal"),
                      QStringLiteral("A3"), QStringLiteral("Custom")});
    customPaper_ = new QLineEdit(QStringLiteral("300x200mm"));
    customPaper_->setEnabled(false);
    landscape_ = new QCheckBox(QStringLiteral("Landscape"));
    paperRow->addWidget(paper_);
    paperRow->addWidget(customPaper_);
    paperRow->addWidget(landscape_);
    field(QStringLiteral("&Paper:"), paper, F::Paper);
    margin_ = lengthEdit(QStringLiteral("10"));
    field(QStringLiteral("&Margins (mm):"), margin_, F::Margin);
    gutter_ = lengthEdit(QStringLiteral("4"));
    field(QStringLiteral("&Gutter (mm):"), gutter_, F::Gutter);
    cutLines_ = new QCheckBox(QStringLiteral("Thin cut lines instead of cut marks"));
    form->addRow(QString(), cutLines_);
    cutColour_ = lengthEdit(QStringLiteral("#ff0000"));
    field(QStringLiteral("&Cut colour (SVG):"), cutColour_, F::CutColour);
    kerf_ = lengthEdit(QStringLiteral("0"));
    field(QStringLiteral("&Kerf (mm, SVG):"), kerf_, F::Kerf);

    previewLabel_ = new QLabel;
    previewLabel_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    previewLabel_->setAccessibleName(QStringLiteral("Preview of the sheets"));
    auto *scroll = new QScrollArea;
    scroll->setWidget(previewLabel_);
    scroll->setWidgetResizable(true);
    scroll->setMinimumSize(520, 320);
    summary_ = new QLabel;

    printButton_ = new QPushButton(QStringLiteral("&Print..."));
    savePdfButton_ = new QPushButton(QStringLiteral("Save P&DF..."));
    saveSvgButton_ = new QPushButton(QStringLiteral("Save &SVG..."));
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(summary_, 1);
    buttons->addWidget(printButton_);
    buttons->addWidget(savePdfButton_);
    buttons->addWidget(saveSvgButton_);

    auto *layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(scroll, 1);
    layout->addLayout(buttons);

    auto changed = [this] { refresh(); };
    connect(set_, &QComboBox::currentIndexChanged, this, changed);
    connect(paper_, &QComboBox::currentIndexChanged, this, [this] {
        customPaper_->setEnabled(paper_->currentText() == QLatin1String("Custom"));
        refresh();
    });
    for (QRadioButton *radio : {bySets_, byNumbers_})
        connect(radio, &QRadioButton::toggled, this, changed);
    for (QSpinBox *spin : {sets_, fontSize_})
        connect(spin, &QSpinBox::valueChanged, this, changed);
    for (QCheckBox *box : {extraCopy_, landscape_, cutLines_})
        connect(box, &QCheckBox::toggled, this, changed);
    for (QLineEdit *edit :
         {numbers_, rodWidth_, unitHeight_, customPaper_, margin_, gutter_, cutColour_, kerf_})
        connect(edit, &QLineEdit::textChanged, this, changed);
    connect(numbers_, &QLineEdit::textEdited, this, [this] { byNumbers_->setChecked(true); });
    connect(useLargest_, &QPushButton::clicked, this,
            [this] { unitHeight_->setText(QString::number(largestUnitHeight_, 'f', 2)); });
    connect(printButton_, &QPushButton::clicked, this,
            [this] { TApplication::Run([this] { print(); }); });
    connect(savePdfButton_, &QPushButton::clicked, this,
            [this] { TApplication::Run([this] { savePdf(); }); });
    connect(saveSvgButton_, &QPushButton::clicked, this,
            [this] { TApplication::Run([this] { saveSvg(); }); });
}

void TSheetsDialog::refuse(F field, const QString &message) {
    QLabel *label = messages_.value(field);
    label->setText(message);
    label->show();
}

std::optional<TSheetSettings> TSheetsDialog::readSettings() {
    TSheetSettings s;
    bool good = true;
    auto length = [&](QLineEdit *edit, F field, double &value) {
        if (const std::optional<double> mm = millimetres(edit)) {
            value = *mm;
        } else {
            refuse(field, QStringLiteral("Type millimetres like 5.5"));
            good = false;
        }
    };
    s.Set = TSheetSet(set_->currentIndex());
    s.Sets = sets_->value();
    s.ExtraCopy = extraCopy_->isChecked();
    try {
        if (byNumbers_->isChecked())
            s.Numbers = TSheetSettings::ParseNumbers(numbers_->text());
    } catch (const ESheetError &error) {
        refuse(error.Field(), error.Message());
        good = false;
    }
    length(rodWidth_, F::RodWidth, s.RodWidthMm);
    length(unitHeight_, F::UnitHeight, s.UnitHeightMm);
    s.FontSize = fontSize_->value();
    try {
        s.SetPaper(paper_->currentText() == QLatin1String("Custom") ? customPaper_->text()
                                                                    : paper_->currentText());
    } catch (const ESheetError &error) {
        refuse(error.Field(), error.Message());
        good = false;
    }
    s.Landscape = landscape_->isChecked();
    length(margin_, F::Margin, s.MarginMm);
    length(gutter_, F::Gutter, s.GutterMm);
    s.CutLines = cutLines_->isChecked();
    try {
        s.CutColour = TSheetSettings::ParseColour(cutColour_->text());
    } catch (const ESheetError &error) {
        refuse(error.Field(), error.Message());
        good = false;
    }
    length(kerf_, F::Kerf, s.KerfMm);
    if (!good)
        return std::nullopt;
    return s;
}

void TSheetsDialog::refresh() {
    for (QLabel *label : messages_)
        label->hide();
    useLargest_->hide();
    layout_.reset();
    if (const std::optional<TSheetSettings> settings = readSettings()) {
        try {
            layout_.emplace(*settings);
        } catch (const ESheetError &error) {
            refuse(error.Field(), error.Message());
            if (error.Field() == F::UnitHeight) {
                TSheetSettings fitting = *settings;
                fitting.UnitHeightMm = 1;
                try {
                    largestUnitHeight_ = TSheetLayout(fitting).LargestUnitHeightMm();
                } catch (const ESheetError &) {
                    largestUnitHeight_ = 0;
                }
                if (largestUnitHeight_ > 0) {
                    useLargest_->setText(
                        QStringLiteral("Use %1 mm").arg(largestUnitHeight_, 0, 'f', 2));
                    useLargest_->show();
                }
            }
        }
    }
    for (QPushButton *button : {printButton_, savePdfButton_, saveSvgButton_})
        button->setEnabled(layout_.has_value());

    if (!layout_) {
        preview_ = QImage();
        previewLabel_->setPixmap(QPixmap());
        previewLabel_->setText(QStringLiteral("No sheets: a value is refused above."));
        summary_->clear();
        return;
    }
    const QSizeF sheetMm = layout_->SheetMm();
    const int w = int(sheetMm.width() * PreviewDotsPerMm),
              h = int(sheetMm.height() * PreviewDotsPerMm);
    const int sheets = int(layout_->Sheets().size());
    preview_ =
        QImage(sheets * (w + PreviewGap) + PreviewGap, h + 2 * PreviewGap, QImage::Format_RGB888);
    preview_.fill(QColor(0xa0, 0xa0, 0xa0));
    {
        QPainter painter(&preview_);
        for (int i = 0; i < sheets; ++i) {
            // Each sheet on its own image, whose painter follows the strips' fitting.
            QImage sheet(w, h, QImage::Format_RGB888);
            sheet.fill(Qt::white);
            {
                QPainter sheetPainter(&sheet);
                PaintSheet(sheetPainter, *layout_, i, PreviewDotsPerMm,
                           int(PreviewDotsPerMm * 25.4 * 2));
            }
            painter.drawImage(PreviewGap + i * (w + PreviewGap), PreviewGap, sheet);
        }
    }
    previewLabel_->setPixmap(QPixmap::fromImage(preview_));
    summary_->setText(sheets == 1 ? QStringLiteral("1 sheet")
                                  : QStringLiteral("%1 sheets").arg(sheets));
}

void TSheetsDialog::savePdf() {
    if (!layout_)
        return;
    const QString name = AskFileName(this, QStringLiteral("Save PDF"), QStringLiteral("rods.pdf"),
                                     {{QStringLiteral("PDF document (*.pdf)"),
                                       QStringLiteral("pdf"), QStandardPaths::DocumentsLocation}});
    if (!name.isEmpty())
        WriteSheetsPdf(name, *layout_);
}

void TSheetsDialog::saveSvg() {
    if (!layout_)
        return;
    const QString name = AskFileName(this, QStringLiteral("Save SVG"), QStringLiteral("rods.svg"),
                                     {{QStringLiteral("SVG for laser cutters (*.svg)"),
                                       QStringLiteral("svg"), QStandardPaths::DocumentsLocation}});
    if (name.isEmpty())
        return;
    QStringList leftAlone;
    WriteSheetsSvg(name, *layout_, &leftAlone);
    if (!leftAlone.isEmpty())
        QMessageBox(QMessageBox::Warning, TApplication::Title(), LeftAloneWarning(leftAlone),
                    QMessageBox::Ok, this)
            .exec();
}

void TSheetsDialog::print() {
    if (layout_)
        PrintSheetsWithDialog(*layout_, this);
}
