// The sheets of a set to cut out, laid out from any settings: either a setting is refused,
// naming it (and a unit height that does not fit names one that does), or every strip lies
// whole in the strips' area, at its true size (turned or not), the layout's spacing away from
// every other strip on its sheet, with its cut marks, cut lines and laser outline in the
// printable area and clear of its neighbours.
//
// The input: fixed fields (see below); the numbers the rods are for come last, separated by
// spaces.
#include "FuzzSupport.h"

#include "canvas/Paper.h"
#include "sheets/SheetLayout.h"

#include <QRegularExpression>
#include <cmath>

namespace {

constexpr double Slack = 1e-6;

double hundredths(std::uint32_t value, std::uint32_t limit) {
    return double(value % limit) / 100;
}

QString describe(const TSheetSettings &s) {
    return QStringLiteral("set %1, sets %2, numbers %3, extra %4, %5 x %6 mm, font %7, paper %8%9, "
                          "margin %10, gutter %11, cut lines %12, kerf %13, a sheet per set %14")
        .arg(TSheetSettings::SetName(s.Set))
        .arg(s.Sets)
        .arg(s.Numbers.join(u','))
        .arg(s.ExtraCopy)
        .arg(s.RodWidthMm)
        .arg(s.UnitHeightMm)
        .arg(s.FontSize)
        .arg(s.PaperName, s.Landscape ? QStringLiteral(" landscape") : QString())
        .arg(s.MarginMm)
        .arg(s.GutterMm)
        .arg(s.CutLines)
        .arg(s.KerfMm)
        .arg(s.SheetPerSet);
}

bool within(const QRectF &inner, const QRectF &outer) {
    return inner.left() >= outer.left() - Slack && inner.top() >= outer.top() - Slack &&
           inner.right() <= outer.right() + Slack && inner.bottom() <= outer.bottom() + Slack;
}

// Whether the two areas come closer than `gap`.
bool closerThan(const QRectF &a, const QRectF &b, double gap) {
    return a.adjusted(-gap + Slack, -gap + Slack, gap - Slack, gap - Slack).intersects(b);
}

void checkLayout(const TSheetLayout &layout, const QString &settings) {
    const TSheetSettings &s = layout.Settings();
    const QRectF printable = layout.PrintableMm();
    const QRectF strips = layout.StripAreaMm();
    FUZZ_CHECK(within(strips, printable), settings);
    std::size_t placed = 0;
    for (const TSheet &sheet : layout.Sheets()) {
        FUZZ_CHECK(!sheet.Strips.empty(), settings);
        FUZZ_CHECK(within(sheet.Footer, printable) && within(sheet.ScaleBar, printable) &&
                       within(sheet.ScaleBarDown, printable),
                   settings);
        for (std::size_t i = 0; i < sheet.Strips.size(); ++i) {
            const TStrip &strip = sheet.Strips[i];
            FUZZ_CHECK(within(strip.Mm, strips), settings);
            const QSizeF size(s.RodWidthMm, StripRows(strip.Kind) * s.UnitHeightMm);
            const QSizeF laid = strip.Turned ? size.transposed() : size;
            FUZZ_CHECK(std::abs(strip.Mm.width() - laid.width()) < Slack &&
                           std::abs(strip.Mm.height() - laid.height()) < Slack,
                       settings);
            for (std::size_t j = i + 1; j < sheet.Strips.size(); ++j)
                FUZZ_CHECK(!closerThan(strip.Mm, sheet.Strips[j].Mm, layout.SpacingMm()), settings);
        }
        for (const QLineF &mark : sheet.CutMarks) {
            const QRectF reach = QRectF(mark.p1(), mark.p2()).normalized();
            FUZZ_CHECK(within(reach, printable), settings);
            for (const TStrip &strip : sheet.Strips)
                FUZZ_CHECK(!reach.adjusted(Slack, Slack, -Slack, -Slack).intersects(strip.Mm),
                           settings);
        }
        FUZZ_CHECK(sheet.CutLines.empty() || sheet.CutLines.size() == sheet.Strips.size(),
                   settings);
        for (std::size_t i = 0; i < sheet.CutLines.size(); ++i) {
            FUZZ_CHECK(within(sheet.CutLines[i], printable), settings);
            for (std::size_t j = 0; j < sheet.Strips.size(); ++j)
                if (j != i)
                    FUZZ_CHECK(!closerThan(sheet.CutLines[i], sheet.Strips[j].Mm, 0), settings);
        }
        // The laser's outlines, grown by half the kerf, stay apart from their neighbours' strips
        // and in the printable area.
        for (std::size_t i = 0; i < sheet.Strips.size(); ++i) {
            const QRectF outline = layout.CutOutline(sheet.Strips[i].Mm);
            FUZZ_CHECK(within(outline, printable), settings);
            for (std::size_t j = 0; j < sheet.Strips.size(); ++j)
                if (j != i)
                    FUZZ_CHECK(!closerThan(outline, sheet.Strips[j].Mm, 0), settings);
        }
        placed += sheet.Strips.size();
    }
    std::size_t wanted = 0;
    for (const TStripCount &count : s.Strips())
        wanted += std::size_t(count.Count);
    FUZZ_CHECK(placed == wanted, settings);
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***) {
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
    FieldReader fields(data, size);
    TSheetSettings s;
    s.Set = TSheetSet(fields.byte() % 3);
    s.Sets = fields.byte() % 34;
    const std::uint8_t copies = fields.byte();
    s.ExtraCopy = copies & 1;
    s.SheetPerSet = copies & 2;
    s.RodWidthMm = hundredths(fields.u32(), 25000);
    s.UnitHeightMm = hundredths(fields.u32(), 6000);
    s.FontSize = fields.byte() % 80;
    const std::uint8_t paper = fields.byte();
    const double width = hundredths(fields.u32(), 250000),
                 height = hundredths(fields.u32(), 250000);
    try {
        if (paper % 5 < int(NamedPapers.size()))
            s.SetPaper(PaperName(NamedPapers[paper % 5]));
        else
            s.SetCustomPaper(width, height);
    } catch (const ESheetError &error) {
        FUZZ_CHECK(error.Field() == ESheetError::TField::Paper, error.Message());
        return 0;
    }
    s.Landscape = fields.byte() & 1;
    s.MarginMm = hundredths(fields.u32(), 12000);
    s.GutterMm = hundredths(fields.u32(), 6000);
    s.CutLines = fields.byte() & 1;
    s.KerfMm = hundredths(fields.u32(), 600);
    for (const QByteArray &digits : fields.rest().split(' '))
        if (!digits.isEmpty() && s.Numbers.size() < 120)
            s.Numbers << QString::fromLatin1(digits);
    const QString settings = describe(s);

    try {
        checkLayout(TSheetLayout(s), settings);
    } catch (const ESheetError &error) {
        const QString message = error.Message();
        FUZZ_CHECK(!message.isEmpty() && !message.contains(u'\n'), settings);
        // A unit height that does not fit names the largest that does, and that one fits.
        static const QRegularExpression named(
            QStringLiteral("unit height that fits is ([0-9.]+) mm"));
        const QRegularExpressionMatch match = named.match(message);
        if (error.Field() != ESheetError::TField::UnitHeight || !match.hasMatch())
            return 0;
        TSheetSettings fitting = s;
        fitting.UnitHeightMm = match.captured(1).toDouble();
        try {
            checkLayout(TSheetLayout(fitting), settings);
        } catch (const ESheetError &refused) {
            FUZZ_CHECK(false, settings + QStringLiteral(": ") + message +
                                  QStringLiteral(", then ") + refused.Message());
        }
    }
    return 0;
}
