// Renders the window icon's drawing at the sizes a window system asks for at start, with Qt's
// own SVG icon engine, into a C++ source of compressed bitmaps (TRenderedIcon).
// Usage: render_window_icon DRAWING.svg OUTPUT.cpp
#include "RenderedIcon.h"

#include <QFile>
#include <QGuiApplication>
#include <QIcon>
#include <QImage>
#include <QPixmap>
#include <cstdio>

// Draws the icon at five sizes and writes one C++ source holding an array of bytes per size and
// the table that points at them. Returns 2 for a wrong call and 1 when a drawing or the writing
// fails.
int main(int argc, char *argv[]) {
    if (argc != 3) {
        std::fputs("usage: render_window_icon DRAWING.svg OUTPUT.cpp\n", stderr);
        return 2;
    }
    // Qt gets arguments made here, so the program runs without a display and Qt never sees the two
    // file names. QGuiApplication keeps a reference to the count and uses the array, so both must
    // outlive it.
    int appArgc = 3;
    char platformOption[] = "-platform", offscreen[] = "offscreen";
    char *appArgv[] = {argv[0], platformOption, offscreen, nullptr};
    QGuiApplication application(appArgc, appArgv);
    const QIcon drawing(QString::fromLocal8Bit(argv[1]));
    QByteArray source = "// Written by render_window_icon; the build writes it anew.\n"
                        "#include \"RenderedIcon.h\"\n\nnamespace {\n";
    QByteArray table = "} // namespace\n\nconst TRenderedIcon RenderedIcons[] = {\n";
    int count = 0;
    for (const int side : {16, 32, 64, 128, 256}) {
        const QImage image = drawing.pixmap(QSize(side, side), 1.0).toImage();
        // A drawing that cannot be loaded gives a null image, which fails here by its size. The
        // format is checked because the raw bytes are stored without any note of it.
        if (image.size() != QSize(side, side) ||
            image.format() != QImage::Format_ARGB32_Premultiplied) {
            std::fprintf(stderr, "render_window_icon: %s gave no %d x %d premultiplied bitmap\n",
                         argv[1], side, side);
            return 1;
        }
        // At four bytes a pixel the rows have no padding, so side 16 packs 16 x 16 x 4 = 1024
        // bytes.
        const QByteArray packed = qCompress(
            QByteArray(reinterpret_cast<const char *>(image.constBits()), image.sizeInBytes()), 9);
        source += "const unsigned char icon" + QByteArray::number(side) + "[] = {";
        // Twenty numbers to a line. The cast to uchar writes a byte of 0xFF as 255; a negative
        // number would not compile in the array's braces.
        for (qsizetype i = 0; i < packed.size(); ++i)
            source += (i % 20 ? "" : "\n    ") + QByteArray::number(uchar(packed[i])) + ',';
        source += "\n};\n";
        table += "    {" + QByteArray::number(side) + ", icon" + QByteArray::number(side) +
                 ", sizeof icon" + QByteArray::number(side) + "},\n";
        ++count;
    }
    source += table + "};\nconst int RenderedIconCount = " + QByteArray::number(count) + ";\n";
    QFile output(QString::fromLocal8Bit(argv[2]));
    // The output is opened after the last size is drawn, so a refused drawing leaves an earlier
    // file as it was.
    if (!output.open(QIODevice::WriteOnly) || output.write(source) != source.size()) {
        std::fprintf(stderr, "render_window_icon: cannot write %s\n", argv[2]);
        return 1;
    }
    return 0;
}
