/*
 * Matches an image to the screen by giving its pixmap the label's device pixel ratio.
 */
#include "PictureLabel.h"

#include <QImage>
#include <QLabel>
#include <QPixmap>
#include <cmath>

void ShowPicture(QLabel *label, const QImage &picture) {
    if (picture.isNull()) {
        label->clear();
        label->resize(0, 0);
        return;
    }
    QPixmap pixmap = QPixmap::fromImage(picture);
    const qreal ratio = label->devicePixelRatioF();
    pixmap.setDevicePixelRatio(ratio);
    label->setPixmap(pixmap);
    // Rounded up so that no edge is cut: 101 pixels at ratio 2 take 51 units.
    label->resize(int(std::ceil(picture.width() / ratio)),
                  int(std::ceil(picture.height() / ratio)));
}
