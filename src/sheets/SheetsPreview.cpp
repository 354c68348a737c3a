/*
 * Paint works out which sheets an area touches, takes each from Sheet(), which draws it if its
 * slot is still null, and fills what is left with the background. Layout positions are in window
 * pixels; only the bitmaps are in device pixels.
 */
#include "SheetsPreview.h"

#include "canvas/Units.h"

#include <QPainter>
#include <QRegion>
#include <algorithm>

// The size is cut to whole pixels: 210 x 297 mm gives 336 x 475.
TSheetsPreview::TSheetsPreview(TSheetLayout layout, qreal ratio, TStripPictures *pictures)
    : layout_(std::move(layout)), ratio_(ratio), pictures_(pictures),
      sheetSize_(int(layout_.SheetMm().width() * DotsPerMm),
                 int(layout_.SheetMm().height() * DotsPerMm)),
      sheets_(layout_.Sheets().size()) {}

TScreenScale TSheetsPreview::ScaleAt(qreal ratio) {
    const double dots = DotsPerMm * ratio;
    // At ratio 1 this is 1.6 * 25.4 * 2 = 81.28, cut to 81.
    return {dots, int(dots * Units::MmPerInch * 2)};
}

QSize TSheetsPreview::Size() const {
    // One gap more than there are sheets: two sheets 336 wide take 2 * 348 + 12 = 708.
    return QSize(int(sheets_.size()) * (sheetSize_.width() + Gap) + Gap,
                 sheetSize_.height() + 2 * Gap);
}

QRect TSheetsPreview::SheetRect(int sheet) const {
    return QRect(QPoint(Gap + sheet * (sheetSize_.width() + Gap), Gap), sheetSize_);
}

void TSheetsPreview::Release() {
    // The slots stay, so sheet numbers and Size() hold.
    for (QImage &image : sheets_)
        image = QImage();
}

int TSheetsPreview::DrawnSheets() const {
    return int(std::count_if(sheets_.begin(), sheets_.end(),
                             [](const QImage &image) { return !image.isNull(); }));
}

const QImage &TSheetsPreview::Sheet(int sheet) {
    QImage &image = sheets_.at(std::size_t(sheet));
    if (image.isNull()) {
        image = QImage(sheetSize_ * ratio_, QImage::Format_RGB32);
        image.fill(Qt::white);
        PaintScreenSheet(image, layout_, sheet, ScaleAt(ratio_), pictures_);
        // Set after painting, so that the sheet is painted in device pixels.
        image.setDevicePixelRatio(ratio_);
    }
    return image;
}

void TSheetsPreview::Paint(QPainter &painter, const QRect &area) {
    QRegion background(area);
    if (!sheetSize_.isEmpty()) {
        const int pitch = sheetSize_.width() + Gap;
        // With a pitch of 348, an area from x 400 to 700 gives first and last 1. An area within a
        // gap still yields a neighbouring sheet, which the intersection test drops.
        const int first = std::max(0, (area.left() - Gap) / pitch);
        const int last = std::min(int(sheets_.size()) - 1, (area.right() - Gap) / pitch);
        for (int i = first; i <= last; ++i)
            if (SheetRect(i).intersects(area)) {
                painter.drawImage(SheetRect(i).topLeft(), Sheet(i));
                background -= SheetRect(i);
            }
    }
    for (const QRect &gap : background)
        painter.fillRect(gap, QColor::fromRgb(Background));
}

QImage TSheetsPreview::Image() {
    QImage image(Size() * ratio_, QImage::Format_RGB32);
    image.setDevicePixelRatio(ratio_);
    QPainter painter(&image);
    Paint(painter, image.rect());
    return image;
}
