#pragma once

#include "Canvas.h"
#include "PaintSurface.h"

#include <QFont>
#include <QFontMetrics>
#include <QHash>
#include <QPainter>
#include <QSize>
#include <memory>
#include <optional>
#include <unordered_map>

// A TCanvas drawing through a QPainter that is already active on its device: a bitmap, a
// printer page, a PDF or SVG generator. Everything is in device pixels, without antialiasing.
// How the drawing reaches the device is chosen once per painter (see TPaintSurface), among the
// fastest surfaces built in unless `surfaces` says otherwise.
//
// Some surfaces hand the device part of the drawing later, where that gives the same result:
// call Flush before the painter ends or draws anything by other means.
class TPainterCanvas : public TCanvas {
public:
    TPainterCanvas(QPainter *painter, int pixelsPerInch, TSurfaces surfaces = TSurfaces::Fastest);
    // Draws through `surface`, which draws with `painter`, rather than a surface chosen for the
    // painter's device: a surface that takes the canvas's units to the device's its own way.
    TPainterCanvas(std::unique_ptr<TPaintSurface> surface, QPainter *painter, int pixelsPerInch);
    // Flushes while the painter is still active.
    ~TPainterCanvas() override;

    // Draws on another active painter from now on, keeping pen, brush and font; what the last
    // surface holds back goes to its painter if that is still active.
    // `filledWith` tells that the device holds nothing but that colour yet. Texts keep their
    // measures while the devices' resolution stays; without a painter, they are measured as on
    // the last device.
    void SetPainter(QPainter *painter, std::optional<TColor> filledWith = std::nullopt);
    // Hands the device all that was drawn on the canvas so far.
    void Flush();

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
    // The one edge routine of lines and polygons: the pixels from `from` to `to`, `to` itself
    // only `withEnd`.
    void edge(TPoint from, TPoint to, bool withEnd);
    void fillPixel(TPoint p);
    const QFontMetrics &metrics();
    int pixelSizeForCell(int cellHeight);

    QPainter *painter_ = nullptr;
    TSurfaces surfaces_ = TSurfaces::Fastest;
    std::unique_ptr<TPaintSurface> surface_;
    QFont font_;
    // The measures of one pixel size: its metrics and the widths of the texts measured in it. The
    // rods write few different texts many times, and fit their font by trying sizes: each text is
    // measured once per size, for as long as the devices' resolution stays.
    struct TMeasures {
        QFontMetrics Metrics;
        QHash<QString, int> Widths;
    };
    std::unordered_map<int, TMeasures> measures_;
    TMeasures *current_ = nullptr; // of the font's size, once measured
    QSize measuredDpi_;            // of the device measured for; empty before the first
};
