#include "SheetsPreviewView.h"

#include <QPaintEvent>
#include <QPainter>

TSheetsPreviewView::TSheetsPreviewView(QWidget *parent) : QWidget(parent) {
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void TSheetsPreviewView::Show(std::optional<TSheetLayout> layout) {
    preview_.reset();
    if (layout)
        preview_.emplace(std::move(*layout));
    setFixedSize(preview_ ? preview_->Size() : QSize(0, 0));
    update();
}

QImage TSheetsPreviewView::Image() {
    return preview_ ? preview_->Image() : QImage();
}

void TSheetsPreviewView::Release() {
    if (preview_)
        preview_->Release();
}

int TSheetsPreviewView::DrawnSheets() const {
    return preview_ ? preview_->DrawnSheets() : 0;
}

void TSheetsPreviewView::paintEvent(QPaintEvent *event) {
    QPainter painter(this);
    if (preview_)
        preview_->Paint(painter, event->rect());
}
