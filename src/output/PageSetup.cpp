/*
 * Turns the text of a page option into page settings and those into a PDF layout, raising
 * EExportError with a message for the user when it cannot. Parse takes either a paper's name or
 * exact sizes in dots; for exact sizes it checks the resolution first, then the limits, then
 * whether whole points can give each side. Page relies on that last check, because it looks the
 * points up again without testing for a miss. The checks on dots, the sizes suggested and the
 * final layout all use Qt's own rounding, so that they agree.
 */
#include "PageSetup.h"

#include "ExportError.h"
#include "canvas/Paper.h"

#include <QCoreApplication>
#include <QMarginsF>
#include <QPageLayout>
#include <QRect>
#include <QRegularExpression>
#include <QSize>
#include <cmath>
#include <cstdint>
#include <optional>

namespace {

// A PDF page measures whole points (1/72 in); its size in dots is what Qt's page size makes of
// them, the one rounding the page's printable area is measured with (a half dot may go either
// way in floating point).
int dotsForPoints(int points, int dotsPerInch) {
    return QPageSize(QSize(points, points), QString(), QPageSize::ExactMatch)
        .sizePixels(dotsPerInch)
        .width();
}

// The whole number of points that is exactly `dots` at the resolution, if there is one.
std::optional<int> pointsForDots(int dots, int dotsPerInch) {
    // The division gives an estimate, and its neighbours are tried too because Qt's rounding
    // decides. At 600 dpi, 100 dots give 12 points, which measure 100 dots again. For 101 dots the
    // estimate is also 12, but 11, 12 and 13 points measure 92, 100 and 108 dots, so there is no
    // answer.
    const int near = int(std::lround(dots * 72.0 / dotsPerInch));
    for (int points = std::max(1, near - 1); points <= near + 1; ++points)
        if (dotsForPoints(points, dotsPerInch) == dots)
            return points;
    return std::nullopt;
}

// The sizes on either side of one that pointsForDots refused. Rounding down makes `points` and
// `points + 1` enclose the request: 101 dots at 600 dpi lie between 12 and 13 points, giving "100
// or 108".
QString nearestDots(int dots, int dotsPerInch) {
    const int points = int(std::floor(dots * 72.0 / dotsPerInch));
    const int below = dotsForPoints(points, dotsPerInch);
    const int above = dotsForPoints(points + 1, dotsPerInch);
    // Less than one point rounds down to 0, which is no page: 78 dots at 9600 dpi are 0.585
    // points, so only the size of one point is offered.
    return below > 0 ? QCoreApplication::translate("PageSetup", "%1 or %2").arg(below).arg(above)
                     : QString::number(above);
}

} // namespace

TPageSetup TPageSetup::Parse(const QString &text) {
    TPageSetup page;
    // A named paper leaves Exact false and the dots at 0. Landscape is not part of the text and
    // keeps its default for the caller to set.
    if (const std::optional<QPageSize::PageSizeId> paper = PaperNamed(text)) {
        page.Paper = *paper;
        return page;
    }

    // Nine digits at most keep each number within an int, so the conversions below cannot
    // overflow.
    static const QRegularExpression exact(QStringLiteral("^(\\d{1,9})x(\\d{1,9})@(\\d{1,9})$"));
    const QRegularExpressionMatch match = exact.match(text);
    if (!match.hasMatch())
        throw EExportError(
            QCoreApplication::translate("PageSetup", "--page must be %1 or WxH@DPI, not '%2'")
                .arg(PaperNames(), text));
    page.Exact = true;
    page.Width = match.captured(1).toInt();
    page.Height = match.captured(2).toInt();
    page.DotsPerInch = match.captured(3).toInt();
    // The resolution comes first because later checks divide by it.
    if (page.DotsPerInch < 1)
        throw EExportError(QCoreApplication::translate(
                               "PageSetup", "--page %1: the resolution must be at least 1 dot per "
                                            "inch")
                               .arg(text));
    if (page.DotsPerInch > MaxDotsPerInch)
        throw EExportError(QCoreApplication::translate(
                               "PageSetup", "--page %1: a printer prints at most %2 dots per inch")
                               .arg(text)
                               .arg(MaxDotsPerInch));
    // The limit depends on the resolution: at 600 dpi a side may have 120000 dots.
    if (std::int64_t{page.Width} > std::int64_t{MaxInches} * page.DotsPerInch ||
        std::int64_t{page.Height} > std::int64_t{MaxInches} * page.DotsPerInch)
        throw EExportError(
            QCoreApplication::translate("PageSetup",
                                        "--page %1: a page can be at most %2 inches wide and high")
                .arg(text)
                .arg(MaxInches));
    // Printing takes a rod width of width div 13 - 5 and a unit height of height div 47.
    if (page.Width < 13 * 6 || page.Height < 47)
        throw EExportError(QCoreApplication::translate(
                               "PageSetup", "--page %1: the rods need a printable area of at least "
                                            "78 x 47 dots")
                               .arg(text));
    // Each side is tested by itself, so the message can name the one that fails.
    for (const int dots : {page.Width, page.Height})
        if (!pointsForDots(dots, page.DotsPerInch))
            throw EExportError(
                QCoreApplication::translate("PageSetup",
                                            "--page %1: a PDF page cannot be exactly %2 dots at "
                                            "%3 dpi; the nearest sizes are %4")
                    .arg(text)
                    .arg(dots)
                    .arg(page.DotsPerInch)
                    .arg(nearestDots(dots, page.DotsPerInch)));
    return page;
}

TPdfPage TPageSetup::Page() const {
    const QPageLayout::Orientation orientation =
        Landscape ? QPageLayout::Landscape : QPageLayout::Portrait;
    TPdfPage page;
    page.Title = FullSetTitle;
    if (Exact) {
        page.DotsPerInch = DotsPerInch;
        // Both lookups must succeed, so an exact setup has to hold sides that passed Parse's test
        // at the same resolution.
        const QSize points(*pointsForDots(Width, DotsPerInch), *pointsForDots(Height, DotsPerInch));
        page.Layout = QPageLayout(QPageSize(points, QString(), QPageSize::ExactMatch), orientation,
                                  QMarginsF(), QPageLayout::Point);
    } else {
        // At this resolution the margins of 0.25 in take 300 dots from each side.
        page.DotsPerInch = PaperDotsPerInch;
        page.Layout = QPageLayout(QPageSize(Paper), orientation, QMarginsF(0.25, 0.25, 0.25, 0.25),
                                  QPageLayout::Inch);
    }
    // The printable area is what printing measures: an exact page must have it to the dot.
    const QSize expected = Landscape ? QSize(Height, Width) : QSize(Width, Height);
    // Width and Height describe the upright page, so landscape expects them swapped. A named paper
    // has no dots to compare and only needs a valid layout.
    if (!page.Layout.isValid() ||
        (Exact && page.Layout.paintRectPixels(page.DotsPerInch).size() != expected))
        throw EExportError(
            QCoreApplication::translate("PageSetup",
                                        "--page %1: no PDF page has this printable area")
                .arg(Exact ? QStringLiteral("%1x%2@%3").arg(Width).arg(Height).arg(DotsPerInch)
                           : QPageSize::name(Paper)));
    return page;
}
