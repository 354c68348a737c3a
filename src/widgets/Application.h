#pragma once

#include <QApplication>
#include <exception>
#include <utility>

class QTranslator;

// The application object, with the program's one error handler: an error that ends an event
// handler is shown in a modal message box (the application's title as caption, a stop icon, an
// OK button), and the program goes on with whatever state the handler had already changed.
class TApplication : public QApplication {
    Q_OBJECT
public:
    // Connects to the display. Where none can be opened the program ends at once, exit code 1,
    // with one line on standard error that says so and that --export needs none, in the language
    // of `catalog`: the application's own catalogs can only be installed once it exists.
    TApplication(int &argc, char **argv, const QTranslator *catalog = nullptr);

    // Runs an event handler; an error it raises is shown and goes no further.
    template <class Handler> static void Run(Handler &&handler) noexcept {
        try {
            std::forward<Handler>(handler)();
        } catch (...) {
            ShowException(std::current_exception());
        }
    }

    // The program's file name without its folder, cut at its first full stop, with every
    // character after the first in lower case.
    static QString Title();
    static QString TitleFor(const QString &programPath);
    // The message as the error box shows it: with a full stop appended when its last character
    // sorts after ".".
    static QString BoxText(const QString &message);
    static void ShowException(std::exception_ptr error) noexcept;

    // A last guard: no error may reach Qt's event loop.
    bool notify(QObject *receiver, QEvent *event) override;
};
