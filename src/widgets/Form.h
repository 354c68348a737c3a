#pragma once

#include <QMainWindow>
#include <QMargins>
#include <QPointer>
#include <QSize>
#include <optional>

// A top-level window of the program. FormActivate runs when the keyboard focus comes to this
// window from another window of the program, or from none at its first activation; closing a
// message box or a dialog, or coming back from another program, does not run it.
class TForm : public QMainWindow {
    Q_OBJECT
public:
    // The form's font: the stand-in for the platform's sans-serif typeface, its character
    // height in pixels. Set before the controls exist, which take it as they are made.
    explicit TForm(int fontPixelHeight, QWidget *parent = nullptr);

    // The window's designed size with its frame and title bar. Its client size stays as it was
    // set until the window manager tells the frame's size while the window is in its normal
    // state (not maximised); then, and whenever that frame changes, the client size becomes
    // this size less the frame. Without a window manager (no frame) nothing changes.
    void SetOuterSize(QSize outer);

protected:
    // The client area in the button-face colour.
    static void SetClientColour(QWidget *client);

    virtual void FormActivate(QObject *sender) { Q_UNUSED(sender); }
    void changeEvent(QEvent *event) override;
    bool event(QEvent *event) override;

private:
    void fitOuterSize();

    std::optional<QSize> outerSize_;
    QMargins fittedFrame_;              // the frame the client size was last fitted to
    static QPointer<TForm> lastActive_; // cleared when that form is destroyed
};
