#include "RadioGroup.h"

#include <QRadioButton>

TRadioGroup::TRadioGroup(QWidget *parent) : QGroupBox(parent) {}

QStringList TRadioGroup::Items() const {
    QStringList items;
    for (const QRadioButton *button : buttons_)
        items << button->text();
    return items;
}

void TRadioGroup::SetItems(const QStringList &items) {
    qDeleteAll(buttons_);
    buttons_.clear();
    for (const QString &text : items) {
        auto *button = new QRadioButton(text, this);
        // Only the selected item is a tab stop; the arrow keys move between the items.
        connect(button, &QRadioButton::toggled, button, [button](bool checked) {
            button->setFocusPolicy(checked ? Qt::StrongFocus : Qt::ClickFocus);
        });
        button->setFocusPolicy(Qt::ClickFocus);
        button->show();
        buttons_ << button;
    }
    SetItemIndex(requestedIndex_);
    layoutItems();
}

int TRadioGroup::ItemIndex() const {
    for (int i = 0; i < buttons_.size(); ++i)
        if (buttons_[i]->isChecked())
            return i;
    return -1;
}

void TRadioGroup::SetItemIndex(int index) {
    requestedIndex_ = index;
    if (index >= 0 && index < buttons_.size()) {
        buttons_[index]->setChecked(true);
        return;
    }
    for (QRadioButton *button : buttons_) {
        button->setAutoExclusive(false);
        button->setChecked(false);
        button->setAutoExclusive(true);
    }
}

void TRadioGroup::resizeEvent(QResizeEvent *event) {
    QGroupBox::resizeEvent(event);
    layoutItems();
}

void TRadioGroup::layoutItems() {
    // The items share the space below the caption evenly, one row each.
    if (buttons_.isEmpty())
        return;
    // Below the caption, whose height grows with the font on a denser screen.
    const int top = std::max(14, fontMetrics().height() + 3), bottom = height() - 4;
    const int rowHeight = std::max(1, (bottom - top) / int(buttons_.size()));
    for (int i = 0; i < buttons_.size(); ++i)
        buttons_[i]->setGeometry(8, top + i * rowHeight, width() - 16, rowHeight);
}
