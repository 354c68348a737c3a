/*
 * Draws two stacked arrow buttons and steps a 16-bit position tied to the text of an optional
 * edit. Arrow presses, the repeat timer and the edit's Up and Down keys all go through Step(),
 * which reads the edit first, then clamps and writes back. The edit's text is the live value, and
 * position_ is the fallback when that text is no number in range. An accessibility interface
 * offers the same value.
 */
#include "UpDown.h"

#include "canvas/Conversion.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QStyleOption>
#include <algorithm>

namespace {
// Saturates instead of wrapping: 40000 becomes 32767, not -25536.
std::int16_t toInt16(int value) {
    return std::int16_t(std::clamp(value, -32768, 32767));
}

// What assistive technology sees of an up-down: a spin box whose value is the position.
class UpDownAccessible : public QAccessibleWidget, public QAccessibleValueInterface {
public:
    explicit UpDownAccessible(TUpDown *upDown) : QAccessibleWidget(upDown, QAccessible::SpinBox) {}

    void *interface_cast(QAccessible::InterfaceType type) override {
        if (type == QAccessible::ValueInterface)
            return static_cast<QAccessibleValueInterface *>(this);
        return QAccessibleWidget::interface_cast(type);
    }
    QVariant currentValue() const override { return int(upDown()->Position()); }
    void setCurrentValue(const QVariant &value) override { upDown()->SetPosition(value.toInt()); }
    QVariant maximumValue() const override { return upDown()->Max(); }
    QVariant minimumValue() const override { return upDown()->Min(); }
    QVariant minimumStepSize() const override { return 1; }

private:
    TUpDown *upDown() const { return static_cast<TUpDown *>(widget()); }
};

// Qt calls this with a class name for an object that needs an interface; null leaves the object to
// other factories.
QAccessibleInterface *upDownAccessible(const QString &className, QObject *object) {
    if (className == QLatin1String("TUpDown") && object && object->isWidgetType())
        return new UpDownAccessible(static_cast<TUpDown *>(object));
    return nullptr;
}
} // namespace

TUpDown::TUpDown(QWidget *parent) : QWidget(parent) {
    // A static initialiser runs once, so the factory is installed with the first up-down and not
    // again for later ones.
    static const bool accessible = (QAccessible::installFactory(upDownAccessible), true);
    Q_UNUSED(accessible);
    setFocusPolicy(Qt::NoFocus);
    repeat_.setInterval(50);
    connect(&repeat_, &QTimer::timeout, this, [this] {
        // The press started the timer with 400 ms, which replaced its interval; from the first
        // repeat on, the steps come every 50 ms.
        repeat_.setInterval(50);
        Step(repeatDelta_);
    });
}

void TUpDown::SetAssociate(QLineEdit *edit) {
    if (associate_)
        associate_->removeEventFilter(this);
    associate_ = edit;
    if (associate_)
        associate_->installEventFilter(this);
}

void TUpDown::SetMin(int min) {
    min_ = toInt16(min);
}
void TUpDown::SetMax(int max) {
    max_ = toInt16(max);
}

std::int16_t TUpDown::Position() const {
    if (!associate_)
        return position_;
    const auto value = TryStrToInt(associate_->text());
    if (value && *value >= min_ && *value <= max_)
        return std::int16_t(*value);
    return position_;
}

std::int16_t TUpDown::ReadPosition() {
    position_ = Position();
    return position_;
}

void TUpDown::SetPosition(int position) {
    // std::clamp needs ordered bounds, so a Max below Min counts as Min: with Min 10 and Max 5,
    // every position becomes 10.
    position_ = std::int16_t(std::clamp(position, int(min_), int(std::max(min_, max_))));
    if (associate_)
        associate_->setText(QString::number(position_));
}

void TUpDown::Step(int delta) {
    // Within 0..100, an edit showing 42 steps up to 43 and one showing 100 stays there; unreadable
    // text steps from position_.
    SetPosition(ReadPosition() + delta);
}

void TUpDown::paintEvent(QPaintEvent *) {
    QPainter painter(this);
    QStyleOption option;
    option.initFrom(this);
    const int half = height() / 2;
    for (int part = 0; part < 2; ++part) {
        // The lower half takes the odd pixel: a height of 21 gives 10 and 11.
        const QRect area(0, part * half, width(), part == 0 ? half : height() - half);
        option.rect = area;
        style()->drawPrimitive(QStyle::PE_PanelButtonTool, &option, &painter, this);
        option.rect = area.adjusted(2, 2, -2, -2);
        style()->drawPrimitive(part == 0 ? QStyle::PE_IndicatorArrowUp
                                         : QStyle::PE_IndicatorArrowDown,
                               &option, &painter, this);
    }
}

void TUpDown::mousePressEvent(QMouseEvent *event) {
    if (event->button() != Qt::LeftButton)
        return;
    repeatDelta_ = event->position().y() < height() / 2 ? 1 : -1;
    Step(repeatDelta_);
    repeat_.start(400);
}

void TUpDown::mouseReleaseEvent(QMouseEvent *) {
    repeat_.stop();
}

bool TUpDown::eventFilter(QObject *watched, QEvent *event) {
    // The type first: while the edit is being destroyed it is no longer an edit.
    if (event->type() == QEvent::KeyPress && watched == associate_) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        if (key == Qt::Key_Up || key == Qt::Key_Down) {
            Step(key == Qt::Key_Up ? 1 : -1);
            // Consumes the key, so the edit does not handle it as well.
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}
