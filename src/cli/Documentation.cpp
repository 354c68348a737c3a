/*
 * Builds three texts from the option table and returns each as a new string, with no state kept
 * between calls. HelpText and ManPage take their options from groups() and share the fixed
 * sentences of the small helpers above them; one lays the text out in columns, the other as roff
 * requests. BashCompletion goes over the table directly, since grouping for the reader means
 * nothing to the shell. Text meant for the man page passes through roff() before the markup is put
 * around it, because escaping afterwards would turn the markup itself into visible text.
 */
#include "Documentation.h"

#include "OptionTable.h"

#include <QList>
#include <QMap>
#include <QStringList>

namespace {

// The column at which --help writes the options' descriptions.
constexpr int HelpColumn = 23;

// Both callers split this at the line breaks, and ManPage cuts each line behind its first
// "dorvelle" and one blank. A translation therefore has to keep the program's name, followed by a
// blank, in every line.
QString usage() {
    return Documentation::tr("Usage: dorvelle [--export FILE [OPTION...]]\n"
                             "       dorvelle --multiply NUMBERxMULTIPLIER [--export FILE "
                             "[OPTION...]]\n"
                             "       dorvelle --divide NUMBER/DIVISOR [--export FILE [OPTION...]]\n"
                             "       dorvelle --sheets FILE.pdf|FILE.svg [OPTION...]\n"
                             "       dorvelle --worksheet FILE.pdf [OPTION...]");
}

QString description() {
    return Documentation::tr(
        "Draws Dorvelle's multiplying rods. Without arguments, opens the main window.");
}

QString qtArguments() {
    return Documentation::tr(
        "Qt's own standard arguments, such as a style or the session a session manager\n"
        "gives, are left to Qt: the window takes them and the other uses ignore them.");
}

QString exitStatus() {
    return Documentation::tr(
        "0 when done, 1 when standard output cannot be written, 2 when the arguments are wrong "
        "or the file cannot be written.");
}

// Each group with its options, in the help's order; groups without options left out.
QList<QPair<THelpGroup, QList<const TOption *>>> groups() {
    // The map sorts by key, so the groups come out in the order of THelpGroup's enumerators;
    // within a group the options keep the table's order. The pointers refer to the table's own
    // rows, not to copies.
    QMap<THelpGroup, QList<const TOption *>> byGroup;
    for (const TOption &option : Options::All())
        byGroup[option.Group] << &option;
    QList<QPair<THelpGroup, QList<const TOption *>>> all;
    for (auto group = byGroup.cbegin(); group != byGroup.cend(); ++group)
        all.append({group.key(), group.value()});
    return all;
}

// Text as roff shows it literally: backslashes, dashes (a minus, not a hyphen), quotes.
QString roff(const QString &text) {
    // For example, "--rod-width" becomes "\-\-rod\-width". An apostrophe at the start of a line
    // could begin a request just as a dot can, but by the time the start is checked it has become
    // "\(aq".
    QString out;
    for (const QChar c : text) {
        switch (c.unicode()) {
        case '\\':
            out += QStringLiteral("\\e");
            break;
        case '-':
            out += QStringLiteral("\\-");
            break;
        case '\'':
            out += QStringLiteral("\\(aq");
            break;
        case '`':
            out += QStringLiteral("\\(ga");
            break;
        case '^':
            out += QStringLiteral("\\(ha");
            break;
        case '~':
            out += QStringLiteral("\\(ti");
            break;
        default:
            out += c;
        }
    }
    // A line that starts with a dot would be a request.
    if (out.startsWith(u'.'))
        out.prepend(QStringLiteral("\\&"));
    return out;
}

// "\fB\-h\fR, \fB\-\-help\fR \fIFILE\fR": the names in bold, the value in italics.
QString roffTerm(const TOption &option) {
    QString term;
    // The short name's dash is escaped by hand in the pattern, as this part does not go through
    // roff().
    if (option.Short)
        term = QStringLiteral("\\fB\\-%1\\fR, ").arg(QLatin1Char(option.Short));
    term += QStringLiteral("\\fB%1\\fR").arg(roff(option.DashedName()));
    if (option.TakesValue())
        term += QStringLiteral(" \\fI%1\\fR").arg(roff(QLatin1StringView(option.Value)));
    return term;
}

int indentOf(const QString &line) {
    int blanks = 0;
    while (blanks < line.size() && line[blanks] == u' ')
        ++blanks;
    return blanks;
}

} // namespace

QString Documentation::HelpText() {
    QStringList lines = usage().split(u'\n');
    lines << description();
    // A group's blank line and heading are independent of each other: either may be absent.
    for (const auto &[group, options] : groups()) {
        if (Options::GapBefore(group))
            lines << QString();
        if (const QString heading = Options::Heading(group); !heading.isEmpty())
            lines << heading;
        for (const TOption *option : options) {
            const QString term = QStringLiteral("  ") + option->Term();
            const QStringList help = option->HelpLine().split(u'\n');
            // The comparison is strict so that at least one blank separates the two columns. "
            // -h, --help" has 12 characters and is padded to 23; "  --multiply NUMBERxMULTIPLIER"
            // has 30, so it stands alone and its description starts on the next line.
            if (term.size() < HelpColumn)
                lines << term.leftJustified(HelpColumn) + help.constFirst();
            else
                lines << term << QString(HelpColumn, u' ') + help.constFirst();
            for (qsizetype i = 1; i < help.size(); ++i)
                lines << QString(HelpColumn, u' ') + help[i];
        }
    }
    lines << QString() << qtArguments() << QString() << tr("Exit status: ") + exitStatus();
    return lines.join(u'\n');
}

QString Documentation::ManPage(const QString &summary, const QString &date,
                               const QString &version) {
    // The summary's first letter is lowered because it follows "dorvelle -" in the name line. The
    // date and version go between double quotes unescaped, so they must not contain any.
    QStringList page{
        QStringLiteral(".\\\" Made from the program's option table when it is built: change the "
                       "table (src/cli/OptionTable.cpp), not this page."),
        QStringLiteral(".TH DORVELLE 1 \"%1\" \"%2\" \"User Commands\"").arg(date, version),
        QStringLiteral(".nh"),
        QStringLiteral(".ad l"),
        QStringLiteral(".SH NAME"),
        QStringLiteral("dorvelle \\- ") + roff(summary.left(1).toLower() + summary.mid(1)),
        QStringLiteral(".SH SYNOPSIS"),
    };
    for (QString line : usage().split(u'\n')) {
        // The 9 is the eight letters of "dorvelle" and the blank after it: "       dorvelle
        // --sheets FILE" leaves "--sheets FILE". This also drops "Usage: " from the first line;
        // the name is then put back in bold.
        line = line.mid(line.indexOf(QLatin1String("dorvelle")) + 9);
        page << QStringLiteral("\\fBdorvelle\\fR ") + roff(line) << QStringLiteral(".br");
    }
    page << QStringLiteral(".SH DESCRIPTION") << roff(description());
    page << QStringLiteral(".SH OPTIONS");
    for (const auto &[group, options] : groups()) {
        if (const QString heading = Options::Heading(group); !heading.isEmpty())
            page << QStringLiteral(".PP") << roff(heading);
        for (const TOption *option : options) {
            // .TP takes the very next line as the entry's tag, so the term has to follow it
            // directly and fit on one line.
            page << QStringLiteral(".TP") << roffTerm(*option);
            // A line indented further than the help's column keeps a line of its own, and so
            // does the line after it.
            bool deeper = false;
            for (const QString &line : option->HelpLine().split(u'\n')) {
                const bool indented = indentOf(line) > 0;
                if (indented || deeper)
                    page << QStringLiteral(".br");
                deeper = indented;
                // Leading blanks would make roff break the line and indent it, so they are removed
                // once they have been counted.
                page << roff(line.trimmed());
            }
        }
    }
    // Ends the last option's indented entry; without it the paragraph on Qt's arguments would look
    // like part of that option.
    page << QStringLiteral(".PP");
    for (const QString &line : qtArguments().split(u'\n'))
        page << roff(line);
    page << QStringLiteral(".SH \"EXIT STATUS\"") << roff(exitStatus());
    return page.join(u'\n') + u'\n';
}

QString Documentation::BashCompletion(const QString &script) {
    QStringList names;
    // The arms by what they complete, in the table's order.
    QList<QPair<QString, QStringList>> arms;
    const auto arm = [&](const QString &body, const QString &option) {
        // Options with the same body share one arm: --sheets and --calibration both complete "pdf
        // svg" and become "--sheets | --calibration". A linear search keeps the arms in order of
        // first appearance, which a map would not.
        for (auto &[existing, options] : arms)
            if (existing == body) {
                options << option;
                return;
            }
        arms.append({body, {option}});
    };
    for (const TOption &option : Options::All()) {
        if (option.Short)
            names << QStringLiteral("-%1").arg(QLatin1Char(option.Short));
        names << option.DashedName();
        if (!option.TakesValue())
            continue;
        // An empty string, not a null pointer, means that there is no list. Words win over file
        // suffixes when a row has both, and since they are put between single quotes in the script
        // they must not contain one.
        if (*option.Words)
            arm(QStringLiteral("        mapfile -t COMPREPLY < <(compgen -W '%1' -- \"$cur\")")
                    .arg(QLatin1StringView(option.Words)),
                option.DashedName());
        else if (*option.FileSuffixes)
            arm(QStringLiteral("        _dorvelle_files \"$cur\" %1")
                    .arg(QLatin1StringView(option.FileSuffixes)),
                option.DashedName());
        else
            arm(QStringLiteral("        # A value of the user's own."), option.DashedName());
    }
    QStringList cases;
    // Both values go into one arg() call, so a "%" followed by a digit in the first is not taken
    // for a marker when the second is filled in.
    for (const auto &[body, options] : arms)
        cases << QStringLiteral("    %1)\n%2\n        return\n        ;;")
                     .arg(options.join(QLatin1String(" | ")), body);
    // replace() changes the string in place, hence the copy of the constant parameter.
    return QString(script)
        .replace(QLatin1String("@OPTIONS@"), names.join(u' '))
        .replace(QLatin1String("@VALUES@"), cases.join(u'\n'));
}
