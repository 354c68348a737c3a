#pragma once

#include "OptionTable.h"
#include "sheets/SheetSettings.h"

#include <QCoreApplication>
#include <QHash>
#include <QList>
#include <QStringList>

// The program's arguments (Qt's own already set apart) read against the option table: which
// command they give and the value of each option. What no command can make sense of is refused
// here, with one line naming the option: an unknown option, a stray argument, an option given
// twice, two commands at once, an option the command does not take. What each command then
// checks of its values is its own.
class TArguments {
    Q_DECLARE_TR_FUNCTIONS(TArguments)

public:
    // Raises EExportError.
    explicit TArguments(const QStringList &arguments);

    TCommand Command() const { return command_; }
    bool IsSet(const char *name) const;
    QString Value(const char *name) const;
    // --set, in the same words for every command that takes it: multiplying when not given.
    TSheetSet SetChoice() const;

    // The options given, in the order they were given.
    const QList<const TOption *> &Given() const { return given_; }

    // The messages for the refusals every command shares, each written once.
    // "--rod does not apply to --sheets"
    static QString DoesNotApply(const TOption &option, const TOption &command);
    // "--sets and --for-numbers cannot be given together"
    static QString NotTogether(const TOption &first, const TOption &second);
    // "--rod-width needs --export FILE; see --help"
    static QString NeedsFile(const TOption &option);

private:
    void readCommand();
    void checkOptionsFor(const TOption &command);

    TCommand command_ = TCommand::Window;
    QList<const TOption *> given_;
    QHash<const TOption *, QString> values_;
};
