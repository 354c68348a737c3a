#pragma once

#include <QFlags>
#include <QString>
#include <span>

struct TPracticeSetting;
struct TSheetSetting;

// The commands of the command line. Each but the window is started by an option of its own
// (--export, --multiply, ...); a command takes the options whose row names it.
enum class TCommand : unsigned {
    Window = 0,       // no command: the main window opens
    Export = 1,       // --export FILE: the rods or either set as a PNG, an SVG or a PDF
    Multiply = 2,     // --multiply: a worked multiplication, printed or, with --export, drawn
    Divide = 4,       // --divide: a worked division, printed or, with --export, drawn
    Sheets = 8,       // --sheets FILE: a set to cut out, on sheets of paper
    Help = 16,        // -h, --help
    Version = 32,     // --version
    Calibration = 64, // --calibration FILE: the piece that checks scale and kerf before cutting
    Worksheet = 128,  // --worksheet FILE: problems to practise with, on paper
};
Q_DECLARE_FLAGS(TCommands, TCommand)
Q_DECLARE_OPERATORS_FOR_FLAGS(TCommands)

// Where --help lists an option: groups in this order, each under its heading.
enum class THelpGroup {
    Export,     // --export itself
    Picture,    // a PNG's or an SVG's settings
    Page,       // a PDF's page
    AnySet,     // any file of --export
    Worked,     // --multiply, --divide
    Sheets,     // --sheets itself
    Sheet,      // the settings of --sheets
    Worksheets, // --worksheet itself
    Worksheet,  // the settings of --worksheet
    Program,    // --help, --version
};

// One option of the command line: everything the parsers, --help, the man page and the bash
// completion know of it. A new option is one more row of Options().
struct TOption {
    const char *Name;       // without the dashes: "rod-width"
    char Short = 0;         // a one-letter alias ("h" for "help"), or 0
    const char *Value = ""; // what the help calls its value ("N", "FILE"); "" for a switch
    TCommands Commands;     // the commands that take it
    TCommand Starts = TCommand::Window; // the command it starts, if it starts one
    THelpGroup Group;
    // Taken by every command and by the window (--language): no command needs it, and it
    // needs no file.
    bool Everywhere = false;
    // The help line in the context "Options", its lines joined by "\n"; a line indented by
    // blanks keeps its own line in the man page.
    const char *Help = "";
    // Fills the help's %1, %2, ... with the numbers it names, or nullptr when it has none.
    QString (*FillHelp)(const QString &help) = nullptr;
    // A setting of the sheets, whose row in their table gives the help line instead.
    const TSheetSetting *Sheet = nullptr;
    // A setting of the practice, whose row in its table gives the help line instead.
    const TPracticeSetting *Practice = nullptr;
    // What the bash completion offers for its value: the words of a list ("A4 Letter"), or the
    // files with one of these suffixes ("png svg") and folders; neither for a value of the
    // user's own.
    const char *Words = "";
    const char *FileSuffixes = "";

    bool TakesValue() const { return *Value != '\0'; }
    // "--rod-width"
    QString DashedName() const;
    // "--rod-width N", "-h, --help"
    QString Term() const;
    // The help line, translated and filled.
    QString HelpLine() const;
};

namespace Options {

// Every option, in the order --help lists them within a group.
std::span<const TOption> All();

// The option of this long or one-letter name (without dashes), or nullptr.
const TOption *Find(QStringView name);
const TOption *Find(const char *name);

// The option that starts the command, or nullptr for the window.
const TOption *Starting(TCommand command);

// The heading --help gives a group ("For a PDF, the page:"), translated; empty for none.
QString Heading(THelpGroup group);
// Whether --help leaves an empty line before the group.
bool GapBefore(THelpGroup group);

} // namespace Options
