/*
 * Runs a practice session: a series made from the settings gives one problem at a time, the typed
 * answer is checked, and a wrong one opens the step-by-step reading of the same problem.
 * StartBtnClick() drops the old series and tally and makes a new series, showProblem() takes the
 * next problem from it, and CheckBtnClick() either goes on to another problem or shows the
 * reading. The step bar's count is shared state: zero means that no reading is shown, and
 * showRods() and showReading() both go by it, so it has to be set before they run.
 */
#include "PracticeWindow.h"

#include "app/PracticeCountBox.h"
#include "app/StepBar.h"
#include "app/WorksheetDialog.h"
#include "canvas/Bitmap.h"
#include "widgets/Application.h"
#include "widgets/PictureLabel.h"

#include <QAccessible>
#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QScrollArea>
#include <QSpinBox>
#include <QVBoxLayout>

namespace {

namespace P = PracticeSettings;

QLabel *textLabel(QWidget *parent, const QString &name) {
    auto *label = new QLabel(parent);
    label->setObjectName(name);
    label->setWordWrap(true);
    label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    return label;
}

QPushButton *button(QWidget *parent, const QString &name, const QString &text) {
    auto *pushButton = new QPushButton(text, parent);
    pushButton->setObjectName(name);
    return pushButton;
}

// The scroll area takes ownership of the label. It leaves the label at its own size, so a picture
// larger than the area is scrolled, not squeezed.
QScrollArea *pictureArea(QWidget *parent, const QString &name, QLabel *picture) {
    picture->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    auto *area = new QScrollArea(parent);
    area->setObjectName(name);
    area->setWidget(picture);
    area->setWidgetResizable(false);
    area->setBackgroundRole(QPalette::Base);
    return area;
}

// Renders off screen: `draw` paints on a canvas of exactly `size` pixels, and the finished image
// is taken out of the bitmap.
QImage drawn(const QSize &size, const std::function<void(TCanvas &)> &draw) {
    TBitmap bitmap;
    bitmap.SetSize(size.width(), size.height());
    draw(bitmap.Canvas());
    return bitmap.TakeImage();
}

// The typed number with its wrong digits marked, and a "?" for each digit missing on its left.
QString markedHtml(const TTypedNumber &number) {
    // With one digit missing and the digits 56, of which the 6 is wrong, the result is a red "?",
    // a plain 5 and a bold, underlined red 6. Wrong runs parallel to Digits, from the left.
    QString html = QString(number.Missing, u'?').toHtmlEscaped();
    if (number.Missing > 0)
        html = QStringLiteral("<span style=\"color:#b00000\">%1</span>").arg(html);
    for (int i = 0; i < int(number.Digits.size()); ++i) {
        const QString digit = QString(number.Digits[i]);
        html += number.Wrong[i] ? QStringLiteral("<span style=\"color:#b00000; font-weight:bold; "
                                                 "text-decoration:underline\">%1</span>")
                                      .arg(digit)
                                : digit;
    }
    return html;
}

// The wrong digits in words: "the 6, digit 2 from the right".
QString wrongInWords(const TTypedNumber &number) {
    QStringList wrong;
    // Places count from the right, starting at 0 for the units, while Digits is indexed from the
    // left. In 165, place 1 is index 3 - 1 - 1 = 1, the 6, and is called digit 2.
    const int length = int(number.Digits.size());
    for (const int place : number.WrongPlaces()) {
        // Places beyond the typed digits are the missing ones; they are told as one count below,
        // not digit by digit.
        if (place >= length)
            continue;
        wrong << TPracticeWindow::tr("the %1, digit %2 from the right")
                     .arg(number.Digits[length - 1 - place])
                     .arg(place + 1);
    }
    if (number.Missing > 0)
        wrong << (number.Missing == 1
                      ? TPracticeWindow::tr("one digit missing on the left")
                      : TPracticeWindow::tr("%1 digits missing on the left").arg(number.Missing));
    return wrong.join(QStringLiteral("; "));
}

} // namespace

TPracticeWindow::TPracticeWindow(QWidget *parent) : QDialog(parent) {
    setObjectName(QStringLiteral("PracticeWindow"));
    setWindowTitle(tr("Practice"));

    KindCmb = new QComboBox(this);
    KindCmb->setObjectName(QStringLiteral("KindCmb"));
    // The order matters: settingsShown() and kindChanged() take index 1 for division.
    KindCmb->addItems({tr("Multiplication"), tr("Division")});
    NumberDigitsSpin = PracticeCountBox(this, QStringLiteral("NumberDigitsSpin"), P::NumberDigits);
    ByDigitsSpin = PracticeCountBox(this, QStringLiteral("ByDigitsSpin"), P::ByDigits);
    ByDigitsLbl = new QLabel(this);
    ByDigitsLbl->setBuddy(ByDigitsSpin);
    RodsChk = new QCheckBox(tr("Show the r&ods"), this);
    RodsChk->setObjectName(QStringLiteral("RodsChk"));
    RodsChk->setChecked(true);
    SeedEdt = new QLineEdit(QString::number(TPracticeSettings::RandomSeed()), this);
    SeedEdt->setObjectName(QStringLiteral("SeedEdt"));
    SeedEdt->setAccessibleName(tr("Seed"));
    // Limits the form alone, to at most ten digits or nothing; the value itself is judged when a
    // series is started.
    SeedEdt->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("\\d{0,10}")), this));
    StartBtn = button(this, QStringLiteral("StartBtn"), tr("&Start"));
    StartBtn->setToolTip(tr("A new series of problems from this seed"));
    NewSeedBtn = button(this, QStringLiteral("NewSeedBtn"), tr("Ne&w seed"));

    ProblemLbl = textLabel(this, QStringLiteral("ProblemLbl"));
    ProblemLbl->setAccessibleName(tr("Problem"));
    QFont big = ProblemLbl->font();
    big.setPointSizeF(big.pointSizeF() * 1.6);
    big.setBold(true);
    ProblemLbl->setFont(big);
    RodsLbl = new QLabel(this);
    RodsLbl->setObjectName(QStringLiteral("RodsLbl"));
    RodsLbl->setAccessibleName(tr("Rods"));
    RodsArea = pictureArea(this, QStringLiteral("RodsArea"), RodsLbl);

    AnswerEdt = new QLineEdit(this);
    AnswerEdt->setObjectName(QStringLiteral("AnswerEdt"));
    AnswerLbl = new QLabel(this);
    AnswerLbl->setBuddy(AnswerEdt);
    RemainderEdt = new QLineEdit(this);
    RemainderEdt->setObjectName(QStringLiteral("RemainderEdt"));
    RemainderLbl = new QLabel(tr("&Remainder:"), this);
    RemainderLbl->setBuddy(RemainderEdt);
    RemainderEdt->setAccessibleName(tr("Remainder"));
    CheckBtn = button(this, QStringLiteral("CheckBtn"), tr("&Check"));
    CheckBtn->setDefault(true);

    FeedbackLbl = textLabel(this, QStringLiteral("FeedbackLbl"));
    FeedbackLbl->setAccessibleName(tr("Feedback"));
    MarkedLbl = textLabel(this, QStringLiteral("MarkedLbl"));
    MarkedLbl->setTextFormat(Qt::RichText);
    MarkedLbl->setAccessibleName(tr("Your answer"));
    TallyLbl = textLabel(this, QStringLiteral("TallyLbl"));
    TallyLbl->setAccessibleName(tr("Tally"));

    ReadingBox = new QWidget(this);
    ReadingBox->setObjectName(QStringLiteral("ReadingBox"));
    StepBar = new TStepBar(ReadingBox);
    ReadingLbl = new QLabel(ReadingBox);
    ReadingLbl->setObjectName(QStringLiteral("ReadingLbl"));
    ReadingLbl->setAccessibleName(tr("Reading"));
    ReadingArea = pictureArea(ReadingBox, QStringLiteral("ReadingArea"), ReadingLbl);
    StepBar->Watch(ReadingArea);
    StepLbl = textLabel(ReadingBox, QStringLiteral("StepLbl"));
    StepLbl->setAccessibleName(tr("Step"));
    // Kept inside ReadingBox together with the next button, so both appear and vanish with the
    // reading.
    TryAgainBtn = button(ReadingBox, QStringLiteral("TryAgainBtn"), tr("&Try again"));
    NextBtn = button(ReadingBox, QStringLiteral("NextProblemBtn"), tr("Ne&xt problem"));
    auto *readingButtons = new QHBoxLayout;
    readingButtons->addWidget(TryAgainBtn);
    readingButtons->addWidget(NextBtn);
    readingButtons->addStretch(1);
    auto *reading = new QVBoxLayout(ReadingBox);
    reading->setContentsMargins(0, 0, 0, 0);
    reading->addWidget(StepBar);
    reading->addWidget(ReadingArea, 1);
    reading->addWidget(StepLbl);
    reading->addLayout(readingButtons);

    WorksheetBtn = button(this, QStringLiteral("WorksheetBtn"), tr("M&ake a worksheet..."));
    auto *closeButtons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    closeButtons->addButton(WorksheetBtn, QDialogButtonBox::ActionRole);
    connect(closeButtons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto *settings = new QFormLayout;
    settings->addRow(tr("&Kind:"), KindCmb);
    settings->addRow(tr("Digits of the &number:"), NumberDigitsSpin);
    settings->addRow(ByDigitsLbl, ByDigitsSpin);
    settings->addRow(QString(), RodsChk);
    auto *seed = new QHBoxLayout;
    seed->addWidget(SeedEdt, 1);
    seed->addWidget(StartBtn);
    seed->addWidget(NewSeedBtn);
    settings->addRow(tr("S&eed:"), seed);
    auto *answer = new QHBoxLayout;
    answer->addWidget(AnswerLbl);
    answer->addWidget(AnswerEdt, 2);
    answer->addWidget(RemainderLbl);
    answer->addWidget(RemainderEdt, 1);
    answer->addWidget(CheckBtn);
    auto *feedback = new QVBoxLayout;
    feedback->addWidget(ProblemLbl);
    feedback->addLayout(answer);
    feedback->addWidget(MarkedLbl);
    feedback->addWidget(FeedbackLbl);
    feedback->addWidget(TallyLbl);
    feedback->addStretch(1);

    auto *layout = new QGridLayout(this);
    layout->addLayout(settings, 0, 0);
    layout->addLayout(feedback, 0, 1);
    layout->addWidget(RodsArea, 1, 0, 1, 2);
    layout->addWidget(ReadingBox, 2, 0, 1, 2);
    layout->addWidget(closeButtons, 3, 0, 1, 2);
    layout->setRowStretch(1, 1);
    layout->setRowStretch(2, 1);
    layout->setColumnStretch(1, 1);

    // Wraps a handler so that it is called through TApplication::Run. The lambda takes no
    // arguments, which lets it serve signals with or without a parameter, such as clicked and
    // valueChanged. It copies `handler`, as it outlives this constructor.
    const auto run = [this](void (TPracticeWindow::*handler)()) {
        return [this, handler] { TApplication::Run([&] { (this->*handler)(); }); };
    };
    connect(CheckBtn, &QPushButton::clicked, this, run(&TPracticeWindow::CheckBtnClick));
    connect(TryAgainBtn, &QPushButton::clicked, this, run(&TPracticeWindow::TryAgainBtnClick));
    connect(NextBtn, &QPushButton::clicked, this, run(&TPracticeWindow::NextBtnClick));
    connect(StartBtn, &QPushButton::clicked, this, run(&TPracticeWindow::StartBtnClick));
    connect(NewSeedBtn, &QPushButton::clicked, this, run(&TPracticeWindow::NewSeedBtnClick));
    connect(WorksheetBtn, &QPushButton::clicked, this, run(&TPracticeWindow::WorksheetBtnClick));
    connect(SeedEdt, &QLineEdit::returnPressed, this, run(&TPracticeWindow::StartBtnClick));
    connect(KindCmb, &QComboBox::currentIndexChanged, this, run(&TPracticeWindow::kindChanged));
    // A new digit count starts a new series at once, and so clears the tally.
    for (QSpinBox *spin : {NumberDigitsSpin, ByDigitsSpin})
        connect(spin, &QSpinBox::valueChanged, this, run(&TPracticeWindow::StartBtnClick));
    // The rods can be shown or hidden in the middle of a problem: the pictures alone are redone,
    // and series, answer and tally stay. The rods come first and the reading second, each deciding
    // by itself whether it has something to show.
    connect(RodsChk, &QCheckBox::toggled, this, [this] {
        showRods();
        showReading();
    });
    connect(StepBar, &TStepBar::Moved, this, &TPracticeWindow::showReading);

    resize(900, 760);
    // Fills in the texts that depend on the kind and starts the first series. It comes last
    // because it uses nearly all the widgets made above.
    kindChanged();
}

TPracticeWindow::~TPracticeWindow() = default;

const TStepCursor &TPracticeWindow::ReadingCursor() const {
    return StepBar->Cursor();
}

// Reads the fields without checking them together; that is left to the caller. The number of
// problems has no field here, so it stays at its default unless the caller sets it.
TPracticeSettings TPracticeWindow::settingsShown() const {
    TPracticeSettings settings;
    settings.Kind = KindCmb->currentIndex() == 1 ? TPracticeKind::Divide : TPracticeKind::Multiply;
    settings.NumberDigits = NumberDigitsSpin->value();
    settings.ByDigits = ByDigitsSpin->value();
    settings.RodsShown = RodsChk->isChecked();
    // The seed goes in as text through Set, unlike the counts, whose spin boxes already hold
    // numbers in range.
    settings.Set(P::Seed, SeedEdt->text());
    return settings;
}

void TPracticeWindow::kindChanged() {
    const bool division = KindCmb->currentIndex() == 1;
    ByDigitsLbl->setText(division ? tr("Digits of the &divisor:")
                                  : tr("Digits of the &multiplier:"));
    // The spin box lowers a value above the new maximum by itself, so the count fits the kind
    // before StartBtnClick() reads it.
    ByDigitsSpin->setMaximum(division ? P::MaxDivisorDigits : int(P::ByDigits.Max));
    AnswerLbl->setText(division ? tr("&Quotient:") : tr("&Product:"));
    AnswerEdt->setAccessibleName(division ? tr("Quotient") : tr("Product"));
    RemainderLbl->setVisible(division);
    RemainderEdt->setVisible(division);
    StartBtnClick();
}

// Clears everything of the old series before trying the new settings. If they are refused,
// problem_, problemReading_ and series_ stay empty, so the check and next buttons do nothing and
// no rods are shown until a start succeeds.
void TPracticeWindow::StartBtnClick() {
    problem_.reset();
    problemReading_.reset();
    series_.reset();
    right_ = tried_ = 0;
    TallyLbl->clear();
    MarkedLbl->clear();
    hideReading();
    try {
        // Reading the fields is inside the try as well, so that an EPracticeError over the seed's
        // text is reported in the window like one from Check().
        settings_ = settingsShown();
        // Problems are taken singly with Next() for as long as the user goes on, so the count is
        // simply put at 1 before the settings are checked.
        settings_.Problems = 1;
        settings_.Check();
        series_ = std::make_unique<TProblemSeries>(settings_);
    } catch (const EPracticeError &error) {
        ProblemLbl->clear();
        showRods();
        say(FeedbackLbl,
            tr("No problems: %1 %2.").arg(QLatin1String(error.Setting().Name), error.Message()));
        return;
    }
    FeedbackLbl->clear();
    showProblem();
}

void TPracticeWindow::NewSeedBtnClick() {
    SeedEdt->setText(QString::number(TPracticeSettings::RandomSeed()));
    StartBtnClick();
}

// Needs a series. The problem and its reading are replaced together, and showRods() relies on that
// when it names the number. FeedbackLbl is left alone on purpose: after a right answer it still
// holds the praise for the problem before.
void TPracticeWindow::showProblem() {
    problem_ = series_->Next();
    problemReading_ = std::make_unique<TProblemReading>(*problem_, TWorkedMeasures{});
    AnswerEdt->clear();
    RemainderEdt->clear();
    MarkedLbl->clear();
    // Before showRods(), which keeps the rods hidden as long as the step bar counts any steps.
    hideReading();
    showRods();
    say(ProblemLbl, tr("Problem %1: %2 =").arg(series_->Given()).arg(problem_->Text()));
    // Lets the next answer be typed straight away, without reaching for the mouse.
    AnswerEdt->setFocus();
}

// Draws the rods anew or, without a problem or with the box unticked, leaves an empty image, which
// hides the area.
void TPracticeWindow::showRods() {
    rods_ = QImage();
    if (problemReading_ && RodsChk->isChecked())
        rods_ = drawn(problemReading_->RodsSize(),
                      [this](TCanvas &canvas) { problemReading_->DrawRods(canvas); });
    ShowPicture(RodsLbl, rods_);
    // While a reading is shown, its picture holds the rods.
    RodsArea->setVisible(!rods_.isNull() && StepBar->Cursor().Count() == 0);
    RodsLbl->setAccessibleDescription(rods_.isNull() ? QString()
                                                     : tr("The rods for %1").arg(problem_->Number));
}

// Sorts the answer three ways. Text that is no answer gets a message and counts for nothing; a
// right answer gets praise and the next problem; a wrong one is marked and the reading opened at
// its first wrong digit, with the problem kept for another try.
void TPracticeWindow::CheckBtnClick() {
    if (!problem_)
        return;
    const TAnswerCheck check = CheckAnswer(*problem_, AnswerEdt->text(), RemainderEdt->text());
    if (check.Result == TAnswerCheck::TResult::NotAnAnswer) {
        say(FeedbackLbl, check.Message);
        (check.RemainderNotAnAnswer ? RemainderEdt : AnswerEdt)->setFocus();
        return;
    }
    // Counts answers, not problems: two wrong tries and then the right one on the same problem
    // make "Right: 1 of 3".
    ++tried_;
    if (check.Result == TAnswerCheck::TResult::Right) {
        ++right_;
        static const char *const praise[] = {QT_TR_NOOP("Right!"), QT_TR_NOOP("Well done!"),
                                             QT_TR_NOOP("Correct!"), QT_TR_NOOP("Good reading!"),
                                             QT_TR_NOOP("Excellent!")};
        // The praise goes round in turn: the first right answer takes entry 0, the fifth entry 4,
        // and the sixth, with 5 % 5, entry 0 again.
        const QString word = tr(praise[(right_ - 1) % int(std::size(praise))]);
        // Said before showProblem() replaces problem_, whose result line it quotes.
        say(FeedbackLbl, QStringLiteral("%1 %2").arg(word, problem_->ResultLine()));
    }
    say(TallyLbl, tr("Right: %1 of %2").arg(right_).arg(tried_));
    if (check.Result == TAnswerCheck::TResult::Right) {
        showProblem();
        return;
    }

    QString marked = markedHtml(check.Answer);
    QString words = wrongInWords(check.Answer);
    if (problem_->Kind == TPracticeKind::Divide) {
        // A division's answer has two parts, and either can be wrong alone. With a right quotient
        // and a wrong remainder of 3, `words` is just "the remainder 3"; with both wrong, it
        // follows the quotient's digits after a semicolon.
        marked += tr(" remainder ") + markedHtml(check.Remainder);
        if (!check.Remainder.Right())
            words += (words.isEmpty() ? QString() : QStringLiteral("; ")) +
                     tr("the remainder %1").arg(check.Remainder.Digits);
    }
    // The marks are set here as HTML; say() then passes on the words alone, since colour and
    // underlining tell a screen reader nothing.
    MarkedLbl->setText(marked);
    say(MarkedLbl, tr("Your answer, wrong: %1").arg(words));
    say(FeedbackLbl, tr("Not yet: %1. The reading from the first wrong digit is below; step "
                        "through it, then try again or go on.")
                         .arg(check.Message));
    // The reading laid out in the window before it moves to its step, to keep that in sight.
    StepBar->Restart(problemReading_->StepCount());
    ReadingBox->show();
    // The step bar now counts steps, so this hides the separate rods and leaves their room to the
    // reading.
    showRods();
    layout()->activate();
    // FirstWrong is used without a test, so CheckAnswer has to set it for each result that gets
    // this far.
    StepBar->GoTo(problemReading_->StartStep(*check.FirstWrong));
}

// Only the fields are emptied: the marks and the reading stay in view while the user tries again,
// until the next check replaces them.
void TPracticeWindow::TryAgainBtnClick() {
    AnswerEdt->clear();
    RemainderEdt->clear();
    AnswerEdt->setFocus();
}

void TPracticeWindow::NextBtnClick() {
    if (!series_)
        return;
    // Cleared here because showProblem() leaves the feedback standing; otherwise the words on the
    // skipped problem would remain beside the new one.
    FeedbackLbl->clear();
    showProblem();
}

void TPracticeWindow::hideReading() {
    // A count of zero is what marks the reading as closed for showRods() and showReading().
    StepBar->Restart(0);
    reading_ = QImage();
    ShowPicture(ReadingLbl, reading_);
    StepLbl->clear();
    ReadingBox->hide();
}

// Shows the picture and the words for the step bar's position, or the whole reading when it stands
// at no step. With the rods unticked the picture goes, but the words are still shown.
void TPracticeWindow::showReading() {
    const std::optional<int> step = StepBar->Cursor().Step();
    reading_ = QImage();
    if (problemReading_ && StepBar->Cursor().Count() > 0 && RodsChk->isChecked())
        reading_ = drawn(problemReading_->PictureSize(),
                         [this, step](TCanvas &canvas) { problemReading_->Draw(canvas, step); });
    ShowPicture(ReadingLbl, reading_);
    ReadingArea->setVisible(!reading_.isNull());
    if (!reading_.isNull() && step) {
        // The place the step reads kept in sight.
        const TRodArea area = problemReading_->StepArea(*step);
        // Areas are in the picture's pixels, scrolling in the label's units. An area at 200, 40
        // wide, at ratio 2 has its middle at 110 and a margin of 40 / 2 / 2 + 10 = 20, so 90 to
        // 130 is brought into view: the area itself, 100 to 120, and 10 on either side.
        const qreal ratio = ReadingLbl->devicePixelRatioF();
        ReadingArea->ensureVisible(int((area.Left + area.Width / 2).get() / ratio),
                                   int((area.Top + area.Height / 2).get() / ratio),
                                   int(area.Width.get() / ratio) / 2 + 10,
                                   int(area.Height.get() / ratio) / 2 + 10);
    }
    // The rods box can be toggled while no reading is open; there are no words to say then.
    if (!problemReading_ || StepBar->Cursor().Count() == 0)
        return;
    const QString words = step ? tr("Step %1 of %2: %3")
                                     .arg(*step + 1)
                                     .arg(problemReading_->StepCount())
                                     .arg(problemReading_->StepText(*step))
                               : tr("The whole reading: %1").arg(problemReading_->Line());
    say(StepLbl, words);
    ReadingLbl->setAccessibleDescription(words);
}

// Shows the text and tells screen readers of it.
void TPracticeWindow::say(QLabel *label, const QString &text) {
    // MarkedLbl already holds the marked HTML, which the plain words must not overwrite.
    if (label != MarkedLbl)
        label->setText(text);
    // Compared after the text is set, since clear() empties a label's text but not its
    // description: the same message must show again even when no event is sent for it.
    if (label->accessibleDescription() == text)
        return;
    label->setAccessibleDescription(text);
    QAccessibleEvent changed(label, QAccessible::DescriptionChanged);
    QAccessible::updateAccessibility(&changed);
}

// The dialog is made at the first click, owned by this window and reused later. It takes the
// settings at each click, so it follows the fields as they stand then, even if no series was
// started from them.
void TPracticeWindow::WorksheetBtnClick() {
    if (!worksheetDialog_)
        worksheetDialog_ = new TWorksheetDialog(this);
    worksheetDialog_->Take(settingsShown());
    worksheetDialog_->show();
    worksheetDialog_->raise();
    worksheetDialog_->activateWindow();
}
