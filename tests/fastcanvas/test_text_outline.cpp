// The kept outlines of large texts: placed anywhere on a picture as large as the Draw command's
// largest, they fill exactly the pixels drawText colours there, and only within their reach.
#include "canvas/PainterCanvas.h"
#include "fastcanvas/TextOutline.h"

#include <QImage>
#include <QPainter>
#include <QTest>
#include <cstring>

namespace {

QFont canvasFont(int pixelSize) {
    QFont font(TPainterCanvas::StandInFamily());
    font.setStyleStrategy(QFont::NoAntialias);
    font.setPixelSize(pixelSize);
    return font;
}

// Two pictures, one written by drawText and one filled with the kept outlines, compared and
// whitened again around each text.
class SideBySide {
public:
    SideBySide()
        : drawn_(Width, Height, QImage::Format_RGB32), filled_(drawn_.size(), drawn_.format()) {
        drawn_.fill(Qt::white);
        filled_.fill(Qt::white);
        for (QPainter *painter : {&drawer_, &filler_}) {
            painter->begin(painter == &drawer_ ? &drawn_ : &filled_);
            painter->setRenderHint(QPainter::Antialiasing, false);
            painter->setRenderHint(QPainter::TextAntialiasing, false);
        }
        drawer_.setPen(Qt::black);
    }

    // Empty when both agree at `baseline`, else what differs. `moved`: the outline placed at
    // the origin and moved as a whole.
    QString compare(const QFont &font, const QString &text, QPoint baseline, bool moved = false) {
        drawer_.setFont(font);
        drawer_.drawText(baseline, text);
        const TTextOutline &outline = TTextOutline::Of(filler_, font, font.key(), text);
        if (!outline.Usable())
            return QStringLiteral("no outline kept");
        filler_.fillPath(moved ? outline.At(0, 0).translated(baseline)
                               : outline.At(baseline.x(), baseline.y()),
                         Qt::black);
        const QRect reach = outline.Reach().translated(baseline);
        const QRect around = reach.adjusted(-8, -8, 8, 8).intersected(drawn_.rect());
        QString fault;
        for (int y = around.top(); y <= around.bottom() && fault.isEmpty(); ++y) {
            const auto *d = reinterpret_cast<const QRgb *>(drawn_.constScanLine(y));
            const auto *f = reinterpret_cast<const QRgb *>(filled_.constScanLine(y));
            for (int x = around.left(); x <= around.right(); ++x) {
                if (d[x] != f[x]) {
                    fault = QStringLiteral("pixel %1,%2 differs").arg(x).arg(y);
                    break;
                }
                if (d[x] != 0xFFFFFFFF && !reach.contains(x, y)) {
                    fault = QStringLiteral("ink at %1,%2 beyond the reach").arg(x).arg(y);
                    break;
                }
            }
        }
        drawer_.fillRect(around, Qt::white);
        filler_.fillRect(around, Qt::white);
        return fault;
    }

    static constexpr int Width = 1400, Height = 5200;

private:
    QImage drawn_, filled_;
    QPainter drawer_, filler_;
};

} // namespace

class TestTextOutline : public QObject {
    Q_OBJECT
private slots:
    void fillsAsDrawTextAnywhere_data();
    void fillsAsDrawTextAnywhere();
    void fillsAsDrawTextWhereAMovedOutlineDoesNot_data();
    void fillsAsDrawTextWhereAMovedOutlineDoesNot();
    void refusesALineUnderTheText();
};

void TestTextOutline::fillsAsDrawTextAnywhere_data() {
    QTest::addColumn<int>("pixelSize");
    for (int size : {65, 66, 71, 80, 89, 100, 117, 132, 150, 173, 200, 201, 256, 333, 512})
        QTest::addRow("%d pixels", size) << size;
}

void TestTextOutline::fillsAsDrawTextAnywhere() {
    // The rods' texts and a few with other curves, at places spread over the whole picture.
    QFETCH(int, pixelSize);
    const QFont font = canvasFont(pixelSize);
    const QStringList texts{"0", "1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "Index", "@g&"};
    SideBySide pictures;
    quint32 seed = quint32(pixelSize);
    auto next = [&seed](int below) {
        seed = seed * 1664525u + 1013904223u;
        return int((seed >> 8) % quint32(below));
    };
    for (const QString &text : texts)
        for (int i = 0; i < 8; ++i) {
            const QPoint baseline(next(SideBySide::Width - pixelSize) - pixelSize / 2,
                                  next(SideBySide::Height));
            const QString fault = pictures.compare(font, text, baseline);
            QVERIFY2(fault.isEmpty(), qPrintable(QStringLiteral("\"%1\" at %2,%3: %4")
                                                     .arg(text)
                                                     .arg(baseline.x())
                                                     .arg(baseline.y())
                                                     .arg(fault)));
        }
}

void TestTextOutline::fillsAsDrawTextWhereAMovedOutlineDoesNot_data() {
    // Places where the outline built at the origin and moved there fills a pixel more or less.
    QTest::addColumn<int>("pixelSize");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QPoint>("baseline");
    QTest::newRow("8 at 123 pixels") << 123 << "8" << QPoint(8, 822);
    QTest::newRow("6 at 167 pixels") << 167 << "6" << QPoint(373, 361);
}

void TestTextOutline::fillsAsDrawTextWhereAMovedOutlineDoesNot() {
    QFETCH(int, pixelSize);
    QFETCH(QString, text);
    QFETCH(QPoint, baseline);
    SideBySide pictures;
    const QString fault = pictures.compare(canvasFont(pixelSize), text, baseline);
    QVERIFY2(fault.isEmpty(), qPrintable(fault));
    QVERIFY(!pictures.compare(canvasFont(pixelSize), text, baseline, true).isEmpty());
}

void TestTextOutline::refusesALineUnderTheText() {
    // drawText adds the line to the glyphs' outline; the kept outline has none.
    QFont font = canvasFont(100);
    font.setUnderline(true);
    QImage image(10, 10, QImage::Format_RGB32);
    QPainter painter(&image);
    QVERIFY(!TTextOutline::Of(painter, font, font.key(), "10").Usable());
    font.setUnderline(false);
    QVERIFY(TTextOutline::Of(painter, font, font.key(), "10").Usable());
}

QTEST_MAIN(TestTextOutline)
#include "test_text_outline.moc"
