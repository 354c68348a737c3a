// A plain Qt program writing the program's PNG exports: the same shapes and texts drawn with
// QPainter on a white image, its colours put in a colour table, and the file written with the
// encoder settings of the program (a palette image at quality 65, zlib's level 3).
// Usage: plain_png rods ROD_WIDTH UNIT_HEIGHT FILE | plain_png multiply NUMBERxMULTIPLIER FILE
#include "PlainShapes.h"

#include "multiply/MultiplyRender.h"
#include "rods/RodChoice.h"
#include "rods/RodSettings.h"

#include <QGuiApplication>
#include <QImageWriter>
#include <cstring>

int main(int argc, char *argv[]) {
    const bool rods = argc == 5 && std::strcmp(argv[1], "rods") == 0;
    if (!rods && !(argc == 4 && std::strcmp(argv[1], "multiply") == 0))
        return 2;
    QGuiApplication application(argc, argv);
    TShapeRecorder recorder;
    QSize size;
    if (rods) {
        TRodSet set = RodSettings::InitialRods();
        set.RodWidth = std::atoi(argv[2]);
        set.UnitHeight = std::atoi(argv[3]);
        const TRodChoiceSize picture = RodChoiceSize(set, TRodChoice{});
        size = QSize(int(picture.Width), int(picture.Height));
        DrawRodChoice(set, TRodChoice{}, recorder);
    } else {
        const TMultiplicationPicture picture =
            MultiplicationPictureFor(QString::fromLocal8Bit(argv[2]), TWorkedMeasures{});
        size = QSize(picture.Width(), picture.Height());
        picture.Draw(recorder);
    }
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    PaintShapes(painter, recorder.Shapes);
    painter.end();
    QList<QRgb> colours{qRgb(255, 255, 255)};
    for (const TPlainShape &shape : recorder.Shapes)
        for (const QColor &colour : {shape.Pen, shape.Brush})
            if (colour.alpha() > 0 && !colours.contains(colour.rgb()))
                colours.push_back(colour.rgb());
    QImageWriter writer(QString::fromLocal8Bit(argv[argc - 1]), "png");
    writer.setQuality(65);
    return writer.write(image.convertToFormat(QImage::Format_Indexed8, colours,
                                              Qt::ThresholdDither | Qt::AvoidDither))
               ? 0
               : 1;
}
