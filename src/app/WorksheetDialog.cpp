/*
 * Collects what a printed worksheet needs beyond the practice settings it is handed, and writes
 * the worksheet as PDF. Take stores the practice settings and shows their sizes and seed; Settings
 * lays the dialog's own inputs over that stored copy, leaving the copy unchanged. Saving turns the
 * merged settings into a layout, asks for a file name and writes the files, with the outcome told
 * in the message label. Take comes before a save, since whatever has no input here, such as the
 * sizes, comes from the stored copy.
 */
#include "WorksheetDialog.h"

#include "app/PracticeCountBox.h"
#include "canvas/Paper.h"
#include "output/WorksheetFiles.h"
#include "practice/WorksheetLayout.h"
#include "widgets/Application.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QSpinBox>
#include <QVBoxLayout>

namespace {

namespace P = PracticeSettings;

} // namespace

TWorksheetDialog::TWorksheetDialog(QWidget *parent) : QDialog(parent) {
    setObjectName(QStringLiteral("WorksheetDialog"));
    setWindowTitle(tr("Make a worksheet"));

    SizesLbl = new QLabel(this);
    SizesLbl->setObjectName(QStringLiteral("SizesLbl"));
    SizesLbl->setWordWrap(true);
    ProblemsSpin = PracticeCountBox(this, QStringLiteral("ProblemsSpin"), P::Problems);
    KeyCmb = new QComboBox(this);
    KeyCmb->setObjectName(QStringLiteral("KeyCmb"));
    // In the order of the answer key's words: after, separate, none.
    KeyCmb->addItems(
        {tr("On pages after the problems"), tr("In a separate file, NAME-key.pdf"), tr("None")});
    PaperCmb = new QComboBox(this);
    PaperCmb->setObjectName(QStringLiteral("PaperCmb"));
    for (const QPageSize::PageSizeId paper : NamedPapers)
        PaperCmb->addItem(PaperName(paper));
    LandscapeChk = new QCheckBox(tr("&Landscape"), this);
    LandscapeChk->setObjectName(QStringLiteral("LandscapeChk"));
    SeedEdt = new QLineEdit(this);
    SeedEdt->setObjectName(QStringLiteral("SeedEdt"));
    // Lets through an empty text or up to ten digits, so a number beyond 32 bits, such as
    // 9999999999, can still be typed and reaches Settings as text.
    SeedEdt->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("\\d{0,10}")), this));
    SaveBtn = new QPushButton(tr("&Save PDF..."), this);
    SaveBtn->setObjectName(QStringLiteral("SaveBtn"));
    SaveBtn->setDefault(true);
    MessageLbl = new QLabel(this);
    MessageLbl->setObjectName(QStringLiteral("MessageLbl"));
    MessageLbl->setWordWrap(true);
    MessageLbl->setTextInteractionFlags(Qt::TextSelectableByMouse);
    MessageLbl->setAccessibleName(tr("Message"));

    auto *form = new QFormLayout;
    form->addRow(SizesLbl);
    form->addRow(tr("&Problems:"), ProblemsSpin);
    form->addRow(tr("Answer &key:"), KeyCmb);
    form->addRow(tr("P&aper:"), PaperCmb);
    form->addRow(QString(), LandscapeChk);
    form->addRow(tr("S&eed:"), SeedEdt);
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    // The action role leaves the dialog open after a save, so the message can be read and another
    // worksheet made.
    buttons->addButton(SaveBtn, QDialogButtonBox::ActionRole);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(SaveBtn, &QPushButton::clicked, this,
            [this] { TApplication::Run([this] { SaveBtnClick(); }); });
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(MessageLbl);
    layout->addWidget(buttons);
}

// Only the sizes and the seed are shown from `practice`; the problem count, answer key, paper and
// orientation stay as last set in the dialog, and Settings puts them over those in `practice`.
void TWorksheetDialog::Take(const TPracticeSettings &practice) {
    practice_ = practice;
    SizesLbl->setText(practice.SizesText());
    SeedEdt->setText(QString::number(practice.Seed));
    MessageLbl->clear();
}

TPracticeSettings TWorksheetDialog::Settings() const {
    TPracticeSettings settings = practice_;
    settings.Problems = ProblemsSpin->value();
    // The combo box's index picks the value, so both lists must keep the same order: index 1 gives
    // Separate. With nothing selected the index is -1, which max turns into 0, After.
    settings.AnswerKey = std::array{TAnswerKey::After, TAnswerKey::Separate,
                                    TAnswerKey::None}[std::max(0, KeyCmb->currentIndex())];
    settings.Set(P::Paper, PaperCmb->currentText());
    settings.Landscape = LandscapeChk->isChecked();
    settings.Set(P::Seed, SeedEdt->text());
    return settings;
}

void TWorksheetDialog::SaveBtnClick() {
    MessageLbl->clear();
    // Optional so that the layout can be built inside the try and still be there for the writing
    // after it.
    std::optional<TWorksheetLayout> layout;
    try {
        // Worked out before the file name is asked for, so a refused setting is told before the
        // user chooses a file.
        layout.emplace(Settings());
    } catch (const EPracticeError &error) {
        MessageLbl->setText(tr("The worksheet cannot be made: %1 %2")
                                .arg(QLatin1String(error.Setting().Name), error.Message()));
        return;
    }
    const QString name = AskFileName(
        this, tr("Save worksheet"), QStringLiteral("worksheet.pdf"),
        {{tr("PDF document (*.pdf)"), QStringLiteral("pdf"), QStandardPaths::DocumentsLocation}});
    if (name.isEmpty())
        return;
    // Outside the try: an error in writing leaves this method and reaches the TApplication::Run
    // around the button's handler.
    const QStringList written = WriteWorksheet(name, *layout);
    MessageLbl->setText(tr("Written: %1").arg(written.join(QStringLiteral(", "))));
}
