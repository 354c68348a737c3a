#include "U_Dorvelle.h"

#include "platform/Bitmap.h"
#include "platform/widgets/Application.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/RadioGroup.h"
#include "platform/widgets/UpDown.h"
#include "U_DorvelleInfo.h"
#include "print/PrintCommand.h"
#include "rods/RodChoice.h"
#include "rods/UsageSample.h"

#include <QCloseEvent>
#include <QRadioButton>

TForm1 *Form1 = nullptr;

namespace {

// The number the usage sample multiplies, by its number of digits.
const QString SampleNumber = QStringLiteral("8563");

} // namespace

const QStringList &TForm1::UsageTextAbove() {
    static const QStringList lines{
        QStringLiteral("To use Dorvelle's Rods to multiply, print a set of rods on havy paper "
                       "and cut them into "),
        QStringLiteral("separate strips. "),
        QString(),
        QStringLiteral("Here's an example of how to multiply 8563 by 4.  First, arrange the "
                       "Index, 8,5,6 and 3 "),
        QStringLiteral("rods from left to right. "),
    };
    return lines;
}

const QStringList &TForm1::UsageTextBelow() {
    static const QStringList lines{
        QStringLiteral("Now, starting at the right-most rod, the \"3\" rod,  move down to the "
                       "\"4' row "),
        QStringLiteral("(indicated by the index rod).  The topmost number at this intersection "
                       "point is \"2\" "),
        QStringLiteral("and is the rightmost number in the answer.  Now starting with this "
                       "position, simply "),
        QStringLiteral("follow the \"arrows\" to the left to produce the answer,  34252."),
        QStringLiteral(" "),
    };
    return lines;
}

TForm1::TForm1(QWidget *parent) : TForm(parent) {
    setupUi(this);
    move(-4, -4); // the restored place; the window starts maximised
    Client->setAutoFillBackground(true);
    Client->setBackgroundRole(QPalette::Button);
    QFont font = this->font();
    font.setFamily(TPainterCanvas::StandInFamily());
    font.setPixelSize(10);
    setFont(font);

    BarWidthUpDn->SetAssociate(BarWidthEdt);
    BarHeightUpDn->SetAssociate(BarHeightEdt);
    FontsizeUpDn->SetAssociate(FontSizeEdt);
    DigitUpDn->SetAssociate(DigitEdt);
    IndexUpDn->SetAssociate(IndexEdt);
    UsageMemo1->setPlainText(UsageTextAbove().join(u'\n'));
    Usagememo2->setPlainText(UsageTextBelow().join(u'\n'));
    setTabOrder();
    bindHandlers();
    BarHeightEdt->setFocus();
    TApplication::Run([this] { FormCreate(this); });
}

TForm1::~TForm1() = default;

void TForm1::bindHandlers() {
    auto onClick = [this](QPushButton *button, void (TForm1::*handler)(QObject *)) {
        connect(button, &QPushButton::clicked, this,
                [this, button, handler] { TApplication::Run([&] { (this->*handler)(button); }); });
    };
    onClick(DrawItBtn, &TForm1::DrawItBtnClick);
    onClick(PrintBtn, &TForm1::PrintBtnClick);
    onClick(BkgndBtn, &TForm1::BkgndBtnClick);
    onClick(SampleBtn, &TForm1::SampleBtnClick);
    SampleBtn->installEventFilter(this);
}

bool TForm1::eventFilter(QObject *watched, QEvent *event) {
    if (watched == SampleBtn && event->type() == QEvent::FocusOut)
        TApplication::Run([this] { SampleBtnExit(SampleBtn); });
    return TForm::eventFilter(watched, event);
}

void TForm1::setTabOrder() {
    // Per parent: inside the rod size box, then the window's own controls.
    const QList<QWidget *> order{BarHeightEdt,          BarWidthEdt,        DrawItBtn,
                                 PrintBtn,              FontSizeEdt,        BkgndBtn,
                                 SampleBtn,             Usagememo2,         UsageMemo1,
                                 RodRadioGrp->Item(0),  RodRadioGrp->Item(1), DigitEdt,
                                 IndexRadioGrp->Item(0), IndexRadioGrp->Item(1), IndexEdt};
    for (qsizetype i = 1; i < order.size(); ++i)
        QWidget::setTabOrder(order[i - 1], order[i]);
}

void TForm1::closeEvent(QCloseEvent *event) {
    TForm::closeEvent(event);
    // Closing the main window ends the program, whatever other window is open.
    if (event->isAccepted())
        QCoreApplication::quit();
}

void TForm1::FormCreate(QObject *) { RodSet = std::make_unique<TRodSet>(); }

void TForm1::FormActivate(QObject *) {
    const int width = BarWidthUpDn->Position();
    const int height = BarHeightUpDn->Position();
    BarSizeLbl->setText(QStringLiteral("Total rod size is %1 X %2").arg(width).arg(height * 46));
}

void TForm1::DrawItBtnClick(QObject *) {
    TBitmap bitmap;
    bitmap.Canvas().SetBrushColor(clWhite);
    RodSet->UnitHeight = BarHeightUpDn->Position();
    RodSet->RodWidth = BarWidthUpDn->Position();
    RodSet->FontSize = FontsizeUpDn->Position();
    RodSet->RodGap = 5;
    const TRodChoice choice{RodRadioGrp->ItemIndex() == 1, IndexRadioGrp->ItemIndex() == 1,
                            DigitEdt->text(), IndexEdt->text()};
    DrawRodChoice(*RodSet, choice, bitmap);
    Image1->SetHeight(bitmap.Height());
    Image1->SetWidth(bitmap.Width());
    Image1->Assign(bitmap);
}

void TForm1::PrintBtnClick(QObject *) { PrintRodSetWithDialog(*RodSet, this); }

void TForm1::BkgndBtnClick(QObject *) {
    InfoForm->show();
    InfoForm->raise();
    InfoForm->activateWindow();
}

void TForm1::SampleBtnClick(QObject *) {
    const int rows = UsageSampleRows(int(SampleNumber.size()));
    RodSet->UnitHeight =
        (Usagememo2->y() - UsageMemo1->y() - UsageMemo1->height()) / (rows + 1);
    RodSet->RodWidth = BarWidthUpDn->Position();
    RodSet->FontSize = 10;
    SavedImageTop = Image1->y();
    Image1->SetTop(UsageMemo1->y() + UsageMemo1->height() + 5);
    Image1->SetHeight((rows + 1) * RodSet->UnitHeight);
    Image1->SetWidth((int(SampleNumber.size()) + 2) * (RodSet->RodWidth + 4));

    TCanvas &canvas = Image1->Canvas();
    canvas.SetBrushColor(clWhite);
    canvas.Rectangle(0, 0, Image1->width(), Image1->height());
    DrawUsageSample(*RodSet, SampleNumber, canvas);
    UsageMemo1->show();
    Usagememo2->show();
}

void TForm1::SampleBtnExit(QObject *) {
    UsageMemo1->hide();
    Usagememo2->hide();
    Image1->SetTop(SavedImageTop);
    Image1->SetHeight(0);
}
