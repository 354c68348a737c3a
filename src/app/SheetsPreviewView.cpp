/*
 * Limits how often the preview of sheets is replaced: showNow builds one and starts the frame
 * timer, and while that runs Show only stores the newest layout in `next_`. frameEnded shows the
 * stored layout, which starts another frame, or lets the timer rest when none waits. Image ends
 * the wait early, so that its picture is of the last layout given.
 */
#include "SheetsPreviewView.h"

#include <QPaintEvent>
#include <QPainter>
#include <utility>

TSheetsPreviewView::TSheetsPreviewView(QWidget *parent) : QWidget(parent) {
    setAttribute(Qt::WA_OpaquePaintEvent);
    frame_.setSingleShot(true);
    frame_.setInterval(std::chrono::milliseconds(16));
    connect(&frame_, &QTimer::timeout, this, &TSheetsPreviewView::frameEnded);
}

void TSheetsPreviewView::Show(std::optional<TSheetLayout> layout) {
    if (frame_.isActive()) {
        // With 16 ms frames, layouts given at 0, 5 and 10 ms show the first at once and the third
        // at 16 ms; the second is overwritten here.
        next_ = std::move(layout);
        waiting_ = true;
        return;
    }
    showNow(std::move(layout));
}

void TSheetsPreviewView::showNow(std::optional<TSheetLayout> layout) {
    preview_.reset();
    if (layout)
        preview_.emplace(std::move(*layout), devicePixelRatioF(), &pictures_);
    setFixedSize(preview_ ? preview_->Size() : QSize(0, 0));
    update();
    frame_.start();
}

void TSheetsPreviewView::frameEnded() {
    if (!waiting_)
        return;
    waiting_ = false;
    showNow(std::exchange(next_, std::nullopt));
}

QImage TSheetsPreviewView::Image() {
    if (waiting_) {
        frame_.stop();
        frameEnded();
    }
    return preview_ ? preview_->Image() : QImage();
}

void TSheetsPreviewView::Release() {
    if (preview_)
        preview_->Release();
    pictures_.Release();
}

int TSheetsPreviewView::DrawnSheets() const {
    return preview_ ? preview_->DrawnSheets() : 0;
}

void TSheetsPreviewView::paintEvent(QPaintEvent *event) {
    if (preview_ && preview_->Ratio() != devicePixelRatioF()) {
        // Moved to a screen of another density: the same sheets at its ratio.
        TSheetLayout layout = preview_->Layout();
        // The layout is taken out into a local first, as emplace destroys the preview it came
        // from.
        preview_.emplace(std::move(layout), devicePixelRatioF(), &pictures_);
    }
    QPainter painter(this);
    if (preview_)
        preview_->Paint(painter, event->rect());
}
