#pragma once

#include "SheetArguments.h"
#include "WorksheetArguments.h"
#include "multiply/MultiplyRender.h"
#include "output/PageSetup.h"
#include "output/PictureExport.h"
#include "rods/RodChoice.h"
#include "rods/RodSet.h"

#include <QCoreApplication>
#include <QString>
#include <QStringList>
#include <optional>

class TArguments;

// What an export writes: the file, its type, and what goes into it. A further kind of picture
// adds its fields here, its options to the option table and its writer to RunExport.
struct TExportRequest {
    QString File;
    TPictureFormat Format = TPictureFormat::Png;
    // The settings of the main window as "Draw it" copies them, for a PNG or an SVG.
    TRodSet Rods = DefaultRods();
    TRodChoice Choice;
    // The page for a PDF.
    TPageSetup Page;
    // Which set the PNG, SVG or PDF holds; the dividing set takes no rod or box choice.
    TSetKind Set = TSetKind::Multiplying;
    // A worked multiplication, NUMBERxMULTIPLIER, instead of the rods; empty for the rods.
    QString Multiplication;
    // A worked division, NUMBER/DIVISOR, instead of the rods; empty for the rods.
    QString Division;
    // The measures of a worked multiplication or division.
    TWorkedMeasures MultiplyMeasures;

    // The main window's initial settings (RodSettings) with the Draw command's gap.
    static TRodSet DefaultRods();
};

// The program's arguments, read and checked:
//   dorvelle                       the main window
//   dorvelle --help | --version
//   dorvelle --export FILE [--rod-width N] [--unit-height N] [--font-size N]
//                          [--rod all|TEXT] [--box all|TEXT]          FILE.png or FILE.svg
//   dorvelle --export FILE [--page A4|Letter|Legal|A3|WxH@DPI] [--landscape]   FILE.pdf
//   dorvelle --export FILE --set multiplying|dividing [...]     either set, as above
//   dorvelle --multiply NUMBERxMULTIPLIER --export FILE [--rod-width N] [--unit-height N]
//                                                                   FILE.png or FILE.svg
//   dorvelle --divide NUMBER/DIVISOR --export FILE [--rod-width N] [--unit-height N]
//                                                                   FILE.png or FILE.svg
//   dorvelle --multiply NUMBERxMULTIPLIER    prints NUMBER x MULTIPLIER = PRODUCT
//   dorvelle --divide NUMBER/DIVISOR         prints NUMBER / DIVISOR = QUOTIENT remainder R
//   dorvelle --sheets FILE [...]             sheets to cut out (SheetArguments.h)
// The options are those of the option table (OptionTable.h). Arguments that say nothing
// sensible raise EExportError with a one-line message.
class TCommandLine {
    Q_DECLARE_TR_FUNCTIONS(TCommandLine)

public:
    enum class TAction {
        OpenWindow,
        ShowHelp,
        ShowVersion,
        PrintLine,
        Export,
        WriteSheets,
        WriteWorksheet
    };

    // The arguments without the program's name and without Qt's own.
    explicit TCommandLine(const QStringList &arguments);

    TAction Action() const { return action_; }
    // For Export.
    const TExportRequest &Request() const { return request_; }
    // For WriteSheets.
    const TSheetsRequest &SheetsRequest() const { return sheets_; }
    // For WriteWorksheet.
    const TWorksheetRequest &WorksheetRequest() const { return worksheet_; }
    // For PrintLine: the worked result, read off the rods or the rulers.
    const QString &Line() const { return line_; }

    static QString HelpText();
    static QString VersionText();

private:
    void readExport(const TArguments &arguments);
    void readRodPicture(const TArguments &arguments);
    void readPage(const TArguments &arguments);
    void readSet(const TArguments &arguments);
    void readWorked(const TArguments &arguments);
    void readWorkedMeasures(const TArguments &arguments);
    void readLine(const TArguments &arguments);

    TAction action_ = TAction::OpenWindow;
    TExportRequest request_;
    TSheetsRequest sheets_;
    TWorksheetRequest worksheet_;
    QString line_;
};

// Writes the request's file.
void RunExport(const TExportRequest &request);

// The program's arguments, decoded, without the program's name and without Qt's own.
QStringList ProgramArguments(int argc, char *argv[]);

// The main routine's first step, before any window exists: nothing without arguments, so that
// the window starts; otherwise the arguments' work, done without a display, and the exit code:
// 0 when done, 2 with a message on standard error when the arguments are wrong or the file
// cannot be written.
std::optional<int> RunCommandLine(int argc, char *argv[]);

// The line standard error shows for a message: "dorvelle: " and the message, with each control
// character of the user's own text (a line break in an argument) as U+FFFD.
QString ErrorLine(const QString &message);
