#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

// The names of the SVG files for a layout: FILE.svg for one sheet, FILE-1.svg, FILE-2.svg, ...
// for several.
QStringList SheetSvgFileNames(const QString &fileName, int sheets);

// The files of those names beside a new set of `sheets` that it does not replace: FILE.svg when
// the set has several sheets, and every FILE-K.svg that is not one of its names. A laser user
// would take them for sheets of the new set.
struct TEarlierSheets {
    QStringList Ours;    // sheets this program wrote: the new set takes their place
    QStringList Foreign; // anything else, left alone
};
TEarlierSheets FindEarlierSheets(const QString &fileName, int sheets);

// The comment every sheet carries right after its XML declaration, in every language: the
// title beside it is translated, so it cannot tell the program's sheets apart.
inline constexpr char SheetSvgMark[] = "<!-- Sheet of Dorvelle's Multiplying Rods -->";

// Whether a file that begins with these bytes (its first few kilobytes) is a sheet this program
// wrote: it bears the program's mark, or, written before the mark was, its English title.
bool IsSheetSvg(const QByteArray &start);

// The line that names the files of the sheets' names that were left alone.
QString LeftAloneWarning(const QStringList &fileNames);
