#include "Bitmap.h"

#include "Errors.h"

#include <QGuiApplication>
#include <QScreen>
#include <cmath>
#include <limits>

namespace {

QString sizeText(std::int64_t width, std::int64_t height) {
    return QStringLiteral("%1 x %2").arg(width).arg(height);
}

} // namespace

int TBitmap::ScreenPixelsPerInch() {
    if (qobject_cast<QGuiApplication *>(QCoreApplication::instance()))
        if (const QScreen *screen = QGuiApplication::primaryScreen())
            return std::max(1, int(std::lround(screen->logicalDotsPerInchY())));
    return 96;
}

TBitmap::TBitmap(int pixelsPerInch) {
    canvas_ = std::make_unique<TPainterCanvas>(nullptr, pixelsPerInch);
}

TBitmap::~TBitmap() {
    if (painter_.isActive())
        painter_.end();
}

void TBitmap::SetSize(std::int64_t width, std::int64_t height) {
    if (width == width_ && height == height_)
        return;
    if (width < 0 || height < 0)
        throw EOutOfResources(QStringLiteral("Cannot create a picture of %1 pixels: a size "
                                             "cannot be negative")
                                  .arg(sizeText(width, height)));
    // A side beyond the 32-bit range is refused even while the other side is 0.
    const bool tooLarge = width > std::numeric_limits<int>::max() ||
                          height > std::numeric_limits<int>::max() ||
                          (width > 0 && height > 0 &&
                           (width > MaxPixels || height > MaxPixels || width * height > MaxPixels));
    if (tooLarge)
        throw EOutOfResources(QStringLiteral("Cannot create a picture of %1 pixels: not enough "
                                             "memory")
                                  .arg(sizeText(width, height)));
    QImage image;
    if (width > 0 && height > 0) {
        image = QImage(int(width), int(height), QImage::Format_RGB32);
        if (image.isNull())
            throw EOutOfResources(QStringLiteral("Cannot create a picture of %1 pixels: not "
                                                 "enough memory")
                                      .arg(sizeText(width, height)));
        const TColor brush = canvas_->BrushColor();
        image.fill(QColor((brush >> 16) & 0xFF, (brush >> 8) & 0xFF, brush & 0xFF));
        if (!image_.isNull()) {
            QPainter copy(&image);
            copy.drawImage(0, 0, image_);
        }
    }
    adopt(image, int(width), int(height));
}

void TBitmap::Assign(const TBitmap &other) {
    if (&other != this)
        adopt(other.image_.copy(), other.width_, other.height_);
}

void TBitmap::adopt(const QImage &image, int width, int height) {
    if (painter_.isActive())
        painter_.end();
    image_ = image;
    width_ = width;
    height_ = height;
    if (!image_.isNull()) {
        painter_.begin(&image_);
        canvas_->SetPainter(&painter_);
    } else {
        canvas_->SetPainter(nullptr);
    }
}
