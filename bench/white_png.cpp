// The least a Qt program does to write a PNG: an image of the given size, filled white, saved.
// Usage: white_png WIDTH HEIGHT FILE
#include <QImage>
#include <QString>
#include <cstdlib>

int main(int argc, char *argv[]) {
    if (argc != 4)
        return 2;
    QImage image(std::atoi(argv[1]), std::atoi(argv[2]), QImage::Format_RGB32);
    image.fill(Qt::white);
    return image.save(QString::fromLocal8Bit(argv[3]), "PNG") ? 0 : 1;
}
