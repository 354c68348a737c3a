#pragma once

#include "practice/PracticeSettings.h"

#include <QString>

class TArguments;

// The arguments of
//   dorvelle --worksheet FILE.pdf [--kind multiply|divide] [--number-digits N] [--by-digits M]
//            [--problems K] [--seed S] [--answer-key after|separate|none]
//            [--paper A4|Letter|Legal|A3|WxHmm] [--landscape]
// whose options are the worksheet's rows of the practice's settings (PracticeSettings::All).
struct TWorksheetRequest {
    QString File;
    TPracticeSettings Settings; // the seed drawn at random when none is given
};

// The request, checked to the end: the problems exist and fit the paper. Raises EExportError
// with one line naming the option for anything that is wrong.
TWorksheetRequest ReadWorksheetArguments(const TArguments &arguments);

// Writes the worksheet and, for a separate key, FILE-key.pdf.
void WriteWorksheetFiles(const TWorksheetRequest &request);
