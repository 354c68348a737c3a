/*
 * Divides the screen between a picture and a sentence below it, chooses the largest rods whose
 * pictures fit, and frames the place a step is about. RodsFor tries unit heights through fits,
 * which measures every step; Draw derives the line thickness from the rods it is given.
 */
#include "Lesson.h"

#include "LessonCanvas.h"
#include "canvas/Canvas.h"

#include <algorithm>
#include <cmath>

TLessonScreen::TLessonScreen(QSize screen, double textZoom) {
    // A screen 1080 high gives 44, so at zoom 1 the margin is 22 and the sentence 187 high. The
    // zoom enlarges the text and its strip, up to half the screen, but not the margin.
    const int unzoomed = std::max(12, (screen.height() + 24) / 25);
    TextPixels = std::max(1, int(std::lround(unzoomed * textZoom)));
    const int margin = unzoomed / 2;
    const int sentence = std::min(3 * TextPixels * 5 / 4 + margin, screen.height() / 2);
    Sentence = QRect(margin, screen.height() - sentence, screen.width() - 2 * margin, sentence);
    Picture = QRect(margin, margin, screen.width() - 2 * margin,
                    std::max(1, Sentence.top() - 2 * margin));
}

TRodSet TLesson::rodsOfHeight(int unitHeight) const {
    TRodSet rods;
    rods.UnitHeight = unitHeight;
    rods.RodWidth = std::max(4, int(std::lround(unitHeight * proportion_)));
    rods.RodGap = std::max(2, rods.RodWidth / 10);
    rods.FontSize = 0;
    return rods;
}

int TLesson::Thickness(const TRodSet &rods) {
    return std::max(1, (std::min(rods.UnitHeight, rods.RodWidth) + 8) / 16);
}

int TLesson::LineRows(const TRodSet &rods) {
    return rods.UnitHeight >= 8 ? 2 : 1;
}

bool TLesson::fits(const TRodSet &rods, QSize room) const {
    // Step -1 stands for the picture without a step.
    for (int step = -1; step < StepCount(); ++step) {
        const QSize size = Size(rods, step < 0 ? std::nullopt : std::optional<int>(step));
        if (size.width() > room.width() || size.height() > room.height())
            return false;
    }
    return true;
}

TRodSet TLesson::RodsFor(QSize room, double zoom) const {
    // The pictures grow with the unit height: the largest that fits, found by halving.
    int low = 4, high = 4;
    while (high < 4000 && fits(rodsOfHeight(high * 2), room))
        high *= 2;
    // From here low always fits. If 100 is the largest fit, doubling stops at 64 and halving tries
    // 96, 112, 104, 100, 102 and 101. When even 4 does not fit, low stays 4.
    if (fits(rodsOfHeight(high), room)) {
        low = high;
        high = std::min(high * 2, 8000);
        while (high - low > 1) {
            const int middle = (low + high) / 2;
            (fits(rodsOfHeight(middle), room) ? low : high) = middle;
        }
    }
    // A zoom above 1 can take the pictures beyond the room.
    return rodsOfHeight(std::clamp(int(std::lround(low * zoom)), 4, 8000));
}

void TLesson::Draw(TCanvas &canvas, const TRodSet &rods, std::optional<int> step) const {
    const int thickness = Thickness(rods);
    TLessonCanvas look(canvas, thickness);
    draw(look, rods, step);
    if (!step)
        return;
    if (const std::optional<TRodArea> area = StepArea(rods, *step)) {
        // A frame around the place, outside it, twice as thick as the lines.
        for (int ring = 1; ring <= thickness * 2; ++ring) {
            // For an area covering columns 10 to 14, ring 1 runs from 9 to 15.
            const int left = area->Left.get() - ring, top = area->Top.get() - ring;
            const int right = (area->Left + area->Width).get() + ring - 1;
            const int bottom = (area->Top + area->Height).get() + ring - 1;
            canvas.SetPenColor(HighlightColor);
            canvas.MoveTo(left, top);
            canvas.LineTo(right, top);
            canvas.LineTo(right, bottom);
            canvas.LineTo(left, bottom);
            canvas.LineTo(left, top);
        }
        canvas.SetPenColor(clBlack);
    }
}
