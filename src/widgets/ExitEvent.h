#pragma once

#include <QObject>
#include <functional>

class QWidget;

// A control's exit: the keyboard focus moves from it to another control of the same window.
// Another window or a menu taking the focus for a while is no exit.
class TExitEvent : public QObject {
    Q_OBJECT
public:
    // Runs `handler` at each exit of `control`; the watcher belongs to the control.
    static void Watch(QWidget *control, std::function<void()> handler);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    TExitEvent(QWidget *control, std::function<void()> handler);
    std::function<void()> handler_;
};
