#include "U_Dorvelle.h"

#include "platform/Bitmap.h"
#include "platform/widgets/Application.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/RadioGroup.h"
#include "platform/widgets/UpDown.h"
#include "rods/RodChoice.h"

#include <QCloseEvent>
#include <QRadioButton>

TForm1 *Form1 = nullptr;

TForm1::TForm1(QWidget *parent) : TForm(parent) {
    setupUi(this);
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

void TForm1::PrintBtnClick(QObject *) {}

void TForm1::BkgndBtnClick(QObject *) {}

void TForm1::SampleBtnClick(QObject *) {}

void TForm1::SampleBtnExit(QObject *) {}
