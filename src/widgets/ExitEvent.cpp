/*
 * Filters the control's FocusOut events and calls the handler unless the focus reason is a window
 * change or a popup.
 */
#include "ExitEvent.h"

#include <QFocusEvent>
#include <QWidget>

TExitEvent::TExitEvent(QWidget *control, std::function<void()> handler)
    : QObject(control), handler_(std::move(handler)) {
    control->installEventFilter(this);
}

void TExitEvent::Watch(QWidget *control, std::function<void()> handler) {
    // Each call adds a watcher, so several handlers can serve one control.
    new TExitEvent(control, std::move(handler));
}

bool TExitEvent::eventFilter(QObject *watched, QEvent *event) {
    if (event->type() == QEvent::FocusOut) {
        const Qt::FocusReason reason = static_cast<QFocusEvent *>(event)->reason();
        if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason)
            handler_();
    }
    // The control handles the event itself only after the handler has run.
    return QObject::eventFilter(watched, event);
}
