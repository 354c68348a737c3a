#pragma once

#include <QFontMetricsF>
#include <QString>
#include <map>
#include <memory>
#include <utility>

// The measures of the sheets' texts (SheetTextFont at a size in millimetres), in the font's
// pixels, each worked out once and then remembered: the sheets of a set ask the same ones again
// and again. The answers are QFontMetricsF's, unchanged. Meant to live as long as one set's
// sheets are made; not shared between threads.
class TSheetTextMetrics {
public:
    TSheetTextMetrics();
    ~TSheetTextMetrics();
    TSheetTextMetrics(const TSheetTextMetrics &) = delete;
    TSheetTextMetrics &operator=(const TSheetTextMetrics &) = delete;

    double Ascent(double sizeMm);
    double Descent(double sizeMm);
    double Advance(double sizeMm, const QString &text);
    // QFontMetricsF::elidedText with Qt::ElideRight.
    QString ElidedRight(double sizeMm, const QString &text, double width);

private:
    struct TSize {
        explicit TSize(double sizeMm);
        QFontMetricsF Metrics;
        std::map<QString, double> Advances;
        std::map<std::pair<QString, double>, QString> Elided;
    };
    TSize &at(double sizeMm);

    std::map<int, std::unique_ptr<TSize>> sizes_; // by the font's pixel size
};
