#include "PictureView.h"

#include "canvas/Bitmap.h"
#include "canvas/Errors.h"
#include "canvas/PainterCanvas.h"
#include "canvas/ShiftedCanvas.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QPaintEvent>
#include <QPainter>
#include <algorithm>
#include <cmath>
#include <cstring>

namespace {

// The buffer reaches this far past the part in sight on every side, as a share of its size: room
// to scroll into without moving the buffer.
constexpr int MarginShare = 4;
constexpr int LeastMargin = 32;

// Places `area` within `bounds` where it fits, else at their top-left corner.
QRect keptWithin(QRect area, const QRect &bounds) {
    area.moveLeft(
        std::max(bounds.left(), std::min(area.left(), bounds.right() - area.width() + 1)));
    area.moveTop(std::max(bounds.top(), std::min(area.top(), bounds.bottom() - area.height() + 1)));
    return area;
}

// Assistive technology sees a picture, as it sees a label that shows one.
QAccessibleInterface *pictureAccessible(const QString &className, QObject *object) {
    if (className == QLatin1String("TPictureView") && object && object->isWidgetType())
        return new QAccessibleWidget(static_cast<QWidget *>(object), QAccessible::Graphic);
    return nullptr;
}

} // namespace

TPictureView::TPictureView(QWidget *parent) : QWidget(parent) {
    static const bool accessible = (QAccessible::installFactory(pictureAccessible), true);
    Q_UNUSED(accessible);
    // Every pixel of a paint is the picture's or the background's, painted here.
    setAttribute(Qt::WA_OpaquePaintEvent);
    resize(0, 0);
}

TPictureView::~TPictureView() = default;

void TPictureView::SetPicture(QSize size, TDrawing drawing, QRect part) {
    const QRect whole(QPoint(0, 0), size);
    drawing_ = std::move(drawing);
    size_ = size;
    part_ = part.isEmpty() ? whole : part & whole;
    drawn_ = QRegion();
    failed_ = false;
    pixelsDrawn_ = 0;
    const qreal ratio = devicePixelRatioF();
    resize(int(std::ceil(part_.width() / ratio)), int(std::ceil(part_.height() / ratio)));
    update();
}

void TPictureView::Clear() {
    drawing_ = nullptr;
    size_ = QSize();
    part_ = QRect();
    buffer_ = QImage();
    spare_ = QImage();
    held_ = QRect();
    drawn_ = QRegion();
    resize(0, 0);
    update();
}

QRect TPictureView::toPicture(const QRect &logical) const {
    const qreal ratio = devicePixelRatioF();
    const QRect device(
        QPoint(int(std::floor(logical.left() * ratio)), int(std::floor(logical.top() * ratio))),
        QPoint(int(std::ceil((logical.right() + 1) * ratio)) - 1,
               int(std::ceil((logical.bottom() + 1) * ratio)) - 1));
    return device.translated(part_.topLeft()) & part_;
}

void TPictureView::paintEvent(QPaintEvent *event) {
    QPainter painter(this);
    const QRect wanted = drawing_ ? toPicture(event->rect()) : QRect();
    const qreal ratio = devicePixelRatioF();
    const QRectF placed =
        QRectF(QPointF(wanted.topLeft() - part_.topLeft()) / ratio, QSizeF(wanted.size()) / ratio);
    if (!placed.contains(QRectF(event->rect())))
        painter.fillRect(event->rect(), palette().color(QPalette::Base));
    if (wanted.isEmpty())
        return;
    hold(wanted);
    const QRegion missing = QRegion(wanted) - drawn_;
    for (const QRect &area : missing)
        draw(area);
    drawn_ += missing;
    QImage shown = bufferPart(wanted);
    shown.setDevicePixelRatio(ratio);
    painter.drawImage(placed.topLeft(), shown);
}

void TPictureView::hold(const QRect &wanted) {
    if (held_.contains(wanted))
        return;
    const QRect sight = toPicture(visibleRegion().boundingRect()) | wanted;
    const QSize margin(std::max(LeastMargin, sight.width() / MarginShare),
                       std::max(LeastMargin, sight.height() / MarginShare));
    const QSize least = (sight.size() + 2 * margin).boundedTo(part_.size());
    // A buffer that is large enough and not much larger stays.
    QSize size = buffer_.size();
    if (size.width() < least.width() || size.height() < least.height() ||
        qint64(size.width()) * size.height() > 4 * qint64(least.width()) * least.height()) {
        size = least;
        spare_ = QImage();
    }
    QRect next(QPoint(0, 0), size);
    next.moveCenter(sight.center());
    next = keptWithin(next, part_);

    // What is drawn and still held moves to its place in the other buffer.
    if (spare_.size() != size)
        spare_ = QImage(size, QImage::Format_RGB32);
    const QRegion kept = drawn_ & next;
    for (const QRect &area : kept) {
        const int bytes = area.width() * 4;
        for (int y = area.top(); y <= area.bottom(); ++y)
            std::memcpy(spare_.scanLine(y - next.top()) + (area.left() - next.left()) * 4,
                        buffer_.constScanLine(y - held_.top()) + (area.left() - held_.left()) * 4,
                        std::size_t(bytes));
    }
    std::swap(buffer_, spare_);
    held_ = next;
    drawn_ = kept;
}

QImage TPictureView::bufferPart(const QRect &area) {
    const qsizetype line = buffer_.bytesPerLine();
    uchar *first =
        buffer_.bits() + (area.top() - held_.top()) * line + (area.left() - held_.left()) * 4;
    return QImage(first, area.width(), area.height(), line, buffer_.format());
}

void TPictureView::draw(const QRect &area) {
    QImage target = bufferPart(area);
    target.fill(Qt::white);
    if (failed_)
        return;
    QPainter painter(&target);
    // One canvas for every part: it keeps its texts' measures from one to the next.
    if (!canvas_)
        canvas_ = std::make_unique<TPainterCanvas>(nullptr, TBitmap::ScreenPixelsPerInch());
    // The white area is drawn on as a new bitmap is.
    canvas_->SetPainter(&painter, clWhite);
    TShiftedCanvas shifted(*canvas_, {area.left(), area.top()});
    try {
        drawing_(shifted);
        canvas_->Flush();
        canvas_->SetPainter(nullptr);
        pixelsDrawn_ += qint64(area.width()) * area.height();
    } catch (const Exception &error) {
        // Shown white from now on, and said once.
        failed_ = true;
        canvas_->SetPainter(nullptr);
        painter.end();
        target.fill(Qt::white);
        emit DrawFailed(error.Message());
    }
}
