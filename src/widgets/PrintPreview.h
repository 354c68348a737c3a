#pragma once

#include <QDialog>

class QPrinter;
class QPrintPreviewWidget;

// The print preview of a page on the program's printer, with a tool bar of its own: the whole
// page or its width, zoom, the paper upright or turned, the page set-up, and Print. The page is
// drawn by whoever answers PaintRequested. Printing is the caller's too: Print asks for it with
// PrintRequested and closes the preview, so that the page is printed by the program's own
// print command rather than by the preview.
class TPrintPreview : public QDialog {
    Q_OBJECT
public:
    TPrintPreview(QPrinter &printer, QWidget *parent);

signals:
    // The page is to be drawn on `printer`, which shows it in the preview.
    void PaintRequested(QPrinter *printer);
    // The user chose Print; the preview then closes.
    void PrintRequested();

private:
    void pageSetUp();

    QPrinter &printer_;
    QPrintPreviewWidget *view_;
};
