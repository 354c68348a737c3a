#include "SheetsPreview.h"

#include "SheetPainter.h"
#include "canvas/Units.h"

#include <QPainter>
#include <algorithm>

TSheetsPreview::TSheetsPreview(TSheetLayout layout)
    : layout_(std::move(layout)), sheetSize_(int(layout_.SheetMm().width() * DotsPerMm),
                                             int(layout_.SheetMm().height() * DotsPerMm)),
      sheets_(layout_.Sheets().size()) {}

QSize TSheetsPreview::Size() const {
    return QSize(int(sheets_.size()) * (sheetSize_.width() + Gap) + Gap,
                 sheetSize_.height() + 2 * Gap);
}

QRect TSheetsPreview::SheetRect(int sheet) const {
    return QRect(QPoint(Gap + sheet * (sheetSize_.width() + Gap), Gap), sheetSize_);
}

void TSheetsPreview::Release() {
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
        // A bitmap whose painter follows the strips' fitting.
        image = QImage(sheetSize_, QImage::Format_RGB888);
        image.fill(Qt::white);
        QPainter painter(&image);
        PaintSheet(painter, layout_, sheet, DotsPerMm, int(DotsPerMm * Units::MmPerInch * 2));
    }
    return image;
}

void TSheetsPreview::Paint(QPainter &painter, const QRect &area) {
    painter.fillRect(area, QColor::fromRgb(Background));
    if (sheetSize_.isEmpty())
        return;
    const int pitch = sheetSize_.width() + Gap;
    const int first = std::max(0, (area.left() - Gap) / pitch);
    const int last = std::min(int(sheets_.size()) - 1, (area.right() - Gap) / pitch);
    for (int i = first; i <= last; ++i)
        if (SheetRect(i).intersects(area))
            painter.drawImage(SheetRect(i).topLeft(), Sheet(i));
}

QImage TSheetsPreview::Image() {
    QImage image(Size(), QImage::Format_RGB888);
    QPainter painter(&image);
    Paint(painter, image.rect());
    return image;
}
