/*
 * Draws a lesson's picture into a bitmap and paints it above the step's sentence, with keys that
 * move the step bar, zoom, blank or leave. A change of lesson, step, size, zoom or blanking goes
 * through redraw(), which sizes the sentence and renders picture_; paintEvent() then only copies
 * that image. Layout and picture are reckoned in device pixels, while Qt's geometry is in view
 * units, so sizes are divided by the device pixel ratio on the way to the screen.
 */
#include "LessonView.h"

#include "app/StepBar.h"
#include "canvas/Bitmap.h"
#include "canvas/Errors.h"
#include "lesson/Lesson.h"

#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <algorithm>
#include <cmath>

TLessonView::TLessonView(TStepBar *steps, QWidget *parent) : QWidget(parent), steps_(steps) {
    setObjectName(QStringLiteral("LessonView"));
    setAccessibleName(tr("Lesson"));
    setFocusPolicy(Qt::StrongFocus);
    setAutoFillBackground(true);
    QPalette colours = palette();
    colours.setColor(QPalette::Window, Qt::white);
    colours.setColor(QPalette::WindowText, Qt::black);
    setPalette(colours);
    sentence_ = new QLabel(this);
    sentence_->setObjectName(QStringLiteral("LessonStepLbl"));
    sentence_->setWordWrap(true);
    sentence_->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
}

// Defined here, where TLesson is a complete type, as the unique_ptr needs that to delete it.
TLessonView::~TLessonView() = default;

void TLessonView::SetLesson(std::unique_ptr<TLesson> lesson) {
    lesson_ = std::move(lesson);
    redraw();
}

void TLessonView::ShowStep(std::optional<int> step, const QString &words) {
    step_ = step;
    sentence_->setText(words);
    setAccessibleDescription(words);
    redraw();
}

TLessonScreen TLessonView::layout() const {
    return TLessonScreen(size() * devicePixelRatioF(), zoom_.Factor());
}

// Rounds outwards, so that no device pixel of the part is cut off: at ratio 1.5, pixels 10 to 110
// across become units 6 to 74.
QRect TLessonView::toView(const QRect &devicePixels) const {
    const qreal ratio = devicePixelRatioF();
    return QRectF(QPointF(devicePixels.topLeft()) / ratio, QSizeF(devicePixels.size()) / ratio)
        .toAlignedRect();
}

QRect TLessonView::PictureRoom() const {
    return toView(layout().Picture);
}

QRect TLessonView::PictureRect() const {
    const qreal ratio = devicePixelRatioF();
    const QRect room = PictureRoom();
    const QSize shown(int(std::ceil(picture_.width() / ratio)),
                      int(std::ceil(picture_.height() / ratio)));
    // The point to keep in sight is the picture's middle, or the middle of the step's area when
    // there is a step; rods_ must be those the picture was drawn with, or the area would be
    // misplaced.
    QPointF middle(shown.width() / 2.0, shown.height() / 2.0);
    if (lesson_ && step_ && !picture_.isNull())
        if (const std::optional<TRodArea> area = lesson_->StepArea(rods_, *step_))
            middle = QPointF((area->Left + area->Width / 2).get(),
                             (area->Top + area->Height / 2).get()) /
                     ratio;
    // Along each axis: centred where the room holds the picture, else the picture's point
    // `middle` at the room's middle, moved back so that no room is left beyond the picture.
    auto place = [](int roomStart, int roomLength, int length, double middle) {
        if (length <= roomLength)
            return roomStart + (roomLength - length) / 2;
        // For a room of 400 and a picture of 1000, a point at 500 gives the offset -300; a point
        // at 100 gives 100, held at 0, and one at 900 gives -700, held at -600.
        return roomStart +
               std::clamp(int(std::lround(roomLength / 2.0 - middle)), roomLength - length, 0);
    };
    return QRect(QPoint(place(room.left(), room.width(), shown.width(), middle.x()),
                        place(room.top(), room.height(), shown.height(), middle.y())),
                 shown);
}

void TLessonView::redraw() {
    picture_ = QImage();
    const qreal ratio = devicePixelRatioF();
    // The picture's scale from the room it fits unzoomed; the sentence's size and its room from
    // the zoom.
    const TLessonScreen screen(size() * ratio);
    QFont font = sentence_->font();
    // At least 1, as QFont takes no pixel size of zero or less.
    font.setPixelSize(std::max(1, int(std::lround(screen.TextPixels * zoom_.Factor() / ratio))));
    sentence_->setFont(font);
    sentence_->setGeometry(toView(layout().Sentence));
    if (!lesson_ || blanked_) {
        update();
        return;
    }
    try {
        rods_ = lesson_->RodsFor(screen.Picture.size(), zoom_.Factor());
        const QSize size = lesson_->Size(rods_, step_);
        TBitmap bitmap;
        bitmap.SetSize(size.width(), size.height());
        lesson_->Draw(bitmap.Canvas(), rods_, step_);
        picture_ = bitmap.TakeImage();
        // Makes the painter put one image pixel on one device pixel; width() and height() still
        // count device pixels, which is why PictureRect() divides them.
        picture_.setDevicePixelRatio(ratio);
    } catch (const Exception &) {
        // Too large to draw at this zoom: the view shows the sentence alone.
        picture_ = QImage();
    }
    update();
}

void TLessonView::paintEvent(QPaintEvent *) {
    QPainter painter(this);
    if (blanked_) {
        painter.fillRect(rect(), Qt::black);
        return;
    }
    painter.fillRect(rect(), Qt::white);
    if (!picture_.isNull()) {
        // A zoomed picture can reach beyond its room, and would otherwise be painted behind the
        // sentence.
        painter.setClipRect(PictureRoom());
        painter.drawImage(PictureRect().topLeft(), picture_);
    }
}

void TLessonView::resizeEvent(QResizeEvent *event) {
    QWidget::resizeEvent(event);
    redraw();
}

void TLessonView::zoomBy(bool (TZoom::*change)()) {
    // The zoom step tells whether it changed anything; if not, the drawing is spared.
    if ((zoom_.*change)())
        redraw();
}

void TLessonView::keyPressEvent(QKeyEvent *event) {
    // The keypad flag is dropped so that Ctrl with the keypad's plus, minus or 0 matches too.
    const Qt::KeyboardModifiers modifiers = event->modifiers() & ~Qt::KeypadModifier;
    if (modifiers == Qt::ControlModifier) {
        switch (event->key()) {
        case Qt::Key_Plus:
        case Qt::Key_Equal:
            zoomBy(&TZoom::In);
            return;
        case Qt::Key_Minus:
            zoomBy(&TZoom::Out);
            return;
        case Qt::Key_0:
            zoomBy(&TZoom::Reset);
            return;
        default:
            break;
        }
    }
    if (modifiers != Qt::NoModifier && modifiers != Qt::ShiftModifier) {
        QWidget::keyPressEvent(event);
        return;
    }
    switch (event->key()) {
    case Qt::Key_Right:
    case Qt::Key_Space:
    case Qt::Key_PageDown:
        steps_->Next();
        return;
    case Qt::Key_Left:
    case Qt::Key_Backspace:
    case Qt::Key_PageUp:
        steps_->Back();
        return;
    case Qt::Key_Home:
        steps_->First();
        return;
    case Qt::Key_End:
        steps_->Last();
        return;
    case Qt::Key_B:
        // The step keys still work while blanked; the picture is dropped meanwhile and drawn for
        // the current step on return.
        blanked_ = !blanked_;
        sentence_->setVisible(!blanked_);
        redraw();
        return;
    case Qt::Key_Escape:
        emit Left();
        return;
    default:
        QWidget::keyPressEvent(event);
    }
}
