// A page of Qt's PDF engine drawn through TPdfPageSurface, beside the same drawing handed to
// QPainter call by call as it comes: rendered, the two pages show the same pixels, whatever the
// surface held back and wrote later, and every text is still text.
#include "canvas/PainterCanvas.h"
#include "fastcanvas/PdfPageSurface.h"

#include <QFontMetricsF>
#include <QImage>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>
#include <functional>
#include <memory>
#include <vector>

namespace {

constexpr int Dpi = 600;
constexpr int PageDots = 1200; // two inches square

// TColor holds red in its high byte: 0xFF0000 is red.
QColor toQColor(TColor c) {
    return QColor((c >> 16) & 0xFF, (c >> 8) & 0xFF, c & 0xFF);
}

// Sized in pixels, which on this page are dots, so the size does not hang on a resolution: 90 is
// 90/600 of an inch.
QFont fontOf(int pixelSize) {
    QFont font(TPainterCanvas::StandInFamily());
    font.setStyleStrategy(QFont::NoAntialias);
    font.setPixelSize(pixelSize);
    return font;
}

// What a script draws, in the surface's terms: areas in dots, lines through pixel centres.
class Drawing {
public:
    virtual ~Drawing() = default;
    virtual void fill(QRect area, TColor color) = 0;
    virtual void hairline(TPoint from, TPoint to) = 0;
    // A stroke one dot wide with the hairline over it.
    virtual void stroke(TPoint from, TPoint to) = 0;
    virtual void polygon(const std::vector<TPoint> &points, TColor color) = 0;
    virtual void text(int x, int y, const QString &text, const QFont &font) = 0;
    // Lets a script change the transform between calls, without the surface being told.
    virtual QPainter &painter() = 0;

    // Scripts place a text by its top; both drawings work from this same ascent, so their
    // baselines agree.
    static int ascentOf(const QFont &font) { return QFontMetrics(font).ascent(); }
};

// Passes each call to the surface. What that holds back is written at flush(), which has to come
// while the painter is still active.
class ThroughSurface : public Drawing {
public:
    explicit ThroughSurface(QPainter &painter) : painter_(painter), surface_(&painter) {}
    void fill(QRect a, TColor color) override {
        // QRect's right() and bottom() are the last dots inside, while the surface is given the
        // first ones outside: left 100 and width 150 make right() 249, so 250 is passed.
        surface_.Fill(a.left(), a.top(), a.right() + 1, a.bottom() + 1, color);
    }
    void hairline(TPoint from, TPoint to) override { surface_.Hairline(from, to, clBlack); }
    void stroke(TPoint from, TPoint to) override { surface_.Stroke(from, to, clBlack); }
    void polygon(const std::vector<TPoint> &points, TColor color) override {
        surface_.FillPolygon(points, color);
    }
    void text(int x, int y, const QString &text, const QFont &font) override {
        surface_.Text(x, y, text, font, ascentOf(font));
    }
    QPainter &painter() override { return painter_; }
    void flush() { surface_.Flush(); }

private:
    QPainter &painter_;
    TPdfPageSurface surface_;
};

// Each call at once, with a pen and brush of its own.
class CallByCall : public Drawing {
public:
    explicit CallByCall(QPainter &painter) : painter_(painter) {}
    void fill(QRect a, TColor color) override { painter_.fillRect(a, toQColor(color)); }
    void hairline(TPoint from, TPoint to) override { line(from, to, 0); }
    void stroke(TPoint from, TPoint to) override {
        line(from, to, 1);
        line(from, to, 0);
    }
    void polygon(const std::vector<TPoint> &points, TColor color) override {
        QPolygonF shape;
        for (const TPoint &p : points)
            shape << QPointF(p.X + 0.5, p.Y + 0.5);
        // With a pen set, the outline would be drawn too and widen the shape.
        painter_.setPen(Qt::NoPen);
        painter_.setBrush(toQColor(color));
        painter_.drawPolygon(shape);
    }
    void text(int x, int y, const QString &text, const QFont &font) override {
        painter_.setFont(font);
        // polygon() leaves the painter without a pen, and text is drawn with the pen.
        painter_.setPen(QPen(Qt::black));
        painter_.drawText(QPointF(x, y + ascentOf(font)), text);
    }
    QPainter &painter() override { return painter_; }

private:
    // Width 0 is Qt's cosmetic pen, equally thin at any scale, while width 1 grows with the
    // painter's scale. The flat cap ends a line at its points; QPen's default square cap would add
    // half the width at both ends.
    void line(TPoint from, TPoint to, double width) {
        QPen pen(Qt::black, width);
        pen.setCapStyle(Qt::FlatCap);
        painter_.setPen(pen);
        painter_.drawLine(QPointF(from.X + 0.5, from.Y + 0.5), QPointF(to.X + 0.5, to.Y + 0.5));
    }
    QPainter &painter_;
};

using Script = std::function<void(Drawing &)>;

// The ink's right edge of `text` at `x`, in dots, as the font's metrics tell it.
int inkRight(int x, const QString &text, const QFont &font) {
    return x + int(std::ceil(QFontMetricsF(font).tightBoundingRect(text).right()));
}

// Must run before a QPainter begins on the page, or the layout would miss the first page. 1200
// dots / 600 give two inches, and without margins the painter's (0, 0) is the page's corner.
void setUpPage(QPdfWriter &page) {
    page.setResolution(Dpi);
    page.setPageLayout(QPageLayout(QPageSize(QSizeF(PageDots, PageDots) / Dpi, QPageSize::Inch),
                                   QPageLayout::Portrait, QMarginsF()));
}

} // namespace

Q_DECLARE_METATYPE(Script)

class TestPdfPage : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void sameAsCallByCall_data();
    void sameAsCallByCall();
    void canvasHandsOverHeldTextsWhenItGoes();

private:
    QImage render(const QString &pdf, int resolution);
    QString text(const QString &pdf);
    QTemporaryDir dir_;
    QString pdftoppm_, pdftotext_;
};

void TestPdfPage::initTestCase() {
    pdftoppm_ = QStandardPaths::findExecutable(QStringLiteral("pdftoppm"));
    pdftotext_ = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
    // Skipping here, in initTestCase, skips all the tests of the class.
    if (pdftoppm_.isEmpty() || pdftotext_.isEmpty())
        QSKIP("pdftoppm and pdftotext are not installed: the pages cannot be looked at");
}

// -singlefile keeps the page number out of the name, so the image is at prefix.ppm. The exit code
// is not looked at: when no image was written the result is a null QImage, which the caller has to
// check for.
QImage TestPdfPage::render(const QString &pdf, int resolution) {
    const QString prefix = pdf + QStringLiteral(".%1").arg(resolution);
    QProcess::execute(pdftoppm_, {QStringLiteral("-r"), QString::number(resolution),
                                  QStringLiteral("-singlefile"), pdf, prefix});
    return QImage(prefix + QStringLiteral(".ppm"));
}

// simplified() turns line ends into single spaces and drops the white space at the end, so a
// page's words can be compared as one line.
QString TestPdfPage::text(const QString &pdf) {
    QProcess process;
    process.start(pdftotext_, {pdf, QStringLiteral("-")});
    process.waitForFinished();
    return QString::fromUtf8(process.readAllStandardOutput()).simplified();
}

void TestPdfPage::sameAsCallByCall_data() {
    QTest::addColumn<Script>("script");
    QTest::addColumn<QString>("words");

    // The scripts capture these by value, as they run after this method has returned.
    const QFont digits = fontOf(90), small = fontOf(37);
    QTest::newRow("texts apart, things drawn between") << Script([=](Drawing &d) {
        for (int i = 0; i < 5; ++i) {
            d.fill(QRect(100 + 200 * i, 100, 150, 150), clWhite);
            d.text(120 + 200 * i, 120, QString::number(i), digits);
            d.fill(QRect(100 + 200 * i, 400, 150, 150), clGray);
            d.stroke({100 + 200 * i, 700}, {240 + 200 * i, 900});
            d.polygon({{100 + 200 * i, 950}, {240 + 200 * i, 1000}, {100 + 200 * i, 1100}}, clGray);
        }
    }) << "0 1 2 3 4";
    // The white bar has to cut through the 8, though pdftotext still finds the covered text. Were
    // a held 8 written after the fills, it would show whole.
    QTest::newRow("a fill over an earlier text") << Script([=](Drawing &d) {
        d.text(100, 100, QStringLiteral("8"), digits);
        d.fill(QRect(80, 150, 200, 40), clWhite);
        d.fill(QRect(130, 90, 20, 200), clGray);
    }) << "8";
    QTest::newRow("lines and a polygon over earlier texts") << Script([=](Drawing &d) {
        d.text(100, 100, QStringLiteral("4"), digits);
        d.hairline({90, 150}, {300, 150});
        d.text(400, 100, QStringLiteral("7"), digits);
        d.stroke({390, 90}, {520, 220});
        d.text(700, 100, QStringLiteral("9"), digits);
        d.polygon({{690, 90}, {800, 160}, {690, 230}}, clGray);
    }) << "4 7 9";
    QTest::newRow("figures a dot or a few beside texts") << Script([=](Drawing &d) {
        // Straight stems, at every place within a coarse pixel, beside figures whose edges (unlike
        // a rectangle's) a renderer does not move onto whole pixels.
        const QString stems = QStringLiteral("H");
        for (int i = 0; i < 8; ++i) {
            // From one H to the next are 131 dots, 15.72 pixels at 72 per inch, so each stands at
            // another place within its pixel. The gaps of 1 to 4 dots below are smaller than such
            // a pixel (600 / 72 = 8.33 dots), so text and figure can share one, and the order of
            // drawing may then show.
            const int x = 100 + 130 * i + i, y = 100 + 150 * (i % 2);
            d.text(x, y, stems, digits);
            const int right = inkRight(x, stems, digits) + 1 + i % 4;
            d.polygon({{right, y}, {right + 40, y + 60}, {right, y + 120}}, clGray);
            // H has no descender, so its ink ends at the baseline, y plus the ascent.
            const int below = y + Drawing::ascentOf(digits) + 1 + i % 4;
            d.polygon({{x, below}, {x + 80, below}, {x + 40, below + 30}}, clGray);
        }
    }) << "H H H H H H H H";
    QTest::newRow("texts over texts") << Script([=](Drawing &d) {
        d.text(100, 100, QStringLiteral("0"), digits);
        d.text(110, 105, QStringLiteral("1"), digits);
        d.fill(QRect(100, 300, 300, 300), clGray);
        d.text(120, 320, QStringLiteral("3"), digits);
    }) << "01 3";
    QTest::newRow("texts of several glyphs, two fonts") << Script([=](Drawing &d) {
        d.text(50, 100, QStringLiteral("x 40"), small);
        d.text(50, 200, QStringLiteral("1234567890"), small);
        d.text(50, 300, QStringLiteral("6"), digits);
        d.text(300, 300, QStringLiteral("Index"), small);
        d.fill(QRect(45, 190, 120, 10), clWhite);
    }) << "x 40 1234567890 6 Index";
    QTest::newRow("a transform set while texts wait") << Script([=](Drawing &d) {
        d.text(100, 100, QStringLiteral("2"), digits);
        // Over the held text, at places that in the page's own dots are far from it.
        d.painter().translate(-200, -200);
        // Lands at 100 to 249 on the page, over the 2 drawn at 100; going by 300 against 100 the
        // two would seem apart.
        d.fill(QRect(300, 300, 150, 150), clGray);
        // At (200, 400) on the page, below the 6 drawn later at y 100, hence the words "2 6 3".
        d.text(400, 600, QStringLiteral("3"), digits);
        d.painter().resetTransform();
        d.text(700, 100, QStringLiteral("6"), digits);
    }) << "2 6 3";
    QTest::newRow("a scaled painter") << Script([=](Drawing &d) {
        d.painter().scale(2, 2);
        d.fill(QRect(50, 50, 200, 100), clWhite);
        d.text(60, 60, QStringLiteral("12"), small);
        d.stroke({50, 200}, {250, 260});
        d.fill(QRect(60, 70, 30, 10), clGray);
    }) << "12";
}

void TestPdfPage::sameAsCallByCall() {
    QFETCH(Script, script);
    QFETCH(QString, words);
    const QString tag = QString::fromLatin1(QTest::currentDataTag()).replace(' ', '-');
    const QString throughSurface = dir_.filePath(tag + QStringLiteral("-surface.pdf"));
    const QString callByCall = dir_.filePath(tag + QStringLiteral("-calls.pdf"));
    {
        // Drawing, painter and page go in that order at the block's end, which finishes the PDF
        // file before render() reads it.
        QPdfWriter page(throughSurface);
        setUpPage(page);
        QPainter painter(&page);
        ThroughSurface drawing(painter);
        script(drawing);
        // Needed here, while the painter still draws on the page; CallByCall holds nothing back
        // and has no such call.
        drawing.flush();
    }
    {
        QPdfWriter page(callByCall);
        setUpPage(page);
        QPainter painter(&page);
        CallByCall drawing(painter);
        script(drawing);
    }
    // Coarse enough for neighbours to share pixels, and fine.
    for (const int resolution : {72, 300}) {
        const QImage expected = render(callByCall, resolution);
        // Two null images compare equal, so without this a failed rendering of both pages would
        // pass.
        QVERIFY(!expected.isNull());
        QCOMPARE(render(throughSurface, resolution), expected);
    }
    // Equal pixels would not tell letters from drawn outlines; only real text gives pdftotext its
    // words.
    QCOMPARE(text(throughSurface), words);
}

void TestPdfPage::canvasHandsOverHeldTextsWhenItGoes() {
    const QString pdf = dir_.filePath(QStringLiteral("canvas.pdf"));
    {
        QPdfWriter page(pdf);
        setUpPage(page);
        QPainter painter(&page);
        {
            // No Flush() is called: leaving this inner block destroys the canvas, and that alone
            // has to write the held 47 before painter.end().
            TPainterCanvas canvas(&painter, Dpi);
            canvas.SetFontSize(12);
            canvas.TextOut(100, 100, QStringLiteral("47"));
        }
        painter.end();
    }
    QCOMPARE(text(pdf), QStringLiteral("47"));
}

QTEST_MAIN(TestPdfPage)
#include "test_pdf_page.moc"
