#include "TextOutline.h"

#include <QGlyphRun>
#include <QHash>
#include <QImage>
#include <QPaintDevice>
#include <QPainter>
#include <QRawFont>
#include <QTextLayout>
#include <algorithm>
#include <cmath>

namespace {

// What the cache may hold before it starts again, in points of all its outlines.
constexpr std::size_t MaxPoints = 256 * 1024;

struct Key {
    QString font;
    int dpi;
    QString text;
    friend bool operator==(const Key &, const Key &) = default;
};

size_t qHash(const Key &key, size_t seed = 0) {
    return qHashMulti(seed, key.font, key.dpi, key.text);
}

// Qt's outline points are multiples of 1/64 and the ends of its curves' halves multiples of
// 1/128; a control point is a third of a sum of them, so three times any point lies on the
// 1/128 grid. The exact multiple, or NaN for a value off the grid.
double exactThrice(double value) {
    const double scaled = 3 * value * 128;
    const double nearest = std::round(scaled);
    if (!(std::abs(scaled - nearest) <= 1e-6) || std::abs(nearest) > double(1 << 30))
        return std::nan("");
    return nearest / 128;
}

} // namespace

const TTextOutline &TTextOutline::Of(QPainter &painter, const QFont &font, const QString &fontKey,
                                     const QString &text) {
    static QHash<Key, TTextOutline> cache;
    static std::size_t points = 0;
    Key key{fontKey, painter.device()->logicalDpiY(), text};
    if (const auto it = cache.constFind(key); it != cache.constEnd())
        return it.value();
    if (points >= MaxPoints) {
        cache.clear();
        points = 0;
    }
    painter.setFont(font);
    TTextOutline outline;
    outline.build(painter, text);
    outline.usable_ = outline.usable_ && outline.fillsAsDrawText(painter.font(), text);
    points += outline.thrice_.size();
    return cache.insert(std::move(key), std::move(outline)).value();
}

void TTextOutline::build(QPainter &painter, const QString &text) {
    // The glyphs and their places as drawText lays the text out, in the painter's font and
    // direction.
    const QFont &font = painter.font();
    if (font.underline() || font.overline() || font.strikeOut())
        return;
    QTextLayout layout(text, font, painter.device());
    QTextOption option = layout.textOption();
    option.setTextDirection(painter.layoutDirection());
    layout.setTextOption(option);
    layout.beginLayout();
    const QTextLine line = layout.createLine();
    layout.endLayout();
    if (!line.isValid())
        return;
    const QList<QGlyphRun> runs = layout.glyphRuns();
    if (runs.size() != 1 || runs.first().flags() != QGlyphRun::GlyphRunFlags())
        return;
    const QGlyphRun &run = runs.first();
    const QRawFont rawFont = run.rawFont();
    const QList<quint32> glyphs = run.glyphIndexes();
    const QList<QPointF> places = run.positions();

    // Each glyph's outline at the origin, its elements added as drawText adds them to one path.
    shape_.setFillRule(Qt::WindingFill);
    double left = 0, top = 0, right = 0, bottom = 0;
    for (qsizetype g = 0; g < glyphs.size(); ++g) {
        const QPainterPath glyph = rawFont.pathForGlyph(glyphs[g]);
        const QPointF offset(exactThrice(places[g].x()),
                             exactThrice(places[g].y() - line.ascent()));
        for (int i = 0; i < glyph.elementCount(); ++i) {
            const QPainterPath::Element e = glyph.elementAt(i);
            switch (e.type) {
            case QPainterPath::MoveToElement:
                shape_.moveTo(e);
                break;
            case QPainterPath::LineToElement:
                shape_.lineTo(e);
                break;
            case QPainterPath::CurveToElement:
                if (i + 2 >= glyph.elementCount())
                    return;
                shape_.cubicTo(e, glyph.elementAt(i + 1), glyph.elementAt(i + 2));
                break;
            case QPainterPath::CurveToDataElement:
                break;
            }
            const QPointF thrice = QPointF(exactThrice(e.x), exactThrice(e.y)) + offset;
            if (std::isnan(thrice.x()) || std::isnan(thrice.y()))
                return;
            thrice_.push_back(thrice);
            left = std::min(left, thrice.x() / 3);
            top = std::min(top, thrice.y() / 3);
            right = std::max(right, thrice.x() / 3);
            bottom = std::max(bottom, thrice.y() / 3);
        }
        // Every element went in as it stands: the kept points are the path's.
        if (std::size_t(shape_.elementCount()) != thrice_.size())
            return;
    }
    // A pixel is coloured when its centre lies inside, so within a pixel of the points.
    reach_ = QRect(QPoint(int(std::floor(left)) - 1, int(std::floor(top)) - 1),
                   QPoint(int(std::ceil(right)) + 1, int(std::ceil(bottom)) + 1));
    usable_ = true;
}

QPainterPath TTextOutline::At(int x, int y) const {
    QPainterPath path = shape_;
    const double thriceX = 3.0 * x, thriceY = 3.0 * y;
    for (std::size_t i = 0; i < thrice_.size(); ++i)
        path.setElementPositionAt(int(i), (thrice_[i].x() + thriceX) / 3,
                                  (thrice_[i].y() + thriceY) / 3);
    return path;
}

bool TTextOutline::fillsAsDrawText(const QFont &font, const QString &text) const {
    // Filled beside drawText at a few places, each an odd step from the last.
    const QList<QPoint> places{{0, 0}, {7, 3}, {2, 13}};
    const QPoint room(10, 16);
    const QSize size = reach_.size() + QSize(room.x(), room.y());
    QImage drawn(size, QImage::Format_RGB32), filled(size, QImage::Format_RGB32);
    for (const QPoint &place : places) {
        drawn.fill(Qt::white);
        filled.fill(Qt::white);
        const QPoint baseline = place - reach_.topLeft();
        QPainter painter(&drawn);
        painter.setRenderHint(QPainter::TextAntialiasing, false);
        painter.setFont(font);
        painter.setPen(Qt::black);
        painter.drawText(baseline, text);
        painter.end();
        painter.begin(&filled);
        painter.setRenderHint(QPainter::Antialiasing, false);
        painter.fillPath(At(baseline.x(), baseline.y()), QBrush(Qt::black));
        painter.end();
        if (drawn != filled)
            return false;
    }
    return true;
}
