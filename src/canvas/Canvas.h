#pragma once

#include "Types.h"
#include "Units.h"

#include <QString>
#include <cstdint>
#include <span>

// The drawing surface the rods draw on. The state (pen, brush, font size, pixels per inch)
// lives here; each kind of surface supplies the drawing itself.
//
// Coordinates are device units with the origin at the top-left corner, y growing downwards.
// Whatever falls outside the surface is silently not drawn.
class TCanvas {
public:
    virtual ~TCanvas() = default;

    TColor PenColor() const { return penColor_; }
    void SetPenColor(TColor color) {
        penColor_ = color;
        PenColorChanged();
    }

    // Fill of rectangles and polygons, and the background of text.
    TColor BrushColor() const { return brushColor_; }
    void SetBrushColor(TColor color) {
        brushColor_ = color;
        BrushColorChanged();
    }

    // The font's size in whole points. Setting size s gives the device height
    // h = -(s * ppi / 72), rounded with halves away from zero: h < 0 asks for an em height of -h,
    // h > 0 for a character cell (ascent + descent) h high, h = 0 for the surface's default.
    int FontSize() const { return fontSize_; }
    void SetFontSize(int size);
    int FontHeight() const { return fontHeight_; }

    // Device units per inch along the vertical axis; always positive.
    int PixelsPerInch() const { return pixelsPerInch_; }

    // The part of the coordinate space that can show anything. Drawing that lies wholly outside
    // it may be left out.
    virtual TRect ClipRect() const = 0;

    // The half-open area x1 <= x < x2, y1 <= y < y2: its outermost rows and columns in the pen
    // colour, the inside in the brush colour. An area without width or height draws nothing.
    virtual void Rectangle(int x1, int y1, int x2, int y2) = 0;
    void Rectangle(const TRect &r) { Rectangle(r.Left, r.Top, r.Right, r.Bottom); }

    void MoveTo(int x, int y) {
        penPos_ = {x, y};
        MovedTo(penPos_);
    }
    TPoint PenPos() const { return penPos_; }
    // A line in the pen colour from the current position to (x, y), leaving out (x, y) itself;
    // (x, y) becomes the current position.
    void LineTo(int x, int y);

    // The text with the top-left corner of its cell at (x, y); the cell, TextWidth x TextHeight,
    // is first filled with the brush colour. Text is always black, whatever the pen colour.
    virtual void TextOut(int x, int y, const QString &text) = 0;
    virtual int TextWidth(const QString &text) = 0;
    // The cell height (ascent + descent), the same for every text in one font.
    virtual int TextHeight(const QString &text) = 0;

    // The closed figure through the points, filled with the brush colour, with every edge and
    // vertex in the pen colour. A figure that encloses no area still draws its edges.
    virtual void Polygon(std::span<const TPoint> points) = 0;

    // The device height for a font size, as SetFontSize computes it.
    static int HeightForSize(int size, int pixelsPerInch);

protected:
    explicit TCanvas(int pixelsPerInch, int defaultFontSize = 8);

    // Called after each change of state, so that a surface can follow it.
    virtual void PenColorChanged() {}
    virtual void BrushColorChanged() {}
    virtual void FontChanged() {}
    virtual void MovedTo(TPoint) {}
    // Every LineTo, leaving out `to`; a line from a point to itself draws nothing.
    virtual void DrawLine(TPoint from, TPoint to) = 0;
    void SetPixelsPerInch(int ppi) { pixelsPerInch_ = ppi > 0 ? ppi : Units::ScreenPixelsPerInch; }

private:
    TColor penColor_ = clBlack;
    TColor brushColor_ = clWhite;
    int pixelsPerInch_ = Units::ScreenPixelsPerInch;
    int fontSize_ = 8;
    int fontHeight_ = 0;
    TPoint penPos_;
};
