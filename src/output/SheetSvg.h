#pragma once

#include "sheets/SheetLayout.h"

#include <QByteArray>
#include <QString>
#include <memory>

// One sheet's SVG document for laser cutters: width and height in millimetres, and three layers
// as vector editors and laser software take them, each one colour for one operation: "Engrave",
// the filled areas (digits, triangles, wedges, the texts and the scale) in black without a
// stroke; "Score", every line (frames, dividers, the edges of triangles and wedges, cut marks) in
// blue hairlines; "Cut", each strip's outline grown by half the kerf (with a gutter of 0, every
// stretch neighbours share once) in the cut colour as hairlines of 0.01 mm. Engraved as lines,
// the digits and texts are outlines in "Score" and nothing is filled. Every element carries its
// own stroke and fill; the texts are outlines; the description says what the file was made for.
QByteArray SheetSvg(const TSheetLayout &layout, int sheet);

// The sheets of one layout, as SheetSvg writes them. The sheets of many sets hold the same
// strips at the same places, and the same footer: each strip's rod is taken down once, and each
// strip and each text is written once for the place it lies at and copied wherever it lies
// there again. The layout must outlive the writer.
class TSheetSvgWriter {
public:
    explicit TSheetSvgWriter(const TSheetLayout &layout);
    ~TSheetSvgWriter();
    TSheetSvgWriter(const TSheetSvgWriter &) = delete;
    TSheetSvgWriter &operator=(const TSheetSvgWriter &) = delete;

    QByteArray Sheet(int sheet);

private:
    struct TParts;
    const TSheetLayout &layout_;
    std::unique_ptr<TParts> parts_;
};

// What the sheet was made for, as its description says: the set and its copies, the measures,
// the kerf, the cut colour, the engraving, the sheet's number and the paper.
QString SheetSvgDescription(const TSheetLayout &layout, int sheet);

// The layers' colours.
inline constexpr const char *ScoreColour = "#0000ff";
inline constexpr const char *EngraveColour = "#000000";
inline constexpr double LaserHairlineMm = 0.01;
