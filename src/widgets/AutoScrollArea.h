#pragma once

#include <QScrollArea>

// A scroll area whose content grows to hold every visible child of it, so that scroll bars
// appear when a control reaches beyond the client area. The controls keep their own places.
class TAutoScrollArea : public QScrollArea {
    Q_OBJECT
public:
    explicit TAutoScrollArea(QWidget *parent = nullptr);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void childEvent(QChildEvent *event) override;

private:
    void watch(QObject *content);
    void updateExtent();
};
