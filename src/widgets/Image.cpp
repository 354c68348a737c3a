#include "Image.h"

#include "canvas/Bitmap.h"

#include <QMenu>
#include <QPainter>

TImage::TImage(QWidget *parent) : QWidget(parent) {
    setMaximumHeight(2000);
    setFocusPolicy(Qt::NoFocus);
}

TImage::~TImage() = default;

TCanvas &TImage::Canvas() {
    if (!picture_) {
        picture_ = std::make_unique<TBitmap>();
        picture_->SetSize(width(), height());
    }
    update();
    return picture_->Canvas();
}

void TImage::Assign(const TBitmap &bitmap) {
    auto copy = std::make_unique<TBitmap>();
    copy->Assign(bitmap);
    picture_ = std::move(copy);
    update();
}

void TImage::paintEvent(QPaintEvent *) {
    if (!picture_ || picture_->Image().isNull())
        return;
    QPainter painter(this);
    painter.drawImage(0, 0, picture_->Image());
}

void TImage::PopupMenu() {
    auto *menu = new QMenu(this);
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->addActions(actions());
    const QRect inView = visibleRegion().boundingRect();
    menu->popup(mapToGlobal(inView.isEmpty() ? QPoint(0, 0) : inView.topLeft()));
}
