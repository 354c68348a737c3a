// A Qt plugin that ends the process right after a window's first paint, so that
// the start of any Qt Widgets program can be timed from outside without changing it. Loaded
// through QT_QPA_GENERIC_PLUGINS=firstpaintmarker with its folder on QT_PLUGIN_PATH.
#include <QCoreApplication>
#include <QEvent>
#include <QGenericPlugin>
#include <QTimer>
#include <QWidget>
#include <cstdio>
#include <cstdlib>

namespace {

class FirstPaintFilter : public QObject {
public:
    bool eventFilter(QObject *watched, QEvent *event) override {
        // The first widget painted; a window covered by its children gets no paint of its own.
        if (event->type() == QEvent::Paint && qobject_cast<QWidget *>(watched) && !painted_) {
            painted_ = true;
            // Once the whole window, every child included, is painted and flushed.
            QTimer::singleShot(0, [] {
                std::fputs("first paint\n", stderr);
                std::_Exit(0);
            });
        }
        return false;
    }

private:
    bool painted_ = false;
};

} // namespace

class FirstPaintMarker : public QGenericPlugin {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID QGenericPluginFactoryInterface_iid FILE "FirstPaintMarker.json")
public:
    QObject *create(const QString &, const QString &) override {
        auto *filter = new FirstPaintFilter;
        QCoreApplication::instance()->installEventFilter(filter);
        return filter;
    }
};

#include "FirstPaintMarker.moc"
