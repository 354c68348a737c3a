#pragma once

#include <QImage>
#include <QRect>
#include <QRegion>
#include <QSize>
#include <QWidget>
#include <functional>
#include <memory>

class TCanvas;
class TPainterCanvas;

// Shows a picture one picture pixel per device pixel, sized in the window's units to follow, and
// draws only what comes into sight: a picture far larger than the screen costs what its part in
// view costs. What is drawn is kept in a buffer of about the visible part's size, between paints
// and as the view scrolls, so that scrolling draws only the part newly exposed; the buffer stays
// while the picture changes, which draws the part in sight anew.
//
// Every part shows exactly the pixels a bitmap of the whole picture shows at the same place (a
// white bitmap of the picture's size, drawn on from its origin, at the screen's pixels per inch).
// A picture the view cannot draw shows white and reports the error's message (DrawFailed).
class TPictureView : public QWidget {
    Q_OBJECT
public:
    // Draws the whole picture from the canvas's origin.
    using TDrawing = std::function<void(TCanvas &canvas)>;

    explicit TPictureView(QWidget *parent = nullptr);
    ~TPictureView() override;

    // Shows `part` of a picture `size` device pixels large, or the whole where `part` is empty,
    // and takes the part's size in the window's units; what is in sight is drawn anew.
    void SetPicture(QSize size, TDrawing drawing, QRect part = {});
    // Shows nothing, with no size, and gives back the buffer.
    void Clear();
    bool IsEmpty() const { return !drawing_; }
    // The part of the picture shown, in its device pixels.
    const QRect &Part() const { return part_; }

    // The device pixels drawn since the picture was last set, for the tests; each is drawn once
    // unless it leaves the buffer and comes back.
    qint64 PixelsDrawn() const { return pixelsDrawn_; }

signals:
    void DrawFailed(const QString &message);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    // The picture's device pixels under the view's logical area, within the part shown.
    QRect toPicture(const QRect &logical) const;
    // Moves the buffer so that it holds `wanted` and the part in sight, keeping what it holds of
    // them.
    void hold(const QRect &wanted);
    // Draws the picture's area into the buffer, at its place there.
    void draw(const QRect &area);
    QImage bufferPart(const QRect &area);

    TDrawing drawing_;
    QSize size_;
    QRect part_;
    std::unique_ptr<TPainterCanvas> canvas_;
    QImage buffer_;
    QImage spare_;  // the buffer's pixels are moved through it
    QRect held_;    // the picture's pixels the buffer stands for
    QRegion drawn_; // those of them drawn, within held_
    qint64 pixelsDrawn_ = 0;
    bool failed_ = false;
};
