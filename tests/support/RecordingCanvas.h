#pragma once

#include "canvas/Canvas.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>
#include <limits>

// A drawing surface that draws nothing and records, in order, every operation performed on it:
// colour and font changes, rectangles, moves, lines, texts and polygons. Every character of a
// text measures `charWidth` across, every text `cellHeight` high. Unless told otherwise, the
// whole coordinate space counts as visible.
//
// Log() gives the operations as short lines that read well in a failed comparison:
//   "pen black"  "brush gray"  "brush #ff0000"  "font -12"
//   "rect 0,0 40,168"  "move 30,0"  "line 30,168"  "text 31,4 8"  "polygon 30,0 0,60 30,48"
class RecordingCanvas : public TCanvas {
public:
    enum class Kind { PenColor, BrushColor, FontSize, Rectangle, MoveTo, LineTo, TextOut, Polygon };

    struct Operation {
        Kind kind = Kind::PenColor;
        TColor color = 0;     // PenColor, BrushColor
        int size = 0;         // FontSize
        TRect rect;           // Rectangle
        TPoint point;         // MoveTo, LineTo, TextOut
        QString text;         // TextOut
        QList<TPoint> points; // Polygon

        QString ToString() const {
            switch (kind) {
            case Kind::PenColor:
                return QStringLiteral("pen ") + colorName(color);
            case Kind::BrushColor:
                return QStringLiteral("brush ") + colorName(color);
            case Kind::FontSize:
                return QStringLiteral("font %1").arg(size);
            case Kind::Rectangle:
                return QStringLiteral("rect ") + pointText({rect.Left, rect.Top}) + ' ' +
                       pointText({rect.Right, rect.Bottom});
            case Kind::MoveTo:
                return QStringLiteral("move ") + pointText(point);
            case Kind::LineTo:
                return QStringLiteral("line ") + pointText(point);
            case Kind::TextOut:
                return QStringLiteral("text ") + pointText(point) + ' ' + text;
            case Kind::Polygon: {
                QStringList corners;
                for (const TPoint &p : points)
                    corners << pointText(p);
                return QStringLiteral("polygon ") + corners.join(' ');
            }
            }
            return {};
        }
    };

    explicit RecordingCanvas(int charWidth = 7, int cellHeight = 16, int pixelsPerInch = 96)
        : TCanvas(pixelsPerInch), charWidth_(charWidth), cellHeight_(cellHeight) {}

    const QList<Operation> &Operations() const { return operations_; }
    QList<Operation> OfKind(Kind kind) const {
        QList<Operation> result;
        for (const Operation &op : operations_)
            if (op.kind == kind)
                result << op;
        return result;
    }
    qsizetype Count(Kind kind) const { return OfKind(kind).size(); }
    QStringList Log() const {
        QStringList lines;
        for (const Operation &op : operations_)
            lines << op.ToString();
        return lines;
    }
    void Clear() { operations_.clear(); }

    // Drawing that lies wholly outside this area may be left out by whoever draws.
    void SetClipRect(const TRect &clip) { clip_ = clip; }
    TRect ClipRect() const override { return clip_; }

    void Rectangle(int x1, int y1, int x2, int y2) override {
        add(Kind::Rectangle).rect = {x1, y1, x2, y2};
    }
    void TextOut(int x, int y, const QString &text) override {
        Operation &op = add(Kind::TextOut);
        op.point = {x, y};
        op.text = text;
    }
    int TextWidth(const QString &text) override { return charWidth_ * int(text.size()); }
    int TextHeight(const QString &) override { return cellHeight_; }
    void Polygon(std::span<const TPoint> points) override {
        add(Kind::Polygon).points = QList<TPoint>(points.begin(), points.end());
    }

    using TCanvas::Rectangle;

protected:
    void PenColorChanged() override { add(Kind::PenColor).color = PenColor(); }
    void BrushColorChanged() override { add(Kind::BrushColor).color = BrushColor(); }
    void FontChanged() override { add(Kind::FontSize).size = FontSize(); }
    void MovedTo(TPoint position) override { add(Kind::MoveTo).point = position; }
    void DrawLine(TPoint, TPoint to) override { add(Kind::LineTo).point = to; }

private:
    static QString pointText(TPoint p) { return QStringLiteral("%1,%2").arg(p.X).arg(p.Y); }
    static QString colorName(TColor color) {
        switch (color) {
        case clBlack:
            return QStringLiteral("black");
        case clWhite:
            return QStringLiteral("white");
        case clGray:
            return QStringLiteral("gray");
        default:
            return QStringLiteral("#%1").arg(color, 6, 16, QLatin1Char('0'));
        }
    }
    Operation &add(Kind kind) {
        operations_.append(Operation{});
        operations_.last().kind = kind;
        return operations_.last();
    }

    int charWidth_;
    int cellHeight_;
    TRect clip_{std::numeric_limits<int>::min(), std::numeric_limits<int>::min(),
                std::numeric_limits<int>::max(), std::numeric_limits<int>::max()};
    QList<Operation> operations_;
};

// Points and rectangles as Qt Test shows them in failed comparisons.
inline char *toString(const TPoint &p) {
    return qstrdup(QStringLiteral("(%1, %2)").arg(p.X).arg(p.Y).toUtf8().constData());
}
inline char *toString(const TRect &r) {
    return qstrdup(QStringLiteral("(%1, %2)-(%3, %4)")
                       .arg(r.Left)
                       .arg(r.Top)
                       .arg(r.Right)
                       .arg(r.Bottom)
                       .toUtf8()
                       .constData());
}
