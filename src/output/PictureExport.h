#pragma once

#include "PageSetup.h"
#include "rods/RodChoice.h"
#include "rods/RodSet.h"

#include <QImage>
#include <QSize>
#include <QString>
#include <functional>

// The two sets the program draws: the multiplying rods and the dividing rulers.
enum class TSetKind { Multiplying, Dividing };

// The kinds of file the rods are written to, by the file name's suffix (in any case).
enum class TPictureFormat { Png, Svg, Pdf };
std::optional<TPictureFormat> PictureFormatForFile(const QString &fileName);

// Each writer goes through a temporary file beside the target and renames it into place, so the
// target is either written completely or left as it was (see AtomicFile.h: a target that is not
// a regular file is refused, and a file name's bytes are FileName.h's). A picture with no pixels, a
// size no bitmap can take, a text that does not convert or a file that cannot be written raises an
// Exception (EExportError, EConvertError, EOutOfResources) with a message for the user.

// Any picture of a known size, drawn from the surface's origin: a PNG holds it as the bitmap
// of that size shows it, an SVG as vectors on a page of that size in pixels.
struct TPicture {
    QSize Size;
    std::function<void(TCanvas &)> Draw;
};
// libpng refuses to write (and to read) a picture wider or higher than this: its default
// limits, PNG_USER_WIDTH_MAX and PNG_USER_HEIGHT_MAX. Such a picture is refused before drawing.
constexpr int PngMaxSide = 1000000;
void WritePng(const QString &fileName, const TPicture &picture);
void WriteSvg(const QString &fileName, const TPicture &picture);

// The picture "Draw it" makes with the rod set's measures and the choice: a PNG holding the
// very bitmap, pixel for pixel; an SVG holding the same drawing as vectors on a page of the same
// size in pixels.
void WritePng(const QString &fileName, const TRodSet &rods, const TRodChoice &choice);
void WriteSvg(const QString &fileName, const TRodSet &rods, const TRodChoice &choice);

// The picture "Draw division set" makes with the rod set's measures: the full dividing set on a
// framed white surface; as a PNG pixel for pixel, as an SVG the same drawing as vectors.
void WriteDivisionSetPng(const QString &fileName, const TRodSet &rods);
void WriteDivisionSetSvg(const QString &fileName, const TRodSet &rods);

// The page "Print full rod set" prints, on a PDF page: a full set scaled to its printable area;
// or the page "Print division set..." prints, the dividing set scaled the same way.
void WritePdf(const QString &fileName, const TPageSetup &page,
              TSetKind set = TSetKind::Multiplying);

// The writer for the file's type. The rod set and the choice make the PNG and the SVG of the
// multiplying set, the rod set alone those of the dividing set; a PDF is the printed page and
// takes its measures from the page. The rod set is not changed.
void SaveRodPicture(const QString &fileName, const TRodSet &rods, const TRodChoice &choice,
                    const TPageSetup &page = {}, TSetKind set = TSetKind::Multiplying);

// Puts the picture on the clipboard as an image.
void CopyPictureToClipboard(const QImage &picture);
