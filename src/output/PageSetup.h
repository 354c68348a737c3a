#pragma once

#include "print/PdfPage.h"

#include <QPageSize>
#include <QString>

// The page a PDF export prints on: a named paper with margins of 0.25 in on each side, or a
// page whose printable area is exactly Width x Height dots at DotsPerInch, without margins.
struct TPageSetup {
    QPageSize::PageSizeId Paper = QPageSize::A4;
    bool Exact = false; // Width x Height at DotsPerInch instead of Paper
    int Width = 0;
    int Height = 0;
    int DotsPerInch = 0;
    bool Landscape = false;

    // "A4", "Letter", "Legal" or "A3" (in any case), or "WxH@DPI". Raises EExportError for
    // anything else.
    static TPageSetup Parse(const QString &text);

    // The PDF page: its layout, resolution and title. Raises EExportError when no PDF page has
    // this printable area.
    TPdfPage Page() const;

    // The resolution of a named paper's page.
    static constexpr int PaperDotsPerInch = 1200;
    // Pages larger than this in either direction are refused; PDF readers do not show them.
    static constexpr int MaxInches = 200;
    // Resolutions above this are refused: no printer prints finer, and every line of a page
    // costs time in proportion to its length in dots.
    static constexpr int MaxDotsPerInch = 9600;
};
