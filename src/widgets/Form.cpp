#include "Form.h"

#include "Application.h"
#include "canvas/PainterCanvas.h"

#include <QEvent>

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
