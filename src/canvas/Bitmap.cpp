/*
 * Keeps a QImage with a QPainter open on it while the picture has an area, and points the canvas
 * at that painter. A new size or new pixels are prepared first and then handed to adopt, the one
 * place that swaps the image and reopens the painter. A size that is refused throws before that
 * point, so the old picture stays usable.
 */
#include "Bitmap.h"

#include "Errors.h"
#include "FastCanvasHooks.h"
#include "Units.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QScreen>
#include <cmath>
#include <cstdint>
#include <limits>

namespace {

QImage pixelsOf(int width, int height) {
#ifdef DORVELLE_FAST_CANVAS
    // An empty optional falls through to the plain QImage below; a null image inside the optional
    // is returned as it is, and SetSize reports it as lack of memory.
    if (std::optional<QImage> pixels = FastCanvas::BitmapPixels(width, height))
        return *std::move(pixels);
#endif
    return QImage(width, height, QImage::Format_RGB32);
}

QString sizeText(std::int64_t width, std::int64_t height) {
    return QStringLiteral("%1 x %2").arg(width).arg(height);
}

} // namespace

int TBitmap::ScreenPixelsPerInch() {
    // The cast gives null without an application or with a console-only one, where no screen can
    // be asked for.
    if (qobject_cast<QGuiApplication *>(QCoreApplication::instance()))
        if (const QScreen *screen = QGuiApplication::primaryScreen())
            return std::max(1, int(std::lround(screen->logicalDotsPerInchY())));
    return Units::ScreenPixelsPerInch;
}

TBitmap::TBitmap(int pixelsPerInch) {
    canvas_ = std::make_unique<TPainterCanvas>(nullptr, pixelsPerInch);
}

TBitmap::~TBitmap() {
    if (painter_.isActive())
        painter_.end();
}

void TBitmap::CheckSize(std::int64_t width, std::int64_t height) {
    if (width < 0 || height < 0)
        throw EOutOfResources(
            QCoreApplication::translate("Bitmap", "Cannot create a picture of %1 pixels: a size "
                                                  "cannot be negative")
                .arg(sizeText(width, height)));
    // A side beyond the 32-bit range is refused even while the other side is 0.
    if (width > std::numeric_limits<int>::max() || height > std::numeric_limits<int>::max())
        throw EOutOfResources(QCoreApplication::translate(
                                  "Bitmap", "Cannot create a picture of %1 pixels: this program "
                                            "makes no side longer than %2 pixels")
                                  .arg(sizeText(width, height))
                                  .arg(std::numeric_limits<int>::max()));
    // Both sides fit in 31 bits by now, so the 64-bit product cannot overflow. The limit itself is
    // allowed: 16384 x 8192 is exactly 2^27 pixels.
    if (width > 0 && height > 0 && width * height > MaxPixels)
        throw EOutOfResources(QCoreApplication::translate(
                                  "Bitmap", "Cannot create a picture of %1 pixels: this program "
                                            "makes pictures of at most %2 pixels")
                                  .arg(sizeText(width, height))
                                  .arg(MaxPixels));
}

void TBitmap::SetSize(std::int64_t width, std::int64_t height) {
    if (width == width_ && height == height_)
        return;
    CheckSize(width, height);
    QImage image;
    std::optional<TColor> filledWith;
    // With one side still 0 the image stays null but the size is recorded, so SetWidth(5) and then
    // SetHeight(4) on an empty bitmap ends at 5 x 4.
    if (width > 0 && height > 0) {
        image = pixelsOf(int(width), int(height));
        if (image.isNull())
            throw EOutOfResources(
                QCoreApplication::translate("Bitmap", "Cannot create a picture of %1 pixels: not "
                                                      "enough memory")
                    .arg(sizeText(width, height)));
        const TColor brush = canvas_->BrushColor();
        image.fill(QColor((brush >> 16) & 0xFF, (brush >> 8) & 0xFF, brush & 0xFF));
        // Old pixels stay at the top left, cut off or surrounded by the brush colour. Only a
        // bitmap without old pixels is known to be of one colour, so only then is that colour
        // passed on.
        if (!image_.isNull()) {
            QPainter copy(&image);
            copy.drawImage(0, 0, image_);
        } else {
            filledWith = brush;
        }
    }
    adopt(std::move(image), int(width), int(height), filledWith);
}

void TBitmap::Assign(const TBitmap &other) {
    // The other's image is being painted on, so this is a copy of its own.
    if (&other != this)
        adopt(other.image_.copy(), other.width_, other.height_);
}

void TBitmap::Assign(TBitmap &&other) {
    if (&other == this)
        return;
    // Read before TakeImage, which resets the other's size to 0 x 0.
    const int width = other.width_, height = other.height_;
    adopt(other.TakeImage(), width, height);
}

QImage TBitmap::TakeImage() {
    if (painter_.isActive())
        painter_.end();
    QImage image = std::move(image_);
    adopt(QImage(), 0, 0);
    return image;
}

// The image must match the size given, or be null when a side is 0. The painter has to end before
// its image is replaced.
void TBitmap::adopt(QImage image, int width, int height, std::optional<TColor> filledWith) {
    if (painter_.isActive())
        painter_.end();
    // Held once only, so that the painter begins on it without a copy.
    image_ = std::move(image);
    width_ = width;
    height_ = height;
    if (!image_.isNull()) {
        painter_.begin(&image_);
        canvas_->SetPainter(&painter_, filledWith);
    } else {
        canvas_->SetPainter(nullptr);
    }
}
