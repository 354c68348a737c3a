#pragma once

#include <QObject>

// Enter and Return on a focused push button press it, as Space does. Qt's buttons do so only
// in dialogs (as auto-default buttons); installed on the application, this covers every window.
class TEnterPressesButtons : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
};
