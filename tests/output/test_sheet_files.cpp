// The files of a set to cut out: a PDF whose strips are at true size where the layout puts them,
// SVG files for laser cutters with the cut outlines alone in their group, and targets left as
// they were when any file cannot be written.
#include "output/ExportError.h"
#include "output/SheetFiles.h"
#include "output/SheetSvg.h"
#include "sheets/SheetDigits.h"
#include "sheets/SheetLayout.h"
#include "sheets/SheetPainter.h"
#include "support/SheetMeasure.h"

#include <QDir>
#include <QFile>
#include <QPainter>
#include <QRegularExpression>
#include <QSet>
#include <QSvgRenderer>
#include <QTemporaryDir>
#include <QTranslator>
#include <QXmlStreamReader>
#include <QtTest>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Fields not passed here, such as kerf, gutter, engraving and numbers, keep the defaults of
// TSheetSettings.
TSheetSettings settings(const QString &paper, bool landscape, double width, double unit, int sets) {
    TSheetSettings s;
    s.SetPaper(paper);
    s.Landscape = landscape;
    s.RodWidthMm = width;
    s.UnitHeightMm = unit;
    s.Sets = sets;
    return s;
}

// A file that cannot be opened reads as empty, the same as an empty file. The tests therefore
// compare with bytes that are not empty, or parse the result, where empty text is an XML error.
QByteArray contents(const QString &file) {
    QFile f(file);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// An SVG file's elements as far as the tests look at them.
struct TSvgFile {
    // Attribute texts exactly as written, unit included, so a width reads "210mm" and not a
    // number.
    QString Width, Height, ViewBox, Description;
    bool DeclaresLayers = false; // the vector editors' namespace
    struct TElement {
        // An attribute the element lacks is an empty string here.
        QString Name, Fill, Stroke, StrokeWidth, Path;
        bool Styled = false; // its own fill and stroke
        // Built from x, y, width and height. Those an element lacks count as 0, so a path has an
        // empty rectangle and its geometry is in Path.
        QRectF Rect;
    };
    struct TLayer {
        QString Id, Mode, Label;
        QVector<TElement> Elements;
    };
    // One entry for each g element, in file order.
    QVector<TLayer> Layers;
    // If the text does not parse, a last entry starting with "error: " follows the names, so a
    // test must look for it before it relies on the rest.
    QStringList Elements; // every element's name
    // The pointer refers into Layers, so it holds only while this object lives and its layers are
    // not changed. An unknown id gives null.
    const TLayer *Layer(const QString &id) const {
        for (const TLayer &layer : Layers)
            if (layer.Id == id)
                return &layer;
        return nullptr;
    }
};

const QString inkscapeNamespace = QStringLiteral("http://www.inkscape.org/namespaces/inkscape");

// Walks the XML once, token by token. Each start tag adds its name to Elements; while a g is open,
// the other elements met, apart from desc, are also stored in that group's layer with their style
// and geometry.
TSvgFile readSvg(const QByteArray &text) {
    TSvgFile svg;
    QXmlStreamReader xml(text);
    TSvgFile::TLayer *layer = nullptr;
    while (!xml.atEnd()) {
        xml.readNext();
        // Without this, elements that follow a closed group would be counted in it. Any closing g
        // ends the current layer, so the reader suits groups side by side, not groups inside one
        // another.
        if (xml.isEndElement() && xml.name() == QLatin1String("g"))
            layer = nullptr;
        if (!xml.isStartElement())
            continue;
        const auto a = xml.attributes();
        svg.Elements << xml.name().toString();
        if (xml.name() == QLatin1String("svg")) {
            svg.Width = a.value("width").toString();
            svg.Height = a.value("height").toString();
            svg.ViewBox = a.value("viewBox").toString();
            // Both prefix and address must match, on one declaration of the root element; other
            // declarations neither set nor clear the flag.
            for (const QXmlStreamNamespaceDeclaration &ns : xml.namespaceDeclarations())
                svg.DeclaresLayers =
                    svg.DeclaresLayers || (ns.prefix() == QLatin1String("inkscape") &&
                                           ns.namespaceUri() == inkscapeNamespace);
        } else if (xml.name() == QLatin1String("desc")) {
            // This reads on to the closing desc tag, so the loop goes on after it. An element
            // inside the description would be a parse error.
            svg.Description = xml.readElementText();
        } else if (xml.name() == QLatin1String("g")) {
            // The mode and label are looked up by namespace address, not by prefix, so they come
            // out empty if the attributes are not in the vector editors' namespace.
            svg.Layers.push_back({a.value("id").toString(),
                                  a.value(inkscapeNamespace, "groupmode").toString(),
                                  a.value(inkscapeNamespace, "label").toString(),
                                  {}});
            // Adding a layer may move the whole vector, so the pointer is taken anew after each
            // addition and an older one is never used again.
            layer = &svg.Layers.back();
        } else if (layer) {
            // Fill and stroke are taken from the element alone. A style inherited from the group
            // leaves them empty and Styled false, which is what the test of the layers looks for.
            layer->Elements.push_back(
                {xml.name().toString(), a.value("fill").toString(), a.value("stroke").toString(),
                 a.value("stroke-width").toString(), a.value("d").toString(),
                 a.hasAttribute("fill") && a.hasAttribute("stroke"),
                 QRectF(a.value("x").toDouble(), a.value("y").toDouble(),
                        a.value("width").toDouble(), a.value("height").toDouble())});
        }
    }
    // A parse error also ends the loop above, so the elements read up to there are kept and the
    // error is added as one more name.
    if (xml.hasError())
        svg.Elements << QStringLiteral("error: ") + xml.errorString();
    return svg;
}

TSvgFile readSvg(const QString &file) {
    return readSvg(contents(file));
}

// A path of straight lines only, "M x y L x y ...", as segments.
std::vector<QLineF> segments(const QString &path) {
    // Matches absolute commands in capitals, with one blank between the two numbers. Z has no
    // numbers, so its captures are empty and read as 0; its branch below does not use them.
    static const QRegularExpression step(QStringLiteral("([MLZ])\\s*(?:([-0-9.]+) ([-0-9.]+))?"));
    std::vector<QLineF> lines;
    // The current point and the start of the open outline, to which Z returns. For "M0 0 L5 0 L5 3
    // Z" the result is (0,0)-(5,0), (5,0)-(5,3) and the closing (5,3)-(0,0).
    QPointF at, start;
    auto steps = step.globalMatch(path);
    while (steps.hasNext()) {
        const QRegularExpressionMatch m = steps.next();
        const QPointF p(m.captured(2).toDouble(), m.captured(3).toDouble());
        if (m.captured(1) == QLatin1String("M"))
            start = at = p;
        else if (m.captured(1) == QLatin1String("L"))
            lines.emplace_back(at, p), at = p;
        else
            lines.emplace_back(at, start), at = start;
    }
    return lines;
}

// The SVG rendered as laser software shows it, its hairlines as wide as the PDF's lines.
QImage renderSvg(QByteArray text, const QSizeF &sheetMm, double dotsPerMm) {
    // At 5 dots a millimetre a line of 0.01 mm covers a twentieth of a pixel and would hardly
    // darken it; 0.1 mm covers half a pixel. The text is taken by value because it is changed
    // here.
    text.replace("stroke-width=\"0.01\"", "stroke-width=\"0.1\"");
    QSvgRenderer renderer(text);
    QImage image(int(std::lround(sheetMm.width() * dotsPerMm)),
                 int(std::lround(sheetMm.height() * dotsPerMm)), QImage::Format_RGB32);
    // A new image holds undefined pixels, and the renderer paints only the drawing, not the paper
    // behind it.
    image.fill(Qt::white);
    // Text the renderer cannot load gives a null image, which the callers check before they read
    // pixels.
    if (!renderer.isValid())
        return {};
    QPainter painter(&image);
    // The drawing is stretched over the whole image, so a pixel divided by dotsPerMm is a place on
    // the sheet in millimetres.
    renderer.render(&painter, QRectF(0, 0, image.width(), image.height()));
    return image;
}

bool near(double a, double b, double tolerance) {
    return std::abs(a - b) <= tolerance;
}

// Ink per square millimetre: the part of each cell darker than light gray.
QVector<double> inkCells(const QImage &gray, double dotsPerMm) {
    // Only whole millimetres get a cell. With 5 dots a millimetre, 1052 pixels give 210 cells, and
    // the last two pixels fall into none and are skipped below.
    const int cells = int(gray.width() / dotsPerMm), rows = int(gray.height() / dotsPerMm);
    QVector<double> ink(cells * rows, 0);
    QVector<int> counted(cells * rows, 0);
    for (int y = 0; y < gray.height(); ++y)
        for (int x = 0; x < gray.width(); ++x) {
            // The cell is found by dividing, not by counting pixels, so it also works when a
            // millimetre is no whole number of pixels. Cells then hold different numbers of
            // pixels, hence the count kept for each.
            const int cx = int(x / dotsPerMm), cy = int(y / dotsPerMm);
            if (cx >= cells || cy >= rows)
                continue;
            ++counted[cy * cells + cx];
            if (qGray(gray.pixel(x, y)) < 200)
                ink[cy * cells + cx] += 1;
        }
    // Turns the count of dark pixels into a share from 0 to 1: 5 dark pixels of 25 give 0.2. The
    // lower bound of 1 avoids dividing by zero for a cell no pixel fell into.
    for (int i = 0; i < ink.size(); ++i)
        ink[i] /= std::max(1, counted[i]);
    return ink;
}

} // namespace

// Each test builds settings, lays them out, writes the sheets with the code under test and then
// looks at the result from outside: PDF pages through the poppler tools, SVG through readSvg or a
// renderer. The sizes expected come from the layout, so the tests check that the files agree with
// it.
class TestSheetFiles : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void pdfAtTrueSize_data();
    void pdfAtTrueSize();
    void pdfTitle();
    void svgForLaserCutters_data();
    void svgForLaserCutters();
    void svgShowsThePdfPage_data();
    void svgShowsThePdfPage();
    void sheetsWrittenTogetherAsEachAlone_data();
    void sheetsWrittenTogetherAsEachAlone();
    void pdfAsksForActualSize();
    void turnedStripsAtTrueSizeInBoth();
    void calibrationPieceAtTrueSize();
    void automaticDigitsFillTheirRows_data();
    void automaticDigitsFillTheirRows();
    void digitsTooSmallToReadAreRefused_data();
    void digitsTooSmallToReadAreRefused();
    void failureLeavesEveryTargetAsItWas();
    void svgNames();
    void sheetsBearTheProgramsMark();
    void stickyFolderIsCheckedBeforeAnyRename();

private:
    // Shared by the tests that write files, so each must use names no other test uses; the tests
    // with rows build theirs from the row's tag. The folder is removed with this object.
    QTemporaryDir dir_;
};

// Qt Test runs this first, and a failure here keeps every test from running, so missing tools give
// one clear message instead of many failed measurements.
void TestSheetFiles::initTestCase() {
    QVERIFY(dir_.isValid());
    if (!sheetmeasure::haveTools())
        QFAIL("pdftoppm and pdfinfo are needed (poppler-utils; scripts/deps.sh --tests)");
}

void TestSheetFiles::pdfAtTrueSize_data() {
    QTest::addColumn<QString>("paper");
    QTest::addColumn<bool>("landscape");
    QTest::addColumn<double>("width");
    QTest::addColumn<double>("unit");
    QTest::addColumn<int>("sets");
    QTest::addColumn<bool>("cutLines");
    QTest::newRow("A4, 20 x 5.5, 3 sets") << "A4" << false << 20.0 << 5.5 << 3 << false;
    QTest::newRow("Letter landscape, 17.3 x 3.45") << "Letter" << true << 17.3 << 3.45 << 2 << true;
    QTest::newRow("custom card, 12.5 x 2.75") << "160x150mm" << false << 12.5 << 2.75 << 1 << false;
    // A strip is 46 units long, here 46 x 5.5 = 253 mm. That is more than the bed's 200 mm of
    // height but less than its 300 mm of width, so the strips have to lie along it.
    QTest::newRow("a 300 x 200 bed, turned") << "300x200mm" << false << 20.0 << 5.5 << 2 << false;
}

void TestSheetFiles::pdfAtTrueSize() {
    QFETCH(QString, paper);
    QFETCH(bool, landscape);
    QFETCH(double, width);
    QFETCH(double, unit);
    QFETCH(int, sets);
    QFETCH(bool, cutLines);
    TSheetSettings s = settings(paper, landscape, width, unit, sets);
    s.CutLines = cutLines;
    const TSheetLayout layout(s);
    // The row's tag becomes the file name, so a tag must not hold a slash and must be unlike those
    // of other tests.
    const QString pdf = dir_.filePath(QStringLiteral("%1.pdf").arg(QTest::currentDataTag()));
    WriteSheetsPdf(pdf, layout);

    // On a turned sheet the rod width runs down the page instead of across it, so no width is
    // passed for the comparison.
    sheetmeasure::verifySheetsAtTrueSize(pdf, layout,
                                         layout.Turned() ? std::nullopt : std::optional(width));
}

void TestSheetFiles::pdfTitle() {
    TSheetSettings s;
    s.Numbers = QStringList{QStringLiteral("8888")};
    const QString pdf = dir_.filePath(QStringLiteral("title.pdf"));
    WriteSheetsPdf(pdf, TSheetLayout(s));
    // The blanks after "Title:" are the padding pdfinfo prints and are part of the text compared.
    QVERIFY(sheetmeasure::run(QStringLiteral("pdfinfo"), {pdf})
                .contains(QStringLiteral("Title:           Dorvelle's Multiplying Rods - "
                                         "Multiplying set for 8888")));
}

void TestSheetFiles::svgForLaserCutters_data() {
    QTest::addColumn<int>("sets");
    QTest::addColumn<double>("kerf");
    QTest::addColumn<QString>("colour");
    QTest::addColumn<bool>("cutLines");
    QTest::addColumn<double>("gutter");
    QTest::addColumn<bool>("lines");
    // A count of 0 sets does not reach the layout: the test then asks for the rods of one number
    // instead.
    QTest::newRow("one sheet, red") << 0 << 0.0 << "#ff0000" << false << 4.0 << false;
    QTest::newRow("four sheets, green, kerf") << 2 << 0.3 << "#00ff00" << false << 4.0 << false;
    QTest::newRow("cut lines, kerf, lines") << 1 << 0.15 << "#00a0b0" << true << 4.0 << true;
    // A gutter of 0 puts the strips edge to edge, which leads the test into its other branch,
    // where neighbours have one cut between them.
    QTest::newRow("shared cuts") << 2 << 0.0 << "#ff0000" << false << 0.0 << false;
    QTest::newRow("shared cuts, kerf, lines") << 1 << 0.2 << "#ff0000" << false << 0.0 << true;
}

// Writes one SVG for each sheet into a folder of its own, then checks names, page size, layers and
// styles, and last the geometry of the cuts against the layout's own segments.
void TestSheetFiles::svgForLaserCutters() {
    QFETCH(int, sets);
    QFETCH(double, kerf);
    QFETCH(QString, colour);
    QFETCH(bool, cutLines);
    QFETCH(double, gutter);
    QFETCH(bool, lines);
    TSheetSettings s;
    if (sets == 0)
        s.Numbers = QStringList{QStringLiteral("123")}; // four rods: one sheet
    else
        s.Sets = sets;
    s.KerfMm = kerf;
    // The strokes are later compared with the row's text as it stands, so the rows must write
    // colours the way the file does: lower case, six digits.
    s.CutColour = TSheetSettings::ParseColour(colour);
    s.CutLines = cutLines;
    s.GutterMm = gutter;
    s.Engraving = lines ? TEngraving::Lines : TEngraving::Filled;
    const TSheetLayout layout(s);
    QDir folder(dir_.filePath(QTest::currentDataTag()));
    // Makes the folder itself. One for each row lets the listing below be compared exactly, with
    // nothing left by another row.
    QVERIFY(folder.mkpath(QStringLiteral(".")));
    const QStringList written = WriteSheetsSvg(folder.filePath(QStringLiteral("set.svg")), layout);
    const int sheets = int(layout.Sheets().size());
    QStringList expectedNames;
    // A single sheet keeps the name asked for; several are numbered from 1 before the suffix.
    for (int i = 1; i <= sheets; ++i)
        expectedNames << (sheets == 1 ? QStringLiteral("set.svg")
                                      : QStringLiteral("set-%1.svg").arg(i));
    // The listing is sorted as text, where "set-10.svg" comes before "set-2.svg". The expected
    // list is in number order, so the two agree only up to nine sheets.
    QCOMPARE(folder.entryList(QDir::Files, QDir::Name), expectedNames);
    QCOMPARE(written.size(), sheets);

    for (int i = 0; i < sheets; ++i) {
        const TSvgFile svg = readSvg(written[i]);
        QVERIFY2(!svg.Elements.join(' ').contains("error"), qPrintable(svg.Elements.join(' ')));
        QCOMPARE(svg.Width, QStringLiteral("210mm"));
        QCOMPARE(svg.Height, QStringLiteral("297mm"));
        QCOMPARE(svg.ViewBox, QStringLiteral("0 0 210 297"));
        QVERIFY(!svg.Elements.contains(QStringLiteral("text")));
        QVERIFY(!contents(written[i]).contains("<text"));

        // Three layers as vector editors and laser software take them, every element styled.
        QVERIFY(svg.DeclaresLayers);
        QCOMPARE(svg.Layers.size(), 3);
        const QStringList labels{"Engrave", "Score", "Cut"};
        // The order of the layers is checked too: Engrave, Score, Cut. The ids are the labels in
        // lower case.
        for (qsizetype k = 0; k < 3; ++k) {
            QCOMPARE(svg.Layers[k].Id, labels[k].toLower());
            QCOMPARE(svg.Layers[k].Label, labels[k]);
            QCOMPARE(svg.Layers[k].Mode, QStringLiteral("layer"));
            for (const TSvgFile::TElement &e : svg.Layers[k].Elements)
                QVERIFY2(e.Styled, qPrintable(labels[k] + " " + e.Name));
        }
        // The pointers can be followed because the ids were compared above, and a failed
        // comparison returns from the test.
        const TSvgFile::TLayer &engrave = *svg.Layer("engrave"), &score = *svg.Layer("score"),
                               &cut = *svg.Layer("cut");
        // Cut: the cut colour's hairlines alone.
        for (const TSvgFile::TElement &e : cut.Elements)
            QVERIFY(e.Fill == "none" && e.Stroke == colour && e.StrokeWidth == "0.01");
        // Score: blue hairlines, never filled.
        QVERIFY(score.Elements.size() > 0);
        for (const TSvgFile::TElement &e : score.Elements)
            QVERIFY(e.Fill == "none" && e.Stroke == "#0000ff" && e.StrokeWidth == "0.01");
        // Engrave: black fills without strokes; nothing at all engraved as lines.
        QCOMPARE(engrave.Elements.isEmpty(), lines);
        // The lower bound keeps the loop below from passing on an almost empty layer.
        QVERIFY(lines || engrave.Elements.size() > 50);
        for (const TSvgFile::TElement &e : engrave.Elements)
            QVERIFY(e.Fill == "#000000" && e.Stroke == "none");

        // The cuts outline exactly the strips, grown by half the kerf; a gutter of 0 shares
        // each stretch between neighbours once.
        const TSheet &sheet = layout.Sheets()[i];
        // Rectangles and paths are both broken into single segments, so that the comparison does
        // not depend on which kind of element draws a cut.
        std::vector<QLineF> cuts;
        for (const TSvgFile::TElement &e : cut.Elements) {
            if (e.Name == QLatin1String("rect")) {
                const QRectF &r = e.Rect;
                // The four sides one by one, since the layout's segments are compared one by one
                // as well.
                cuts.insert(cuts.end(), {QLineF(r.topLeft(), r.topRight()),
                                         QLineF(r.bottomLeft(), r.bottomRight()),
                                         QLineF(r.topLeft(), r.bottomLeft()),
                                         QLineF(r.topRight(), r.bottomRight())});
            } else {
                QCOMPARE(e.Name, QStringLiteral("path"));
                for (const QLineF &l : segments(e.Path))
                    cuts.push_back(l);
            }
        }
        // With a gutter each strip has an outline of its own. Without one, a cut may serve two
        // strips, so the number of elements says nothing and only the segments are compared.
        if (gutter > 0)
            QCOMPARE(cut.Elements.size(), qsizetype(sheet.Strips.size()));
        const std::vector<QLineF> expected = layout.CutSegments(i);
        // A text that is the same for a segment drawn either way, rounded to a thousandth of a
        // millimetre. From (10,5) to (4,5) the sums are 15 and 9, so the ends are exchanged and
        // the key is "4.000 5.000 10.000 5.000".
        auto key = [](const QLineF &l) {
            const QLineF n =
                l.p1().x() + l.p1().y() <= l.p2().x() + l.p2().y() ? l : QLineF(l.p2(), l.p1());
            return QStringLiteral("%1 %2 %3 %4")
                .arg(n.x1(), 0, 'f', 3)
                .arg(n.y1(), 0, 'f', 3)
                .arg(n.x2(), 0, 'f', 3)
                .arg(n.y2(), 0, 'f', 3);
        };
        QStringList found, wanted;
        for (const QLineF &l : cuts)
            found << key(l);
        for (const QLineF &l : expected)
            wanted << key(l);
        // Sorting makes the comparison independent of the order in which the cuts are drawn, while
        // a segment drawn twice still shows as a difference.
        found.sort();
        wanted.sort();
        if (gutter > 0) {
            QCOMPARE(found, wanted);
            for (std::size_t k = 0; k < sheet.Strips.size(); ++k) {
                // Half the kerf is added on each side, so the size grows by the whole kerf: a rod
                // 20 mm wide with a kerf of 0.3 mm is cut 20.3 mm wide.
                const QRectF grown =
                    sheet.Strips[k].Mm.adjusted(-kerf / 2, -kerf / 2, kerf / 2, kerf / 2);
                // Pairs the k-th rectangle with the k-th strip, so the cuts must be written in the
                // order of the sheet's strips.
                QVERIFY(near(cut.Elements[k].Rect.left(), grown.left(), 1e-3) &&
                        near(cut.Elements[k].Rect.width(), grown.width(), 1e-3) &&
                        near(cut.Elements[k].Rect.height(), grown.height(), 1e-3));
            }
        } else {
            QCOMPARE(found, wanted);
            // A set drops duplicates, so equal sizes mean that no stretch is cut twice.
            QCOMPARE(QSet<QString>(found.begin(), found.end()).size(), found.size());
            // Strips cut separately take four segments each, 8 for two strips; sharing must bring
            // the number below that. A lone strip has no neighbour, so it is left out.
            if (sheet.Strips.size() > 1)
                QVERIFY(int(found.size()) < 4 * int(sheet.Strips.size()));
        }

        // What it was made for.
        for (const QString &part :
             {sheet.Contents, QStringLiteral("rod width 20 mm"),
              QStringLiteral("unit height 5.5 mm"), QStringLiteral("kerf %1 mm").arg(kerf),
              QStringLiteral("cut colour %1").arg(colour),
              lines ? QStringLiteral("engraving as lines only")
                    : QStringLiteral("engraving filled"),
              QStringLiteral("sheet %1 of %2").arg(i + 1).arg(sheets), QStringLiteral("paper A4")})
            QVERIFY2(svg.Description.contains(part), qPrintable(svg.Description + " / " + part));
    }
}

void TestSheetFiles::svgShowsThePdfPage_data() {
    QTest::addColumn<QString>("paper");
    QTest::addColumn<int>("sets");
    QTest::addColumn<double>("gutter");
    QTest::newRow("A4, one set") << "A4" << 1 << 4.0;
    QTest::newRow("a bed, turned, two sets, shared cuts") << "300x200mm" << 2 << 0.0;
}

// Renders the first sheet from the PDF and from the SVG at the same scale and compares the ink of
// each square millimetre. Shares of ink are compared, not pixels, because two different renderers
// smooth edges differently.
void TestSheetFiles::svgShowsThePdfPage() {
    QFETCH(QString, paper);
    QFETCH(int, sets);
    QFETCH(double, gutter);
    TSheetSettings s;
    s.SetPaper(paper);
    s.Sets = sets;
    s.GutterMm = gutter;
    const TSheetLayout layout(s);
    const QString name =
        QStringLiteral("compare-%1").arg(QTest::currentDataTag()).replace(' ', '-');
    const QString pdf = dir_.filePath(name + ".pdf");
    WriteSheetsPdf(pdf, layout);

    const int dpi = 127; // five pixels a millimetre
    const double dotsPerMm = dpi / sheetmeasure::MmPerInch;
    const QImage page = sheetmeasure::render(pdf, 1, dpi, QRectF(QPointF(0, 0), layout.SheetMm()));
    QVERIFY(!page.isNull());
    const QImage drawn = renderSvg(SheetSvg(layout, 0), layout.SheetMm(), dotsPerMm);
    QVERIFY(!drawn.isNull());
    const QVector<double> a = inkCells(page, dotsPerMm), b = inkCells(drawn, dotsPerMm);
    QCOMPARE(a.size(), b.size());
    // A cell counts as inked by the PDF alone, from a tenth of its area on. It differs when the
    // shares are more than 0.35 apart, so 0.5 against 0.3 still passes.
    int inked = 0, differing = 0;
    for (qsizetype i = 0; i < a.size(); ++i) {
        inked += a[i] > 0.1 ? 1 : 0;
        differing += std::abs(a[i] - b[i]) > 0.35 ? 1 : 0;
    }
    // Two blank pages would agree perfectly; this rules them out.
    QVERIFY(inked > 1000);
    // One cell in fifty may differ: of 5000 inked cells, 100.
    QVERIFY2(differing <= inked / 50,
             qPrintable(QStringLiteral("%1 of %2 inked cells differ").arg(differing).arg(inked)));

    // Each strip's set, at the left of its header, in both.
    for (const TStrip &strip : layout.Sheets()[0].Strips) {
        // The area is given in the strip's own coordinates and mapped to the sheet, so it is right
        // for turned strips too. Staying 0.3 mm inside the header row keeps its border lines out:
        // with a unit of 5.5 mm the area is 3 x 4.9 mm.
        const QRectF header =
            StripTransform(strip).mapRect(QRectF(0.3, 0.3, 3, s.UnitHeightMm - 0.6));
        int pdfInk = 0, svgInk = 0;
        for (int y = int(header.top() * dotsPerMm); y < int(header.bottom() * dotsPerMm); ++y)
            for (int x = int(header.left() * dotsPerMm); x < int(header.right() * dotsPerMm); ++x) {
                pdfInk += qGray(page.pixel(x, y)) < 160 ? 1 : 0;
                svgInk += qGray(drawn.pixel(x, y)) < 160 ? 1 : 0;
            }
        // The set is marked only when there is more than one. With a single set this corner must
        // be blank, so the test also fails if a mark appears needlessly.
        QCOMPARE(pdfInk > 0, sets > 1);
        QCOMPARE(svgInk > 0, sets > 1);
    }
}

// The sheets of a set hold the same strips at the same places, the same footer, and strips of
// one kind at other places: each sheet written by one writer after others, in any order, is the
// sheet written on its own.
void TestSheetFiles::sheetsWrittenTogetherAsEachAlone_data() {
    QTest::addColumn<QString>("paper");
    QTest::addColumn<int>("sets");
    QTest::addColumn<bool>("lines");
    QTest::addColumn<double>("gutter");
    QTest::newRow("A4, both kinds, 8 sets") << "A4" << 8 << false << 4.0;
    QTest::newRow("engraved as lines, strips abutting") << "A4" << 3 << true << 0.0;
    QTest::newRow("a 300 x 200 bed, turned") << "300x200mm" << 3 << false << 4.0;
}

// One writer goes through the sheets forwards and another backwards, and both are compared byte
// for byte with a sheet made on its own. Anything a writer carries over from one sheet to another
// would show in one of the two directions.
void TestSheetFiles::sheetsWrittenTogetherAsEachAlone() {
    QFETCH(QString, paper);
    QFETCH(int, sets);
    QFETCH(bool, lines);
    QFETCH(double, gutter);
    TSheetSettings s;
    s.SetPaper(paper);
    s.Set = TSheetSet::Both;
    s.Sets = sets;
    s.Engraving = lines ? TEngraving::Lines : TEngraving::Filled;
    s.GutterMm = gutter;
    const TSheetLayout layout(s);
    const int sheets = int(layout.Sheets().size());
    // With too few sheets a writer would have little to carry from one to the next, and the test
    // would prove little.
    QVERIFY(sheets > 2);
    TSheetSvgWriter forward(layout), backward(layout);
    std::vector<QByteArray> written;
    for (int i = 0; i < sheets; ++i)
        written.push_back(forward.Sheet(i));
    // The index is signed so that the loop can end below 0; the cast is for indexing the vector
    // only.
    for (int i = sheets - 1; i >= 0; --i) {
        const QByteArray alone = SheetSvg(layout, i);
        QVERIFY2(written[std::size_t(i)] == alone, qPrintable(QString::number(i)));
        QVERIFY2(backward.Sheet(i) == alone, qPrintable(QString::number(i)));
    }
}

void TestSheetFiles::pdfAsksForActualSize() {
    TSheetSettings s;
    s.Sets = 3;
    const TSheetLayout layout(s);
    const QString pdf = dir_.filePath(QStringLiteral("actual.pdf"));
    WriteSheetsPdf(pdf, layout);
    // The file's bytes are searched directly, since the object looked for is plain text in it.
    const QByteArray data = contents(pdf);
    // The catalog the last trailer names holds the preference.
    const qsizetype trailer = data.lastIndexOf("trailer");
    QVERIFY(trailer > 0);
    const QRegularExpressionMatch root = QRegularExpression(QStringLiteral("/Root (\\d+) 0 R"))
                                             .match(QString::fromLatin1(data.mid(trailer)));
    QVERIFY(root.hasMatch());
    // Of several objects with this number the last one in the file counts, as in a PDF with an
    // update appended. The line break before the number keeps object 2 from being found in "12 0
    // obj".
    const qsizetype object = data.lastIndexOf("\n" + root.captured(1).toLatin1() + " 0 obj");
    QVERIFY(object > 0);
    // Cut off at the object's own end, so that a match in a later object cannot count.
    const QByteArray catalog = data.mid(object, data.indexOf("endobj", object) - object);
    QVERIFY2(catalog.contains("/Type /Catalog"), catalog.constData());
    QVERIFY2(catalog.contains("/ViewerPreferences << /PrintScaling /None >>"), catalog.constData());
    // Still one whole document to a reader, every page saying how to print it.
    bool ok = false;
    const QString info = sheetmeasure::run(QStringLiteral("pdfinfo"), {pdf}, &ok);
    QVERIFY(ok);
    // One page for each sheet; the line break after the number keeps 1 from matching 12.
    QVERIFY(info.contains(
        QRegularExpression(QStringLiteral("Pages:\\s+%1\\n").arg(layout.Sheets().size()))));
    for (int page = 1; page <= int(layout.Sheets().size()); ++page) {
        // The same first and last page picks out one page, and "-" sends its text to standard
        // output.
        const QString text = sheetmeasure::run(
            QStringLiteral("pdftotext"),
            {"-f", QString::number(page), "-l", QString::number(page), pdf, "-"}, &ok);
        QVERIFY(ok);
        QVERIFY2(text.contains(QStringLiteral("Print at 100% (actual size)")), qPrintable(text));
        // Every strip with its set.
        for (const TStrip &strip : layout.Sheets()[page - 1].Strips)
            QVERIFY(text.contains(QStringLiteral("Set %1").arg(strip.Set)));
        // The strips' marks are the only places where "Set " may stand, so any other text on a
        // page with that word and a blank, or a mark drawn twice, breaks the count.
        QCOMPARE(int(text.count(QStringLiteral("Set "))),
                 int(layout.Sheets()[page - 1].Strips.size()));
    }
}

// How much of a band across `area` of an image (at `dotsPerMm`) holds ink, column by column.
double inkAlong(const QImage &image, const QRectF &area, double dotsPerMm) {
    // A column counts once, at its first dark pixel anywhere in the band's height, so a thin line
    // need not lie on an exact row. The result runs from 0 to 1; a line unbroken along the band
    // gives 1, an area without width gives 0.
    int inked = 0, columns = 0;
    for (int x = int(area.left() * dotsPerMm); x < int(area.right() * dotsPerMm); ++x, ++columns)
        for (int y = int(area.top() * dotsPerMm); y <= int(area.bottom() * dotsPerMm); ++y)
            if (qGray(image.pixel(x, y)) < 160) {
                ++inked;
                break;
            }
    return columns > 0 ? double(inked) / columns : 0;
}

// On a bed too low for upright strips, the strips lie along it at their true size in the PDF
// and the SVG alike, turned a quarter anticlockwise: the index rod's carry line, two thirds
// across the rod, runs a third of the strip's width from its top edge.
void TestSheetFiles::turnedStripsAtTrueSizeInBoth() {
    TSheetSettings s;
    // At the default unit of 5.5 mm a strip is 253 mm long, too long to stand on a bed 200 mm
    // high.
    s.SetPaper(QStringLiteral("300x200mm"));
    const TSheetLayout layout(s);
    QVERIFY(layout.Turned());
    const QString pdf = dir_.filePath(QStringLiteral("bed.pdf"));
    WriteSheetsPdf(pdf, layout);
    // 20 dots a millimetre is 508 dots an inch, so one pixel is 0.05 mm.
    const double dotsPerMm = 20;
    const QImage page = sheetmeasure::render(pdf, 1, int(dotsPerMm * sheetmeasure::MmPerInch),
                                             QRectF(QPointF(0, 0), layout.SheetMm()));
    const QImage drawn = renderSvg(SheetSvg(layout, 0), layout.SheetMm(), dotsPerMm);
    QVERIFY(!page.isNull() && !drawn.isNull());
    for (const QImage *image : {&page, &drawn}) {
        const char *what = image == &page ? "PDF" : "SVG";
        for (const TStrip &strip : layout.Sheets()[0].Strips) {
            // Length and width have changed places: 46 units across the page, the rod's width down
            // it.
            QCOMPARE(strip.Mm.size(), QSizeF(46 * s.UnitHeightMm, s.RodWidthMm));
            // The outermost ink through the strip's middle, each way.
            const int row = int(strip.Mm.center().y() * dotsPerMm),
                      column = int(strip.Mm.center().x() * dotsPerMm);
            // -1 means no ink found yet. The first dark pixel sets left and top, while right and
            // bottom move on to the last. The scans start and end 1 mm outside the strip, so that
            // ink beyond its edge is noticed.
            int left = -1, right = -1, top = -1, bottom = -1;
            for (int x = int((strip.Mm.left() - 1) * dotsPerMm);
                 x < int((strip.Mm.right() + 1) * dotsPerMm); ++x)
                if (qGray(image->pixel(x, row)) < 160) {
                    left = left < 0 ? x : left;
                    right = x;
                }
            for (int y = int((strip.Mm.top() - 1) * dotsPerMm);
                 y < int((strip.Mm.bottom() + 1) * dotsPerMm); ++y)
                if (qGray(image->pixel(column, y)) < 160) {
                    top = top < 0 ? y : top;
                    bottom = y;
                }
            // The last dark pixel is part of the strip, so its far edge counts: pixels 100 to 199
            // span 100 pixels, or 5 mm.
            const QRectF measured(QPointF(left / dotsPerMm, top / dotsPerMm),
                                  QPointF((right + 1) / dotsPerMm, (bottom + 1) / dotsPerMm));
            const QString message = QStringLiteral("%1: %2 measured %3 x %4 at %5,%6")
                                        .arg(what, StripName(strip))
                                        .arg(measured.width())
                                        .arg(measured.height())
                                        .arg(measured.left())
                                        .arg(measured.top());
            // Within a pixel and the half of the SVG's widened hairline outside the edge.
            const double within = 0.05 + 1 / dotsPerMm;
            // A position depends on one edge, a size on two, so sizes get twice the tolerance: 0.2
            // mm against 0.1 mm.
            QVERIFY2(near(measured.width(), strip.Mm.width(), 2 * within) &&
                         near(measured.height(), strip.Mm.height(), 2 * within) &&
                         near(measured.left(), strip.Mm.left(), within) &&
                         near(measured.top(), strip.Mm.top(), within),
                     qPrintable(message));
        }
        const TStrip &index = layout.Sheets()[0].Strips.front();
        QCOMPARE(index.Kind, TStripKind::IndexRod);
        const QRectF &r = index.Mm;
        // Turned anticlockwise, the strip's header lies at the left. The band begins half a
        // millimetre after it and ends as much before the right edge, so that neither the header
        // nor the border counts as ink of the line.
        const double along = r.left() + s.UnitHeightMm + 0.5, end = r.right() - 0.5;
        // For a rod 20 mm wide these are 6.67 and 13.33 mm below the strip's top edge.
        const double third = r.top() + s.RodWidthMm / 3, twoThirds = r.top() + 2 * s.RodWidthMm / 3;
        // The carry line must run nearly unbroken through the first band and not through the
        // second. Strips turned the other way would have it at two thirds and fail both checks.
        QVERIFY2(inkAlong(*image, QRectF(along, third - 0.2, end - along, 0.4), dotsPerMm) > 0.95,
                 what);
        QVERIFY2(inkAlong(*image, QRectF(along, twoThirds - 0.2, end - along, 0.4), dotsPerMm) <
                     0.5,
                 what);
    }
}

// The piece has one rod and one square. The printed page must show both at their plain size, while
// the laser cuts must be larger by the kerf.
void TestSheetFiles::calibrationPieceAtTrueSize() {
    TSheetSettings s;
    s.RodWidthMm = 15;
    s.UnitHeightMm = 4;
    s.KerfMm = 0.3;
    const TSheetLayout piece(s, TSheetPurpose::Calibration);
    const TSheet &sheet = piece.Sheets().front();
    QVERIFY(sheet.Square);
    // Printed: the square 50 mm each way, the rod at its size.
    const QString pdf = dir_.filePath(QStringLiteral("piece.pdf"));
    WriteSheetsPdf(pdf, piece);
    sheetmeasure::verifySheetsAtTrueSize(pdf, piece, 15.0);
    const std::optional<QRectF> square = sheetmeasure::measure(pdf, 1, *sheet.Square, 1.0);
    QVERIFY(square);
    QVERIFY2(near(square->width(), 50, 0.05) && near(square->height(), 50, 0.05),
             qPrintable(QStringLiteral("%1 x %2").arg(square->width()).arg(square->height())));
    QVERIFY(sheetmeasure::run(QStringLiteral("pdftotext"), {pdf, "-"}).contains("Kerf 0.3 mm"));
    // For the laser: the square and the rod cut out with the kerf, at their size.
    const TSvgFile svg = readSvg(SheetSvg(piece, 0));
    const TSvgFile::TLayer *cut = svg.Layer("cut");
    QVERIFY(cut);
    QCOMPARE(cut->Elements.size(), 2);
    // The rod is cut first and the square second. Each grows by the whole kerf: 50 + 0.3 and 15 +
    // 0.3 mm.
    QCOMPARE(cut->Elements[1].Rect.size(), QSizeF(50.3, 50.3));
    QCOMPARE(cut->Elements[0].Rect.width(), 15.3);
    QVERIFY(svg.Description.contains("kerf 0.3 mm"));
}

void TestSheetFiles::automaticDigitsFillTheirRows_data() {
    QTest::addColumn<double>("width");
    QTest::addColumn<double>("unit");
    QTest::newRow("the smallest") << 20.0 << 2.55;
    QTest::newRow("two rows on A4") << 20.0 << 2.87;
    QTest::newRow("3.6") << 20.0 << 3.6;
    QTest::newRow("4.2") << 20.0 << 4.2;
    QTest::newRow("the default") << 20.0 << 5.5;
    // Here the digit's column, only 2 mm wide, limits the digit, and not the height of the row.
    QTest::newRow("narrow") << 8.0 << 5.0;
}

// The digit of rod 1's first box, measured on the printed page: as high as a fixed share of
// the row allows (no less than a person reads), and the box's lines around it whole.
void TestSheetFiles::automaticDigitsFillTheirRows() {
    QFETCH(double, width);
    QFETCH(double, unit);
    TSheetSettings s;
    // A set for the number 1 has the index rod first and then rod 1, which is why the second strip
    // is measured below.
    s.Numbers = QStringList{QStringLiteral("1")};
    s.RodWidthMm = width;
    s.UnitHeightMm = unit;
    // Throws if these sizes allow no readable digit, which would fail the row before anything is
    // written.
    CheckSheetDigits(s);
    const TSheetLayout layout(s);
    const QString pdf = dir_.filePath(QStringLiteral("digits-%1.pdf").arg(QTest::currentDataTag()));
    WriteSheetsPdf(pdf, layout);
    const TStrip &rod = layout.Sheets()[0].Strips[1];
    QCOMPARE(StripName(rod), QStringLiteral("Rod 1"));
    // The digit column of box 1, lines included: from the divider to the rod's right edge.
    const int dpi = 1200;
    const double dotsPerMm = dpi / sheetmeasure::MmPerInch;
    // The divider stands at three quarters of the width, rounded down to a tenth of a millimetre:
    // 15.0 for a width of 20, 6.0 for a width of 8.
    const double divider = std::floor(width * 10 * 3 / 4) / 10;
    // The header takes the strip's first unit, so box 1 begins one unit below the top.
    const QRectF cell(rod.Mm.left() + divider, rod.Mm.top() + unit, width - divider, unit);
    // The margin of 0.2 mm brings the box's own lines wholly into the image. Pixel positions below
    // count from the margin's corner, not from the box.
    const QImage image = sheetmeasure::render(pdf, 1, dpi, cell.adjusted(-0.2, -0.2, 0.2, 0.2));
    QVERIFY(!image.isNull());
    auto dark = [&](int x, int y) { return qGray(image.pixel(x, y)) < 128; };
    // The lines: rows of ink across the whole column at the box's top and bottom, and a column
    // of ink down the whole row at the divider.
    auto fullRow = [&](int y) {
        // The outer 0.35 mm at each end are skipped: 0.2 mm is margin, where the line need not
        // reach, and the rest is the area of the crossing border.
        for (int x = int(0.35 * dotsPerMm); x < image.width() - int(0.35 * dotsPerMm); ++x)
            if (!dark(x, y))
                return false;
        return true;
    };
    auto fullColumn = [&](int x) {
        // Skips the same stretch at the top and bottom, for the same reason.
        for (int y = int(0.35 * dotsPerMm); y < image.height() - int(0.35 * dotsPerMm); ++y)
            if (!dark(x, y))
                return false;
        return true;
    };
    std::vector<int> lineRows, lineColumns;
    for (int y = 0; y < image.height(); ++y)
        if (fullRow(y))
            lineRows.push_back(y);
    for (int x = 0; x < image.width(); ++x)
        if (fullColumn(x))
            lineColumns.push_back(x);
    QVERIFY(!lineRows.empty() && !lineColumns.empty());
    // The box's edges lie 0.2 mm inside the image, so a full line must be found within 0.2 mm of
    // each. If one were broken, no full row would be found near that edge.
    QVERIFY2(lineRows.front() < 0.4 * dotsPerMm &&
                 lineRows.back() > image.height() - 0.4 * dotsPerMm,
             "a line of the box is broken");
    QVERIFY2(lineColumns.front() < 0.4 * dotsPerMm, "the divider is broken");
    // The digit: the ink between the lines.
    int dividerEnd = lineColumns.front();
    // The divider is several pixels thick at this resolution. Following neighbouring columns finds
    // its last one, so that its ink is not taken for the digit.
    while (std::find(lineColumns.begin(), lineColumns.end(), dividerEnd + 1) != lineColumns.end())
        ++dividerEnd;
    // Started the wrong way round, so that a box without a digit leaves bottom above top and fails
    // the check after the loops.
    int top = image.height(), bottom = -1;
    // Rows that belong to a line are passed over, since the first and last entries mark only the
    // outermost pixels of lines that are thicker than that. The right edge is left out by the 0.4
    // mm at the end.
    for (int y = lineRows.front() + 1; y < lineRows.back(); ++y)
        for (int x = dividerEnd + 1; x < image.width() - int(0.4 * dotsPerMm); ++x)
            if (!fullRow(y) && dark(x, y)) {
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
    QVERIFY(bottom > top);
    // Both end rows belong to the digit, hence the 1.
    const double digit = (bottom - top + 1) / dotsPerMm;
    // The 0.05 mm allowed here and below is a little over two pixels at 1200 dots an inch.
    QVERIFY2(digit >= MinDigitMm - 0.05, qPrintable(QString::number(digit)));
    QVERIFY2(digit <= DigitShareOfRow * unit + 0.05, qPrintable(QString::number(digit)));
    // A whole point less would still fit: the share is filled as far as whole points go.
    QVERIFY2(digit >= DigitShareOfRow * unit - 0.45 || digit >= 0.8 * (width - divider) - 0.45,
             qPrintable(QString::number(digit)));
}

void TestSheetFiles::digitsTooSmallToReadAreRefused_data() {
    QTest::addColumn<double>("width");
    QTest::addColumn<double>("unit");
    QTest::addColumn<int>("field");
    // The last column names the setting the error must blame, kept as a number for the test table:
    // the height when the row is too low, the width when the rod is too narrow.
    QTest::newRow("a low row") << 20.0 << 2.2 << int(ESheetError::TField::UnitHeight);
    QTest::newRow("the least unit") << 20.0 << 1.0 << int(ESheetError::TField::UnitHeight);
    QTest::newRow("a narrow rod") << 5.0 << 5.5 << int(ESheetError::TField::RodWidth);
}

// The refusal names the smallest size that works. The test takes that number from the message,
// sets it and expects it to be accepted, then expects a hundredth of a millimetre less to be
// refused, so the advice must be the exact limit.
void TestSheetFiles::digitsTooSmallToReadAreRefused() {
    QFETCH(double, width);
    QFETCH(double, unit);
    QFETCH(int, field);
    TSheetSettings s;
    s.RodWidthMm = width;
    s.UnitHeightMm = unit;
    QString message;
    try {
        CheckSheetDigits(s);
        QFAIL("taken");
    } catch (const ESheetError &error) {
        QCOMPARE(int(error.Field()), field);
        message = error.Message();
    }
    // The number must stand at the very end of the message, directly before "mm"; otherwise
    // nothing matches and the test shows the message.
    static const QRegularExpression smallest(
        QStringLiteral("(?:smallest|narrowest) that works is ([0-9.]+) mm$"));
    const QRegularExpressionMatch match = smallest.match(message);
    QVERIFY2(match.hasMatch(), qPrintable(message));
    // A reference into the settings, so that the changes below reach the checks that are given s.
    double &changed = field == int(ESheetError::TField::UnitHeight) ? s.UnitHeightMm : s.RodWidthMm;
    changed = match.captured(1).toDouble();
    // Not caught: an exception here means the size the message recommends is itself refused, and
    // fails the test.
    CheckSheetDigits(s);
    QVERIFY(AutomaticSheetDigit(s.RodWidthMm, s.UnitHeightMm).HeightMm >= MinDigitMm);
    changed -= 0.01;
    QVERIFY_THROWS_EXCEPTION(ESheetError, CheckSheetDigits(s));
    // A font size of the user's own is the user's choice.
    s.FontSize = 4;
    CheckSheetDigits(s);
}

// Of four targets the first holds a user's file and the third is a folder, which no file can
// replace. The failure must come before the first is touched, although it comes earlier in the
// order.
void TestSheetFiles::failureLeavesEveryTargetAsItWas() {
    TSheetSettings s;
    s.Sets = 2; // four sheets
    const TSheetLayout layout(s);
    QDir folder(dir_.filePath(QStringLiteral("failure")));
    QVERIFY(folder.mkpath(QStringLiteral(".")));
    QFile old(folder.filePath(QStringLiteral("set-1.svg")));
    QVERIFY(old.open(QIODevice::WriteOnly) && old.write("the user's own file") > 0);
    // Closing writes the buffered bytes to disk, so the export finds the complete file.
    old.close();
    // One target that no file may replace.
    QVERIFY(folder.mkdir(QStringLiteral("set-3.svg")));
    QVERIFY_THROWS_EXCEPTION(EExportError,
                             WriteSheetsSvg(folder.filePath(QStringLiteral("set.svg")), layout));
    QCOMPARE(contents(old.fileName()), QByteArray("the user's own file"));
    // The folder set-3.svg is no file and so is not listed. Hidden entries are, so a temporary
    // file left behind would show up.
    QCOMPARE(folder.entryList(QDir::Files | QDir::Hidden | QDir::System),
             QStringList{QStringLiteral("set-1.svg")});

    // A folder that does not exist must fail like any other target and must not be created along
    // the way.
    QVERIFY_THROWS_EXCEPTION(
        EExportError, WriteSheetsPdf(folder.filePath(QStringLiteral("no/such/set.pdf")), layout));
    // The PDF writer meets the same obstacle: its target is an existing folder.
    QVERIFY_THROWS_EXCEPTION(EExportError,
                             WriteSheetsPdf(folder.filePath(QStringLiteral("set-3.svg")), layout));
    QCOMPARE(folder.entryList(QDir::Files | QDir::Hidden | QDir::System),
             QStringList{QStringLiteral("set-1.svg")});
}

void TestSheetFiles::svgNames() {
    // With one sheet the name stays as given, with no number added.
    QCOMPARE(SheetSvgFileNames(QStringLiteral("a/set.svg"), 1), QStringList{"a/set.svg"});
    // The number goes before the file's own suffix, whose case is kept, and the dot in the
    // folder's name is not taken for the start of one.
    QCOMPARE(SheetSvgFileNames(QStringLiteral("a.b/set.SVG"), 3),
             (QStringList{"a.b/set-1.SVG", "a.b/set-2.SVG", "a.b/set-3.SVG"}));
}

// Earlier sheets are known by the mark every sheet bears, and only by it.
void TestSheetFiles::sheetsBearTheProgramsMark() {
    TSheetSettings s;
    s.Set = TSheetSet::Both;
    const TSheetLayout layout(s);
    // Only the first 8192 bytes are given, so the mark must stand near the start of every sheet.
    for (int i = 0; i < int(layout.Sheets().size()); ++i)
        QVERIFY2(IsSheetSvg(SheetSvg(layout, i).left(8192)), qPrintable(QString::number(i)));
    // In any language: the title is translated, the mark is not.
    class EveryTextTranslated : public QTranslator {
    public:
        // A translator without a loaded file counts as empty; this one makes its texts itself and
        // must say otherwise.
        bool isEmpty() const override { return false; }
        // The brackets make a translated text differ from its source whatever the context.
        QString translate(const char *, const char *source, const char *, int) const override {
            return QStringLiteral("[%1]").arg(QString::fromUtf8(source));
        }
    } translator;
    QCoreApplication::installTranslator(&translator);
    const QByteArray translated = SheetSvg(layout, 0).left(8192);
    // Removed before the checks: a failed one returns at once and would otherwise leave the
    // translator installed.
    QCoreApplication::removeTranslator(&translator);
    // Shows that the translation was really in force, without which the next check would prove
    // nothing.
    QVERIFY(translated.contains("<title>[Dorvelle's"));
    QVERIFY(IsSheetSvg(translated));
    QVERIFY(!IsSheetSvg("<?xml version=\"1.0\"?>\n<svg><title>A drawing</title></svg>\n"));
    // The title alone is not enough: the text around it must be an SVG file too.
    QVERIFY(!IsSheetSvg("notes: <title>Dorvelle's Multiplying Rods - Multiplying set</title>"));
    // The rods' picture is not a sheet.
    QVERIFY(!IsSheetSvg("<?xml version=\"1.0\"?>\n<svg><title>Dorvelle's Multiplying "
                        "Rods</title></svg>\n"));
}

// In a folder with the sticky bit (such as /tmp) only a file's owner may replace it: a sheet
// of another user's there is refused before any sheet is put in place.
void TestSheetFiles::stickyFolderIsCheckedBeforeAnyRename() {
    if (::geteuid() != 0)
        QSKIP("the test acts as another user, which needs root");
    // QTemporaryDir makes its folder for the owner alone, so the other user could not even pass
    // through it without the permissions added next.
    QTemporaryDir parent;
    // Reachable for the other user, whichever group it acts in.
    QVERIFY(QFile::setPermissions(parent.path(), QFile::permissions(parent.path()) |
                                                     QFileDevice::ExeGroup |
                                                     QFileDevice::ExeOther));
    const QString folder = parent.filePath(QStringLiteral("shared"));
    QVERIFY(QDir().mkdir(folder));
    // Set apart from mkdir because the process's umask may take rights away there. All may write
    // in the folder, and the sticky bit limits replacing to owners.
    QVERIFY(::chmod(QFile::encodeName(folder).constData(), 01777) == 0);
    const QString others = folder + QStringLiteral("/set-3.svg");
    QFile old(others);
    // Made while the process still acts as root, so root owns it. As the third of four targets it
    // has others before it that must stay unwritten.
    QVERIFY(old.open(QIODevice::WriteOnly) && old.write("root's") == 6);
    old.close();
    TSheetSettings s;
    s.Sets = 2; // four sheets
    const TSheetLayout layout(s);

    // Only the effective user changes; the real one stays root, which is what lets the process
    // return below. No check stands between the two calls, as a failed one would leave the
    // remaining tests running as the other user.
    QVERIFY(::seteuid(65534) == 0);
    QString message;
    try {
        WriteSheetsSvg(folder + QStringLiteral("/set.svg"), layout);
    } catch (const EExportError &error) {
        message = error.Message();
    }
    QVERIFY(::seteuid(0) == 0);

    QCOMPARE(message, QStringLiteral("Cannot write %1: it belongs to another user in a folder "
                                     "where only a file's owner may replace it; it is left as "
                                     "it is")
                          .arg(others));
    // Neither sheets 1 and 2 nor a hidden temporary file may be there, although the other user may
    // create files in this folder.
    QCOMPARE(QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::System),
             QStringList{QStringLiteral("set-3.svg")});
    QCOMPARE(contents(others), QByteArray("root's"));
}

// Unlike the guiless variant, this creates an application with GUI support, which Qt needs for the
// fonts the sheets are drawn with.
QTEST_MAIN(TestSheetFiles)
#include "test_sheet_files.moc"
