#pragma once

#include <QImage>

// A 32-bit image (Format_RGB32, not yet filled) whose pixels are a mapping of their own, handed
// back to the system when the image goes away, so that a program drawing large pictures again and
// again does not keep growing; the last mapping given up is kept for the next picture that fits
// in it. The mapping asks for huge pages. A null image when there is no memory for it.
QImage MappedImage(int width, int height);
