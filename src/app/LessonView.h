#pragma once

#include "rods/RodSet.h"
#include "worked/Zoom.h"

#include <QImage>
#include <QWidget>
#include <memory>
#include <optional>

class QLabel;
class TLesson;
struct TLessonScreen;
class TStepBar;

// The lesson view of a worked-example window: the lesson (TLesson) of its example at the step
// the window's step bar stands at, drawn at the size that fits the view, one bitmap pixel per
// device pixel, with the step's sentence in large text under it.
//
// Its keys are a presentation remote's: Right, Space and Page Down the next step; Left,
// Backspace and Page Up the one before; Home and End the first and last; B blanks the view to
// black and back; Ctrl+plus, Ctrl+minus and Ctrl+0 zoom the picture and the text together.
// Escape emits Left.
class TLessonView : public QWidget {
    Q_OBJECT
public:
    TLessonView(TStepBar *steps, QWidget *parent);
    ~TLessonView() override;

    // The lesson to show, or none; and the step and its words to show.
    void SetLesson(std::unique_ptr<TLesson> lesson);
    void ShowStep(std::optional<int> step, const QString &words);

    bool Blanked() const { return blanked_; }
    double Zoom() const { return zoom_.Factor(); }
    // The picture as drawn last, in device pixels, and where it stands in the view: centred in
    // its room, or, larger than the room when zoomed in, with the step being read in the room's
    // middle as far as the picture reaches. It shows within its room alone, above the sentence.
    const QImage &Picture() const { return picture_; }
    QRect PictureRect() const;
    QRect PictureRoom() const;
    // The rods' measures the picture was drawn at.
    const TRodSet &Rods() const { return rods_; }

signals:
    void Left();

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    // The view's layout in device pixels, at the zoom; a part of it in the view's units.
    TLessonScreen layout() const;
    QRect toView(const QRect &devicePixels) const;
    void redraw();
    void zoomBy(bool (TZoom::*change)());

    TStepBar *steps_;
    QLabel *sentence_;
    std::unique_ptr<TLesson> lesson_;
    std::optional<int> step_;
    TRodSet rods_;
    QImage picture_;
    bool blanked_ = false;
    TZoom zoom_;
};
