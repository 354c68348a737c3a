#pragma once

#include "practice/WorksheetLayout.h"

#include <QString>
#include <QStringList>

// The name of a worksheet's separate answer key: FILE-key.pdf beside FILE.pdf.
QString WorksheetKeyFileName(const QString &fileName);

// Writes the worksheet's PDF and, for a separate key, the key's beside it, the two together as
// one TFileSet: a failure raises EExportError and leaves every target as it was. Returns the
// files written.
QStringList WriteWorksheet(const QString &fileName, const TWorksheetLayout &layout);
