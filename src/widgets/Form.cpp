#include "Form.h"

#include "Application.h"
#include "canvas/PainterCanvas.h"

#include <QEvent>
#include <QWindow>
#include <QTimer>

QPointer<TForm> TForm::lastActive_;

TForm::TForm(int fontPixelHeight, QWidget *parent) : QMainWindow(parent) {
    QFont style = font();
    style.setFamily(TPainterCanvas::StandInFamily());
    style.setPixelSize(fontPixelHeight);
    setFont(style);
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
