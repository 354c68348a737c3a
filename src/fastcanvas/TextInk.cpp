/*
 * Finds a text's ink by drawing it once on a clear scratch image, scanning the rows for pixels
 * with any alpha and storing each unbroken stretch as a run. Later calls with the same font key,
 * ascent and text return the kept result. The cache and its count of runs are static and used
 * without a lock.
 */
#include "TextInk.h"

#include <QFontMetrics>
#include <QHash>
#include <QImage>
#include <QPainter>
#include <algorithm>

namespace {

// What the cache may hold before it starts again, in runs of all its texts.
constexpr std::size_t MaxRuns = 128 * 1024;

struct Key {
    QString font;
    int ascent;
    QString text;
    friend bool operator==(const Key &, const Key &) = default;
};

size_t qHash(const Key &key, size_t seed = 0) {
    return qHashMulti(seed, key.font, key.ascent, key.text);
}

} // namespace

// The reference lasts only until a later call adds a text: inserting may move the entries, and a
// full cache is cleared.
const TTextInk &TTextInk::Of(const QFont &font, const QString &fontKey, int ascent,
                             const QString &text) {
    static QHash<Key, TTextInk> cache;
    static std::size_t runs = 0;
    Key key{fontKey, ascent, text};
    if (const auto it = cache.constFind(key); it != cache.constEnd())
        return it.value();
    if (runs >= MaxRuns) {
        cache.clear();
        runs = 0;
    }

    // Drawn once on a clear image with room all round, as far from the cell as a glyph reaches.
    const QFontMetrics metrics(font);
    const QRect bounds = metrics.boundingRect(text);
    // pixelSize() is -1 for a font sized in points, which leaves a pad of 4.
    const int pad = std::max(4, font.pixelSize());
    // The edges are in cell coordinates: with bounds.left() at -2 and a 20-pixel font, left is
    // -22, the text is drawn at x 22, and ink in image column 25 becomes X 3.
    const int left = std::min(0, bounds.left()) - pad;
    const int top = std::min(0, ascent + bounds.top()) - pad;
    const int right = std::max(metrics.horizontalAdvance(text), bounds.right() + 1) + pad;
    const int bottom = std::max(metrics.height(), ascent + bounds.bottom() + 1) + pad;
    QImage image(right - left, bottom - top, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    {
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing, false);
        painter.setRenderHint(QPainter::TextAntialiasing, false);
        painter.setFont(font);
        painter.setPen(Qt::black);
        painter.drawText(QPointF(-left, -top + ascent), text);
    }
    TTextInk ink;
    for (int y = 0; y < image.height(); ++y) {
        const QRgb *row = reinterpret_cast<const QRgb *>(image.constScanLine(y));
        for (int x = 0; x < image.width();) {
            if (qAlpha(row[x]) == 0) {
                ++x;
                continue;
            }
            const int start = x;
            while (x < image.width() && qAlpha(row[x]) != 0) {
                ink.exact_ = ink.exact_ && row[x] == 0xFF000000;
                ++x;
            }
            ink.runs_.push_back({y + top, start + left, x - start});
        }
    }
    runs += ink.runs_.size();
    return cache.insert(std::move(key), std::move(ink)).value();
}
