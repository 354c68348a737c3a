#include "SheetArguments.h"

#include "output/ExportError.h"
#include "output/SheetFiles.h"
#include "sheets/SheetLayout.h"

#include <QCommandLineParser>
#include <QFileInfo>
#include <QRegularExpression>
#include <cmath>

namespace {

const QCommandLineOption sheetsOption(QStringLiteral("sheets"), QString(), QStringLiteral("FILE"));
const QCommandLineOption paperOption(QStringLiteral("paper"), QString(), QStringLiteral("PAPER"));
const QCommandLineOption landscapeOption(QStringLiteral("landscape"));
const QCommandLineOption marginOption(QStringLiteral("margin-mm"), QString(), QStringLiteral("M"));
const QCommandLineOption rodWidthOption(QStringLiteral("rod-width-mm"), QString(),
                                        QStringLiteral("W"));
const QCommandLineOption unitHeightOption(QStringLiteral("unit-height-mm"), QString(),
                                          QStringLiteral("H"));
const QCommandLineOption fontSizeOption(QStringLiteral("font-size"), QString(),
                                        QStringLiteral("N"));
const QCommandLineOption setsOption(QStringLiteral("sets"), QString(), QStringLiteral("N"));
const QCommandLineOption numbersOption(QStringLiteral("for-numbers"), QString(),
                                       QStringLiteral("N1,N2,..."));
const QCommandLineOption extraCopyOption(QStringLiteral("extra-copy"));
const QCommandLineOption setOption(QStringLiteral("set"), QString(), QStringLiteral("SET"));
const QCommandLineOption gutterOption(QStringLiteral("gutter-mm"), QString(), QStringLiteral("G"));
const QCommandLineOption cutLinesOption(QStringLiteral("cut-lines"));
const QCommandLineOption cutColourOption(QStringLiteral("cut-colour"), QString(),
                                         QStringLiteral("#RRGGBB"));
const QCommandLineOption kerfOption(QStringLiteral("kerf-mm"), QString(), QStringLiteral("K"));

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

// A length in millimetres: a decimal number, at most two places after the point.
double millimetres(const QCommandLineParser &parser, const QCommandLineOption &option,
                   double otherwise) {
    if (!parser.isSet(option))
        return otherwise;
    const QString text = parser.value(option);
    static const QRegularExpression decimal(QStringLiteral("^\\d{1,4}(\\.\\d{1,2})?$"));
    if (!decimal.match(text).hasMatch())
        throw EExportError(QStringLiteral("%1 must be millimetres like 5.5 (at most two places "
                                          "after the point), not '%2'")
                               .arg(name(option), text));
    return text.toDouble();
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
            if (set == QLatin1String("multiplying"))
                s.Set = TSheetSet::Multiplying;
            else if (set == QLatin1String("dividing"))
                s.Set = TSheetSet::Dividing;
            else if (set == QLatin1String("both"))
                s.Set = TSheetSet::Both;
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
    return QStringLiteral(
        "  --sheets FILE        a set to cut out, at true size on sheets of paper, with cut\n"
        "                       marks, a footer and a 50 mm scale bar on every sheet:\n"
        "                         FILE.pdf  every sheet, one page each, to print at 100 %\n"
        "                         FILE.svg  for a laser cutter: one file per sheet (FILE-1.svg,\n"
        "                                   FILE-2.svg, ...; one sheet keeps FILE.svg), the strip\n"
        "                                   outlines in a group \"cut\", the rest in \"engrave\"\n"
        "With --sheets:\n"
        "  --paper PAPER        A4 (the default), Letter, Legal, A3 or WxHmm, e.g. 300x200mm\n"
        "  --landscape          turn the paper\n"
        "  --margin-mm M        the margins (default 10)\n"
        "  --rod-width-mm W     the width of each strip (default 20)\n"
        "  --unit-height-mm H   the height of one unit row (default 5.5); a rod has 46 rows,\n"
        "                       a dividing ruler 45, and must fit the sheet whole\n"
        "  --font-size N        the digits' size, 1 to 72 points; 0 picks it from the unit\n"
        "                       height (default 0)\n"
        "  --sets N             N complete sets, 1 to 30 (default 1)\n"
        "  --for-numbers N1,N2,...\n"
        "                       instead of --sets: for each digit as many rods as the most it\n"
        "                       appears in one of the numbers, and one index rod (for the\n"
        "                       dividing set its divisor and remainder rulers)\n"
        "  --extra-copy         one more copy of every rod\n"
        "  --set SET            multiplying (the default), dividing or both\n"
        "  --gutter-mm G        the space between strips (default 4)\n"
        "  --cut-lines          thin lines round every strip instead of marks at its corners\n"
        "  --cut-colour #RRGGBB the cut outlines' colour in an SVG (default #ff0000)\n"
        "  --kerf-mm K          the laser's kerf: an SVG's cut outlines grow by half of it\n"
        "                       (default 0)\n");
}
