#include "SheetLayout.h"

#include <QRegularExpression>
#include <algorithm>
#include <cmath>

namespace {

using F = ESheetError::TField;

QString mm(double value) {
    return QString::number(value, 'f', 2).remove(QRegularExpression(QStringLiteral("\\.?0+$")));
}

int tallestRows(const std::vector<TStripCount> &strips) {
    int rows = 0;
    for (const TStripCount &s : strips)
        rows = std::max(rows, StripRows(s.Kind));
    return rows;
}

// The strips one by one: for each copy the strips that have it, in the settings' order.
std::vector<TStrip> expand(const std::vector<TStripCount> &counts) {
    int copies = 0;
    for (const TStripCount &s : counts)
        copies = std::max(copies, s.Count);
    std::vector<TStrip> strips;
    for (int copy = 0; copy < copies; ++copy)
        for (const TStripCount &s : counts)
            if (copy < s.Count)
                strips.push_back({s.Kind, s.Digit, {}});
    return strips;
}

} // namespace

QString SheetContentsText(const TSheetSettings &settings) {
    QString set;
    switch (settings.Set) {
    case TSheetSet::Multiplying:
        set = QStringLiteral("Multiplying set");
        break;
    case TSheetSet::Dividing:
        set = QStringLiteral("Dividing set");
        break;
    case TSheetSet::Both:
        set = QStringLiteral("Multiplying and dividing sets");
        break;
    }
    QString text;
    if (settings.Numbers.isEmpty()) {
        text = settings.Sets == 1 ? QStringLiteral("%1, 1 copy").arg(set)
                                  : QStringLiteral("%1, %2 copies").arg(set).arg(settings.Sets);
    } else {
        QString numbers = settings.Numbers.join(QStringLiteral(", "));
        if (numbers.size() > 60)
            numbers = numbers.left(57) + QStringLiteral("...");
        text = QStringLiteral("%1 for %2").arg(set, numbers);
    }
    if (settings.ExtraCopy)
        text += QStringLiteral(", one extra copy");
    return text;
}

QString StripName(const TStrip &strip) {
    switch (strip.Kind) {
    case TStripKind::IndexRod:
        return QStringLiteral("Index");
    case TStripKind::DigitRod:
        return QStringLiteral("Rod %1").arg(strip.Digit);
    case TStripKind::DivisorRuler:
        return QStringLiteral("Divisor ruler");
    case TStripKind::DigitRuler:
        return QStringLiteral("Ruler %1").arg(strip.Digit);
    case TStripKind::RemainderRuler:
        return QStringLiteral("Remainder ruler");
    }
    return {};
}

TSheetLayout::TSheetLayout(const TSheetSettings &settings) : settings_(settings) {
    settings_.Check();
    const QSizeF sheet = SheetMm();
    if (2 * settings_.MarginMm + FooterMm + 10 > sheet.height() ||
        2 * settings_.MarginMm + ScaleBarMm > sheet.width())
        throw ESheetError(F::Margin,
                          QStringLiteral("Margins of %1 mm leave too little of a %2 x "
                                         "%3 mm sheet")
                              .arg(mm(settings_.MarginMm), mm(sheet.width()), mm(sheet.height())));
    if (!settings_.CutLines && settings_.GutterMm < 2 * (MarkGapMm + 0.5) + MarkClearMm)
        throw ESheetError(
            F::Gutter, QStringLiteral("Cut marks need a gutter of at least %1 mm; choose a wider "
                                      "gutter or cut lines")
                           .arg(mm(2 * (MarkGapMm + 0.5) + MarkClearMm)));
    if (settings_.CutLines && settings_.GutterMm < 2 * CutLineMm + MarkClearMm)
        throw ESheetError(F::Gutter, QStringLiteral("Cut lines need a gutter of at least %1 mm")
                                         .arg(mm(2 * CutLineMm + MarkClearMm)));

    const std::vector<TStripCount> counts = settings_.Strips();
    const QRectF area = stripArea();
    if (settings_.RodWidthMm > area.width())
        throw ESheetError(F::RodWidth,
                          QStringLiteral("A rod %1 mm wide does not fit the %2 mm across the "
                                         "sheet; the widest that fits is %3 mm")
                              .arg(mm(settings_.RodWidthMm), mm(area.width()),
                                   mm(std::floor(area.width() * 100) / 100)));
    const int rows = tallestRows(counts);
    if (rows * settings_.UnitHeightMm > area.height() + 1e-9) {
        const double largest = LargestUnitHeightMm();
        throw ESheetError(
            F::UnitHeight,
            largest > 0
                ? QStringLiteral("A rod of %1 rows %2 mm high does not fit the %3 mm the sheet "
                                 "leaves; the largest unit height that fits is %4 mm")
                      .arg(rows)
                      .arg(mm(settings_.UnitHeightMm), mm(area.height()), mm(largest))
                : QStringLiteral("No rod fits the %1 mm the sheet leaves").arg(mm(area.height())));
    }
    layOut();
}

QRectF TSheetLayout::PrintableMm() const {
    const QSizeF sheet = SheetMm();
    const double m = settings_.MarginMm;
    return QRectF(m, m, sheet.width() - 2 * m, sheet.height() - 2 * m);
}

double TSheetLayout::MarkReachMm() const {
    if (settings_.CutLines)
        return CutLineMm;
    const double length = std::min(MarkMaxMm, settings_.GutterMm / 2 - MarkGapMm - MarkClearMm / 2);
    return MarkGapMm + std::max(length, 0.5);
}

QRectF TSheetLayout::stripArea() const {
    // The marks stay inside the printable area too, and the footer below everything.
    const double reach = MarkReachMm();
    const QRectF printable = PrintableMm();
    return printable.adjusted(reach, reach, -reach, -reach - FooterMm);
}

int TSheetLayout::Columns() const {
    const QRectF area = stripArea();
    return int(std::floor((area.width() + settings_.GutterMm + 1e-9) /
                          (settings_.RodWidthMm + settings_.GutterMm)));
}

double TSheetLayout::LargestUnitHeightMm() const {
    const int rows = tallestRows(settings_.Strips());
    const double height = stripArea().height();
    if (rows == 0 || height <= 0)
        return 0;
    return std::floor(height / rows * 100 + 1e-9) / 100;
}

void TSheetLayout::addMarks(TSheet &sheet, const QRectF &s) const {
    if (settings_.CutLines) {
        sheet.CutLines.push_back(s.adjusted(-CutLineMm, -CutLineMm, CutLineMm, CutLineMm));
        return;
    }
    const double gap = MarkGapMm, reach = MarkReachMm();
    const QPointF corners[] = {s.topLeft(), s.topRight(), s.bottomRight(), s.bottomLeft()};
    for (const QPointF &c : corners) {
        const double dx = c.x() == s.left() ? -1 : 1, dy = c.y() == s.top() ? -1 : 1;
        // Along the strip's top or bottom edge, out to the side, and along its side edge, out
        // above or below.
        sheet.CutMarks.emplace_back(c + QPointF(dx * gap, 0), c + QPointF(dx * reach, 0));
        sheet.CutMarks.emplace_back(c + QPointF(0, dy * gap), c + QPointF(0, dy * reach));
    }
}

void TSheetLayout::layOut() {
    const std::vector<TStrip> strips = expand(settings_.Strips());
    const QRectF area = stripArea();
    const double w = settings_.RodWidthMm, g = settings_.GutterMm, u = settings_.UnitHeightMm;

    double x = area.left(), y = area.top(), rowHeight = 0;
    TSheet *sheet = nullptr;
    for (const TStrip &strip : strips) {
        const double h = StripRows(strip.Kind) * u;
        if (sheet && x + w > area.right() + 1e-9) {
            x = area.left();
            y += rowHeight + g;
            rowHeight = 0;
        }
        if (sheet && y + h > area.bottom() + 1e-9)
            sheet = nullptr;
        if (!sheet) {
            sheets_.emplace_back();
            sheet = &sheets_.back();
            x = area.left();
            y = area.top();
            rowHeight = 0;
        }
        TStrip placed = strip;
        placed.Mm = QRectF(x, y, w, h);
        sheet->Strips.push_back(placed);
        addMarks(*sheet, placed.Mm);
        x += w + g;
        rowHeight = std::max(rowHeight, h);
    }

    const QRectF printable = PrintableMm();
    const QString contents = SheetContentsText(settings_);
    for (std::size_t i = 0; i < sheets_.size(); ++i) {
        TSheet &s = sheets_[i];
        s.Footer =
            QRectF(printable.left(), printable.bottom() - FooterMm, printable.width(), FooterMm);
        s.Contents = contents;
        s.Number = QStringLiteral("Sheet %1 of %2").arg(i + 1).arg(sheets_.size());
        s.ScaleBar = QRectF(printable.right() - ScaleBarMm, s.Footer.bottom() - 3, ScaleBarMm, 1);
    }
}
