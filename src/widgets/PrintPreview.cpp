#include "PrintPreview.h"

#include "Printer.h"
#include "ScreenBound.h"

#include <QAction>
#include <QActionGroup>
#include <QKeySequence>
#include <QPageSetupDialog>
#include <QPrintPreviewWidget>
#include <QToolBar>
#include <QVBoxLayout>

TPrintPreview::TPrintPreview(QPrinter &printer, QWidget *parent)
    : QDialog(parent), printer_(printer), view_(new QPrintPreviewWidget(&page_, this)) {
    // A page that only the view records: never printed, so no printer's own limits apply.
    page_.setOutputFormat(QPrinter::PdfFormat);
    // The view draws the page once it is first shown, when PaintRequested is answered.
    takePrintedPage();
    setObjectName(QStringLiteral("PrintPreview"));
    setWindowTitle(tr("Print preview"));
    view_->setObjectName(QStringLiteral("PreviewVw"));
    connect(view_, &QPrintPreviewWidget::paintRequested, this, &TPrintPreview::PaintRequested);

    auto *tools = new QToolBar(this);
    tools->setObjectName(QStringLiteral("PreviewTools"));
    // The references caught here serve only while the constructor runs; each handler is copied
    // into its connection and must catch by value what it needs later.
    auto add = [&](const QString &text, const QKeySequence &keys, auto handler) {
        QAction *action = tools->addAction(text);
        action->setShortcut(keys);
        connect(action, &QAction::triggered, this, handler);
        return action;
    };
    auto *fit = new QActionGroup(this);
    for (QAction *action :
         {add(tr("Fit page"), QKeySequence(), [this] { view_->fitInView(); }),
          add(tr("Fit width"), QKeySequence(), [this] { view_->fitToWidth(); })}) {
        action->setCheckable(true);
        fit->addAction(action);
    }
    // Checking an action in code does not trigger it, so the fit itself is set by fitInView below.
    fit->actions().constFirst()->setChecked(true);
    // Zooming leaves either fit.
    auto zoom = [fit](auto step) {
        return [fit, step] {
            if (QAction *checked = fit->checkedAction())
                checked->setChecked(false);
            step();
        };
    };
    add(tr("Zoom in"), QKeySequence::ZoomIn, zoom([this] { view_->zoomIn(); }));
    add(tr("Zoom out"), QKeySequence::ZoomOut, zoom([this] { view_->zoomOut(); }));
    tools->addSeparator();
    auto *turn = new QActionGroup(this);
    QAction *upright =
        add(tr("Portrait"), QKeySequence(), [this] { turnTo(QPageLayout::Portrait); });
    QAction *turned =
        add(tr("Landscape"), QKeySequence(), [this] { turnTo(QPageLayout::Landscape); });
    for (QAction *action : {upright, turned}) {
        action->setCheckable(true);
        turn->addAction(action);
    }
    // Reads the orientation back from the printer. Checking the button does not trigger it, so
    // this never leads back into turnTo.
    auto showOrientation = [this, upright, turned] {
        (printer_.pageLayout().orientation() == QPageLayout::Landscape ? turned : upright)
            ->setChecked(true);
    };
    showOrientation();
    tools->addSeparator();
    add(tr("Page setup..."), QKeySequence(), [this, showOrientation] {
        pageSetUp();
        // The setup dialog is modal, so by now it has closed and may have turned the page.
        showOrientation();
    });
    QAction *print = add(tr("Print..."), QKeySequence::Print, [this] {
        // Sent before the dialog closes, so directly connected slots run while it is still open.
        emit PrintRequested();
        accept();
    });
    print->setObjectName(QStringLiteral("PrintAct"));

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->setMenuBar(tools);
    layout->addWidget(view_);
    view_->fitInView();
    resize(760, 860);
    TScreenBound::Keep(this);
}

TPrintPreview::~TPrintPreview() {
    // The view points to page_, a member, which would be gone before the base class deletes its
    // child widgets; so the view goes first.
    delete view_;
}

void TPrintPreview::pageSetUp() {
    QPageSetupDialog dialog(&printer_, this);
    if (dialog.exec() == QDialog::Accepted)
        showPrintedPage();
}

void TPrintPreview::turnTo(QPageLayout::Orientation orientation) {
    printer_.setPageOrientation(orientation);
    showPrintedPage();
}

void TPrintPreview::takePrintedPage() {
    const TPdfPage page = PrintedPage(printer_);
    page_.setResolution(page.DotsPerInch);
    page_.setPageLayout(page.Layout);
}

void TPrintPreview::showPrintedPage() {
    // The page must be up to date before the view is told to ask for its contents again.
    takePrintedPage();
    view_->updatePreview();
}
