#pragma once

#include <QLineEdit>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <cstdint>

// A pair of arrows beside an edit (its associate). Each arrow, or the Up and Down keys in the
// edit, steps the position by 1 between Min and Max, without wrapping, and writes it into the
// edit in decimal. Reading Position first takes the edit's text: a whole number within Min..Max
// becomes the position; any other text leaves the last valid position.
class TUpDown : public QWidget {
    Q_OBJECT
    Q_PROPERTY(int Min READ Min WRITE SetMin)
    Q_PROPERTY(int Max READ Max WRITE SetMax)
    Q_PROPERTY(int Position READ Position WRITE SetPosition)
public:
    explicit TUpDown(QWidget *parent = nullptr);

    void SetAssociate(QLineEdit *edit);
    QLineEdit *Associate() const { return associate_; }

    int Min() const { return min_; }
    void SetMin(int min);
    int Max() const { return max_; }
    void SetMax(int max);

    std::int16_t Position() const;
    // Clamps to Min..Max and writes the position into the edit.
    void SetPosition(int position);
    void Step(int delta);

    QSize sizeHint() const override { return {12, 21}; }

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void readAssociate() const;

    std::int16_t min_ = 0;
    std::int16_t max_ = 100;
    mutable std::int16_t position_ = 0;
    QPointer<QLineEdit> associate_;
    QTimer repeat_;
    int repeatDelta_ = 0;
};
