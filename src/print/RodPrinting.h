#pragma once

#include <QSize>
#include <functional>

class QPrinter;
class TCanvas;
class TRodSet;

// Prints one page: begins the document on the printer, hands `draw` a canvas on the page, with
// the printer's vertical resolution as pixels per inch, and the printable area's size in device
// dots, read once the document has begun, and ends the document. A printer that cannot begin
// raises EPrinter "Printer selected is not valid" before `draw` is called; a drawing that raises
// aborts the job, so that no page drawn in part reaches the spooler, and the exception goes on.
void PrintOnePage(QPrinter &printer, const std::function<void(TCanvas &, QSize)> &draw);

// Prints one page holding a full set scaled to the printable area: begins the document on the
// printer, derives the rod set's four measures from the printable area in device dots
//   UnitHeight = height div 47, RodWidth = (width div 13) - 5, FontSize = 0, RodGap = 10
// draws the set with the printer's vertical resolution as pixels per inch, and ends the
// document. A printer that cannot begin raises EPrinter "Printer selected is not valid" with
// the rod set untouched.
void PrintFullRodSet(TRodSet &rods, QPrinter &printer);

// Prints one page holding the dividing set scaled to the printable area by the same rule, for its
// twelve rulers and 45 unit rows:
//   UnitHeight = height div 46, RodWidth = (width div 14) - 5, FontSize = 0, RodGap = 10
// Raises EPrinter as PrintFullRodSet does.
void PrintDivisionSet(QPrinter &printer);
