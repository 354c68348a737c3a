#pragma once

#include <QPaintDevice>
#include <QSizeF>
#include <QString>
#include <memory>
#include <vector>

// A paint device that takes down what is painted on it as outlines in millimetres, for an SVG
// of our own: every fill and stroke that is not white becomes a black shape, every text its
// glyphs' outlines. White fills only clear what lies under them; the one that clears the inside
// of a black rectangle (a frame) makes that rectangle a ring, and the others are left out.
class TSvgPathDevice : public QPaintDevice {
public:
    struct TShape {
        QString Path;         // SVG path data in millimetres
        double Stroke = 0;    // the stroke's width in millimetres; 0 for a fill
        bool EvenOdd = false; // a fill whose overlapping parts leave holes
    };

    // A sheet of `sizeMm` with `dotsPerMm` device units a millimetre.
    TSvgPathDevice(const QSizeF &sizeMm, double dotsPerMm);
    ~TSvgPathDevice() override;

    const std::vector<TShape> &Shapes() const;

    QPaintEngine *paintEngine() const override;

protected:
    int metric(PaintDeviceMetric metric) const override;

private:
    class TEngine;
    QSizeF sizeMm_;
    double dotsPerMm_;
    std::unique_ptr<TEngine> engine_;
};
