#include "PictureExport.h"

#include "AtomicFile.h"
#include "ExportError.h"
#include "FileName.h"
#include "PaletteImage.h"
#include "canvas/Bitmap.h"
#include "canvas/PainterCanvas.h"
#include "division/DivisionSet.h"
#include "print/PdfPage.h"
#include "print/RodPrinting.h"

#include <QBuffer>
#include <QClipboard>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImageWriter>
#include <QPainter>
#include <QRegularExpression>
#include <QSvgGenerator>
#include <functional>

namespace {

EExportError cannotWrite(const QString &fileName, const QString &reason) {
    return EExportError(QCoreApplication::translate("PictureExport", "Cannot write %1: %2")
                            .arg(DisplayFileName(fileName), reason));
}

// Qt's warnings while an object lives, for a message that gives the writer's own reason.
class TWarningsCaught {
public:
    TWarningsCaught() : previous_(qInstallMessageHandler(catchMessage)) { caught_ = &text_; }
    ~TWarningsCaught() {
        caught_ = nullptr;
        qInstallMessageHandler(previous_);
    }
    QString Reason(const QString &otherwise) const { return text_.isEmpty() ? otherwise : text_; }

private:
    static void catchMessage(QtMsgType, const QMessageLogContext &, const QString &message) {
        if (caught_)
            *caught_ = message;
    }
    static inline QString *caught_ = nullptr;
    QtMessageHandler previous_;
    QString text_;
};

// A picture's size, refused when no bitmap could hold it or it has no pixels.
QSize pictureSize(const TRodChoiceSize &size) {
    const QString dimensions = QStringLiteral("%1 x %2").arg(size.Width).arg(size.Height);
    if (size.Width < 0 || size.Height < 0)
        throw EExportError(
            QCoreApplication::translate("PictureExport",
                                        "The picture would be %1 pixels: a size cannot be negative")
                .arg(dimensions));
    if (size.Width == 0 || size.Height == 0)
        throw EExportError(QCoreApplication::translate(
                               "PictureExport", "The picture would be %1 pixels: it is empty")
                               .arg(dimensions));
    if (size.Width > TBitmap::MaxPixels || size.Height > TBitmap::MaxPixels ||
        size.Width * size.Height > TBitmap::MaxPixels)
        throw EExportError(QCoreApplication::translate(
                               "PictureExport", "The picture would be %1 pixels: it is too large")
                               .arg(dimensions));
    return QSize(int(size.Width), int(size.Height));
}

// The Draw command's picture: the very bitmap "Draw it" makes, frame included.
TPicture rodPicture(const TRodSet &rods, const TRodChoice &choice) {
    return {pictureSize(RodChoiceSize(rods, choice)),
            [&rods, &choice](TCanvas &canvas) { DrawRodChoice(rods, choice, canvas); }};
}

// The picture "Draw division set" makes.
TPicture divisionSetPicture(const TRodSet &rods) {
    const TDivisionSet set(rods.Geometry());
    return {pictureSize({set.PictureWidth(), set.PictureHeight()}),
            [set](TCanvas &canvas) { set.DrawPicture(canvas); }};
}

} // namespace

std::optional<TPictureFormat> PictureFormatForFile(const QString &fileName) {
    const QString suffix = QFileInfo(fileName).suffix().toLower();
    if (suffix == QLatin1String("png"))
        return TPictureFormat::Png;
    if (suffix == QLatin1String("svg"))
        return TPictureFormat::Svg;
    if (suffix == QLatin1String("pdf"))
        return TPictureFormat::Pdf;
    return std::nullopt;
}

void WritePng(const QString &fileName, const TPicture &picture) {
    if (picture.Size.width() > PngMaxSide || picture.Size.height() > PngMaxSide)
        throw EExportError(
            QCoreApplication::translate("PictureExport",
                                        "The picture would be %1 x %2 pixels: a PNG file can be "
                                        "at most %3 pixels wide and %3 high")
                .arg(picture.Size.width())
                .arg(picture.Size.height())
                .arg(PngMaxSide));
    TAtomicFile file(fileName);
    TBitmap bitmap;
    bitmap.Canvas().SetBrushColor(clWhite);
    bitmap.SetSize(picture.Size.width(), picture.Size.height());
    picture.Draw(bitmap.Canvas());
    const QImage pixels = WithPalette(bitmap.TakeImage());
    // Encoded in memory, so that only the file's own writing can fail on the disk, and with
    // the system's reason.
    QBuffer encoded;
    encoded.open(QIODevice::WriteOnly);
    {
        const TWarningsCaught warnings;
        QImageWriter writer(&encoded, "png");
        // Qt's PNG writer gives quality 65 zlib's level 3 (of 9): a few colours in long runs
        // compress about three times faster than at zlib's default level, in a file half as
        // large again.
        writer.setQuality(65);
        if (!writer.write(pixels))
            throw cannotWrite(fileName,
                              warnings.Reason(QCoreApplication::translate(
                                  "PictureExport", "the PNG encoder refused the picture")));
    }
    file.Write(encoded.data());
    file.Commit();
}

void WriteSvg(const QString &fileName, const TPicture &picture) {
    TAtomicFile file(fileName);
    const QSize size = picture.Size;
    QBuffer drawing;
    drawing.open(QIODevice::WriteOnly);
    {
        QSvgGenerator svg;
        svg.setOutputDevice(&drawing);
        svg.setTitle(QStringLiteral("Dorvelle's Multiplying Rods"));
        // At the bitmap's resolution, so that the fonts take the same sizes in pixels.
        svg.setResolution(TBitmap::ScreenPixelsPerInch());
        svg.setSize(size);
        svg.setViewBox(QRect(QPoint(0, 0), size));
        QPainter painter;
        if (!painter.begin(&svg))
            throw cannotWrite(
                fileName, QCoreApplication::translate("PictureExport", "the drawing cannot begin"));
        // A white page, as a new bitmap is.
        painter.fillRect(QRect(QPoint(0, 0), size), Qt::white);
        TPainterCanvas canvas(&painter, TBitmap::ScreenPixelsPerInch());
        canvas.SetBrushColor(clWhite);
        picture.Draw(canvas);
    }
    // The generator gives the picture's size in millimetres, which renderers turn back into
    // pixels at resolutions of their own; in pixels it is the bitmap's size everywhere.
    QByteArray text = drawing.data();
    static const QRegularExpression physicalSize(
        QStringLiteral("<svg width=\"[^\"]*\" height=\"[^\"]*\""));
    const QRegularExpressionMatch match = physicalSize.match(QString::fromLatin1(text.left(200)));
    if (match.hasMatch())
        text.replace(match.capturedStart(), match.capturedLength(),
                     QStringLiteral("<svg width=\"%1\" height=\"%2\"")
                         .arg(size.width())
                         .arg(size.height())
                         .toLatin1());
    file.Write(text);
    file.Commit();
}

void WritePng(const QString &fileName, const TRodSet &rods, const TRodChoice &choice) {
    WritePng(fileName, rodPicture(rods, choice));
}

void WriteSvg(const QString &fileName, const TRodSet &rods, const TRodChoice &choice) {
    WriteSvg(fileName, rodPicture(rods, choice));
}

void WriteDivisionSetPng(const QString &fileName, const TRodSet &rods) {
    WritePng(fileName, divisionSetPicture(rods));
}

void WriteDivisionSetSvg(const QString &fileName, const TRodSet &rods) {
    WriteSvg(fileName, divisionSetPicture(rods));
}

void WritePdf(const QString &fileName, const TPageSetup &page, TSetKind set) {
    TPdfPage pdf = page.Page();
    if (set == TSetKind::Dividing)
        pdf.Title = DividingSetTitle;
    TAtomicFile file(fileName);
    // Written in memory and checked whole before any of it reaches the target.
    file.Write(OnePagePdf(pdf, [set](QPagedPaintDevice &device) {
        if (set == TSetKind::Dividing) {
            PrintDivisionSet(device);
        } else {
            TRodSet rods;
            PrintFullRodSet(rods, device);
        }
    }));
    file.Commit();
}

void SaveRodPicture(const QString &fileName, const TRodSet &rods, const TRodChoice &choice,
                    const TPageSetup &page, TSetKind set) {
    const std::optional<TPictureFormat> format = PictureFormatForFile(fileName);
    if (!format)
        throw EExportError(
            QCoreApplication::translate("PictureExport",
                                        "Cannot write %1: the name must end in .png, .svg or "
                                        ".pdf")
                .arg(DisplayFileName(fileName)));
    const bool dividing = set == TSetKind::Dividing;
    switch (*format) {
    case TPictureFormat::Png:
        dividing ? WriteDivisionSetPng(fileName, rods) : WritePng(fileName, rods, choice);
        break;
    case TPictureFormat::Svg:
        dividing ? WriteDivisionSetSvg(fileName, rods) : WriteSvg(fileName, rods, choice);
        break;
    case TPictureFormat::Pdf:
        WritePdf(fileName, page, set);
        break;
    }
}

void CopyPictureToClipboard(const QImage &picture) {
    QGuiApplication::clipboard()->setImage(picture);
}
