#pragma once

#include "ScreenSheet.h"
#include "SheetLayout.h"

#include <QImage>
#include <QRect>
#include <vector>

class QPainter;

// The sheets of a layout side by side on gray, as a window previews them: each sheet at
// DotsPerMm pixels a millimetre, Gap pixels from its neighbours and the edges, drawn at the
// screen's device pixel ratio. A sheet is drawn the first time it is asked for and kept, so that
// a window paints only the sheets in view and paints a sheet once however often it is shown; a
// new layout is a new preview. Each strip is copied from the pictures given, which outlive the
// preview, so that a change of the margins or the paper draws no strip anew.
class TSheetsPreview {
public:
    static constexpr double DotsPerMm = 1.6;
    static constexpr int Gap = 12;

    // `ratio`: device pixels a pixel of the window; `pictures`: the strips' pictures to copy,
    // or none to draw every strip in place.
    explicit TSheetsPreview(TSheetLayout layout, qreal ratio = 1,
                            TStripPictures *pictures = nullptr);

    const TSheetLayout &Layout() const { return layout_; }
    qreal Ratio() const { return ratio_; }
    // The scale a preview draws its sheets at, in device pixels: the rods at twice the preview's
    // resolution.
    static TScreenScale ScaleAt(qreal ratio);
    // The whole preview's size, and where a sheet stands in it, in the window's pixels.
    QSize Size() const;
    QRect SheetRect(int sheet) const;

    // One sheet as the preview shows it: PaintScreenSheet on a white RGB32 bitmap of the sheet's
    // place in device pixels, at the ratio.
    const QImage &Sheet(int sheet);
    // The part `area` of the preview, at its place in the painter's coordinates.
    void Paint(QPainter &painter, const QRect &area);
    // The whole preview on one bitmap, at the ratio.
    QImage Image();
    // Forgets the sheets drawn so far; each is drawn again when next asked for.
    void Release();
    int DrawnSheets() const;

    static constexpr QRgb Background = 0xffa0a0a0;

private:
    TSheetLayout layout_;
    qreal ratio_;
    TStripPictures *pictures_;
    QSize sheetSize_;
    std::vector<QImage> sheets_; // null until drawn
};
