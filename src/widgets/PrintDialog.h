#pragma once

class QPrinter;
class QWidget;

// The print dialog of the "Print full rod set" command. It offers the choice of printer, the
// printer's own properties (paper, orientation) and the number of copies; the whole document is
// the only print range, there is no selection and no printing to a file.
class TPrintDialog {
public:
    explicit TPrintDialog(QPrinter &printer);

    // Shows the dialog modally over `parent` and returns whether the user accepted it; on
    // acceptance the chosen printer and its settings are the printer's. It opens on the
    // printer, paper and orientation chosen last. Raises EPrinter, without showing anything,
    // "The print service at SERVER cannot be reached." when there is no printer because the
    // print service is not there, and "There is no default printer currently selected" when
    // the system has no printer, or when the printer has none chosen and there is no default.
    bool Execute(QWidget *parent);

private:
    QPrinter &printer_;
};
