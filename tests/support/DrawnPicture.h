#pragma once

#include "canvas/Bitmap.h"
#include "rods/RodChoice.h"

#include <QImage>

// The picture the main window's Draw command makes with these measures and this choice, as
// 32-bit RGB for comparing with pictures read back or taken from elsewhere.
inline QImage DrawnPicture(const TRodSet &rods, const TRodChoice &choice) {
    TBitmap bitmap;
    bitmap.Canvas().SetBrushColor(clWhite);
    DrawRodChoice(rods, choice, bitmap);
    return bitmap.Image().convertToFormat(QImage::Format_RGB32);
}
