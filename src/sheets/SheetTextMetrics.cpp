/*
 * Every measure goes through at(), which finds or builds the one entry for the font's pixel size.
 * Ascent and descent are read straight from that entry, while advances and elided texts are looked
 * up in its maps and measured only on a miss.
 */
#include "SheetTextMetrics.h"

#include "SheetPainter.h"

TSheetTextMetrics::TSize::TSize(double sizeMm) : Metrics(SheetTextFont({{}, {}, sizeMm})) {}

TSheetTextMetrics::TSheetTextMetrics() = default;
TSheetTextMetrics::~TSheetTextMetrics() = default;

TSheetTextMetrics::TSize &TSheetTextMetrics::at(double sizeMm) {
    std::unique_ptr<TSize> &size = sizes_[SheetTextPixelSize(sizeMm)];
    // Sizes in millimetres that map to the same pixel size share this entry, built from the first
    // of them.
    if (!size)
        size = std::make_unique<TSize>(sizeMm);
    return *size;
}

double TSheetTextMetrics::Ascent(double sizeMm) {
    return at(sizeMm).Metrics.ascent();
}

double TSheetTextMetrics::Descent(double sizeMm) {
    return at(sizeMm).Metrics.descent();
}

double TSheetTextMetrics::Advance(double sizeMm, const QString &text) {
    TSize &size = at(sizeMm);
    auto known = size.Advances.find(text);
    if (known == size.Advances.end())
        known = size.Advances.emplace(text, size.Metrics.horizontalAdvance(text)).first;
    return known->second;
}

QString TSheetTextMetrics::ElidedRight(double sizeMm, const QString &text, double width) {
    TSize &size = at(sizeMm);
    // The width is part of the key and compared exactly, so each distinct width has its own entry.
    auto known = size.Elided.find({text, width});
    if (known == size.Elided.end())
        known = size.Elided
                    .emplace(std::pair(text, width),
                             size.Metrics.elidedText(text, Qt::ElideRight, width))
                    .first;
    return known->second;
}
