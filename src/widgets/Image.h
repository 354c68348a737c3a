#pragma once

#include <QWidget>
#include <memory>

class TBitmap;
class TCanvas;

// The picture area: shows the bitmap it holds unscaled from its top-left corner, cut at its own
// bounds. Its height is limited by its maximum height (the constraint), 2000 by default.
class TImage : public QWidget {
    Q_OBJECT
public:
    explicit TImage(QWidget *parent = nullptr);
    ~TImage() override;

    void SetTop(int top) { move(x(), top); }
    void SetWidth(int width) { resize(std::max(0, width), height()); }
    // Cut to the maximum height.
    void SetHeight(int height) { resize(width(), std::max(0, height)); }

    // The picture's canvas. A picture that holds no bitmap first gets a new one of the
    // picture's current size.
    TCanvas &Canvas();
    // Replaces the picture by a copy of the bitmap and repaints.
    void Assign(const TBitmap &bitmap);
    // The bitmap held, or null.
    const TBitmap *Picture() const { return picture_.get(); }

    // Opens the menu of the picture's actions, as a right click does, at the top-left corner of
    // the part of the picture in view: for the keyboard, as the picture takes no focus.
    void PopupMenu();

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    std::unique_ptr<TBitmap> picture_;
};
