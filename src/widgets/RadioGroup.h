#pragma once

#include <QGroupBox>
#include <QList>
#include <QStringList>

class QRadioButton;

// A captioned box of radio items in one column; ItemIndex is the selected item, or -1.
class TRadioGroup : public QGroupBox {
    Q_OBJECT
    Q_PROPERTY(QStringList Items READ Items WRITE SetItems)
    Q_PROPERTY(int ItemIndex READ ItemIndex WRITE SetItemIndex)
public:
    explicit TRadioGroup(QWidget *parent = nullptr);

    QStringList Items() const;
    void SetItems(const QStringList &items);
    int ItemIndex() const;
    void SetItemIndex(int index);
    QRadioButton *Item(int index) const { return buttons_.value(index); }

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void layoutItems();
    QList<QRadioButton *> buttons_;
    int requestedIndex_ = -1; // kept for items that do not exist yet
};
