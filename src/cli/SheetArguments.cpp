#include "SheetArguments.h"

#include "output/ExportError.h"
#include "output/SheetFiles.h"
#include "sheets/Millimetres.h"
#include "sheets/SheetLayout.h"

#include <QCommandLineParser>
#include <QFileInfo>
#include <optional>

namespace {

QCommandLineOption option(const TSheetSetting &setting) {
    const QString name = QLatin1String(setting.Name);
    return setting.Unit == TSheetUnit::Switch
               ? QCommandLineOption(name)
               : QCommandLineOption(name, QString(), QLatin1String(setting.Value));
}

namespace S = SheetSettings;

const QCommandLineOption sheetsOption(QStringLiteral("sheets"), QString(), QStringLiteral("FILE"));
const QCommandLineOption paperOption = option(S::Paper);
const QCommandLineOption landscapeOption = option(S::Landscape);
const QCommandLineOption marginOption = option(S::Margin);
const QCommandLineOption rodWidthOption = option(S::RodWidth);
const QCommandLineOption unitHeightOption = option(S::UnitHeight);
const QCommandLineOption fontSizeOption = option(S::FontSize);
const QCommandLineOption setsOption = option(S::Sets);
const QCommandLineOption numbersOption = option(S::Numbers);
const QCommandLineOption extraCopyOption = option(S::ExtraCopy);
const QCommandLineOption setOption = option(S::Set);
const QCommandLineOption gutterOption = option(S::Gutter);
const QCommandLineOption cutLinesOption = option(S::CutLines);
const QCommandLineOption cutColourOption = option(S::CutColour);
const QCommandLineOption kerfOption = option(S::Kerf);

QString name(const QCommandLineOption &option) {
    return QStringLiteral("--") + option.names().constFirst();
}

const QCommandLineOption &optionFor(ESheetError::TField field) {
    using F = ESheetError::TField;
    switch (field) {
    case F::Contents:
        return setsOption;
    case F::Numbers:
        return numbersOption;
    case F::RodWidth:
        return rodWidthOption;
    case F::UnitHeight:
        return unitHeightOption;
    case F::FontSize:
        return fontSizeOption;
    case F::Paper:
        return paperOption;
    case F::Margin:
        return marginOption;
    case F::Gutter:
        return gutterOption;
    case F::CutColour:
        return cutColourOption;
    case F::Kerf:
        return kerfOption;
    }
    return sheetsOption;
}

// A length in millimetres, with a decimal point or a comma.
double millimetres(const QCommandLineParser &parser, const QCommandLineOption &option,
                   double otherwise) {
    if (!parser.isSet(option))
        return otherwise;
    const QString text = parser.value(option);
    if (const std::optional<double> mm = ParseMillimetres(text))
        return *mm;
    throw EExportError(QStringLiteral("%1 must be millimetres like 5.5 (at most two places "
                                      "after the point), not '%2'")
                           .arg(name(option), text));
}

int whole(const QCommandLineParser &parser, const QCommandLineOption &option, int otherwise) {
    if (!parser.isSet(option))
        return otherwise;
    const QString text = parser.value(option);
    bool ok = false;
    const int value = text.toInt(&ok, 10);
    if (!ok)
        throw EExportError(
            QStringLiteral("%1 must be a whole number, not '%2'").arg(name(option), text));
    return value;
}

} // namespace

bool AsksForSheets(const QStringList &arguments) {
    for (const QString &argument : arguments) {
        if (argument == QLatin1String("--"))
            return false;
        if (argument == QLatin1String("--sheets") ||
            argument.startsWith(QLatin1String("--sheets=")))
            return true;
    }
    return false;
}

TSheetsRequest ReadSheetArguments(const QStringList &arguments) {
    QCommandLineParser parser;
    parser.addOptions({sheetsOption, paperOption, landscapeOption, marginOption, rodWidthOption,
                       unitHeightOption, fontSizeOption, setsOption, numbersOption, extraCopyOption,
                       setOption, gutterOption, cutLinesOption, cutColourOption, kerfOption});
    if (!parser.parse(QStringList{QStringLiteral("dorvelle")} + arguments))
        throw EExportError(parser.errorText() + QStringLiteral(" (with --sheets)"));
    if (!parser.positionalArguments().isEmpty())
        throw EExportError(
            QStringLiteral("Unexpected argument '%1'").arg(parser.positionalArguments().first()));
    for (const QString &option : parser.optionNames())
        if (parser.values(option).size() > 1)
            throw EExportError(QStringLiteral("--%1 is given more than once").arg(option));

    TSheetsRequest request;
    request.File = parser.value(sheetsOption);
    const QString suffix = QFileInfo(request.File).suffix().toLower();
    if (suffix != QLatin1String("pdf") && suffix != QLatin1String("svg"))
        throw EExportError(QStringLiteral("--sheets %1: the file name must end in .pdf or .svg")
                               .arg(request.File));
    request.Svg = suffix == QLatin1String("svg");

    TSheetSettings &s = request.Settings;
    try {
        if (parser.isSet(paperOption))
            s.SetPaper(parser.value(paperOption));
        s.Landscape = parser.isSet(landscapeOption);
        s.MarginMm = millimetres(parser, marginOption, s.MarginMm);
        s.RodWidthMm = millimetres(parser, rodWidthOption, s.RodWidthMm);
        s.UnitHeightMm = millimetres(parser, unitHeightOption, s.UnitHeightMm);
        s.FontSize = whole(parser, fontSizeOption, s.FontSize);
        if (parser.isSet(setsOption) && parser.isSet(numbersOption))
            throw EExportError(QStringLiteral("--sets and --for-numbers cannot be given together"));
        s.Sets = whole(parser, setsOption, s.Sets);
        if (parser.isSet(numbersOption))
            s.Numbers = TSheetSettings::ParseNumbers(parser.value(numbersOption));
        s.ExtraCopy = parser.isSet(extraCopyOption);
        if (parser.isSet(setOption)) {
            const QString set = parser.value(setOption);
            if (const std::optional<TSheetSet> named = TSheetSettings::SetNamed(set))
                s.Set = *named;
            else
                throw EExportError(QStringLiteral("--set must be multiplying, dividing or both, "
                                                  "not '%1'")
                                       .arg(set));
        }
        s.GutterMm = millimetres(parser, gutterOption, s.GutterMm);
        s.CutLines = parser.isSet(cutLinesOption);
        if (parser.isSet(cutColourOption))
            s.CutColour = TSheetSettings::ParseColour(parser.value(cutColourOption));
        s.KerfMm = millimetres(parser, kerfOption, s.KerfMm);
        // The layout refuses what does not fit before anything is written.
        TSheetLayout layout(s);
    } catch (const ESheetError &error) {
        throw EExportError(
            QStringLiteral("%1: %2").arg(name(optionFor(error.Field())), error.Message()));
    }
    return request;
}

void WriteSheets(const TSheetsRequest &request) {
    const TSheetLayout layout(request.Settings);
    if (request.Svg)
        WriteSheetsSvg(request.File, layout);
    else
        WriteSheetsPdf(request.File, layout);
}

QString SheetArgumentsHelp() {
    // The options' column, and the help's column after it.
    constexpr int optionIndent = 2, helpIndent = 23;
    QString help = QStringLiteral(
        "  --sheets FILE        a set to cut out, at true size on sheets of paper, with cut\n"
        "                       marks, a footer and a 50 mm scale bar on every sheet:\n"
        "                         FILE.pdf  every sheet, one page each, to print at 100 %\n"
        "                         FILE.svg  for a laser cutter: one file per sheet (FILE-1.svg,\n"
        "                                   FILE-2.svg, ...; one sheet keeps FILE.svg), the strip\n"
        "                                   outlines in a group \"cut\", the rest in \"engrave\"\n"
        "With --sheets:\n");
    for (const TSheetSetting *setting : SheetSettings::All) {
        QString option = QString(optionIndent, QLatin1Char(' ')) + QStringLiteral("--") +
                         QLatin1String(setting->Name);
        if (setting->Unit != TSheetUnit::Switch)
            option += QLatin1Char(' ') + QLatin1String(setting->Value);
        help += option.size() < helpIndent
                    ? option.leftJustified(helpIndent)
                    : option + QLatin1Char('\n') + QString(helpIndent, QLatin1Char(' '));
        help += SettingHelp(*setting).replace(
                    QLatin1Char('\n'), QLatin1Char('\n') + QString(helpIndent, QLatin1Char(' '))) +
                QLatin1Char('\n');
    }
    return help;
}
