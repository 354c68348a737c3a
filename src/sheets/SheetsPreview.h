#pragma once

#include "SheetLayout.h"

#include <QImage>
#include <QRect>
#include <vector>

class QPainter;

// The sheets of a layout side by side on gray, as a window previews them: each sheet at
// DotsPerMm pixels a millimetre, Gap pixels from its neighbours and the edges. A sheet is drawn
// the first time it is asked for and kept, so that a window paints only the sheets in view and
// paints a sheet once however often it is shown; a new layout is a new preview.
class TSheetsPreview {
public:
    static constexpr double DotsPerMm = 1.6;
    static constexpr int Gap = 12;

    explicit TSheetsPreview(TSheetLayout layout);

    const TSheetLayout &Layout() const { return layout_; }
    // The whole preview's size, and where a sheet stands in it.
    QSize Size() const;
    QRect SheetRect(int sheet) const;

    // One sheet as the preview shows it (PaintSheet on a white bitmap of the sheet's size, the
    // rods drawn at twice the preview's resolution).
    const QImage &Sheet(int sheet);
    // The part `area` of the preview, at its place in the painter's coordinates.
    void Paint(QPainter &painter, const QRect &area);
    // The whole preview on one bitmap.
    QImage Image();
    // Forgets the sheets drawn so far; each is drawn again when next asked for.
    void Release();
    int DrawnSheets() const;

    static constexpr QRgb Background = 0xffa0a0a0;

private:
    TSheetLayout layout_;
    QSize sheetSize_;
    std::vector<QImage> sheets_; // null until drawn
};
