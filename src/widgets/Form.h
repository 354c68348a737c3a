#pragma once

#include <QMainWindow>
#include <QPointer>

// A top-level window of the program. FormActivate runs when the keyboard focus comes to this
// window from another window of the program, or from none at its first activation; closing a
// message box or a dialog, or coming back from another program, does not run it.
class TForm : public QMainWindow {
    Q_OBJECT
public:
    // The form's font: the stand-in for the platform's sans-serif typeface, its character
    // height in pixels. Set before the controls exist, which take it as they are made.
    explicit TForm(int fontPixelHeight, QWidget *parent = nullptr);

protected:
    // The client area in the button-face colour.
    static void SetClientColour(QWidget *client);

    virtual void FormActivate(QObject *sender) { Q_UNUSED(sender); }
    void changeEvent(QEvent *event) override;

private:
    static QPointer<TForm> lastActive_; // cleared when that form is destroyed
};
