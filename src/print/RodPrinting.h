#pragma once

#include <QSize>
#include <functional>

class QPagedPaintDevice;
class TCanvas;
class TRodSet;

// Draws one page on any paged device (a PDF writer, a printer, a print preview): begins the
// page, hands `draw` a canvas on it, with the device's vertical resolution as pixels per inch,
// and the printable area's size in device dots, read once the page has begun, and ends the
// page. A device that cannot begin raises EPrinter "Printer selected is not valid" before
// `draw` is called; an exception from `draw` goes on, the page left for the caller to discard.
void PrintOnePage(QPagedPaintDevice &page, const std::function<void(TCanvas &, QSize)> &draw);

// Draws one page (PrintOnePage) holding a picture in the middle of the printable area: `layOut`
// is handed the printable area's size, works out the picture for it and returns its size;
// `draw` then draws it from the canvas's origin, which lies where the picture stands centred.
void PrintCentred(QPagedPaintDevice &page, const std::function<QSize(QSize)> &layOut,
                  const std::function<void(TCanvas &)> &draw);

// Draws one page holding a full set scaled to the printable area (PrintOnePage), with the rod
// set's four measures derived from the printable area in device dots
//   UnitHeight = height div 47, RodWidth = (width div 13) - 5, FontSize = 0, RodGap = 10
// A device that cannot begin raises EPrinter "Printer selected is not valid" with the rod set
// untouched.
void PrintFullRodSet(TRodSet &rods, QPagedPaintDevice &page);

// Draws one page holding the dividing set scaled to the printable area by the same rule, for
// its twelve rulers and 45 unit rows:
//   UnitHeight = height div 46, RodWidth = (width div 14) - 5, FontSize = 0, RodGap = 10
// Raises EPrinter as PrintFullRodSet does.
void PrintDivisionSet(QPagedPaintDevice &page);
