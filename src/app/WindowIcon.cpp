/*
 * Supplies the window icon through an engine that prefers bitmaps rendered beforehand and falls
 * back to the SVG drawing. Both paint and actualSize go through pixmap, so that one method decides
 * which source is used. Bitmaps are unpacked on first use and kept by side length, and the drawing
 * is loaded only when a request needs it.
 */
#include "WindowIcon.h"

#include "RenderedIcon.h"

#include <QIconEngine>
#include <QImage>
#include <QPaintDevice>
#include <QPainter>
#include <QPixmap>
#include <map>
#include <optional>

namespace {

const QString Drawing = QStringLiteral(":/dorvelle.svg");

// Answers as Qt's SVG icon engine answers for the drawing: the sizes rendered at build time
// from their bitmaps, everything else from that engine itself, made on first need.
class TWindowIconEngine : public QIconEngine {
public:
    QPixmap pixmap(const QSize &size, QIcon::Mode mode, QIcon::State state) override {
        // Only the plain, square look exists as bitmaps; a disabled icon, a 32 x 16 one or a side
        // not in the table comes from the drawing.
        if (mode == QIcon::Normal && state == QIcon::Off && size.width() == size.height())
            if (const std::optional<QPixmap> rendered = renderedPixmap(size.width()))
                return *rendered;
        // At a device pixel ratio of 1 the icon hands the request to its engine unchanged.
        return drawing().pixmap(size, 1.0, mode, state);
    }

    QSize actualSize(const QSize &size, QIcon::Mode mode, QIcon::State state) override {
        const QPixmap shown = pixmap(size, mode, state);
        return shown.isNull() ? QSize() : shown.size();
    }

    void paint(QPainter *painter, const QRect &rect, QIcon::Mode mode,
               QIcon::State state) override {
        // The pixmap is asked for in device pixels, to stay sharp: a 16 x 16 rectangle at a ratio
        // of 2 asks for 32 x 32.
        QSize size = rect.size();
        if (painter->device())
            size *= painter->device()->devicePixelRatio();
        painter->drawPixmap(rect, pixmap(size, mode, state));
    }

    // A clone starts with nothing kept and fills its own pixmaps when asked.
    QIconEngine *clone() const override { return new TWindowIconEngine; }
    QString key() const override { return QStringLiteral("dorvelle-window-icon"); }

private:
    std::optional<QPixmap> renderedPixmap(int side) {
        if (const auto kept = pixmaps_.find(side); kept != pixmaps_.end())
            return kept->second;
        for (int i = 0; i < RenderedIconCount; ++i) {
            const TRenderedIcon &icon = RenderedIcons[i];
            if (icon.Side != side)
                continue;
            const QByteArray bits = qUncompress(icon.Data, qsizetype(icon.Size));
            // Four bytes a pixel: a side of 32 needs 4096. Data of another length, or data that
            // fails to unpack, is given up for the drawing, as QImage would read past its end.
            if (bits.size() != qsizetype(side) * side * 4)
                return std::nullopt;
            // The image only borrows the bytes of `bits`, which end with this block; copy() below
            // gives the pixmap's source its own.
            const QImage image(reinterpret_cast<const uchar *>(bits.constData()), side, side,
                               side * 4, QImage::Format_ARGB32_Premultiplied);
            return pixmaps_[side] = QPixmap::fromImage(image.copy());
        }
        return std::nullopt;
    }

    QIcon &drawing() {
        if (!drawing_)
            drawing_ = QIcon(Drawing);
        return *drawing_;
    }

    std::map<int, QPixmap> pixmaps_;
    std::optional<QIcon> drawing_;
};

} // namespace

QIcon WindowIcon() {
    return QIcon(new TWindowIconEngine);
}
