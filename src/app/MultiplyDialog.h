#pragma once

#include <QDialog>
#include <QImage>

class QLabel;
class QLineEdit;
class QPushButton;
class QScrollArea;
class QSpinBox;

// The window for multiplying a number of one's own with the rods: the number, the multiplier,
// the rod width and unit height, and "Draw", which draws the rods with the reading path and the
// product into the scrollable picture. A bad input is named in the message label beside the
// edits, and then the picture is left empty.
class TMultiplyDialog : public QDialog {
    Q_OBJECT
public:
    explicit TMultiplyDialog(QWidget *parent = nullptr);

    // The picture drawn last; a null image while the input is refused.
    const QImage &Picture() const { return picture_; }

public slots:
    void DrawBtnClick();

private:
    void showMessage(const QString &message);

    QLineEdit *NumberEdt;
    QLineEdit *MultiplierEdt;
    QSpinBox *RodWidthSpin;
    QSpinBox *UnitHeightSpin;
    QPushButton *DrawBtn;
    QLabel *MessageLbl;
    QScrollArea *PictureArea;
    QLabel *PictureLbl;
    QImage picture_;
};
