/*
 * Caps a window's maximum size from an event filter that is also the window's child. apply() works
 * the bound out afresh from the window's current screen, frame and state. It runs at construction,
 * on show, on a window state change and on the screen signals connected at show.
 */
#include "ScreenBound.h"

#include <QEvent>
#include <QScreen>
#include <QWidget>
#include <QWindow>

void TScreenBound::Keep(QWidget *window) {
    new TScreenBound(window);
}

TScreenBound::TScreenBound(QWidget *window) : QObject(window), window_(window) {
    window->installEventFilter(this);
    apply();
}

bool TScreenBound::eventFilter(QObject *watched, QEvent *event) {
    if (watched == window_) {
        switch (event->type()) {
        case QEvent::Show:
            // The native window may not exist yet at construction, so the signals are connected
            // here; UniqueConnection keeps a repeated show from connecting them twice.
            if (QWindow *handle = window_->windowHandle()) {
                connect(handle, &QWindow::screenChanged, this, &TScreenBound::apply,
                        Qt::UniqueConnection);
                if (QScreen *screen = handle->screen())
                    connect(screen, &QScreen::availableGeometryChanged, this, &TScreenBound::apply,
                            Qt::UniqueConnection);
            }
            apply();
            break;
        case QEvent::WindowStateChange:
            apply();
            break;
        default:
            break;
        }
    }
    return QObject::eventFilter(watched, event);
}

void TScreenBound::apply() {
    if (window_->isFullScreen()) {
        window_->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
        return;
    }
    const QScreen *screen = window_->screen();
    if (!screen)
        return;
    // The frame as the window manager drew it once the window was shown; a title bar's worth
    // before.
    QSize frame = window_->frameGeometry().size() - window_->geometry().size();
    // A QSize is empty when either side is 0, so a frame without side borders also gets the 32. An
    // available area of 1920x1040 then leaves 1920x1008.
    if (!window_->isVisible() || frame.isEmpty())
        frame = frame.expandedTo(QSize(0, 32));
    const QSize largest = (screen->availableGeometry().size() - frame).expandedTo(QSize(1, 1));
    // The maximum never goes below the window's own minimum, even on a smaller screen.
    window_->setMaximumSize(largest.expandedTo(window_->minimumSize()));
    if (window_->width() > largest.width() || window_->height() > largest.height())
        window_->resize(window_->size().boundedTo(largest));
}
