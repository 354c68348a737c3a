#pragma once

#include <QCoreApplication>
#include <QString>

// What the program says of its command line, all of it written from the option table
// (OptionTable.h), so that the three never differ: the text of --help, the man page and the
// bash completion.
class Documentation {
    Q_DECLARE_TR_FUNCTIONS(Documentation)

public:
    // The text --help shows.
    static QString HelpText();

    // The man page dorvelle(1) in roff: the help's text with the options as entries.
    // `summary` is the name line's, `date` and `version` the footer's.
    static QString ManPage(const QString &summary, const QString &date, const QString &version);

    // The bash completion: `script` with "@OPTIONS@" replaced by every option's name and
    // "@VALUES@" by the arms of a case statement on the option before the word being completed,
    // one for each kind of value (words of a list, files of some suffixes, the user's own).
    static QString BashCompletion(const QString &script);
};
