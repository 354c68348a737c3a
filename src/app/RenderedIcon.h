#pragma once

#include <cstddef>

// One size of the window icon as the SVG icon engine rendered it at build time: Side x Side
// pixels in QImage::Format_ARGB32_Premultiplied, compressed with qCompress.
struct TRenderedIcon {
    int Side;
    const unsigned char *Data;
    std::size_t Size;
};

// Written by render_window_icon (RenderWindowIcon.cpp) into the build.
extern const TRenderedIcon RenderedIcons[];
extern const int RenderedIconCount;
