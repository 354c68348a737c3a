#pragma once

#include "rods/RodGeometry.h"

#include <QSize>
#include <QString>
#include <memory>
#include <optional>

class QWidget;
class TCanvas;
class TLesson;

// One worked example as a worked-example window shows it (TWorkedExampleWindow): a
// multiplication or a division, worked, with its steps and its picture at the window's measures.
class TWorkedExample {
public:
    virtual ~TWorkedExample() = default;

    // The steps to walk through.
    virtual int StepCount() const = 0;
    // What step `step` does, in words.
    virtual QString StepText(int step) const = 0;
    // Where the picture shows step `step`, to keep in sight; nothing where no one place does.
    virtual std::optional<TRodArea> StepArea(int step) const = 0;

    // The example and its result in one line, e.g. "8563 x 4 = 34252".
    virtual QString Line() const = 0;
    // The name proposed when the picture is saved, without its extension.
    virtual QString FileName() const = 0;

    // The same example drawn at its measures times `scale`: for a screen whose device pixels are
    // smaller, or zoomed.
    virtual std::unique_ptr<TWorkedExample> AtScale(double scale) const = 0;
    // The example as a lesson shows it (TLesson).
    virtual std::unique_ptr<TLesson> Lesson() const = 0;
    // The bottom of the rods' headers in the picture, kept in sight while the picture scrolls;
    // 0 where it has none.
    virtual int HeaderBottom() const = 0;
    // The top of the result lines written under the rods, kept in sight at the bottom while the
    // picture scrolls; 0 where it has none to keep.
    virtual int ResultsTop() const = 0;

    // The picture's size, and the picture drawn whole or at a step from the canvas's origin.
    virtual QSize PictureSize() const = 0;
    virtual void Draw(TCanvas &canvas, std::optional<int> step) const = 0;
    // The print dialog over `parent` and, when accepted, one page with the picture as Draw
    // draws it at `step`, scaled to the page. Raises EPrinter with the message for the user.
    virtual void Print(std::optional<int> step, QWidget *parent) const = 0;
};
