#pragma once

#include "Canvas.h"

#include <QFont>
#include <QFontMetrics>
#include <QHash>
#include <QPainter>
#include <QStaticText>
#include <optional>

// A TCanvas drawing through a QPainter that is already active on its device: a bitmap, a
// printer page, a PDF or SVG generator. Everything is in device pixels, without antialiasing.
class TPainterCanvas : public TCanvas {
public:
    TPainterCanvas(QPainter *painter, int pixelsPerInch);

    // Draws on another active painter from now on, keeping pen, brush and font.
    void SetPainter(QPainter *painter);

    TRect ClipRect() const override;
    void Rectangle(int x1, int y1, int x2, int y2) override;
    void TextOut(int x, int y, const QString &text) override;
    int TextWidth(const QString &text) override;
    int TextHeight(const QString &text) override;
    void Polygon(std::span<const TPoint> points) override;

    // The font texts are measured and drawn in, at a pixel size that follows FontHeight().
    const QFont &Font() const { return font_; }

    // The typeface that stands in for the platform's default user-interface font.
    static QString StandInFamily();
    // Texts above this pixel size are drawn at this size: larger glyphs only cost memory.
    static constexpr int MaxPixelSize = 2048;

protected:
    void FontChanged() override;
    void DrawLine(TPoint from, TPoint to) override;

private:
    void fill(std::int64_t x1, std::int64_t y1, std::int64_t x2, std::int64_t y2, TColor color);
    // The pixels of a segment, end point included or not, as filled runs.
    void rasterSegment(TPoint from, TPoint to, bool withEnd);
    // On devices that keep shapes: a stroke one unit wide through the centres of the pixels from
    // `from` to `to`, traced with a hairline too.
    void drawSegment(TPoint from, TPoint to);
    // On a printed page: the thinnest line the device draws through those centres, laid over
    // lines one unit wide so that none vanishes at a lower resolution than the page's own.
    void traceHairline(TPoint from, TPoint to);
    void strokeCentres(TPoint from, TPoint to, qreal width);
    void fillPixel(TPoint p);
    const QFontMetrics &metrics();
    int pixelSizeForCell(int cellHeight);

    QPainter *painter_ = nullptr;
    bool vector_ = false;  // a device that keeps shapes rather than pixels
    bool printed_ = false; // a printer's page, or a PDF printed like one
    QFont font_;
    std::optional<QFontMetrics> metrics_;
    // The rods write few different texts many times: each is measured and laid out once per
    // font.
    QHash<QString, int> widths_;
    QHash<QString, QStaticText> layouts_;
};
