#pragma once

// The shapes and texts a drawing of the program's is made of, taken down once as a plain
// QPainter program would draw them, for the baselines: rectangles filled and framed, lines,
// polygons and texts in device pixels, each with its colours and font. PaintShapes draws them
// with QPainter's plain calls, no transform, no cache of the program's: what those pixels cost a
// Qt program that knows them already.
#include "canvas/PainterCanvas.h"

#include <QImage>
#include <QPainter>
#include <QPolygon>
#include <QTransform>
#include <vector>

struct TPlainShape {
    enum class TKind { Area, Line, Polygon, Text };
    TKind Kind = TKind::Area;
    QRect Rect;      // Area: its frame's outer edge; Text: the cell behind the text
    QPolygon Points; // Line: two points; Polygon: its corners
    QColor Pen, Brush;
    QString Text;
    QPoint Baseline;
    QFont Font;

    static TPlainShape Area(QRect rect, QColor pen = {}, QColor brush = {}) {
        TPlainShape shape;
        shape.Rect = rect;
        shape.Pen = pen;
        shape.Brush = brush;
        return shape;
    }
    static TPlainShape Figure(TKind kind, QPolygon points) {
        TPlainShape shape;
        shape.Kind = kind;
        shape.Points = std::move(points);
        return shape;
    }
    static TPlainShape Written(QRect cell, const QString &text, QPoint baseline, QFont font,
                               QColor pen = Qt::black) {
        TPlainShape shape;
        shape.Kind = TKind::Text;
        shape.Rect = cell;
        shape.Text = text;
        shape.Baseline = baseline;
        shape.Font = std::move(font);
        shape.Pen = pen;
        shape.Brush = Qt::transparent;
        return shape;
    }
};

// A canvas that measures as the program's own and takes every shape down instead of drawing.
class TShapeRecorder : public TPainterCanvas {
public:
    explicit TShapeRecorder(int pixelsPerInch = 96)
        : TPainterCanvas(nullptr, pixelsPerInch), painter_(&image_) {
        SetPainter(&painter_);
    }
    TRect ClipRect() const override { return TRect{-(1 << 24), -(1 << 24), 1 << 24, 1 << 24}; }
    void Rectangle(int x1, int y1, int x2, int y2) override {
        if (x2 > x1 && y2 > y1)
            add(TPlainShape::Area(QRect(QPoint(x1, y1), QPoint(x2 - 1, y2 - 1))));
    }
    void TextOut(int x, int y, const QString &text) override {
        const int ascent = QFontMetrics(Font(), &image_).ascent();
        add(TPlainShape::Written(QRect(x, y, TextWidth(text), TextHeight(text)), text,
                                 QPoint(x, y + ascent), Font()));
    }
    void Polygon(std::span<const TPoint> points) override {
        QPolygon corners;
        for (const TPoint &p : points)
            corners << QPoint(p.X, p.Y);
        add(TPlainShape::Figure(TPlainShape::TKind::Polygon, corners));
    }

    std::vector<TPlainShape> Shapes;

protected:
    void DrawLine(TPoint from, TPoint to) override {
        add(TPlainShape::Figure(TPlainShape::TKind::Line,
                                QPolygon({QPoint(from.X, from.Y), QPoint(to.X, to.Y)})));
    }

private:
    static QColor colour(TColor c) { return QColor((c >> 16) & 0xFF, (c >> 8) & 0xFF, c & 0xFF); }
    void add(TPlainShape shape) {
        shape.Pen = colour(PenColor());
        shape.Brush = colour(BrushColor());
        Shapes.push_back(std::move(shape));
    }
    QImage image_{1, 1, QImage::Format_RGB32};
    QPainter painter_;
};

// The shapes moved by `place` (a scale and a translation, or a quarter turn), in whole pixels.
inline std::vector<TPlainShape> Placed(std::vector<TPlainShape> shapes, const QTransform &place) {
    for (TPlainShape &shape : shapes) {
        shape.Rect = place.mapRect(QRectF(shape.Rect)).toAlignedRect();
        shape.Points = place.map(QPolygonF(shape.Points)).toPolygon();
        shape.Baseline = place.map(QPointF(shape.Baseline)).toPoint();
    }
    return shapes;
}

// Those of the shapes that reach into `area`.
inline std::vector<TPlainShape> Within(const std::vector<TPlainShape> &shapes, const QRect &area) {
    std::vector<TPlainShape> inside;
    for (const TPlainShape &shape : shapes)
        if ((shape.Kind == TPlainShape::TKind::Area || shape.Kind == TPlainShape::TKind::Text
                 ? shape.Rect
                 : shape.Points.boundingRect())
                .intersects(area))
            inside.push_back(shape);
    return inside;
}

inline void PaintShapes(QPainter &painter, const std::vector<TPlainShape> &shapes) {
    for (const TPlainShape &shape : shapes) {
        switch (shape.Kind) {
        case TPlainShape::TKind::Area:
            if (shape.Brush.alpha() > 0)
                painter.fillRect(shape.Rect, shape.Brush);
            painter.setPen(shape.Pen);
            painter.setBrush(Qt::NoBrush);
            painter.drawRect(shape.Rect.adjusted(0, 0, -1, -1));
            break;
        case TPlainShape::TKind::Line:
            painter.setPen(shape.Pen);
            painter.drawLine(shape.Points[0], shape.Points[1]);
            break;
        case TPlainShape::TKind::Polygon:
            painter.setPen(shape.Pen);
            painter.setBrush(shape.Brush);
            painter.drawPolygon(shape.Points);
            break;
        case TPlainShape::TKind::Text:
            if (shape.Brush.alpha() > 0)
                painter.fillRect(shape.Rect, shape.Brush);
            painter.setPen(shape.Pen);
            painter.setFont(shape.Font);
            painter.drawText(shape.Baseline, shape.Text);
            break;
        }
    }
}
