#pragma once

#include "canvas/Types.h"
#include "rods/BoxStack.h"
#include "rods/RodGeometry.h"
#include "rods/RodSet.h"

#include <QRect>
#include <QSize>
#include <memory>
#include <optional>
#include <vector>

class TCanvas;
struct TDivision;
struct TMultiplication;

// Where a lesson lays out a screen: the picture above, the step's sentence under it in large
// text, at least a twenty-fifth of the screen's height, with room for three lines. Zoomed, the
// text is `textZoom` times as large and its room grows with it, up to half the screen.
struct TLessonScreen {
    explicit TLessonScreen(QSize screen, double textZoom = 1);

    QRect Picture;
    QRect Sentence;
    int TextPixels; // the sentence's font, in pixels
};

// A worked example as a lesson shows it on a projector: only what the reading needs, the rods
// cut down to their headers and the boxes in use, the result in large digits under the rods it
// comes from, drawn at the largest size at which every step fits the screen, in a look of thick
// lines and dark gray (TLessonCanvas) with the step being read framed in HighlightColor.
//
// A step is a step of the example's own steps (TMultiplicationSteps, TDivisionSteps), nothing
// for the whole.
class TLesson {
public:
    static constexpr TColor HighlightColor = 0xD00000;

    virtual ~TLesson() = default;

    virtual int StepCount() const = 0;
    // The boxes the rods show at a step.
    virtual TBoxStack Boxes(std::optional<int> step) const = 0;
    // The colour of each of those boxes' paths, in the boxes' order: for a multiplication each
    // multiplier digit's own (TMultiplicationPicture::TPathColours::PerDigit).
    virtual std::vector<TColor> BoxColors(std::optional<int> step) const = 0;

    // The rods' measures for a picture area of `room`: the largest unit height (and the rod
    // width in the example's own proportion, with a gap of a tenth of it) at which the picture
    // of every step fits, times `zoom`.
    TRodSet RodsFor(QSize room, double zoom = 1) const;
    // The lines' thickness at these measures.
    static int Thickness(const TRodSet &rods);
    // The unit rows of a line written under the rods at these measures, in digits as wide as a
    // rod: two, more than twice the boxes' height, where the rods are large enough to read; one
    // on rods so small that two would leave a long example no room.
    static int LineRows(const TRodSet &rods);
    // The room a text keeps from the thick lines around it at these measures.
    static int TextInset(const TRodSet &rods) { return Thickness(rods) + 1; }
    // The height of a text cell, in pixels on the canvas, in the rods' boxes and in the written
    // lines.
    struct TTextHeights {
        int Boxes;
        int Lines;
    };
    virtual TTextHeights TextHeights(TCanvas &canvas, const TRodSet &rods) const = 0;

    // The picture's size, where a step reads, and the picture drawn from the canvas's origin.
    virtual QSize Size(const TRodSet &rods, std::optional<int> step) const = 0;
    virtual std::optional<TRodArea> StepArea(const TRodSet &rods, int step) const = 0;
    void Draw(TCanvas &canvas, const TRodSet &rods, std::optional<int> step) const;

protected:
    // `proportion`: the rod width over the unit height.
    explicit TLesson(double proportion) : proportion_(proportion) {}
    TRodSet rodsOfHeight(int unitHeight) const;
    virtual void draw(TCanvas &canvas, const TRodSet &rods, std::optional<int> step) const = 0;

private:
    bool fits(const TRodSet &rods, QSize room) const;

    double proportion_;
};

std::unique_ptr<TLesson> MultiplicationLesson(const TMultiplication &multiplication,
                                              double proportion);
std::unique_ptr<TLesson> DivisionLesson(const TDivision &division, double proportion);
