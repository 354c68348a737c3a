#pragma once

#include <QFont>
#include <QSize>
#include <QString>
#include <QWidget>

class QLabel;

// Holds a word-wrapped label whose text changes often (a sentence that follows every step), so
// that a new text lays out and repaints the label alone: the window around it is laid out anew
// only when the height the text needs at the holder's width, or its least size, changes. A
// word-wrapped label set in a window's layout makes the whole layout ask every other wrapped
// label of the window its height again at each change, and those lay out their texts anew and
// repaint.
//
// In the window's layout the holder stands for the label: it takes the label's size policy and
// least width, and the label fills it.
class TSteadyText : public QWidget {
    Q_OBJECT
public:
    // Takes `label` as its child.
    explicit TSteadyText(QLabel *label, QWidget *parent = nullptr);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;

protected:
    bool event(QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    // What the window's layout sees of the label, taken anew.
    struct TMeasures {
        QString Text;
        QFont Font;
        QSize Least;
        int Width = -1; // the width the height below is for
        int Height = 0;
        bool Fits(const TMeasures &other) const {
            return Least == other.Least && Height == other.Height;
        }
    };
    TMeasures measure(int width) const;
    // The label's text or font changed: the window is laid out anew only where its measures did.
    void refit();

    QLabel *label_;
    TMeasures measures_;
};
