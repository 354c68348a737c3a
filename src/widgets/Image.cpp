#include "Image.h"

#include "canvas/Bitmap.h"

#include <QEvent>
#include <QMenu>
#include <QPainter>
#include <cmath>

TImage::TImage(QWidget *parent) : QWidget(parent) {
    setMaximumHeight(2000);
    setFocusPolicy(Qt::NoFocus);
}

TImage::~TImage() = default;

QSize TImage::shownSize() const {
    // Until a command sizes it, the area has the size the form gave it, in the window's units.
    if (shown_)
        return *shown_;
    const qreal ratio = devicePixelRatioF();
    return {int(std::lround(width() * ratio)), int(std::lround(height() * ratio))};
}

void TImage::SetWidth(int width) {
    shown_ = QSize(std::max(0, width), shownSize().height());
    fitToScreen();
}

void TImage::SetHeight(int height) {
    shown_ = QSize(shownSize().width(), std::clamp(height, 0, maximumHeight()));
    fitToScreen();
}

void TImage::fitToScreen() {
    // The smallest size in the window's units that holds every device pixel of the picture.
    const qreal ratio = devicePixelRatioF();
    const QSize shown = shownSize();
    resize(int(std::ceil(shown.width() / ratio)), int(std::ceil(shown.height() / ratio)));
    followPicture();
}

void TImage::followPicture() {
    // Where the bitmap covers every device pixel of the area, what lies behind is not painted
    // first only to be painted over.
    const qreal ratio = devicePixelRatioF();
    const bool covered = picture_ && picture_->Width() >= std::ceil(width() * ratio) &&
                         picture_->Height() >= std::ceil(height() * ratio);
    setAttribute(Qt::WA_OpaquePaintEvent, covered);
}

void TImage::resizeEvent(QResizeEvent *event) {
    QWidget::resizeEvent(event);
    followPicture();
}

bool TImage::event(QEvent *event) {
    if (event->type() == QEvent::ScreenChangeInternal && shown_)
        fitToScreen();
    return QWidget::event(event);
}

TCanvas &TImage::BeginDrawing() {
    if (!picture_) {
        picture_ = std::make_unique<TBitmap>();
        picture_->SetSize(Width(), Height());
        followPicture();
    }
    update();
    return picture_->Canvas();
}

void TImage::Assign(const TBitmap &bitmap) {
    auto copy = std::make_unique<TBitmap>();
    copy->Assign(bitmap);
    picture_ = std::move(copy);
    followPicture();
    update();
}

void TImage::Assign(TBitmap &&bitmap) {
    auto taken = std::make_unique<TBitmap>();
    taken->Assign(std::move(bitmap));
    picture_ = std::move(taken);
    followPicture();
    update();
}

QImage TImage::ShownPicture() const {
    QImage shown(shownSize(), QImage::Format_RGB32);
    const QWidget *behind = parentWidget() ? parentWidget() : this;
    shown.fill(behind->palette().color(behind->backgroundRole()));
    if (picture_ && !picture_->Image().isNull()) {
        QPainter painter(&shown);
        painter.drawImage(0, 0, picture_->Image());
    }
    return shown;
}

void TImage::paintEvent(QPaintEvent *) {
    if (!picture_ || picture_->Image().isNull())
        return;
    // One bitmap pixel on one device pixel. A view of the pixels: a copy of an image that is
    // being painted on would copy every pixel.
    const QImage &picture = picture_->Image();
    QImage view(picture.constBits(), picture.width(), picture.height(), picture.bytesPerLine(),
                picture.format());
    view.setDevicePixelRatio(devicePixelRatioF());
    QPainter painter(this);
    painter.drawImage(0, 0, view);
}

void TImage::PopupMenu() {
    auto *menu = new QMenu(this);
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->addActions(actions());
    const QRect inView = visibleRegion().boundingRect();
    menu->popup(mapToGlobal(inView.isEmpty() ? QPoint(0, 0) : inView.topLeft()));
}
