#pragma once

// What a user does in a window, played by a test: typing into an edit, finding a control by its
// name, and reading and closing the error box an action opens.
#include <QApplication>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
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

// The control of `window` with this object name. A control that is not there ends the test
// program: every later step of the test would only fail on it again.
template <typename Control> Control *controlOf(const QWidget *window, const char *name) {
    auto *control = window->findChild<Control *>(QString::fromLatin1(name));
    if (!control)
        qFatal("%s has no control %s", qPrintable(window->objectName()), name);
    return control;
}
