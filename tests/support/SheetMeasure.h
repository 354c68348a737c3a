#pragma once

// Measuring sheets of rods in a PDF as printed: the pages' sizes and the edges of what is drawn,
// found on pages rendered by pdftoppm (poppler-utils) at a known resolution.
#include "sheets/SheetLayout.h"

#include <QImage>
#include <QProcess>
#include <QRectF>
#include <QRegularExpression>
#include <QSizeF>
#include <QStandardPaths>
#include <QString>
#include <QTemporaryDir>
#include <QTest>
#include <QVector>
#include <cmath>
#include <optional>

namespace sheetmeasure {

inline constexpr double MmPerInch = 25.4;
inline constexpr double PointsPerMm = 72 / MmPerInch;

inline QString run(const QString &tool, const QStringList &arguments, bool *ok = nullptr) {
    QProcess process;
    process.start(QStandardPaths::findExecutable(tool), arguments);
    const bool done = process.waitForFinished(120000) &&
                      process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
    if (ok)
        *ok = done;
    return QString::fromLocal8Bit(process.readAllStandardOutput());
}

inline bool haveTools() {
    return !QStandardPaths::findExecutable(QStringLiteral("pdftoppm")).isEmpty() &&
           !QStandardPaths::findExecutable(QStringLiteral("pdfinfo")).isEmpty();
}

// Every page's size in millimetres.
inline QVector<QSizeF> pageSizesMm(const QString &pdf) {
    const QString info = run(QStringLiteral("pdfinfo"), {"-f", "1", "-l", "9999", pdf});
    static const QRegularExpression size(
        QStringLiteral("^Page\\s+\\d+ size:\\s+([0-9.]+) x ([0-9.]+) pts"),
        QRegularExpression::MultilineOption);
    QVector<QSizeF> sizes;
    auto matches = size.globalMatch(info);
    while (matches.hasNext()) {
        const QRegularExpressionMatch m = matches.next();
        sizes << QSizeF(m.captured(1).toDouble() / PointsPerMm,
                        m.captured(2).toDouble() / PointsPerMm);
    }
    return sizes;
}

// A page's turn, in degrees clockwise, as it is shown and printed: a printer puts a landscape
// sheet on its portrait paper by turning the page.
inline int pageRotation(const QString &pdf, int page) {
    const QString info = run(QStringLiteral("pdfinfo"),
                             {"-f", QString::number(page), "-l", QString::number(page), pdf});
    static const QRegularExpression rotation(QStringLiteral("^Page\\s+\\d+ rot:\\s+(\\d+)"),
                                             QRegularExpression::MultilineOption);
    const QRegularExpressionMatch m = rotation.match(info);
    return m.hasMatch() ? m.captured(1).toInt() % 360 : 0;
}

// An area of a page of `size` (both in millimetres) where it shows on the page turned by
// `rotation` degrees clockwise, and back.
inline QRectF turned(const QRectF &area, const QSizeF &size, int rotation) {
    switch (rotation) {
    case 90:
        return {size.height() - area.bottom(), area.left(), area.height(), area.width()};
    case 180:
        return {size.width() - area.right(), size.height() - area.bottom(), area.width(),
                area.height()};
    case 270:
        return {area.top(), size.width() - area.right(), area.height(), area.width()};
    default:
        return area;
    }
}
inline QRectF unturned(const QRectF &shown, const QSizeF &size, int rotation) {
    switch (rotation) {
    case 90:
        return {shown.top(), size.height() - shown.right(), shown.height(), shown.width()};
    case 180:
        return turned(shown, size, 180);
    case 270:
        return {size.width() - shown.bottom(), shown.left(), shown.height(), shown.width()};
    default:
        return shown;
    }
}

// The part of a page from `areaMm`, rendered in grays at `dpi`.
inline QImage render(const QString &pdf, int page, int dpi, const QRectF &areaMm) {
    QTemporaryDir dir;
    const double dotsPerMm = dpi / MmPerInch;
    const QString prefix = dir.filePath(QStringLiteral("band"));
    const int x = int(std::floor(areaMm.left() * dotsPerMm)),
              y = int(std::floor(areaMm.top() * dotsPerMm));
    const int w = std::max(1, int(std::ceil(areaMm.width() * dotsPerMm))),
              h = std::max(1, int(std::ceil(areaMm.height() * dotsPerMm)));
    run(QStringLiteral("pdftoppm"),
        {"-gray", "-r", QString::number(dpi), "-f", QString::number(page), "-l",
         QString::number(page), "-x", QString::number(x), "-y", QString::number(y), "-W",
         QString::number(w), "-H", QString::number(h), "-singlefile", pdf, prefix});
    return QImage(prefix + QStringLiteral(".pgm"));
}

inline bool dark(const QImage &image, int x, int y) {
    return qGray(image.pixel(x, y)) < 128;
}

// The outermost ink along a line across `shown`, an area of the page as shown, searched from
// `search` millimetres outside its edges inwards: the left and right edges through its middle
// row, the top and bottom edges through its middle column. Millimetres on the page as shown,
// the outer side of each edge's pixels.
inline std::optional<QRectF> measureShown(const QString &pdf, int page, const QRectF &expected,
                                          double search, int dpi) {
    const double dotsPerMm = dpi / MmPerInch;
    const QRectF across(expected.left() - search, expected.center().y(),
                        expected.width() + 2 * search, 1 / dotsPerMm);
    const QRectF down(expected.center().x(), expected.top() - search, 1 / dotsPerMm,
                      expected.height() + 2 * search);
    const QImage row = render(pdf, page, dpi, across), column = render(pdf, page, dpi, down);
    if (row.isNull() || column.isNull())
        return std::nullopt;
    const double x0 = std::floor(across.left() * dotsPerMm),
                 y0 = std::floor(down.top() * dotsPerMm);
    int left = -1, right = -1, top = -1, bottom = -1;
    for (int x = 0; x < row.width() && left < 0; ++x)
        if (dark(row, x, 0))
            left = x;
    for (int x = row.width() - 1; x >= 0 && right < 0; --x)
        if (dark(row, x, 0))
            right = x;
    for (int y = 0; y < column.height() && top < 0; ++y)
        if (dark(column, 0, y))
            top = y;
    for (int y = column.height() - 1; y >= 0 && bottom < 0; --y)
        if (dark(column, 0, y))
            bottom = y;
    if (left < 0 || top < 0)
        return std::nullopt;
    return QRectF(QPointF((x0 + left) / dotsPerMm, (y0 + top) / dotsPerMm),
                  QPointF((x0 + right + 1) / dotsPerMm, (y0 + bottom + 1) / dotsPerMm));
}

// measureShown of an area of the page as drawn, before any turn the page is shown with.
inline std::optional<QRectF> measure(const QString &pdf, int page, const QRectF &expected,
                                     double search, int dpi = 1200) {
    const int rotation = pageRotation(pdf, page);
    if (rotation == 0)
        return measureShown(pdf, page, expected, search, dpi);
    const QVector<QSizeF> sizes = pageSizesMm(pdf);
    if (page < 1 || page > sizes.size())
        return std::nullopt;
    const QSizeF size = sizes[page - 1];
    const std::optional<QRectF> shown =
        measureShown(pdf, page, turned(expected, size, rotation), search, dpi);
    if (!shown)
        return std::nullopt;
    return unturned(*shown, size, rotation);
}

// The sheets of `layout` as a PDF shows them: a page of the sheets' paper for every sheet (a
// PDF's pages are whole points: within half a point), and on the first sheet and the last every
// strip where the layout puts it, at its size (or `stripWidth` wide, where the test knows it)
// within 0.05 mm and inside the printable area, and the scale bar 50 mm long.
inline void verifySheetsAtTrueSize(const QString &pdf, const TSheetLayout &layout,
                                   std::optional<double> stripWidth = std::nullopt) {
    auto near = [](double a, double b, double tolerance) { return std::abs(a - b) <= tolerance; };
    const QVector<QSizeF> pages = pageSizesMm(pdf);
    QCOMPARE(pages.size(), qsizetype(layout.Sheets().size()));
    for (const QSizeF &page : pages)
        QVERIFY2(
            near(page.width(), layout.SheetMm().width(), 0.18) &&
                near(page.height(), layout.SheetMm().height(), 0.18),
            qPrintable(QStringLiteral("page %1 x %2 mm").arg(page.width()).arg(page.height())));
    const QRectF printable = layout.PrintableMm();
    for (int index : {0, int(layout.Sheets().size()) - 1}) {
        const TSheet &sheet = layout.Sheets()[index];
        for (const TStrip &strip : sheet.Strips) {
            const std::optional<QRectF> measured = measure(pdf, index + 1, strip.Mm, 1.0);
            QVERIFY(measured);
            const QString what = QStringLiteral("sheet %1, %2 at %3,%4 measured %5,%6 %7 x %8")
                                     .arg(index + 1)
                                     .arg(StripName(strip))
                                     .arg(strip.Mm.left())
                                     .arg(strip.Mm.top())
                                     .arg(measured->left())
                                     .arg(measured->top())
                                     .arg(measured->width())
                                     .arg(measured->height());
            QVERIFY2(near(measured->width(), stripWidth.value_or(strip.Mm.width()), 0.05),
                     qPrintable(what));
            QVERIFY2(near(measured->height(), strip.Mm.height(), 0.05), qPrintable(what));
            QVERIFY2(near(measured->left(), strip.Mm.left(), 0.05), qPrintable(what));
            QVERIFY2(near(measured->top(), strip.Mm.top(), 0.05), qPrintable(what));
            QVERIFY2(printable.contains(*measured), qPrintable(what));
        }
        // The scale's two arms, across and down.
        const std::optional<QRectF> bar = measure(pdf, index + 1, sheet.ScaleBar, 0.8);
        QVERIFY(bar);
        QVERIFY2(near(bar->width(), 50, 0.05), qPrintable(QString::number(bar->width())));
        const std::optional<QRectF> down = measure(pdf, index + 1, sheet.ScaleBarDown, 0.8);
        QVERIFY(down);
        QVERIFY2(near(down->height(), 50, 0.05), qPrintable(QString::number(down->height())));
        QVERIFY2(near(down->right(), bar->right(), 0.05) &&
                     near(down->bottom(), bar->bottom(), 0.05),
                 "the arms do not meet in a corner");
        // Each mark at least 0.25 mm wide: the first along the top of the first strip.
        if (!sheet.CutMarks.empty()) {
            const QLineF &mark = sheet.CutMarks.front();
            const QRectF across(QPointF(std::min(mark.x1(), mark.x2()), mark.y1() - 0.125),
                                QPointF(std::max(mark.x1(), mark.x2()), mark.y1() + 0.125));
            const std::optional<QRectF> width = measure(pdf, index + 1, across, 0.3);
            QVERIFY(width);
            QVERIFY2(width->height() >= 0.24, qPrintable(QString::number(width->height())));
        }
    }
}

} // namespace sheetmeasure
