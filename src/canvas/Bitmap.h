#pragma once

#include "PainterCanvas.h"

#include <QImage>
#include <QPainter>
#include <cstdint>
#include <memory>
#include <optional>

// An off-screen bitmap with its canvas. It starts empty (0 x 0); once it has both a width and
// a height it is filled with the canvas's brush colour. On an empty bitmap drawing does nothing.
class TBitmap {
public:
    explicit TBitmap(int pixelsPerInch = ScreenPixelsPerInch());
    ~TBitmap();
    TBitmap(const TBitmap &) = delete;
    TBitmap &operator=(const TBitmap &) = delete;

    TCanvas &Canvas() { return *canvas_; }
    const TCanvas &Canvas() const { return *canvas_; }

    int Width() const { return width_; }
    int Height() const { return height_; }
    // A negative size, or one too large for memory, raises EOutOfResources and leaves the
    // bitmap as it was.
    void SetWidth(std::int64_t width) { SetSize(width, height_); }
    void SetHeight(std::int64_t height) { SetSize(width_, height); }
    void SetSize(std::int64_t width, std::int64_t height);
    // Raises the EOutOfResources SetSize raises for a size that is negative or beyond the
    // program's limits, naming the whole size; for a picture whose sides are set one by one.
    static void CheckSize(std::int64_t width, std::int64_t height);

    // Takes a copy of the other bitmap's size and pixels.
    void Assign(const TBitmap &other);
    // Takes the other bitmap's size and pixels without copying them; the other is left empty.
    void Assign(TBitmap &&other);
    // Hands over the pixels without copying them, leaving the bitmap empty.
    QImage TakeImage();

    // The pixels; a null image while the bitmap is empty.
    const QImage &Image() const { return image_; }

    // Bitmaps larger than this many pixels are refused.
    static constexpr std::int64_t MaxPixels = std::int64_t{1} << 27;
    // The screen's logical vertical resolution, or 96 without a screen.
    static int ScreenPixelsPerInch();

private:
    void adopt(QImage image, int width, int height,
               std::optional<TColor> filledWith = std::nullopt);

    int width_ = 0;
    int height_ = 0;
    QImage image_;
    QPainter painter_;
    std::unique_ptr<TPainterCanvas> canvas_;
};
