// The fast canvas's surfaces and bitmaps, where the canvas asks for them.
#include "canvas/FastCanvasHooks.h"

#include "DirectPixelSurface.h"
#include "MappedImage.h"
#include "PdfPageSurface.h"

#include <QImage>
#include <QPagedPaintDevice>
#include <QPaintEngine>
#include <QPainter>

namespace {

// Below this many bytes a bitmap's pixels come from the allocator.
constexpr std::int64_t MappedFrom = 256 * 1024;

} // namespace

std::unique_ptr<TPaintSurface> FastCanvas::SurfaceFor(QPainter *painter,
                                                      std::optional<TColor> filledWith) {
    QPaintDevice *device = painter->device();
    if (device->devType() == QInternal::Image) {
        auto *image = static_cast<QImage *>(device);
        const QImage::Format format = image->format();
        if (format == QImage::Format_RGB32 || format == QImage::Format_ARGB32 ||
            format == QImage::Format_ARGB32_Premultiplied)
            return std::make_unique<TDirectPixelSurface>(painter, image, filledWith);
        return nullptr;
    }
    // A printer's page or a PDF writer's, when Qt's PDF engine draws it.
    const bool page =
        device->devType() == QInternal::Printer || dynamic_cast<QPagedPaintDevice *>(device);
    if (page && painter->paintEngine()->type() == QPaintEngine::Pdf)
        return std::make_unique<TPdfPageSurface>(painter);
    return nullptr;
}

std::optional<QImage> FastCanvas::BitmapPixels(int width, int height) {
    if (std::int64_t{width} * height * 4 < MappedFrom)
        return std::nullopt;
    return MappedImage(width, height);
}
