#pragma once

#include "sheets/SheetSettings.h"

#include <QString>
#include <QStringList>

// The arguments of
//   dorvelle --sheets FILE.pdf|FILE.svg [--paper A4|Letter|Legal|A3|WxHmm] [--landscape]
//            [--margin-mm M] [--rod-width-mm W] [--unit-height-mm H] [--font-size N]
//            [--sets N | --for-numbers N1,N2,...] [--extra-copy]
//            [--set multiplying|dividing|both] [--gutter-mm G] [--cut-lines]
//            [--cut-colour #RRGGBB] [--kerf-mm K]
struct TSheetsRequest {
    QString File;
    bool Svg = false; // otherwise a PDF
    TSheetSettings Settings;
};

// Whether the arguments ask for sheets: --sheets among them.
bool AsksForSheets(const QStringList &arguments);

// The request, checked to the end: the layout fits. Raises EExportError with one line naming the
// option for anything that is wrong.
TSheetsRequest ReadSheetArguments(const QStringList &arguments);

// Writes the PDF or the SVG files.
void WriteSheets(const TSheetsRequest &request);

// The lines --help gives the sheets.
QString SheetArgumentsHelp();
