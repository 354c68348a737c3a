/*
 * Runs the main window: it reads the rod settings from the controls, draws rods into the picture
 * area, and opens the other windows and print commands. A drawing command copies the controls into
 * the shared `RodSet`, draws into a bitmap, hands it to showDrawing and records what was drawn in
 * `lastDrawing_`, which saving and the print preview read later. The usage sample takes another
 * path: it draws straight into the picture, changes `RodSet` for its own size and leaves
 * `lastDrawing_` alone. Buttons and menu actions reach their handlers through TApplication::Run,
 * so a handler may report a problem by throwing.
 */
#include "U_Dorvelle.h"

#include "U_DorvelleInfo.h"
#include "app/DivideDialog.h"
#include "app/MultiplyDialog.h"
#include "app/PracticeWindow.h"
#include "app/PrintCommand.h"
#include "app/SheetsDialog.h"
#include "canvas/Bitmap.h"
#include "canvas/Conversion.h"
#include "canvas/Errors.h"
#include "canvas/Units.h"
#include "division/DivisionSet.h"
#include "output/PictureExport.h"
#include "print/RodPrinting.h"
#include "rods/RodChoice.h"
#include "rods/RodSettings.h"
#include "rods/UsageSample.h"
#include "widgets/Application.h"
#include "widgets/ExitEvent.h"
#include "widgets/Image.h"
#include "widgets/PrintPreview.h"
#include "widgets/Printer.h"
#include "widgets/RadioGroup.h"
#include "widgets/SaveDialog.h"
#include "widgets/UpDown.h"

#include <QAction>
#include <QCloseEvent>
#include <QPrinter>
#include <QRadioButton>
#include <cmath>

TForm1 *Form1 = nullptr;

namespace {

// The number the usage sample multiplies, by its number of digits.
const QString SampleNumber = QStringLiteral("8563");

// What the picture shows, in words, for assistive technology.
QString PictureDescription(const TRodSet &rods, const TRodChoice &choice) {
    // For one rod and all boxes, with "7" as the digit, this gives "Every box of rod 7"; the index
    // text is not read then. The numbers come from the choice's texts, the sizes from the rod set.
    QString what;
    if (choice.AllRods && choice.AllBoxes)
        what = TForm1::tr("Full set of rods");
    else if (choice.AllRods)
        what = TForm1::tr("Box %1 of every rod").arg(StrToInt(choice.IndexText));
    else if (choice.AllBoxes)
        what = TForm1::tr("Every box of rod %1").arg(StrToInt(choice.DigitText));
    else
        what = TForm1::tr("Box %1 of rod %2")
                   .arg(StrToInt(choice.IndexText))
                   .arg(StrToInt(choice.DigitText));
    // `what` goes in first, with its own markers already filled: arg replaces the lowest marker
    // left in the whole string, so a leftover "%1" inside it would take the rod width.
    return TForm1::tr("%1, rod width %2, unit height %3")
        .arg(what)
        .arg(rods.RodWidth)
        .arg(rods.UnitHeight);
}

} // namespace

const QStringList &TForm1::UsageTextAbove() {
    // Built and translated once, at the first call, so a translator has to be installed before the
    // window is made. The example's number is written out here and in the text below, apart from
    // `SampleNumber`; a change to one needs the others changed too.
    static const QStringList lines{
        tr("To use Dorvelle's Rods to multiply, print a set of rods on havy paper "
           "and cut them into "),
        tr("separate strips. "),
        QString(),
        tr("Here's an example of how to multiply 8563 by 4.  First, arrange the "
           "Index, 8,5,6 and 3 "),
        tr("rods from left to right. "),
    };
    return lines;
}

const QStringList &TForm1::UsageTextBelow() {
    // The numbers belong together: 8563 x 4 = 34252, and its last digit is the 2 of 3 x 4 = 12,
    // where the reader starts.
    static const QStringList lines{
        tr("Now, starting at the right-most rod, the \"3\" rod,  move down to the "
           "\"4' row "),
        tr("(indicated by the index rod).  The topmost number at this intersection "
           "point is \"2\" "),
        tr("and is the rightmost number in the answer.  Now starting with this "
           "position, simply "),
        tr("follow the \"arrows\" to the left to produce the answer,  34252."),
        QStringLiteral(" "),
    };
    return lines;
}

TForm1::TForm1(QWidget *parent) : TForm(10, parent) {
    // Creates the controls that everything below uses, so it has to come first.
    setupUi(this);
    ScaleToScreen(Client);
    move(-4, -4); // the restored place; the window starts maximised
    SetOuterSize(size());
    SetClientColour(Client);

    const struct {
        TUpDown *upDown;
        QLineEdit *edit;
        TSetting setting;
    } settings[] = {{BarWidthUpDn, BarWidthEdt, RodSettings::RodWidth},
                    {BarHeightUpDn, BarHeightEdt, RodSettings::UnitHeight},
                    {FontsizeUpDn, FontSizeEdt, RodSettings::FontSize},
                    {DigitUpDn, DigitEdt, RodSettings::Digit},
                    {IndexUpDn, IndexEdt, RodSettings::Index}};
    // The limits go in before the position, so that the initial value is set within its final
    // range.
    for (const auto &[upDown, edit, setting] : settings) {
        upDown->SetAssociate(edit);
        upDown->SetMin(setting.Min);
        upDown->SetMax(setting.Max);
        upDown->SetPosition(setting.Initial);
    }
    UsageMemo1->setPlainText(UsageTextAbove().join(u'\n'));
    Usagememo2->setPlainText(UsageTextBelow().join(u'\n'));
    setTabOrder();
    nameControls();
    bindHandlers();
    createPictureMenu();
    BarHeightEdt->setFocus();
    // `RodSet` is null until FormCreate has run, and the drawing handlers use it unchecked. They
    // are only connected above; no click can reach them before the constructor is done.
    TApplication::Run([this] { FormCreate(this); });
}

TForm1::~TForm1() = default;

void TForm1::bindHandlers() {
    // The button and handler are captured by value because the connection outlives this call. The
    // inner lambda refers to them by reference, which relies on Run calling it before it returns.
    auto onClick = [this](QPushButton *button, void (TForm1::*handler)(QObject *)) {
        connect(button, &QPushButton::clicked, this,
                [this, button, handler] { TApplication::Run([&] { (this->*handler)(button); }); });
    };
    onClick(DrawItBtn, &TForm1::DrawItBtnClick);
    onClick(PrintBtn, &TForm1::PrintBtnClick);
    onClick(BkgndBtn, &TForm1::BkgndBtnClick);
    onClick(SampleBtn, &TForm1::SampleBtnClick);
    // Leaving the sample button is what ends the sample, so this has to stay paired with its click
    // handler.
    TExitEvent::Watch(SampleBtn,
                      [this] { TApplication::Run([this] { SampleBtnExit(SampleBtn); }); });
}

void TForm1::createPictureMenu() {
    Image1->setContextMenuPolicy(Qt::ActionsContextMenu);
    addPictureAction(tr("Save picture as..."), QKeySequence::Save, &TForm1::SavePictureClick);
    addPictureAction(tr("Copy picture"), QKeySequence(QStringLiteral("Ctrl+Shift+C")),
                     &TForm1::CopyPictureClick);
    addPictureAction(tr("Print preview..."), QKeySequence(QStringLiteral("Ctrl+Shift+P")),
                     &TForm1::PrintPreviewClick);
    addPictureAction(tr("Multiply a number..."), QKeySequence(QStringLiteral("Ctrl+M")),
                     &TForm1::MultiplyClick);
    // An empty key sequence gives the action no shortcut; it is reached from the menu alone.
    addPictureAction(tr("Draw division set"), QKeySequence(), &TForm1::DrawDivisionSetClick);
    addPictureAction(tr("Print division set..."), QKeySequence(), &TForm1::PrintDivisionSetClick);
    addPictureAction(tr("Divide a number..."), QKeySequence(QStringLiteral("Ctrl+D")),
                     &TForm1::DivideClick);
    addPictureAction(tr("Make a set..."), QKeySequence(QStringLiteral("Ctrl+Shift+M")),
                     &TForm1::MakeSetClick);
    addPictureAction(tr("Practise..."), QKeySequence(QStringLiteral("Ctrl+E")),
                     &TForm1::PractiseClick);
    // The keyboard's menu keys open the picture's menu from any control of the window.
    auto *openMenu = new QAction(this);
    openMenu->setShortcuts({QKeySequence(Qt::SHIFT | Qt::Key_F10), QKeySequence(Qt::Key_Menu)});
    openMenu->setShortcutContext(Qt::WindowShortcut);
    // Opens the same menu as a right click on the picture, though the focus may be elsewhere.
    connect(openMenu, &QAction::triggered, Image1, &TImage::PopupMenu);
    addAction(openMenu);
}

void TForm1::addPictureAction(const QString &text, const QKeySequence &shortcut,
                              void (TForm1::*handler)(QObject *)) {
    // One action serves both the menu and the shortcut. Two separate actions with the same keys in
    // one window would make the shortcut ambiguous, and Qt would then trigger neither.
    auto *action = new QAction(text, this);
    action->setShortcut(shortcut);
    action->setShortcutContext(Qt::WindowShortcut);
    connect(action, &QAction::triggered, this,
            [this, action, handler] { TApplication::Run([&] { (this->*handler)(action); }); });
    // On the picture for its menu, and on the window for the shortcut.
    Image1->addAction(action);
    addAction(action);
}

void TForm1::nameControls() {
    // Each edit and up-down by the label it stands beside; buttons, radio items and groups carry
    // their own captions.
    auto byLabel = [](const QString &label, std::initializer_list<QWidget *> controls) {
        // simplified() turns line breaks and runs of spaces into single spaces, so a label broken
        // over two lines is still read out as one phrase.
        for (QWidget *control : controls)
            control->setAccessibleName(label.simplified());
    };
    byLabel(Label3->text(), {BarWidthEdt, BarWidthUpDn});
    byLabel(Label4->text(), {BarHeightEdt, BarHeightUpDn});
    byLabel(Label5->text(), {FontSizeEdt, FontsizeUpDn});
    // Item 0 is the choice of a single rod, the one that uses the digit edit; item 1 stands for
    // all of them, as DrawItBtnClick reads it. The index group below is laid out the same way.
    byLabel(RodRadioGrp->Item(0)->text(), {DigitEdt, DigitUpDn});
    byLabel(IndexRadioGrp->Item(0)->text(), {IndexEdt, IndexUpDn});
    UsageMemo1->setAccessibleName(tr("How to use the rods"));
    Usagememo2->setAccessibleName(tr("How to read the sample"));
    Image1->setAccessibleName(tr("Picture"));
}

void TForm1::setTabOrder() {
    // Per parent: inside the rod size box, then the window's own controls.
    const QList<QWidget *> order{BarHeightEdt,
                                 BarWidthEdt,
                                 DrawItBtn,
                                 PrintBtn,
                                 FontSizeEdt,
                                 BkgndBtn,
                                 SampleBtn,
                                 Usagememo2,
                                 UsageMemo1,
                                 RodRadioGrp->Item(0),
                                 RodRadioGrp->Item(1),
                                 DigitEdt,
                                 IndexRadioGrp->Item(0),
                                 IndexRadioGrp->Item(1),
                                 IndexEdt};
    // Links each control to the one before it, from the front: 15 controls take 14 links. A new
    // control belongs in the list at its place, not in a separate call.
    for (qsizetype i = 1; i < order.size(); ++i)
        QWidget::setTabOrder(order[i - 1], order[i]);
}

void TForm1::closeEvent(QCloseEvent *event) {
    // The base class handles the event first, so that the test below sees whether the close was
    // accepted in the end.
    TForm::closeEvent(event);
    // Closing the main window ends the program, whatever other window is open.
    if (event->isAccepted())
        QCoreApplication::quit();
}

void TForm1::FormCreate(QObject *) {
    RodSet = std::make_unique<TRodSet>();
}

void TForm1::FormActivate(QObject *) {
    // Read from the up-downs rather than from `RodSet`, which may hold the size of the last
    // drawing or of the usage sample. The height is that of a whole rod: the unit height times its
    // rows down to the last box.
    const int width = BarWidthUpDn->ReadPosition();
    const int height = BarHeightUpDn->ReadPosition();
    BarSizeLbl->setText(tr("Total rod size is %1 X %2")
                            .arg(width)
                            .arg(height * TRodGeometry::RodRows(Units::LastBox).get()));
}

void TForm1::takeDrawSettings() {
    // These values stay in the shared rod set after the drawing, and PrintBtnClick passes them on.
    // Call this before anything that reads the rod set, since the usage sample leaves its own
    // height and font size there.
    RodSet->UnitHeight = BarHeightUpDn->ReadPosition();
    RodSet->RodWidth = BarWidthUpDn->ReadPosition();
    RodSet->FontSize = FontsizeUpDn->ReadPosition();
    RodSet->RodGap = RodSettings::DrawGap;
}

void TForm1::showDrawing(TBitmap &&bitmap, const QString &description) {
    // The size is read before the bitmap is moved into the picture; after the move it may no
    // longer be there.
    Image1->SetHeight(bitmap.Height());
    Image1->SetWidth(bitmap.Width());
    Image1->Assign(std::move(bitmap));
    Image1->setAccessibleDescription(description);
}

void TForm1::DrawItBtnClick(QObject *) {
    TBitmap bitmap;
    bitmap.Canvas().SetBrushColor(clWhite);
    takeDrawSettings();
    // The texts are copied as they stand now, so later typing does not alter what a saved picture
    // shows.
    const TRodChoice choice{RodRadioGrp->ItemIndex() == 1, IndexRadioGrp->ItemIndex() == 1,
                            DigitEdt->text(), IndexEdt->text()};
    DrawRodChoice(*RodSet, choice, bitmap);
    showDrawing(std::move(bitmap), PictureDescription(*RodSet, choice));
    // A copy of the rod set, not a reference: the usage sample changes the shared one afterwards.
    // As this comes last, a drawing that throws leaves both the earlier picture and its record in
    // place.
    lastDrawing_ = TDrawing{*RodSet, choice};
}

void TForm1::PrintBtnClick(QObject *) {
    PrintRodSetWithDialog(*RodSet, this);
}

void TForm1::SavePictureClick(QObject *) {
    // Thrown rather than shown here, since the action runs this handler inside TApplication::Run.
    if (!lastDrawing_)
        throw Exception(tr("There is no picture to save yet: press \"Draw it\" first"));
    const QString fileName =
        AskSaveFileName(this, tr("Save picture as"), QStringLiteral("rods"),
                        {{tr("PNG image (*.png)"), QStringLiteral("png")},
                         {tr("SVG drawing (*.svg)"), QStringLiteral("svg")},
                         {tr("PDF page with a full set (*.pdf)"), QStringLiteral("pdf"),
                          QStandardPaths::DocumentsLocation}});
    // An empty name means that nothing was chosen, so nothing is written.
    if (fileName.isEmpty())
        return;
    // A PDF is the printed page, on the paper and in the orientation of the page set-up.
    const QPageLayout layout = Printer().pageLayout();
    TPageSetup page;
    // A custom paper size has no id to pass on, so the page then keeps the default paper of
    // TPageSetup; the orientation is taken over either way.
    if (layout.pageSize().id() != QPageSize::Custom)
        page.Paper = layout.pageSize().id();
    page.Landscape = layout.orientation() == QPageLayout::Landscape;
    // Draws anew from the recorded settings instead of saving the screen's pixels. While the usage
    // sample shows, this still saves the last drawing, unlike CopyPictureClick.
    SaveRodPicture(fileName, lastDrawing_->Rods, lastDrawing_->Choice, page, lastDrawing_->Set);
}

void TForm1::CopyPictureClick(QObject *) {
    const TBitmap *picture = Image1->Picture();
    // With nothing to copy, the clipboard keeps what it had.
    if (!picture || picture->Image().isNull())
        return;
    // The sample is drawn over the earlier picture: what the screen shows is only its part.
    CopyPictureToClipboard(sampleShown_ ? Image1->ShownPicture() : picture->Image());
}

void TForm1::PrintPreviewClick(QObject *) {
    // The page of the set the picture shows: the dividing set once "Draw division set" drew it.
    const bool dividing = lastDrawing_ && lastDrawing_->Set == TSetKind::Dividing;
    TPrintPreview preview(Printer(), this);
    // The preview draws with a rod set of its own: looking changes nothing of the window's.
    connect(&preview, &TPrintPreview::PaintRequested, this, [dividing](QPrinter *printer) {
        TApplication::Run([printer, dividing] {
            if (dividing) {
                PrintDivisionSet(*printer);
            } else {
                TRodSet rods;
                PrintFullRodSet(rods, *printer);
            }
        });
    });
    // Printing from the preview is the print command, on the page set up there, so that its
    // job is checked as every other.
    bool print = false;
    // Only noted here and acted on after exec returns, so the print command starts once the
    // preview is done. Capturing the local by reference works because exec ends before it goes out
    // of scope.
    connect(&preview, &TPrintPreview::PrintRequested, this, [&print] { print = true; });
    preview.exec();
    if (print && dividing) {
        PrintDivisionSetWithDialog(this);
    } else if (print) {
        // A fresh rod set, as in the preview's own painting, so that the print matches what was
        // looked at and not the window's current sizes.
        TRodSet rods;
        PrintRodSetWithDialog(rods, this);
    }
}

void TForm1::PractiseClick(QObject *) {
    // The QPointer turns null by itself if the window is ever destroyed, and the next call then
    // makes a new one. As a child of this form it is deleted with it.
    if (!practiceWindow_)
        practiceWindow_ = new TPracticeWindow(this); // kept with its series for the whole run
    // Calling show on a window already open does nothing; raise and activateWindow bring it
    // forward from behind the others. The other window handlers do the same.
    practiceWindow_->show();
    practiceWindow_->raise();
    practiceWindow_->activateWindow();
}

void TForm1::MakeSetClick(QObject *) {
    if (!sheetsDialog_)
        sheetsDialog_ = new TSheetsDialog(this); // kept with its settings for the whole run
    sheetsDialog_->show();
    sheetsDialog_->raise();
    sheetsDialog_->activateWindow();
}

void TForm1::MultiplyClick(QObject *) {
    if (!multiplyDialog_) {
        // Kept for the whole run, closed or open, so that nothing typed or stepped to is lost.
        multiplyDialog_ = new TMultiplyDialog(this);
    }
    multiplyDialog_->show();
    multiplyDialog_->raise();
    multiplyDialog_->activateWindow();
}

void TForm1::DrawDivisionSetClick(QObject *) {
    TBitmap bitmap;
    bitmap.Canvas().SetBrushColor(clWhite);
    takeDrawSettings();
    // Built from the geometry just copied from the controls, so takeDrawSettings has to run before
    // it.
    const TDivisionSet set(RodSet->Geometry());
    // The bitmap gets its size before the set is drawn, as there would be no area to draw on
    // otherwise.
    bitmap.SetHeight(set.PictureHeight());
    bitmap.SetWidth(set.PictureWidth());
    set.DrawPicture(bitmap.Canvas());
    showDrawing(std::move(bitmap), tr("Full dividing set, rod width %1, unit height %2")
                                       .arg(RodSet->RodWidth)
                                       .arg(RodSet->UnitHeight));
    // The empty choice is only a filler, as a dividing set is drawn whole. The kind is what
    // counts: it makes the print preview show this set and tells saving which one to write.
    lastDrawing_ = TDrawing{*RodSet, TRodChoice{}, TSetKind::Dividing};
}

void TForm1::PrintDivisionSetClick(QObject *) {
    PrintDivisionSetWithDialog(this);
}

void TForm1::DivideClick(QObject *) {
    if (!divideDialog_) {
        // Kept for the whole run, closed or open, so that nothing typed or stepped to is lost.
        divideDialog_ = new TDivideDialog(this);
    }
    divideDialog_->show();
    divideDialog_->raise();
    divideDialog_->activateWindow();
}

void TForm1::BkgndBtnClick(QObject *) {
    // Expects the global pointer to be set already; the form is not created on demand here.
    InfoForm->show();
    InfoForm->raise();
    InfoForm->activateWindow();
}

void TForm1::SampleBtnClick(QObject *) {
    const int rows = TRodGeometry::RodRows(int(SampleNumber.size())).get();
    // The space between the two texts in device pixels, which the picture shows one to one.
    const int space = int(std::lround((Usagememo2->y() - UsageMemo1->y() - UsageMemo1->height()) *
                                      Image1->devicePixelRatioF()));
    // One unit more than the rows is fitted into the space, rounded down. If there were 11 rows
    // and 250 pixels, the unit height would be 250 / 12 = 20 and the picture 240 high. The shared
    // rod set is overwritten here; takeDrawSettings puts the controls' values back at the next
    // drawing.
    RodSet->UnitHeight = space / (rows + 1);
    RodSet->RodWidth = BarWidthUpDn->ReadPosition();
    RodSet->FontSize = 10;
    // A press while the sample shows keeps the place the picture had before the first one.
    if (!sampleShown_)
        SavedImageTop = Image1->y();
    sampleShown_ = true;
    Image1->SetTop(UsageMemo1->y() + UsageMemo1->height() + 5);
    Image1->SetHeight((rows + 1) * RodSet->UnitHeight);
    // Four digits plus 2 make six places, each 4 wider than a rod: a rod width of 40 gives 6 x 44
    // = 264.
    Image1->SetWidth((int(SampleNumber.size()) + 2) * (RodSet->RodWidth + 4));

    // The size is set before drawing begins, and the white rectangle then covers whatever was in
    // that area.
    TCanvas &canvas = Image1->BeginDrawing();
    canvas.SetBrushColor(clWhite);
    canvas.Rectangle(0, 0, Image1->Width(), Image1->Height());
    DrawUsageSample(*RodSet, SampleNumber, canvas);
    // The sample multiplies by its number of digits, so four digits give the 4 that the usage
    // texts speak of, and 8563 x 4 = 34252 here as there. A number of another length would change
    // the multiplier too.
    const int multiplier = int(SampleNumber.size());
    Image1->setAccessibleDescription(tr("Usage sample: %1 x %2 = %3, rod width %4, unit height %5")
                                         .arg(SampleNumber)
                                         .arg(multiplier)
                                         .arg(SampleNumber.toInt() * multiplier)
                                         .arg(RodSet->RodWidth)
                                         .arg(RodSet->UnitHeight));
    UsageMemo1->show();
    Usagememo2->show();
}

void TForm1::SampleBtnExit(QObject *) {
    // Passing the button by with no sample shown leaves the picture where it is.
    if (!sampleShown_)
        return;
    // Cleared first thing, so a second exit does nothing and the next press saves the picture's
    // place afresh.
    sampleShown_ = false;
    UsageMemo1->hide();
    Usagememo2->hide();
    Image1->SetTop(SavedImageTop);
    // Nothing is left to see until showDrawing sets a height again. `lastDrawing_` stays, so the
    // last drawing can still be saved.
    Image1->SetHeight(0);
    Image1->setAccessibleDescription(QString());
}
