/*
 * Keeps the content's minimum size at the extent of its visible direct children, which makes the
 * resizable area scroll once its viewport is smaller. An event filter on those children reports
 * changes that call for a new extent.
 */
#include "AutoScrollArea.h"

#include <QChildEvent>
#include <QEvent>
#include <QTimer>

TAutoScrollArea::TAutoScrollArea(QWidget *parent) : QScrollArea(parent) {
    setWidgetResizable(true);
    setFrameShape(QFrame::NoFrame);
    setFocusPolicy(Qt::NoFocus);
}

void TAutoScrollArea::childEvent(QChildEvent *event) {
    QScrollArea::childEvent(event);
    if (event->added() && widget())
        watch(widget());
}

void TAutoScrollArea::watch(QObject *content) {
    content->removeEventFilter(this);
    content->installEventFilter(this);
    for (QObject *child : content->children()) {
        child->removeEventFilter(this);
        child->installEventFilter(this);
    }
    updateExtent();
}

bool TAutoScrollArea::eventFilter(QObject *watched, QEvent *event) {
    switch (event->type()) {
    case QEvent::ChildAdded:
        // The child may still be under construction here, so it is only watched; its Show event
        // updates the extent.
        if (watched == widget())
            static_cast<QChildEvent *>(event)->child()->installEventFilter(this);
        break;
    case QEvent::Move:
    case QEvent::Resize:
    case QEvent::Show:
    case QEvent::Hide:
        // The content itself moves when scrolled and resizes with its minimum, neither of which
        // changes the extent.
        if (watched != widget())
            updateExtent();
        break;
    default:
        break;
    }
    return QScrollArea::eventFilter(watched, event);
}

void TAutoScrollArea::updateExtent() {
    QWidget *content = widget();
    if (!content)
        return;
    QRect extent;
    // Unlike isVisible(), this also counts children whose window is not shown yet.
    for (QObject *child : content->children())
        if (auto *control = qobject_cast<QWidget *>(child); control && !control->isHidden())
            extent |= control->geometry();
    // QRect::right() is x + width - 1: a control at 10, 50 wide, needs 60. With no children the
    // result is 0.
    content->setMinimumSize(std::max(0, extent.right() + 1), std::max(0, extent.bottom() + 1));
}
