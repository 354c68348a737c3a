#include "PrintDialog.h"

#include "canvas/Errors.h"
#include "print/PrintJob.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QEvent>
#include <QPageSize>
#include <QPointer>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <algorithm>

namespace {

// Qt's dialog on this platform offers page ranges whatever its options say, a page set (odd or
// even pages) and a reverse order besides, and offers them again whenever another printer is
// picked: the whole document, in its order, is kept the only choice.
//
// The printer's properties (paper, orientation) open on the printer's default paper rather than
// the paper chosen last, and what they show is applied to the printer when the dialog is
// accepted, whether the user saw them or not: they open here on the paper chosen last, and
// unless the user accepted them that paper is the printer's again (KeepPaper).
class WholeDocumentPrintDialog : public QPrintDialog {
public:
    WholeDocumentPrintDialog(QPrinter *printer, QWidget *parent)
        : QPrintDialog(printer, parent), paper_(printer->pageLayout().pageSize()) {}

    void KeepPaper() {
        if (propertiesAccepted_)
            return;
        const QList<QPageSize> offered = QPrinterInfo(*printer()).supportedPageSizes();
        if (std::any_of(offered.begin(), offered.end(),
                        [this](const QPageSize &paper) { return paper.isEquivalentTo(paper_); }))
            printer()->setPageSize(paper_);
    }

    void setVisible(bool visible) override {
        QPrintDialog::setVisible(visible);
        if (!visible) {
            QCoreApplication::instance()->removeEventFilter(this);
            return;
        }
        // The properties are a window of their own, made when first asked for.
        QCoreApplication::instance()->installEventFilter(this);
        if (auto *pageSet = findChild<QComboBox *>(QStringLiteral("pageSetCombo")))
            pageSet->setCurrentIndex(0); // all pages
        if (auto *reverse = findChild<QCheckBox *>(QStringLiteral("reverse")))
            reverse->setChecked(false);
        for (const char *range : {"printRange", "pagesRadioButton", "printSelection",
                                  "printCurrentPage", "pageSetCombo", "reverse"})
            if (auto *choice = findChild<QWidget *>(QString::fromLatin1(range))) {
                choice->setEnabled(false);
                ranges_.append(choice);
            }
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override {
        if (event->type() == QEvent::EnabledChange && ranges_.contains(watched)) {
            auto *choice = static_cast<QWidget *>(watched);
            if (choice->isEnabled())
                choice->setEnabled(false);
        } else if (event->type() == QEvent::Show) {
            if (auto *properties = qobject_cast<QDialog *>(watched);
                properties && properties->inherits("QPrintPropertiesDialog") && isMine(properties))
                showPaperChosenLast(properties);
        }
        return QPrintDialog::eventFilter(watched, event);
    }

private:
    bool isMine(const QObject *object) const {
        for (const QObject *o = object->parent(); o; o = o->parent())
            if (o == this)
                return true;
        return false;
    }

    // Once for each properties window (another printer has another).
    void showPaperChosenLast(QDialog *properties) {
        if (primed_.contains(properties))
            return;
        primed_.append(properties);
        connect(properties, &QDialog::accepted, this, [this] { propertiesAccepted_ = true; });
        if (auto *papers = properties->findChild<QComboBox *>(QStringLiteral("pageSizeCombo")))
            for (int i = 0; i < papers->count(); ++i)
                if (papers->itemData(i).value<QPageSize>().isEquivalentTo(paper_))
                    papers->setCurrentIndex(i);
    }

    const QPageSize paper_;
    QList<QPointer<QObject>> ranges_, primed_;
    bool propertiesAccepted_ = false;
};

} // namespace

TPrintDialog::TPrintDialog(QPrinter &printer) : printer_(printer) {}

bool TPrintDialog::Execute(QWidget *parent) {
    const QStringList printers = QPrinterInfo::availablePrinterNames();
    if (!printers.contains(printer_.printerName())) {
        const QString fallback = QPrinterInfo::defaultPrinterName();
        if (!printers.contains(fallback)) {
            // No printer at all may be a print service that is not there.
            if (printers.isEmpty())
                RequirePrintService();
            throw EPrinter(QCoreApplication::translate(
                "PrintDialog", "There is no default printer currently selected"));
        }
        printer_.setPrinterName(fallback);
    }

    printer_.setPrintRange(QPrinter::AllPages);
    WholeDocumentPrintDialog dialog(&printer_, parent);
    dialog.setOptions(QAbstractPrintDialog::PrintShowPageSize |
                      QAbstractPrintDialog::PrintCollateCopies);
    if (dialog.exec() != QDialog::Accepted)
        return false;
    dialog.KeepPaper();
    return true;
}
