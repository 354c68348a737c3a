#pragma once

#include <QIcon>

// The program's window icon: the drawing data/dorvelle.svg, as Qt's SVG icon engine renders it.
// The sizes a window system asks for at start (16 to 256 pixels square) come from bitmaps that
// engine rendered when the program was built, so the window shows without loading Qt's SVG
// icon plugin and rendering the drawing; any other size, mode or state is rendered from the
// drawing on first need, by the same engine.
QIcon WindowIcon();
