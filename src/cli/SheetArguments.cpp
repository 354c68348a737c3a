/*
 * Turns the sheet options of the command line into a checked request, and later writes that
 * request as a PDF or as SVG files. Reading picks the file type from the suffix, lays the typed
 * options over the default settings and builds a trial layout. A refusal raised as ESheetError is
 * traced from its field to an option and rethrown as EExportError, so that the message names what
 * to change. Writing checks the digits first, then builds the layout again, since the request
 * carries settings and not a layout.
 */
#include "SheetArguments.h"

#include "Arguments.h"
#include "output/ExportError.h"
#include "output/SheetFiles.h"
#include "sheets/Millimetres.h"
#include "sheets/SheetDigits.h"
#include "sheets/SheetLayout.h"

#include <QFileInfo>
#include <optional>

namespace {

// The messages of the sheets' command line.
struct TSheetMessages {
    Q_DECLARE_TR_FUNCTIONS(TSheetArguments)
};

// The setting an error names, whose option to blame.
const TSheetSetting &settingOf(ESheetError::TField field) {
    using F = ESheetError::TField;
    namespace S = SheetSettings;
    // There is no default label, so a compiler that warns about unhandled enumerators can point
    // here when a field is added. The return below the switch serves a value that no case matches.
    switch (field) {
    case F::Contents:
        return S::Sets;
    case F::Numbers:
        return S::Numbers;
    case F::RodWidth:
        return S::RodWidth;
    case F::UnitHeight:
        return S::UnitHeight;
    case F::FontSize:
        return S::FontSize;
    case F::Paper:
        return S::Paper;
    case F::Margin:
        return S::Margin;
    case F::Gutter:
        return S::Gutter;
    case F::CutColour:
        return S::CutColour;
    case F::Kerf:
        return S::Kerf;
    case F::Engraving:
        return S::Engrave;
    }
    return S::Sets;
}

// The option a refusal of the settings blames: "--rod-width-mm".
QString blamedOption(const ESheetError &error) {
    return QStringLiteral("--") + QLatin1StringView(settingOf(error.Field()).Name);
}

// A length in millimetres, with a decimal point or a comma.
double millimetres(const TArguments &arguments, const char *name, double otherwise) {
    // Callers pass the setting's present value as `otherwise`, so an option that was not typed
    // leaves the default as it was.
    if (!arguments.IsSet(name))
        return otherwise;
    const QString text = arguments.Value(name);
    if (const std::optional<double> mm = ParseMillimetres(text))
        return *mm;
    throw EExportError(TSheetMessages::tr("--%1 must be millimetres like 5.5 (at most two "
                                          "places after the point), not '%2'")
                           .arg(QLatin1StringView(name), text));
}

int whole(const TArguments &arguments, const char *name, int otherwise) {
    if (!arguments.IsSet(name))
        return otherwise;
    const QString text = arguments.Value(name);
    bool ok = false;
    // Text such as "2.5" and numbers too large for an int, such as 3000000000, both clear `ok` and
    // get the message below. The range is not checked here: "-3" passes and is left to the checks
    // on the settings.
    const int value = text.toInt(&ok, 10);
    if (!ok)
        throw EExportError(TSheetMessages::tr("--%1 must be a whole number, not '%2'")
                               .arg(QLatin1StringView(name), text));
    return value;
}

} // namespace

TSheetsRequest ReadSheetArguments(const QStringList &arguments) {
    const TArguments given(arguments);
    // This check belongs to this overload alone. The one below takes every command but the
    // calibration for --sheets, so its callers must have settled the command first.
    if (given.Command() != TCommand::Sheets && given.Command() != TCommand::Calibration)
        throw EExportError(TSheetMessages::tr("Sheets are written with --sheets FILE; see --help"));
    return ReadSheetArguments(given);
}

TSheetsRequest ReadSheetArguments(const TArguments &arguments) {
    TSheetsRequest request;
    request.Calibration = arguments.Command() == TCommand::Calibration;
    const char *command = request.Calibration ? "calibration" : "sheets";
    request.File = arguments.Value(command);
    // Only the part after the last dot counts, in either case: "Set.PDF" is accepted,
    // "set.svg.txt" is not.
    const QString suffix = QFileInfo(request.File).suffix().toLower();
    if (suffix != QLatin1String("pdf") && suffix != QLatin1String("svg"))
        throw EExportError(TSheetMessages::tr("--%1 %2: the file name must end in .pdf or .svg")
                               .arg(QLatin1StringView(command), request.File));
    request.Svg = suffix == QLatin1String("svg");
    // What only a laser cutter's files have would have no effect on a PDF.
    if (!request.Svg)
        for (const char *name : {"cut-colour", "kerf-mm", "engrave"})
            if (arguments.IsSet(name))
                throw EExportError(
                    TSheetMessages::tr("--%1 applies only to an SVG: a PDF has no cut outlines")
                        .arg(QLatin1StringView(name)));

    // A reference into the request: what is set below, starting from the defaults, is what the
    // caller gets back and what WriteSheets lays out.
    TSheetSettings &s = request.Settings;
    try {
        if (arguments.IsSet("paper"))
            s.SetPaper(arguments.Value("paper"));
        s.Landscape = arguments.IsSet("landscape");
        s.MarginMm = millimetres(arguments, "margin-mm", s.MarginMm);
        s.RodWidthMm = millimetres(arguments, "rod-width-mm", s.RodWidthMm);
        s.UnitHeightMm = millimetres(arguments, "unit-height-mm", s.UnitHeightMm);
        s.FontSize = whole(arguments, "font-size", s.FontSize);
        // Tested before either value is read, so giving both options reports the clash even when
        // the number after --sets is malformed as well.
        if (arguments.IsSet("sets") && arguments.IsSet("for-numbers"))
            throw EExportError(
                TArguments::NotTogether(*Options::Find("sets"), *Options::Find("for-numbers")));
        s.Sets = whole(arguments, "sets", s.Sets);
        if (arguments.IsSet("for-numbers"))
            s.Numbers = TSheetSettings::ParseNumbers(arguments.Value("for-numbers"));
        s.ExtraCopy = arguments.IsSet("extra-copy");
        s.Set = arguments.SetChoice();
        s.GutterMm = millimetres(arguments, "gutter-mm", s.GutterMm);
        s.CutLines = arguments.IsSet("cut-lines");
        if (arguments.IsSet("cut-colour"))
            s.CutColour = TSheetSettings::ParseColour(arguments.Value("cut-colour"));
        s.KerfMm = millimetres(arguments, "kerf-mm", s.KerfMm);
        if (arguments.IsSet("engrave"))
            s.Engraving = TSheetSettings::EngravingNamed(arguments.Value("engrave"));
        if (arguments.IsSet("sheet-per-set") && arguments.IsSet("for-numbers"))
            throw EExportError(TArguments::NotTogether(*Options::Find("sheet-per-set"),
                                                       *Options::Find("for-numbers")));
        s.SheetPerSet = arguments.IsSet("sheet-per-set");
        // The layout refuses what does not fit before anything is written. Laying the sheets
        // out is the one check of all of it: where the strips and the calibration piece's
        // square fit is only found by placing them, in a tenth of a millisecond.
        const TSheetLayout layout(s, request.Purpose());
    } catch (const ESheetError &error) {
        // The field tells which option to blame, typed or not. If the margin is refused and only
        // --paper was typed, the message says that --margin-mm was not given and quotes its
        // default. A typed option, or one whose default text is empty, gets the plain "--name:
        // reason" form instead.
        const TSheetSetting &setting = settingOf(error.Field());
        const QString name = blamedOption(error);
        // The user did not choose what does not fit: the message says so.
        if (!arguments.IsSet(setting.Name) && !SettingDefault(setting).isEmpty())
            throw EExportError(TSheetMessages::tr("%1 is not given and its default, %2, does "
                                                  "not fit: %3")
                                   .arg(name, SettingDefault(setting), error.Message()));
        throw EExportError(QStringLiteral("%1: %2").arg(name, error.Message()));
    }
    return request;
}

QStringList WriteSheets(const TSheetsRequest &request) {
    // The digits are measured in the fonts, which the application brings.
    try {
        // Runs before the first write, so digits that are refused leave no file behind. The error
        // gets its option's name here too, as it is raised outside the try block of
        // ReadSheetArguments.
        CheckSheetDigits(request.Settings);
    } catch (const ESheetError &error) {
        throw EExportError(QStringLiteral("%1: %2").arg(blamedOption(error), error.Message()));
    }
    const TSheetLayout layout(request.Settings, request.Purpose());
    if (!request.Svg) {
        WriteSheetsPdf(request.File, layout);
        return {};
    }
    QStringList leftAlone;
    // Collects the names of the files left alone in the list passed by pointer; an empty list
    // means there is nothing to warn about. The PDF branch above has no such list and returns no
    // warnings.
    WriteSheetsSvg(request.File, layout, &leftAlone);
    if (leftAlone.isEmpty())
        return {};
    return {LeftAloneWarning(leftAlone)};
}
