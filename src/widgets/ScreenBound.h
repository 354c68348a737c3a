#pragma once

#include <QObject>

class QWidget;

// Keeps a top-level window within its screen's available area, frame included: its largest size
// is that area less the frame, and a window that is larger shrinks to it. It follows the window
// to another screen and to a change of the screen's size. While the window is full screen the
// bound is lifted, so that it can cover the whole screen; it returns afterwards.
class TScreenBound : public QObject {
    Q_OBJECT
public:
    // Bounds `window` from now on; owned by it.
    static void Keep(QWidget *window);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    explicit TScreenBound(QWidget *window);
    void apply();

    QWidget *window_;
};
