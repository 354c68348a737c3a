/*
 * Turns button clicks and key presses into moves of one step cursor and announces each move with
 * Moved. Both ways meet in the same public methods: a click is connected to one directly, a key
 * comes through eventFilter and stepKey. The cursor is changed before the signal goes out, so a
 * receiver can read the new position from Cursor. Restart is the exception: it sets the cursor
 * without a signal, so its caller refreshes the display itself.
 */
#include "StepBar.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QPushButton>

TStepBar::TStepBar(QWidget *parent) : QWidget(parent) {
    setObjectName(QStringLiteral("StepBar"));
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(addButton(QStringLiteral("FirstBtn"), tr("First"),
                                tr("The first step (Home)"), &TStepBar::First));
    layout->addWidget(addButton(QStringLiteral("BackBtn"), tr("Back"),
                                tr("The step before (Left, Backspace, Page Up)"), &TStepBar::Back));
    layout->addWidget(addButton(QStringLiteral("NextBtn"), tr("Next"),
                                tr("The next step (Right, Space, Page Down)"), &TStepBar::Next));
    layout->addWidget(addButton(QStringLiteral("LastBtn"), tr("Last"), tr("The last step (End)"),
                                &TStepBar::Last));
    layout->addWidget(addButton(QStringLiteral("ShowAllBtn"), tr("Show all"),
                                tr("The whole picture"), &TStepBar::ShowAll));
    layout->addStretch(1);
    // No example yet: with a count of 0 the buttons stay disabled until Restart is given some
    // steps.
    Restart(0);
}

QPushButton *TStepBar::addButton(const QString &name, const QString &text, const QString &tip,
                                 void (TStepBar::*move)()) {
    auto *button = new QPushButton(text, this);
    button->setObjectName(name);
    button->setToolTip(tip);
    // In a dialog an auto-default button with the focus would take Enter away from the dialog's
    // own default button.
    button->setAutoDefault(false);
    button->installEventFilter(this);
    connect(button, &QPushButton::clicked, this, move);
    buttons_ << button;
    return button;
}

void TStepBar::Restart(int count) {
    cursor_.Restart(count);
    for (QPushButton *button : buttons_)
        button->setEnabled(count > 0);
}

void TStepBar::Watch(QWidget *picture) {
    // eventFilter compares with this pointer to tell the picture from the buttons.
    picture_ = picture;
    // A plain widget takes no focus, and without focus it would get no key presses to filter.
    picture->setFocusPolicy(Qt::StrongFocus);
    picture->installEventFilter(this);
}

void TStepBar::Next() {
    cursor_.Next();
    emit Moved();
}

void TStepBar::Back() {
    cursor_.Back();
    emit Moved();
}

void TStepBar::First() {
    cursor_.First();
    emit Moved();
}

void TStepBar::Last() {
    cursor_.Last();
    emit Moved();
}

void TStepBar::GoTo(int step) {
    cursor_.GoTo(step);
    emit Moved();
}

void TStepBar::ShowAll() {
    cursor_.ShowAll();
    emit Moved();
}

bool TStepBar::stepKey(int key, bool onButton) {
    switch (key) {
    case Qt::Key_Right:
    case Qt::Key_PageDown:
        Next();
        return true;
    case Qt::Key_Left:
    case Qt::Key_PageUp:
        Back();
        return true;
    case Qt::Key_Home:
        First();
        return true;
    case Qt::Key_End:
        Last();
        return true;
    case Qt::Key_Space:
    case Qt::Key_Backspace:
        // Space presses a focused button, so it is handed back: on "Back" it must step back, not
        // forward.
        if (onButton)
            return false;
        key == Qt::Key_Space ? Next() : Back();
        return true;
    default:
        return false;
    }
}

bool TStepBar::eventFilter(QObject *watched, QEvent *event) {
    if (event->type() == QEvent::KeyPress && cursor_.Count() > 0) {
        const auto *key = static_cast<QKeyEvent *>(event);
        // Keypad arrows carry KeypadModifier and step too; Ctrl+Right or Shift+Space go on to the
        // widget. A key that stepped is swallowed, so an arrow on a button does not also move the
        // focus.
        if (key->modifiers() == Qt::NoModifier || key->modifiers() == Qt::KeypadModifier)
            if (stepKey(key->key(), watched != picture_))
                return true;
    }
    return QWidget::eventFilter(watched, event);
}
