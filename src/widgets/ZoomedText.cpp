#include "ZoomedText.h"

#include <QApplication>
#include <QFont>
#include <QFontInfo>
#include <QWidget>
#include <algorithm>
#include <cmath>

void ZoomText(QWidget *widget, double factor) {
    if (factor == 1) {
        // A font that sets nothing of its own: everything comes from the parent again.
        widget->setFont(QFont());
        return;
    }
    const QWidget *parent = widget->parentWidget();
    QFont font = parent ? parent->font() : QApplication::font(widget);
    const int pixels = QFontInfo(font).pixelSize();
    font.setPixelSize(std::max(1, int(std::lround(pixels * factor))));
    widget->setFont(font);
}
