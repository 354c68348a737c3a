#pragma once

#include "app/U_Dorvelle.h"
#include "widgets/Image.h"
#include "widgets/RadioGroup.h"
#include "widgets/UpDown.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>
#include <functional>

// What an error box showed the user.
struct ShownBox {
    bool shown = false;
    QString caption, text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QStringList buttons;
};

// Runs `action`; if it opens a modal message box, reads it as the user sees it and presses OK.
inline ShownBox closeBoxDuring(const std::function<void()> &action) {
    ShownBox box;
    QTimer timer;
    timer.setInterval(20);
    QObject::connect(&timer, &QTimer::timeout, [&] {
        auto *message = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (!message)
            return;
        box.shown = true;
        box.caption = message->windowTitle();
        box.text = message->text();
        box.icon = message->icon();
        for (QAbstractButton *button : message->buttons())
            box.buttons << button->text().remove(u'&');
        message->button(QMessageBox::Ok) ? message->button(QMessageBox::Ok)->click()
                                         : message->reject();
    });
    timer.start();
    action();
    timer.stop();
    return box;
}

// Sets an edit's text as a user would: select all and type.
inline void typeInto(QLineEdit *edit, const QString &text) {
    edit->selectAll();
    edit->del();
    QTest::keyClicks(edit, text);
}
