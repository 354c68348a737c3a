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
    // height in pixels at 96 pixels per inch, scaled by the screen's pixels per inch over 96.
    // Set before the controls exist, which take it as they are made.
    explicit TForm(int fontPixelHeight, QWidget *parent = nullptr);

    // a * b / c rounded half away from zero, in 64 bits between.
    static int MulDiv(int a, int b, int c);
    // The text height of the form's font as laid out (at 96 pixels per inch) and on this
    // screen; positions and sizes scale by the second over the first.
    int DesignedTextHeight() const { return designedTextHeight_; }
    int TextHeight() const { return textHeight_; }

    // The window's designed size with its frame and title bar. Its client size stays as it was
    // set until the window manager tells the frame's size while the window is in its normal
    // state (not maximised); then, and whenever that frame changes, the client size becomes
    // this size less the frame. Without a window manager (no frame) nothing changes.
    void SetOuterSize(QSize outer);

protected:
    // Scales what the form description laid out for 96 pixels per inch to this screen when the
    // text height differs: the window's size and the place and size of every control on
    // `client` and in its group boxes. Pictures drawn later keep their own sizes. Call once the
    // controls exist.
    void ScaleToScreen(QWidget *client);

    // The client area in the button-face colour.
    static void SetClientColour(QWidget *client);

    virtual void FormActivate(QObject *sender) { Q_UNUSED(sender); }
    void changeEvent(QEvent *event) override;
    bool event(QEvent *event) override;

private:
    void fitOuterSize();

    int designedTextHeight_ = 0;
    int textHeight_ = 0;
    std::optional<QSize> outerSize_;
    QMargins fittedFrame_;              // the frame the client size was last fitted to
    static QPointer<TForm> lastActive_; // cleared when that form is destroyed
};
