#include "SheetFooter.h"

#include <QCoreApplication>
#include <array>
#include <optional>

namespace {

constexpr double StandardSizeMm = 3; // the footer's texts where they fit
constexpr double SmallSizeMm = 2;    // where they do not: small print, still readable
constexpr double ClearAcrossMm = 1;  // between texts side by side, and a text and the scale
constexpr double ClearDownMm = 0.3;  // between texts one above the other, and a text and the bar
constexpr double RowTopMm = 0.5;     // the first row's top below the band's
constexpr double RowGapMm = 0.4;
constexpr qsizetype ShortestContents = 10; // characters the contents keep when cut short
constexpr double Near = 1e-9;

// The footer's texts, as the plans below place them.
enum class TPiece { None, Number, Advice, NumberAndAdvice, Contents, Label, Length };

// A row of the band: texts from its left, joined by ". " (the contents last, cut short to the
// room left), and one that ends beside the scale's upright arm.
struct TRow {
    std::array<TPiece, 2> Left{TPiece::None, TPiece::None};
    TPiece Right = TPiece::None;
};
using TPlan = std::array<TRow, 3>;

using P = TPiece;
// From the richest footer to the barest, in the order its texts give way; each plan is tried
// at the standard size and then small.
// clang-format off
constexpr std::array<TPlan, 11> Plans{{
    {{{{P::NumberAndAdvice}, P::Label}, {{P::Contents}}}},
    {{{{P::Advice}, P::Label}, {{P::Number, P::Contents}}}},
    {{{{}, P::Label}, {{P::NumberAndAdvice}}, {{P::Contents}}}},
    // The contents left out,
    {{{{P::NumberAndAdvice}, P::Label}}},
    {{{{P::Advice}, P::Label}, {{P::Number}}}},
    {{{{}, P::Label}, {{P::NumberAndAdvice}}}},
    // the label shortened to the scale's length,
    {{{{P::NumberAndAdvice}, P::Length}}},
    {{{{P::Advice}, P::Length}, {{P::Number}}}},
    // the sheet's number left out, then the length; the length alone where even the advice
    // alone finds no room.
    {{{{P::Advice}, P::Length}}},
    {{{{P::Advice}}}},
    {{{{}, P::Length}}},
}};
// clang-format on

// An upright text's rectangle on the sheet: its advance across, its ascent and descent round the
// baseline.
QRectF textRect(const TSheetText &text, TSheetTextMetrics &metrics) {
    const double ascent = metrics.Ascent(text.SizeMm), descent = metrics.Descent(text.SizeMm);
    return QRectF(text.Baseline.x(), text.Baseline.y() - ascent / 10,
                  metrics.Advance(text.SizeMm, text.Text) / 10, (ascent + descent) / 10);
}

// Whether two rectangles keep their distance, across or down.
bool apart(const QRectF &a, const QRectF &b) {
    return a.right() + ClearAcrossMm <= b.left() + Near ||
           b.right() + ClearAcrossMm <= a.left() + Near ||
           a.bottom() + ClearDownMm <= b.top() + Near || b.bottom() + ClearDownMm <= a.top() + Near;
}

class TFooter {
public:
    TFooter(const TSheet &sheet, TSheetTextMetrics &metrics) : sheet_(sheet), metrics_(metrics) {}

    // The texts as on an ordinary paper, where they fit so.
    std::optional<std::vector<TSheetText>> Standard() const;
    // The plan's rows from the top of the band, where every text it names fits.
    std::optional<std::vector<TSheetText>> Rows(const TPlan &plan, double sizeMm) const;

private:
    QString text(TPiece piece) const;
    // The contents cut short to `roomMm`; nothing where too little of them is left.
    std::optional<QString> contentsIn(double roomMm, double sizeMm) const;
    bool fits(const std::vector<TSheetText> &texts) const;

    const TSheet &sheet_;
    TSheetTextMetrics &metrics_;
};

QString TFooter::text(TPiece piece) const {
    const int length = int(TSheetLayout::ScaleBarMm);
    switch (piece) {
    case TPiece::Number:
        return sheet_.Number;
    case TPiece::Advice:
        return sheet_.Advice;
    case TPiece::NumberAndAdvice:
        return QStringLiteral("%1. %2").arg(sheet_.Number, sheet_.Advice);
    case TPiece::Contents:
        return sheet_.Contents;
    case TPiece::Label:
        return QCoreApplication::translate("SheetPainter", "%1 mm: measure it to check the scale")
            .arg(length);
    case TPiece::Length:
        return QCoreApplication::translate("SheetPainter", "%1 mm",
                                           "the scale's length, where its sentence does not fit")
            .arg(length);
    case TPiece::None:
        break;
    }
    return {};
}

std::optional<QString> TFooter::contentsIn(double roomMm, double sizeMm) const {
    const QString &contents = sheet_.Contents;
    const QString cut = metrics_.ElidedRight(sizeMm, contents, roomMm * 10);
    if (cut == contents || cut.size() > ShortestContents)
        return cut;
    return std::nullopt;
}

bool TFooter::fits(const std::vector<TSheetText> &texts) const {
    const QRectF band = sheet_.Footer.adjusted(-Near, -Near, Near, Near);
    for (std::size_t i = 0; i < texts.size(); ++i) {
        const QRectF r = textRect(texts[i], metrics_);
        if (!band.contains(r) || !apart(r, sheet_.ScaleBar) || !apart(r, sheet_.ScaleBarDown))
            return false;
        for (std::size_t j = 0; j < i; ++j)
            if (!apart(r, textRect(texts[j], metrics_)))
                return false;
    }
    return true;
}

std::optional<std::vector<TSheetText>> TFooter::Standard() const {
    const QRectF &f = sheet_.Footer;
    const QString label = text(TPiece::Label);
    // Right of the label the scale's upright arm.
    const double labelLeft = sheet_.ScaleBar.right() - 2 * TSheetLayout::ScaleBarWidthMm -
                             metrics_.Advance(StandardSizeMm, label) / 10;
    const std::optional<QString> contents =
        contentsIn(labelLeft - ClearAcrossMm - f.left(), StandardSizeMm);
    if (!contents)
        return std::nullopt;
    std::vector<TSheetText> texts{
        {*contents, QPointF(f.left(), f.top() + 3.5), StandardSizeMm},
        {text(TPiece::NumberAndAdvice), QPointF(f.left(), f.bottom() - 1), StandardSizeMm},
        {label, QPointF(labelLeft, sheet_.ScaleBar.top() - 1), StandardSizeMm},
    };
    if (!fits(texts))
        return std::nullopt;
    return texts;
}

std::optional<std::vector<TSheetText>> TFooter::Rows(const TPlan &plan, double sizeMm) const {
    const QRectF &band = sheet_.Footer;
    const double ascent = metrics_.Ascent(sizeMm) / 10,
                 height = ascent + metrics_.Descent(sizeMm) / 10;
    std::vector<TSheetText> texts;
    double top = band.top() + RowTopMm;
    for (const TRow &row : plan) {
        if (row.Left[0] == TPiece::None && row.Right == TPiece::None)
            break;
        const QPointF baseline(band.left(), top + ascent);
        // Beside the upright arm above the bar, short of the bar beside it.
        double right = top + height + ClearDownMm <= sheet_.ScaleBar.top() + Near
                           ? sheet_.ScaleBarDown.left() - ClearAcrossMm
                           : sheet_.ScaleBar.left() - ClearAcrossMm;
        if (row.Right != TPiece::None) {
            const QString shown = text(row.Right);
            right -= metrics_.Advance(sizeMm, shown) / 10;
            texts.push_back({shown, QPointF(right, baseline.y()), sizeMm});
            right -= ClearAcrossMm;
        }
        QString left;
        for (const TPiece piece : row.Left) {
            if (piece == TPiece::None)
                continue;
            if (!left.isEmpty())
                left += QStringLiteral(". ");
            if (piece != TPiece::Contents) {
                left += text(piece);
                continue;
            }
            const std::optional<QString> contents =
                contentsIn(right - band.left() - metrics_.Advance(sizeMm, left) / 10, sizeMm);
            if (!contents)
                return std::nullopt;
            left += *contents;
        }
        if (!left.isEmpty())
            texts.push_back({left, baseline, sizeMm});
        top += height + RowGapMm;
    }
    if (!fits(texts))
        return std::nullopt;
    return texts;
}

} // namespace

std::vector<TSheetText> FooterTexts(const TSheet &sheet) {
    TSheetTextMetrics metrics;
    return FooterTexts(sheet, metrics);
}

std::vector<TSheetText> FooterTexts(const TSheet &sheet, TSheetTextMetrics &metrics) {
    const TFooter footer(sheet, metrics);
    if (std::optional<std::vector<TSheetText>> texts = footer.Standard())
        return *texts;
    for (const TPlan &plan : Plans)
        for (const double size : {StandardSizeMm, SmallSizeMm})
            if (std::optional<std::vector<TSheetText>> texts = footer.Rows(plan, size))
                return *texts;
    return {};
}
