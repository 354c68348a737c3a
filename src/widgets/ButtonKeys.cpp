/*
 * Filters key presses before their receiver sees them and turns a plain Enter on an enabled push
 * button into a click.
 */
#include "ButtonKeys.h"

#include <QKeyEvent>
#include <QPushButton>

bool TEnterPressesButtons::eventFilter(QObject *watched, QEvent *event) {
    if (event->type() != QEvent::KeyPress)
        return QObject::eventFilter(watched, event);
    auto *button = qobject_cast<QPushButton *>(watched);
    const auto *key = static_cast<QKeyEvent *>(event);
    const bool enter = key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
    // The keypad's Enter carries KeypadModifier, which must not count as a modifier.
    const bool plain = (key->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
    // An auto-default button in a dialog already presses itself on Enter.
    if (!button || !enter || !plain || button->autoDefault() || !button->isEnabled())
        return QObject::eventFilter(watched, event);
    // A held key clicks once; its repeats are swallowed.
    if (!key->isAutoRepeat())
        button->click();
    return true;
}
