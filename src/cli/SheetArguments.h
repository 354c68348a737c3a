#pragma once

#include "sheets/SheetLayout.h"

#include <QCoreApplication>
#include <QString>
#include <QStringList>

// The arguments of
//   dorvelle --sheets FILE.pdf|FILE.svg [--paper A4|Letter|Legal|A3|WxHmm] [--landscape]
//            [--margin-mm M] [--rod-width-mm W] [--unit-height-mm H] [--font-size N]
//            [--sets N | --for-numbers N1,N2,...] [--extra-copy]
//            [--set multiplying|dividing|both] [--gutter-mm G] [--cut-lines]
//            [--cut-colour #RRGGBB] [--kerf-mm K] [--engrave fill|lines] [--sheet-per-set]
// or, with the same options but those of the contents, --calibration FILE.pdf|FILE.svg.
struct TSheetsRequest {
    QString File;
    bool Svg = false;         // otherwise a PDF
    bool Calibration = false; // --calibration: the piece that checks scale and kerf
    TSheetSettings Settings;
    TSheetPurpose Purpose() const {
        return Calibration ? TSheetPurpose::Calibration : TSheetPurpose::Set;
    }
};

class TArguments;

// The request, checked to the end: the layout fits. Raises EExportError with one line naming the
// option for anything that is wrong. The arguments are the program's without Qt's own, with
// --sheets among them.
TSheetsRequest ReadSheetArguments(const QStringList &arguments);
TSheetsRequest ReadSheetArguments(const TArguments &arguments);

// Writes the PDF or the SVG files, once the automatic digits are found readable (which needs the
// application's fonts). Returns the warnings for the user: files of the sheets' names that were
// left alone.
QStringList WriteSheets(const TSheetsRequest &request);
