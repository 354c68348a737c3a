#include "Form.h"

#include "Application.h"
#include "canvas/PainterCanvas.h"
#include "canvas/Units.h"

#include <QEvent>
#include <QFontMetrics>
#include <QGroupBox>
#include <QScreen>
#include <QTimer>
#include <QWindow>
#include <cmath>
#include <cstdint>

QPointer<TForm> TForm::lastActive_;

TForm::TForm(int fontPixelHeight, QWidget *parent) : QMainWindow(parent) {
    QFont style = font();
    style.setFamily(TPainterCanvas::StandInFamily());
    style.setPixelSize(fontPixelHeight);
    designedTextHeight_ = QFontMetrics(style).height();
    const QScreen *screen = QGuiApplication::primaryScreen();
    const int pixelsPerInch =
        screen ? int(std::lround(screen->logicalDotsPerInchY())) : Units::ScreenPixelsPerInch;
    style.setPixelSize(
        std::max(1, MulDiv(fontPixelHeight, pixelsPerInch, Units::ScreenPixelsPerInch)));
    textHeight_ = QFontMetrics(style).height();
    setFont(style);
}

int TForm::MulDiv(int a, int b, int c) {
    const std::int64_t product = std::int64_t(a) * b;
    const std::int64_t half = std::abs(c) / 2;
    const std::int64_t rounded = (product < 0) == (c < 0) ? product + half : product - half;
    return int(rounded / c);
}

void TForm::ScaleToScreen(QWidget *client) {
    if (textHeight_ == designedTextHeight_ || designedTextHeight_ <= 0)
        return;
    auto scaled = [this](int value) { return MulDiv(value, textHeight_, designedTextHeight_); };
    auto scaleChildren = [&](QWidget *parent, auto &self) -> void {
        for (QObject *child : parent->children()) {
            auto *control = qobject_cast<QWidget *>(child);
            if (!control || control->isWindow())
                continue;
            // Edges scaled, not extents, so controls that touch go on touching.
            const QRect r = control->geometry();
            const int left = scaled(r.x()), top = scaled(r.y());
            control->setGeometry(left, top, scaled(r.x() + r.width()) - left,
                                 scaled(r.y() + r.height()) - top);
            if (qobject_cast<QGroupBox *>(control))
                self(control, self);
        }
    };
    scaleChildren(client, scaleChildren);
    resize(scaled(width()), scaled(height()));
}

void TForm::SetClientColour(QWidget *client) {
    client->setAutoFillBackground(true);
    client->setBackgroundRole(QPalette::Button);
}

void TForm::changeEvent(QEvent *event) {
    QMainWindow::changeEvent(event);
    if (event->type() != QEvent::ActivationChange || !isActiveWindow())
        return;
    const TForm *previous = lastActive_;
    lastActive_ = this;
    if (previous != this)
        TApplication::Run([this] { FormActivate(this); });
}

void TForm::SetOuterSize(QSize outer) {
    outerSize_ = outer;
    fitOuterSize();
}

bool TForm::event(QEvent *event) {
    const bool handled = QMainWindow::event(event);
    switch (event->type()) {
    case QEvent::Show:
    case QEvent::WindowStateChange:
        // The window manager may tell the frame of the new state a little later, with no event
        // to the window: look again a few times.
        if (outerSize_)
            for (const int milliseconds : {100, 400, 1500})
                QTimer::singleShot(milliseconds, this, &TForm::fitOuterSize);
        fitOuterSize();
        break;
    case QEvent::Move:
    case QEvent::Resize:
    case QEvent::Expose:
        fitOuterSize();
        break;
    default:
        break;
    }
    return handled;
}

void TForm::fitOuterSize() {
    if (!outerSize_ || !windowHandle() || !isVisible() ||
        (windowState() & (Qt::WindowMaximized | Qt::WindowMinimized | Qt::WindowFullScreen)))
        return;
    // The frame the window manager tells can still be that of the maximised window just after
    // a restore: fitted again whenever it changes, the user's own resizing is left alone.
    const QMargins frame = windowHandle()->frameMargins();
    if (frame.isNull() || frame == fittedFrame_)
        return; // no window manager, or it has not told the frame's size yet
    fittedFrame_ = frame;
    resize(outerSize_->shrunkBy(frame));
}
