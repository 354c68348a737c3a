#pragma once

class QImage;
class QLabel;

// Shows a bitmap in a label one bitmap pixel per device pixel, whatever the screen's scaling,
// and sizes the label to it in the window's units; a null image empties the label.
void ShowPicture(QLabel *label, const QImage &picture);
