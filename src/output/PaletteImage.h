#pragma once

#include <QImage>

// The same pixels with a colour table of their own: a picture of few colours is written as a
// palette image, a quarter of the data to compress. The 32-bit pixels are turned into colour
// indices in their own memory, so no second picture is held. A picture of more than 256
// colours, or of another format, comes back as it was.
QImage WithPalette(QImage pixels);
