#pragma once

// Plays the user at the print dialog: once a print dialog is the application's active modal
// window, the driver hands it to the action given, which looks at it and ends it as a user would.
#include "app/PrintCommand.h"
#include "canvas/Errors.h"
#include "rods/RodSet.h"
#include "support/RodSets.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QPrintDialog>
#include <QPushButton>
#include <QTimer>
#include <QtTest>
#include <functional>

class PrintDialogDriver {
public:
    using Action = std::function<void(QPrintDialog *)>;

    explicit PrintDialogDriver(Action action) : action_(std::move(action)) {
        timer_.setInterval(20);
        QObject::connect(&timer_, &QTimer::timeout, [this] {
            auto *dialog = qobject_cast<QPrintDialog *>(QApplication::activeModalWidget());
            if (!dialog || !dialog->isVisible())
                return;
            timer_.stop();
            shown_ = true;
            action_(dialog);
            // An action that failed half way still ends the dialog.
            if (dialog->isVisible())
                dialog->reject();
        });
        timer_.start();
    }

    // Whether a print dialog was shown.
    bool Shown() const { return shown_; }

    static void ClickPrint(QPrintDialog *dialog) {
        auto *buttons = dialog->findChild<QDialogButtonBox *>();
        QVERIFY(buttons);
        QPushButton *print = buttons->button(QDialogButtonBox::Ok);
        QVERIFY(print);
        QTest::mouseClick(print, Qt::LeftButton);
    }

    static void ClickCancel(QPrintDialog *dialog) {
        auto *buttons = dialog->findChild<QDialogButtonBox *>();
        QVERIFY(buttons);
        QPushButton *cancel = buttons->button(QDialogButtonBox::Cancel);
        QVERIFY(cancel);
        QTest::mouseClick(cancel, Qt::LeftButton);
    }

private:
    Action action_;
    QTimer timer_;
    bool shown_ = false;
};

// Runs the print command where there is no printer to start on: it must refuse with `expected`
// before any dialog shows, and leave the rod set as it was.
inline void VerifyRefusedBeforeAnyDialog(QWidget *window, const QString &expected) {
    PrintDialogDriver driver(&PrintDialogDriver::ClickCancel);
    TRodSet rods = RodSetWith({.RodWidth = 40, .UnitHeight = 24, .FontSize = 12, .RodGap = 5});
    QString message;
    try {
        PrintRodSetWithDialog(rods, window);
    } catch (const EPrinter &error) {
        message = error.Message();
    }
    QCOMPARE(message, expected);
    QVERIFY(!driver.Shown());
    QCOMPARE(rods.RodWidth, 40);
    QCOMPARE(rods.UnitHeight, 24);
    QCOMPARE(rods.FontSize, 12);
    QCOMPARE(rods.RodGap, 5);
}
