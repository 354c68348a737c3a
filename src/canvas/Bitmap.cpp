#include "Bitmap.h"

#include "Errors.h"

#include <QGuiApplication>
#include <QScreen>
#include <cmath>
#include <cstdint>
#include <limits>

#include <sys/mman.h>
#include <unistd.h>

namespace {

// A 32-bit image whose pixels are a mapping of their own, handed back to the system when the
// image goes away. From the allocator, a freed picture's memory can stay with the process (it
// raises its threshold for mappings once one is freed), and a program that draws large
// pictures again and again would keep growing. The last mapping given up is kept for the next
// picture that fits in it: a fresh mapping costs a fault for every page.
//
// The mapping starts on a huge-page boundary and asks for huge pages: a vertical line steps a
// whole row of pixels at a time, a new 4 KiB page for every pixel of it in a wide picture,
// more pages than the processor keeps addresses for.
struct Mapping {
    void *memory = nullptr;
    std::size_t bytes = 0;
};

// Kept mappings no larger than this.
constexpr std::size_t MaxKeptBytes = std::size_t{64} << 20;
Mapping kept;

void giveUp(Mapping mapping) {
    if (mapping.bytes > MaxKeptBytes) {
        munmap(mapping.memory, mapping.bytes);
        return;
    }
    if (kept.memory)
        munmap(kept.memory, kept.bytes);
    kept = mapping;
}

constexpr std::size_t HugePage = std::size_t{2} << 20;

// `bytes` of fresh memory on a huge-page boundary, or null.
void *mapAligned(std::size_t bytes) {
    const std::size_t reserved = bytes + HugePage;
    void *memory =
        mmap(nullptr, reserved, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (memory == MAP_FAILED)
        return nullptr;
    // The parts before the boundary and after the picture go back at once.
    const auto start = reinterpret_cast<std::uintptr_t>(memory);
    const std::uintptr_t aligned = (start + HugePage - 1) & ~std::uintptr_t{HugePage - 1};
    const std::size_t pageSize = std::size_t(sysconf(_SC_PAGESIZE));
    const std::uintptr_t end = (aligned + bytes + pageSize - 1) & ~std::uintptr_t{pageSize - 1};
    if (aligned > start)
        munmap(memory, aligned - start);
    if (start + reserved > end)
        munmap(reinterpret_cast<void *>(end), start + reserved - end);
    // Only advice: without huge pages the picture is the same, drawn a little slower.
    madvise(reinterpret_cast<void *>(aligned), bytes, MADV_HUGEPAGE);
    return reinterpret_cast<void *>(aligned);
}

QImage mappedImage(int width, int height) {
    const qsizetype bytesPerLine = qsizetype(width) * 4;
    const std::size_t bytes = std::size_t(bytesPerLine) * std::size_t(height);
    Mapping mapping;
    // A kept mapping serves when it is large enough and not more than twice too large.
    if (kept.memory && kept.bytes >= bytes && kept.bytes / 2 <= bytes) {
        mapping = kept;
        kept = {};
    } else {
        void *memory = mapAligned(bytes);
        if (!memory)
            return {};
        mapping = {memory, bytes};
    }
    return QImage(
        static_cast<uchar *>(mapping.memory), width, height, bytesPerLine, QImage::Format_RGB32,
        [](void *info) {
            auto *m = static_cast<Mapping *>(info);
            giveUp(*m);
            delete m;
        },
        new Mapping(mapping));
}

// Below this size a picture comes from the allocator.
constexpr std::int64_t MappedFrom = 256 * 1024;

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

void TBitmap::CheckSize(std::int64_t width, std::int64_t height) {
    if (width < 0 || height < 0)
        throw EOutOfResources(QStringLiteral("Cannot create a picture of %1 pixels: a size "
                                             "cannot be negative")
                                  .arg(sizeText(width, height)));
    // A side beyond the 32-bit range is refused even while the other side is 0.
    if (width > std::numeric_limits<int>::max() || height > std::numeric_limits<int>::max())
        throw EOutOfResources(QStringLiteral("Cannot create a picture of %1 pixels: this program "
                                             "makes no side longer than %2 pixels")
                                  .arg(sizeText(width, height))
                                  .arg(std::numeric_limits<int>::max()));
    if (width > 0 && height > 0 && width * height > MaxPixels)
        throw EOutOfResources(QStringLiteral("Cannot create a picture of %1 pixels: this program "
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
    if (width > 0 && height > 0) {
        image = width * height * 4 >= MappedFrom
                    ? mappedImage(int(width), int(height))
                    : QImage(int(width), int(height), QImage::Format_RGB32);
        if (image.isNull())
            throw EOutOfResources(QStringLiteral("Cannot create a picture of %1 pixels: not "
                                                 "enough memory")
                                      .arg(sizeText(width, height)));
        const TColor brush = canvas_->BrushColor();
        image.fill(QColor((brush >> 16) & 0xFF, (brush >> 8) & 0xFF, brush & 0xFF));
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
