#pragma once

#include <QDialog>
#include <QPageLayout>
#include <QPrinter>

class QPrintPreviewWidget;

// The print preview of a page on the program's printer, with a tool bar of its own: the whole
// page or its width, zoom, the paper upright or turned, the page set-up, and Print. The page
// shown is the one a print job on the printer is laid out on (PrintedPage): the printable area
// for the orientation in force, in the printer's own resolution. It is drawn by whoever answers
// PaintRequested, on a printer of the preview's own that has that page; the paper, the
// orientation and the page set-up chosen in the preview go to the program's printer. Printing
// is the caller's too: Print asks for it with PrintRequested and closes the preview, so that
// the page is printed by the program's own print command rather than by the preview.
class TPrintPreview : public QDialog {
    Q_OBJECT
public:
    TPrintPreview(QPrinter &printer, QWidget *parent);
    ~TPrintPreview() override;

signals:
    // The page is to be drawn on `printer`, which shows it in the preview.
    void PaintRequested(QPrinter *printer);
    // The user chose Print; the preview then closes.
    void PrintRequested();

private:
    void pageSetUp();
    void turnTo(QPageLayout::Orientation orientation);
    // Sets the preview's printer to the page a job on the program's printer is laid out on.
    void takePrintedPage();
    // The same, and draws the page again.
    void showPrintedPage();

    QPrinter &printer_;
    QPrinter page_; // what the view draws on: the destructor deletes the view before it
    QPrintPreviewWidget *view_;
};
