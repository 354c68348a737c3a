/*
 * Holds the command line's options as one constant array and answers questions about it. A row
 * says which commands accept the option, which command it starts if it does, where the help shows
 * it and what completion offers. Rows written out here carry their own help text, while those made
 * by sheetRow and practiceRow point to a setting that supplies it. The TOption methods turn a row
 * into display text, and the Options functions search the array from the front, so the first match
 * wins. Row order is also the order of options within a help group.
 */
#include "OptionTable.h"

#include "output/PageSetup.h"
#include "practice/PracticeSettings.h"
#include "rods/RodSettings.h"
#include "sheets/SheetSettings.h"
#include "worked/WorkedMeasures.h"

#include <QCoreApplication>
#include <algorithm>

namespace {

using enum TCommand;
using G = THelpGroup;

// The help of a setting the main window limits with an up-down: its range and its default.
QString withRange(const QString &help, const TSetting &setting) {
    // Each arg() replaces the lowest-numbered marker still in the text, so %1, %2 and %3 become
    // the minimum, the maximum and the default in that order. A text with a %4 keeps it, and the
    // caller can fill it with one more arg().
    return help.arg(setting.Min).arg(setting.Max).arg(setting.Initial);
}

// An option of --sheets: its name, value and help line from the sheets' table.
// The settings of the contents are the set's alone; the others make the calibration piece too.
constexpr TOption sheetRow(const TSheetSetting &setting, const char *words = "",
                           TCommands commands = Sheets | Calibration) {
    // The row keeps the setting's address, not a copy, so the setting must have static storage; a
    // constexpr row would not compile otherwise. Help stays unset because HelpLine asks the
    // setting instead. Callers narrow `commands` to Sheets for contents such as the number of
    // sets, and widen it for the paper, which --worksheet takes too.
    return {.Name = setting.Name,
            .Value = setting.Value,
            .Commands = commands,
            .Group = THelpGroup::Sheet,
            .Sheet = &setting,
            .Words = words};
}

// An option of --worksheet: its name, value and help line from the practice's table.
constexpr TOption practiceRow(const TPracticeSetting &setting) {
    // Unlike a sheet row, this one gets its completion words from the setting itself, and it
    // belongs to --worksheet alone. The setting's address is kept here as well, under the same
    // condition of static storage.
    return {.Name = setting.Name,
            .Value = setting.Value,
            .Commands = Worksheet,
            .Group = THelpGroup::Worksheet,
            .Practice = &setting,
            .Words = setting.Words};
}

// What the completion offers for a paper: the names of NamedPapers (canvas/Paper.h).
constexpr const char *paperWords = "A4 Letter Legal A3";

// clang-format off
constexpr TOption rows[] = {
    {.Name = "export", .Value = "FILE", .Commands = Export | Multiply | Divide, .Starts = Export,
     .Group = G::Export,
     .Help = QT_TRANSLATE_NOOP("Options", "write FILE without opening a window:\n"
                               "  FILE.png  the picture \"Draw it\" makes, pixel for pixel\n"
                               "  FILE.svg  the same picture as vectors\n"
                               "  FILE.pdf  the page \"Print full rod set\" prints"),
     .FileSuffixes = "png svg pdf"},

    {.Name = "rod-width", .Value = "N", .Commands = Export | Multiply | Divide, .Group = G::Picture,
     .Help = QT_TRANSLATE_NOOP("Options", "%1 to %2 pixels (default %3)"),
     .FillHelp = [](const QString &help) { return withRange(help, RodSettings::RodWidth); }},
    {.Name = "unit-height", .Value = "N", .Commands = Export | Multiply | Divide,
     .Group = G::Picture,
     .Help = QT_TRANSLATE_NOOP("Options", "%1 to %2 pixels (default %3)"),
     .FillHelp = [](const QString &help) { return withRange(help, RodSettings::UnitHeight); }},
    {.Name = "font-size", .Value = "N", .Commands = Export | Sheets | Calibration,
     .Group = G::Picture,
     .Help = QT_TRANSLATE_NOOP("Options", "%1 to %2 points, 0 for the automatic size (default %3);\n"
                               "with --sheets up to %4 points"),
     .FillHelp = [](const QString &help) {
         // withRange has to come first: it uses up %1 to %3 with the main window's limits, which
         // leaves %4 as the lowest marker for the larger-format limit of the sheets. In the
         // opposite order the sheets' maximum would appear as the main window's minimum.
         return withRange(help, RodSettings::FontSize).arg(SheetSettings::FontSize.Max);
     }},
    {.Name = "rod", .Value = "all|TEXT", .Commands = Export, .Group = G::Picture,
     .Help = QT_TRANSLATE_NOOP("Options", "all rods, or the rod for the digit TEXT (default all)"),
     .Words = "all 0 1 2 3 4 5 6 7 8 9"},
    {.Name = "box", .Value = "all|TEXT", .Commands = Export, .Group = G::Picture,
     .Help = QT_TRANSLATE_NOOP("Options", "all boxes, or the box for the index TEXT (default all)"),
     .Words = "all 1 2 3 4 5 6 7 8 9"},

    {.Name = "page", .Value = "PAGE", .Commands = Export, .Group = G::Page,
     .Help = QT_TRANSLATE_NOOP("Options", "A4 (the default), Letter, Legal or A3 with margins of 0.25 in,\n"
                               "or WxH@DPI: a printable area of exactly W x H dots at DPI dots\n"
                               "per inch, without margins; DPI from 1 to %1, what printers\n"
                               "print, and W and H at most %2 inches at DPI"),
     .FillHelp = [](const QString &help) {
         // The limits come from TPageSetup's constants, so the help follows when they change.
         // Resolution fills %1 and inches fill %2; swapping the calls would swap the numbers in
         // the text.
         return help.arg(TPageSetup::MaxDotsPerInch).arg(TPageSetup::MaxInches);
     },
     .Words = paperWords},
    {.Name = "landscape", .Commands = Export | Sheets | Calibration | Worksheet, .Group = G::Page,
     .Help = QT_TRANSLATE_NOOP("Options", "turn the page; with --sheets or --worksheet, the paper")},

    {.Name = "set", .Value = "SET", .Commands = Export | Sheets, .Group = G::AnySet,
     .Help = QT_TRANSLATE_NOOP("Options", "multiplying, the multiplying rods (the default), or\n"
                               "dividing, the dividing rulers, always whole; with --sheets\n"
                               "also both, a set of each"),
     .Words = "multiplying dividing both"},

    {.Name = "multiply", .Value = "NUMBERxMULTIPLIER", .Commands = Multiply, .Starts = Multiply,
     .Group = G::Worked,
     .Help = QT_TRANSLATE_NOOP("Options", "with --export FILE.png or FILE.svg: the rods laid out for\n"
                               "NUMBER (1 to 40 digits), the reading path for each digit of\n"
                               "MULTIPLIER marked, and the product written under them; takes\n"
                               "--rod-width (%1 to %2) and --unit-height (%3 to %4);\n"
                               "without --export: prints NUMBER x MULTIPLIER = PRODUCT"),
     .FillHelp = [](const QString &help) {
         // These four fill %1 to %4 in pairs, width before height. They are the limits for a
         // worked picture, whereas the help of --rod-width and --unit-height themselves shows
         // those of RodSettings, so the same option can have a different range here.
         return help.arg(TWorkedMeasures::MinRodWidth).arg(TWorkedMeasures::MaxRodWidth)
             .arg(TWorkedMeasures::MinUnitHeight).arg(TWorkedMeasures::MaxUnitHeight);
     }},
    {.Name = "divide", .Value = "NUMBER/DIVISOR", .Commands = Divide, .Starts = Divide,
     .Group = G::Worked,
     .Help = QT_TRANSLATE_NOOP("Options", "with --export FILE.png or FILE.svg: the dividing rulers laid\n"
                               "out for NUMBER with the path marked, or for a longer DIVISOR\n"
                               "its multiplying rods and the long division; takes the same\n"
                               "--rod-width and --unit-height as --multiply; without --export:\n"
                               "prints NUMBER / DIVISOR = QUOTIENT remainder R, read off the\n"
                               "dividing rulers for a DIVISOR of one digit, by long division\n"
                               "with the multiplying rods for a longer one (each 1 to 40 digits)")},

    {.Name = "sheets", .Value = "FILE", .Commands = Sheets, .Starts = Sheets, .Group = G::Sheets,
     .Help = QT_TRANSLATE_NOOP("Options", "a set to cut out, at true size on sheets of paper, with cut\n"
                               "marks, a footer and a 50 mm scale bar on every sheet:\n"
                               "  FILE.pdf  every sheet, one page each, to print at 100 %\n"
                               "  FILE.svg  for a laser cutter: one file per sheet (FILE-1.svg,\n"
                               "            FILE-2.svg, ...; one sheet keeps FILE.svg) in three\n"
                               "            layers: \"Cut\", the strip outlines in the cut colour;\n"
                               "            \"Score\", every line in blue; \"Engrave\", the filled\n"
                               "            areas in black"),
     .FileSuffixes = "pdf svg"},
    {.Name = "calibration", .Value = "FILE", .Commands = Calibration, .Starts = Calibration,
     .Group = G::Sheets,
     .Help = QT_TRANSLATE_NOOP("Options", "instead of --sheets: one small piece, a 50 mm square with\n"
                               "the settings written in it and one index rod, at the options'\n"
                               "size and kerf, to check the scale and the kerf before a class\n"
                               "set is cut; takes the options of --sheets but the contents"),
     .FileSuffixes = "pdf svg"},
    sheetRow(SheetSettings::Paper, paperWords, Sheets | Calibration | Worksheet),
    sheetRow(SheetSettings::Margin),
    sheetRow(SheetSettings::RodWidth),
    sheetRow(SheetSettings::UnitHeight),
    sheetRow(SheetSettings::Sets, "", Sheets),
    sheetRow(SheetSettings::Numbers, "", Sheets),
    sheetRow(SheetSettings::ExtraCopy, "", Sheets),
    sheetRow(SheetSettings::SheetPerSet, "", Sheets),
    sheetRow(SheetSettings::Gutter),
    sheetRow(SheetSettings::CutLines),
    sheetRow(SheetSettings::CutColour, "#ff0000 #0000ff"),
    sheetRow(SheetSettings::Kerf),
    sheetRow(SheetSettings::Engrave, "fill lines"),

    {.Name = "worksheet", .Value = "FILE.pdf", .Commands = Worksheet, .Starts = Worksheet,
     .Group = G::Worksheets,
     .Help = QT_TRANSLATE_NOOP("Options", "problems to work with the rods, for writing by hand: a name\n"
                               "and date line, the problems numbered, and the kind, sizes and\n"
                               "seed in the footer of every page; takes --paper and --landscape\n"
                               "as --sheets does"),
     .FileSuffixes = "pdf"},
    practiceRow(PracticeSettings::Kind),
    practiceRow(PracticeSettings::NumberDigits),
    practiceRow(PracticeSettings::ByDigits),
    practiceRow(PracticeSettings::Problems),
    practiceRow(PracticeSettings::Seed),
    practiceRow(PracticeSettings::AnswerKey),

    {.Name = "language", .Value = "CODE",
     .Commands = Export | Multiply | Divide | Sheets | Help | Version | Calibration | Worksheet,
     .Group = G::Program, .Everywhere = true,
     .Help = QT_TRANSLATE_NOOP("Options", "the language of the windows and of every text for this run:\n"
                               "de, es, fr, it, nl or pt_BR, or en for English (default: the\n"
                               "system's language)"),
     .Words = "en de es fr it nl pt_BR"},
    {.Name = "help", .Short = 'h', .Commands = Help, .Starts = Help, .Group = G::Program,
     .Help = QT_TRANSLATE_NOOP("Options", "show this text")},
    {.Name = "version", .Commands = Version, .Starts = Version, .Group = G::Program,
     .Help = QT_TRANSLATE_NOOP("Options", "show the program's version")},
};
// clang-format on

} // namespace

QString TOption::DashedName() const {
    // Names are stored without dashes, which is also the form Find compares with. The help, the
    // man page and the completion all get their dashes here.
    return QStringLiteral("--") + QLatin1StringView(Name);
}

QString TOption::Term() const {
    // Gives "-h, --help" for an option with a short name and "--export FILE" for one with a value.
    // roffTerm builds the same shape for the man page with fonts added, so a change of form here
    // has to be made there too.
    QString term = DashedName();
    if (Short)
        term = QStringLiteral("-%1, ").arg(QLatin1Char(Short)) + term;
    if (TakesValue())
        term += u' ' + QLatin1StringView(Value);
    return term;
}

QString TOption::HelpLine() const {
    // The settings are asked first because rows made from them have no Help of their own to
    // translate.
    if (Sheet)
        return SettingHelp(*Sheet);
    if (Practice)
        return Practice->HelpLine();
    // The context "Options" has to match the one in the rows' QT_TRANSLATE_NOOP, or the lookup
    // finds no translation. Translating comes before filling: the catalogue knows the text with
    // "%1" in it, not with the numbers. As this happens at each call, the language installed at
    // that moment counts.
    const QString help = QCoreApplication::translate("Options", Help);
    return FillHelp ? FillHelp(help) : help;
}

std::span<const TOption> Options::All() {
    // The span refers to the static array, so pointers to its rows, such as those groups()
    // collects, stay valid for the whole run.
    return rows;
}

const TOption *Options::Find(QStringView name) {
    // `name` comes without dashes and has to match in full and in case: "help" and "h" both find
    // the help row, "hel" finds none. Testing Short first keeps rows without a short name from
    // matching a null character, and testing the size before name[0] keeps an empty name from
    // being indexed.
    const auto row = std::find_if(std::begin(rows), std::end(rows), [&](const TOption &option) {
        return name == QLatin1StringView(option.Name) ||
               (option.Short && name.size() == 1 && name[0] == QLatin1Char(option.Short));
    });
    // An unknown name is an ordinary result, reported as null, so callers must test before they
    // use the row.
    return row == std::end(rows) ? nullptr : &*row;
}

const TOption *Options::Find(const char *name) {
    // The temporary string lasts until the search has ended, and the result points into the table,
    // so nothing refers to the string afterwards.
    return Find(QString::fromLatin1(name));
}

const TOption *Options::Starting(TCommand command) {
    // No option opens the main window, so this command is answered without a search.
    if (command == TCommand::Window)
        return nullptr;
    // Compares Starts, the one command an option sets off, not Commands, the set of commands that
    // accept it. For Calibration this finds --calibration, although --font-size, earlier in the
    // table, also accepts that command.
    const auto row = std::find_if(std::begin(rows), std::end(rows),
                                  [&](const TOption &option) { return option.Starts == command; });
    return row == std::end(rows) ? nullptr : &*row;
}

QString Options::Heading(THelpGroup group) {
    // There is no default case, so a compiler that warns about unlisted enumerators will point out
    // a group added without a decision here.
    switch (group) {
    case G::Picture:
        return QCoreApplication::translate("Options",
                                           "For a PNG or an SVG, the main window's settings:");
    case G::Page:
        return QCoreApplication::translate("Options", "For a PDF, the page:");
    case G::AnySet:
        // The three are PNG, SVG and PDF: --set applies to each of them, unlike the rows of the
        // Picture and Page groups.
        return QCoreApplication::translate("Options", "For any of the three:");
    // Sheet holds the settings, while Sheets, without a heading, holds --sheets and --calibration,
    // which start the work. Worksheet and Worksheets are divided the same way.
    case G::Sheet:
        return QCoreApplication::translate("Options", "With --sheets:");
    case G::Worksheet:
        return QCoreApplication::translate("Options", "With --worksheet:");
    case G::Export:
    case G::Worked:
    case G::Sheets:
    case G::Worksheets:
    case G::Program:
        break;
    }
    // Both HelpText and ManPage take an empty heading as a sign to write no heading line at all.
    return {};
}

bool Options::GapBefore(THelpGroup group) {
    // These are exactly the groups for which Heading returns nothing: in --help a group is set off
    // either by a blank line or by a heading, not by both. A new group therefore needs a decision
    // in both functions. ManPage does not ask this, as roff does its own spacing.
    return group == G::Export || group == G::Worked || group == G::Sheets ||
           group == G::Worksheets || group == G::Program;
}
