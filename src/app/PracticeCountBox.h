#pragma once

#include "practice/PracticeSettings.h"

#include <QSpinBox>

// A spin box for one of the practice settings' counts, named `name`, over the row's range and at
// its default.
inline QSpinBox *PracticeCountBox(QWidget *parent, const QString &name,
                                  const TPracticeSetting &count) {
    auto *box = new QSpinBox(parent);
    box->setObjectName(name);
    box->setRange(int(count.Min), int(count.Max));
    box->setValue(int(count.Default));
    return box;
}
