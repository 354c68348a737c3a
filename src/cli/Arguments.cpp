/*
 * Parses the arguments into the options given and their values, then settles on one command and
 * checks the other options against it. The constructor does all of this and throws EExportError at
 * the first refusal, so an object that exists has passed these checks. Options are told apart by
 * their address in the option table, which given_, values_ and the command checks all rely on.
 */
#include "Arguments.h"

#include "QtArguments.h"
#include "language/Language.h"
#include "output/ExportError.h"

#include <QCommandLineParser>
#include <algorithm>

namespace {

QCommandLineOption parserOption(const TOption &option) {
    QStringList names{QLatin1StringView(option.Name)};
    if (option.Short)
        names.prepend(QString(QLatin1Char(option.Short)));
    // A value name is what makes the parser expect a value after the option.
    return option.TakesValue()
               ? QCommandLineOption(names, QString(), QLatin1StringView(option.Value))
               : QCommandLineOption(names);
}

// Qt's own argument that takes a value, typed without one, as the parser names it ("session").
const TQtArgument *qtArgumentWithoutValue(const QStringList &unknown) {
    // Name + 1 skips the leading dash, which the parser's names do not have.
    for (const TQtArgument &qt : QtStandardArguments())
        if (qt.Value == TQtArgument::Next && unknown.contains(QLatin1StringView(qt.Name + 1)))
            return &qt;
    return nullptr;
}

// A command that writes files of its own (--sheets FILE), rather than --export or nothing.
bool writesFilesOfItsOwn(const TOption &command) {
    // Commands holding nothing but the command itself is what sets it apart from --export, which
    // serves other commands too.
    return *command.FileSuffixes && command.Commands == TCommands(command.Starts);
}

} // namespace

TArguments::TArguments(const QStringList &arguments) {
    QCommandLineParser parser;
    // "-bogus" is one unknown option, not five unknown letters.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    for (const TOption &option : Options::All())
        parser.addOption(parserOption(option));
    // parse() skips its first entry as the program's name, which `arguments` does not contain;
    // without one the first real argument would be lost.
    if (!parser.parse(QStringList{QStringLiteral("dorvelle")} + arguments)) {
        if (const TQtArgument *qt = qtArgumentWithoutValue(parser.unknownOptionNames()))
            throw EExportError(tr("Missing value after '%1'.").arg(QLatin1StringView(qt->Name)));
        throw EExportError(parser.errorText());
    }
    if (!parser.positionalArguments().isEmpty())
        throw EExportError(
            tr("Unexpected argument '%1'").arg(parser.positionalArguments().constFirst()));
    for (const QString &name : parser.optionNames()) {
        const TOption *option = Options::Find(name);
        // optionNames() lists an option as often as it was typed, so a repeat is refused here
        // instead of the last value winning silently.
        if (given_.contains(option))
            throw EExportError(tr("%1 is given more than once").arg(option->DashedName()));
        given_ << option;
        if (option->TakesValue())
            values_.insert(option, parser.value(name));
    }
    // Checked ahead of readCommand, so that a bad code is refused even beside --help.
    if (IsSet("language") && !TTranslations::IsLanguageCode(Value("language")))
        throw EExportError(tr("--language must be a language code such as de or pt_BR, not '%1'")
                               .arg(Value("language")));
    readCommand();
}

bool TArguments::IsSet(const char *name) const {
    const TOption *option = Options::Find(name);
    Q_ASSERT(option);
    return given_.contains(option);
}

QString TArguments::Value(const char *name) const {
    // Empty for an option that was not given or takes no value; IsSet tells whether it was given.
    return values_.value(Options::Find(name));
}

TSheetSet TArguments::SetChoice() const {
    if (!IsSet("set"))
        return TSheetSet::Multiplying;
    if (const std::optional<TSheetSet> set = TSheetSettings::SetNamed(Value("set")))
        return *set;
    throw EExportError(
        tr("--set must be multiplying, dividing or both, not '%1'").arg(Value("set")));
}

void TArguments::readCommand() {
    // Collected in the table's order, so messages name two commands in that order however they
    // were typed.
    QList<const TOption *> commands;
    for (const TOption &option : Options::All())
        if (option.Starts != TCommand::Window && given_.contains(&option))
            commands << &option;
    const auto given = [&](TCommand command) {
        return std::any_of(commands.begin(), commands.end(),
                           [&](const TOption *option) { return option->Starts == command; });
    };

    // --help and --version show their text whatever else is given, but for a command that
    // writes files of its own.
    if (given(TCommand::Help) || given(TCommand::Version)) {
        for (const TOption *command : std::as_const(commands))
            if (writesFilesOfItsOwn(*command))
                throw EExportError(NotTogether(*command, *commands.last()));
        // Help wins when both are given. Returning here skips checkOptionsFor, so --help with
        // --rod still shows the help.
        command_ = given(TCommand::Help) ? TCommand::Help : TCommand::Version;
        return;
    }
    // --export writes the file of the commands that take it.
    const TOption *exportOption = Options::Starting(TCommand::Export);
    // Taken out so that it does not count as a second command: --multiply with --export leaves
    // one, --multiply with --divide leaves two and is refused.
    commands.removeOne(exportOption);
    if (commands.size() > 1)
        throw EExportError(NotTogether(*commands[0], *commands[1]));
    if (!commands.isEmpty() && given_.contains(exportOption) &&
        !exportOption->Commands.testFlag(commands[0]->Starts))
        throw EExportError(NotTogether(*exportOption, *commands[0]));
    const TOption *command = commands.isEmpty() ? nullptr : commands[0];
    // With no other command, --export is the command itself, as in --export a.png --rod 3.
    if (!command && given_.contains(exportOption))
        command = exportOption;
    if (!command) {
        // Nothing, or nothing but "--", the end of the options: the window.
        for (const TOption *option : std::as_const(given_))
            if (!option->Everywhere)
                throw EExportError(NeedsFile(*option));
        return;
    }
    // Set before the check, which tests each option against command_.
    command_ = command->Starts;
    checkOptionsFor(*command);
}

void TArguments::checkOptionsFor(const TOption &command) {
    const bool toFile =
        given_.contains(Options::Starting(TCommand::Export)) || writesFilesOfItsOwn(command);
    for (const TOption *option : std::as_const(given_)) {
        if (option == &command || option->Everywhere)
            continue;
        // Tested before the missing file, so that nobody is told to add a file for an option the
        // command would refuse anyway.
        if (!option->Commands.testFlag(command_))
            throw EExportError(DoesNotApply(*option, command));
        // A worked multiplication or division without --export is printed: it takes nothing.
        if (!toFile)
            throw EExportError(NeedsFile(*option));
    }
}

QString TArguments::DoesNotApply(const TOption &option, const TOption &command) {
    return tr("%1 does not apply to %2").arg(option.DashedName(), command.DashedName());
}

QString TArguments::NotTogether(const TOption &first, const TOption &second) {
    return tr("%1 and %2 cannot be given together").arg(first.DashedName(), second.DashedName());
}

QString TArguments::NeedsFile(const TOption &option) {
    QStringList files;
    for (const TOption &command : Options::All())
        if (*command.FileSuffixes && command.Starts != TCommand::Window &&
            option.Commands.testFlag(command.Starts))
            files << command.DashedName() + u' ' + QLatin1StringView(command.Value);
    // No command that writes a file takes the option, so there is none to suggest.
    if (files.isEmpty())
        return tr("%1 needs a command; see --help").arg(option.DashedName());
    // "--export FILE, --sheets FILE or --worksheet FILE.pdf"
    QString choice = files.takeLast();
    if (!files.isEmpty())
        choice = tr("%1 or %2", "the commands an option needs")
                     .arg(files.join(tr(", ", "between the commands an option needs")), choice);
    return tr("%1 needs %2; see --help").arg(option.DashedName(), choice);
}
