/*
 * Runs FormActivate through TApplication::Run when a form becomes the active window, unless it was
 * already the last active form recorded.
 */
#include "Form.h"

#include "Application.h"

#include <QEvent>

QPointer<TForm> TForm::lastActive_;

TForm::TForm(QWidget *parent) : QMainWindow(parent) {}

void TForm::changeEvent(QEvent *event) {
    QMainWindow::changeEvent(event);
    if (event->type() != QEvent::ActivationChange || !isActiveWindow())
        return;
    const TForm *previous = lastActive_;
    lastActive_ = this;
    if (previous != this)
        TApplication::Run([this] { FormActivate(this); });
}
