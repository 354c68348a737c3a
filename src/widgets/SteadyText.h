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
// least width, and the label fills it. Its least size is the largest the label has needed since
// the window was last laid out for it: a text whose longest word is narrower than the one
// before keeps the window's least width, a wider one lays the window out anew.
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
        // Within what the window's layout holds for `held`.
        bool FitsIn(const TMeasures &held) const {
            return Least.width() <= held.Least.width() && Least.height() == held.Least.height() &&
                   Height == held.Height;
        }
    };
    TMeasures measure(int width) const;
    // The label's text or font changed: the window is laid out anew only where its measures did.
    void refit();

    QLabel *label_;
    TMeasures measures_;
};
