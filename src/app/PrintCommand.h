#pragma once

class QWidget;
class TRodSet;
class TSheetLayout;
struct TDivision;
struct TDivisionView;
struct TMultiplication;
struct TMultiplicationView;
struct TWorkedMeasures;

// The "Print full rod set" command: shows the print dialog on the program's one printer over
// `parent` and, when the user accepts it, prints one page holding a full set scaled to that
// printer's page as a job of the print service named "Dorvelle's Multiplying Rods - full set",
// with the copies, paper and orientation chosen (PrintFullRodSet). A cancelled dialog leaves
// the rod set as it was and starts no job. Raises EPrinter with the message for the user when
// there is no printer to choose, when the chosen one cannot begin a document (the rod set then
// unchanged) or when the service does not accept the page; nothing is then printed.
void PrintRodSetWithDialog(TRodSet &rods, QWidget *parent);

// The multiplication window's "Print...": the same print dialog on the same printer and, when
// the user accepts it, one page with the multiplication as the view shows it, scaled to the
// page (PrintMultiplication), as a job named after the multiplication ("Dorvelle's Multiplying
// Rods - 8563 x 4"). Raises EPrinter as PrintRodSetWithDialog does.
void PrintMultiplicationWithDialog(const TMultiplication &multiplication,
                                   const TMultiplicationView &view, const TWorkedMeasures &measures,
                                   QWidget *parent);

// The division window's "Print...": the same dialog, then one page with the division as the view
// shows it, scaled to the page (PrintDivision), as a job named after the division ("Dorvelle's
// Multiplying Rods - 8563 / 4"). Raises EPrinter as PrintRodSetWithDialog does.
void PrintDivisionWithDialog(const TDivision &division, const TDivisionView &view,
                             const TWorkedMeasures &measures, QWidget *parent);

// The "Print division set..." command: the same dialog, then one page holding the dividing set
// scaled to the printer's page by the same rule (PrintDivisionSet). Raises EPrinter as above.
void PrintDivisionSetWithDialog(QWidget *parent);

// The "Make a set" window's "Print...": the same dialog, then every sheet as one job at true size
// on the sheets' paper, whatever paper the dialog had (PrintSheets). Raises EPrinter as above.
void PrintSheetsWithDialog(const TSheetLayout &layout, QWidget *parent);
