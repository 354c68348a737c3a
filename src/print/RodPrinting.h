#pragma once

class QPrinter;
class TRodSet;

// Prints one page holding a full set scaled to the printable area: begins the document on the
// printer, derives the rod set's four measures from the printable area in device dots
//   UnitHeight = height div 47, RodWidth = (width div 13) - 5, FontSize = 0, RodGap = 10
// draws the set with the printer's vertical resolution as pixels per inch, and ends the
// document. A printer that cannot begin raises EPrinter "Printer selected is not valid" with
// the rod set untouched.
void PrintFullRodSet(TRodSet &rods, QPrinter &printer);
