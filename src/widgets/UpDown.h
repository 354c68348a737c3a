#pragma once

#include <QLineEdit>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <cstdint>

// A pair of arrows beside an edit (its associate). Each arrow, or the Up and Down keys in the
// edit, steps the position by 1 between Min and Max, without wrapping, and writes it into the
// edit in decimal. The edit's text counts when the position is read: a whole number within
// Min..Max is the position; any other text leaves the last valid position.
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

    // What reading the position gives now: the edit's number, or the last valid position. Keeps
    // nothing, so an edit's text that is never read does not become the last valid position.
    std::int16_t Position() const;
    // Reads the position: the value Position() gives becomes the last valid position.
    std::int16_t ReadPosition();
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
    std::int16_t min_ = 0;
    std::int16_t max_ = 100;
    std::int16_t position_ = 0;
    QPointer<QLineEdit> associate_;
    QTimer repeat_;
    int repeatDelta_ = 0;
};
