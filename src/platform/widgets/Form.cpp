#include "Form.h"

#include "Application.h"

#include <QEvent>

TForm *TForm::lastActive_ = nullptr;

TForm::TForm(QWidget *parent) : QMainWindow(parent) {}

void TForm::changeEvent(QEvent *event) {
    QMainWindow::changeEvent(event);
    if (event->type() != QEvent::ActivationChange || !isActiveWindow())
        return;
    TForm *previous = lastActive_;
    lastActive_ = this;
    if (previous != this)
        TApplication::Run([this] { FormActivate(this); });
}
