#pragma once

#include <QDialog>
#include <QImage>

class QLabel;
class QLineEdit;
class QPushButton;
class QScrollArea;
class QSpinBox;

// The window for dividing a number of one's own: the number, the divisor, the rod width and unit
// height, and "Draw", which draws the division's picture (TDivisionPicture: the dividing rulers
// with the path marked for a divisor of one digit, the divisor's multiplying rods and the long
// division for a longer one) into the scrollable picture and writes the result beside the
// edits. A bad input is named in the message label instead, and then nothing is drawn.
class TDivideDialog : public QDialog {
    Q_OBJECT
public:
    explicit TDivideDialog(QWidget *parent = nullptr);

    // The picture drawn last; a null image while the input is refused.
    const QImage &Picture() const { return picture_; }

public slots:
    void DrawBtnClick();

private:
    void showResult(const QString &result, const QString &message);

    QLineEdit *NumberEdt;
    QLineEdit *DivisorEdt;
    QSpinBox *RodWidthSpin;
    QSpinBox *UnitHeightSpin;
    QPushButton *DrawBtn;
    QLabel *ResultLbl;
    QLabel *MessageLbl;
    QScrollArea *PictureArea;
    QLabel *PictureLbl;
    QImage picture_;
};
