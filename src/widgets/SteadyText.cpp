#include "SteadyText.h"

#include <QEvent>
#include <QLabel>
#include <QLayout>
#include <algorithm>

TSteadyText::TSteadyText(QLabel *label, QWidget *parent) : QWidget(parent), label_(label) {
    label_->setParent(this);
    setSizePolicy(label_->sizePolicy());
    setMinimumWidth(label_->minimumWidth());
    measures_ = measure(-1);
}

TSteadyText::TMeasures TSteadyText::measure(int width) const {
    // The least size as the window's layout takes it: a set least width before the label's own.
    const QSize least = label_->minimumSizeHint().expandedTo(QSize(minimumWidth(), 0));
    return {label_->text(), label_->font(), least, width,
            width < 0 ? 0 : label_->heightForWidth(width)};
}

QSize TSteadyText::sizeHint() const {
    // Only as wide as the least width: the window's width comes from the rest of it, and the
    // sentence wraps within whatever it is given.
    const int width = std::max(minimumWidth(), minimumSizeHint().width());
    return {width, heightForWidth(width)};
}

QSize TSteadyText::minimumSizeHint() const {
    return label_->minimumSizeHint().expandedTo(measures_.Least);
}

int TSteadyText::heightForWidth(int width) const {
    // The label measures its text anew at every question: the answer for the width it has is
    // kept while its text and font stay.
    if (width == measures_.Width && label_->text() == measures_.Text &&
        label_->font() == measures_.Font)
        return measures_.Height;
    return label_->heightForWidth(width);
}

bool TSteadyText::event(QEvent *event) {
    // The label's new text or font asks its parent for a new layout.
    if (event->type() == QEvent::LayoutRequest) {
        refit();
        return true;
    }
    return QWidget::event(event);
}

void TSteadyText::resizeEvent(QResizeEvent *event) {
    QWidget::resizeEvent(event);
    const QSize held = measures_.Least;
    measures_ = measure(width());
    measures_.Least = measures_.Least.expandedTo(held);
    label_->setGeometry(rect());
}

void TSteadyText::refit() {
    TMeasures now = measure(width());
    const bool fits = now.FitsIn(measures_);
    if (fits)
        now.Least = measures_.Least;
    measures_ = now;
    label_->setGeometry(rect());
    if (fits)
        return;
    updateGeometry();
    // Laid out at once, as the label in the layout itself would be in this turn of the event
    // loop: the new text is not painted first into the old height.
    if (QLayout *around = parentWidget() ? parentWidget()->layout() : nullptr)
        around->activate();
}
