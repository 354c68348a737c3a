#pragma once

class QWidget;

// Sets the font of `widget` to its parent's font times `factor`, in whole pixels; at a factor
// of 1 the widget takes its parent's font again, as it opened.
void ZoomText(QWidget *widget, double factor);
