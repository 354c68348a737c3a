#pragma once

#include "worked/StepCursor.h"

#include <QList>
#include <QWidget>

class QPushButton;

// The step buttons of a window that works an example step by step: "First", "Back", "Next",
// "Last" and "Show all", over a TStepCursor. The keys step too, as a presentation remote sends
// them: Right, Space or Page Down the next step, Left, Backspace or Page Up the one before, Home
// the first, End the last, on the watched picture; on a step button all but Space and
// Backspace, which stay the button's own.
// Every move emits Moved.
class TStepBar : public QWidget {
    Q_OBJECT
public:
    explicit TStepBar(QWidget *parent = nullptr);

    const TStepCursor &Cursor() const { return cursor_; }
    // A new example of `count` steps (TStepCursor::Restart); no signal.
    void Restart(int count);
    // Takes the step keys on `picture`.
    void Watch(QWidget *picture);

    void Next();
    void Back();
    void First();
    void Last();
    void GoTo(int step);
    void ShowAll();

signals:
    void Moved();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QPushButton *addButton(const QString &name, const QString &text, const QString &tip,
                           void (TStepBar::*move)());
    bool stepKey(int key, bool onButton);

    TStepCursor cursor_;
    QList<QPushButton *> buttons_;
    QWidget *picture_ = nullptr;
};
