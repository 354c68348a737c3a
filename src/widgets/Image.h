#pragma once

#include <QImage>
#include <QSize>
#include <QWidget>
#include <memory>
#include <optional>

class TBitmap;
class TCanvas;

// The picture area: shows the bitmap it holds unscaled from its top-left corner, cut at its own
// bounds. Its width and height are in the bitmap's pixels, shown one to one on the screen's
// device pixels: on a screen that scales (a device pixel ratio above 1) the area's size in
// the window's units follows, so lines stay one device pixel wide and text stays sharp. Its
// height is limited by its maximum height (the constraint), 2000 by default.
class TImage : public QWidget {
    Q_OBJECT
public:
    explicit TImage(QWidget *parent = nullptr);
    ~TImage() override;

    void SetTop(int top) { move(x(), top); }
    void SetWidth(int width);
    // Cut to the maximum height.
    void SetHeight(int height);
    // The area's size in the bitmap's pixels.
    int Width() const { return shownSize().width(); }
    int Height() const { return shownSize().height(); }

    // Opens the picture for drawing in place and returns its canvas: a picture that holds no
    // bitmap first gets a new one of the area's current size, and the area repaints.
    TCanvas &BeginDrawing();
    // Replaces the picture by a copy of the bitmap and repaints.
    void Assign(const TBitmap &bitmap);
    // Replaces the picture by the bitmap's own pixels, leaving the bitmap empty, and repaints.
    void Assign(TBitmap &&bitmap);
    // The bitmap held, or null.
    const TBitmap *Picture() const { return picture_.get(); }
    // What the area shows: its size, the bitmap from the top-left corner cut at its bounds, and
    // the window's background where the bitmap does not reach.
    QImage ShownPicture() const;

    // Opens the menu of the picture's actions, as a right click does, at the top-left corner of
    // the part of the picture in view: for the keyboard, as the picture takes no focus.
    void PopupMenu();

protected:
    bool event(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    QSize shownSize() const;
    void fitToScreen();
    void followPicture();

    std::unique_ptr<TBitmap> picture_;
    std::optional<QSize> shown_; // set by the commands, in the bitmap's pixels
};
