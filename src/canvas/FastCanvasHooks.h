#pragma once

#include "Types.h"

#include <QImage>
#include <memory>
#include <optional>

class QPainter;
class TPaintSurface;

// Where a build with the fast canvas (src/fastcanvas, the CMake option DORVELLE_FAST_CANVAS)
// takes over: the canvas asks these first and keeps to its plain QPainter ways where they
// decline. The fast canvas defines them; without it nothing here exists.
#ifdef DORVELLE_FAST_CANVAS
namespace FastCanvas {

// A surface that draws the same pixels as the plain one on the painter's device, faster; null
// where there is none for the device.
std::unique_ptr<TPaintSurface> SurfaceFor(QPainter *painter, std::optional<TColor> filledWith);

// The pixels of a 32-bit bitmap of the size (Format_RGB32, not yet filled): nothing where the
// allocator's memory serves as well, a null image where there is no memory for them.
std::optional<QImage> BitmapPixels(int width, int height);

} // namespace FastCanvas
#endif
