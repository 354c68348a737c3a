// The files of a set to cut out: a PDF whose strips are at true size where the layout puts them,
// SVG files for laser cutters with the cut outlines alone in their group, and targets left as
// they were when any file cannot be written.
#include "output/ExportError.h"
#include "output/SheetFiles.h"
#include "sheets/SheetLayout.h"
#include "support/SheetMeasure.h"

#include <QDir>
#include <QFile>
#include <QPainter>
#include <QSvgRenderer>
#include <QTemporaryDir>
#include <QXmlStreamReader>
#include <QtTest>
#include <sys/stat.h>
#include <unistd.h>

namespace {

TSheetSettings settings(const QString &paper, bool landscape, double width, double unit, int sets) {
    TSheetSettings s;
    s.SetPaper(paper);
    s.Landscape = landscape;
    s.RodWidthMm = width;
    s.UnitHeightMm = unit;
    s.Sets = sets;
    return s;
}

QByteArray contents(const QString &file) {
    QFile f(file);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// An SVG file's elements as far as the tests look at them.
struct TSvgFile {
    QString Width, Height, ViewBox;
    struct TCut {
        QString Element;
        QRectF Rect;
    };
    QVector<TCut> Cut;
    QString CutFill, CutStroke, CutStrokeWidth;
    int EngraveShapes = 0;
    QStringList EngraveColours; // every fill and stroke named inside the engrave group
    QStringList Elements;       // every element's name
};

TSvgFile readSvg(const QString &file) {
    TSvgFile svg;
    QXmlStreamReader xml(contents(file));
    QString group;
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isEndElement() && xml.name() == QLatin1String("g"))
            group.clear();
        if (!xml.isStartElement())
            continue;
        const auto a = xml.attributes();
        svg.Elements << xml.name().toString();
        if (xml.name() == QLatin1String("svg")) {
            svg.Width = a.value("width").toString();
            svg.Height = a.value("height").toString();
            svg.ViewBox = a.value("viewBox").toString();
        } else if (xml.name() == QLatin1String("g")) {
            group = a.value("id").toString();
            if (group == QLatin1String("cut")) {
                svg.CutFill = a.value("fill").toString();
                svg.CutStroke = a.value("stroke").toString();
                svg.CutStrokeWidth = a.value("stroke-width").toString();
            } else if (group == QLatin1String("engrave")) {
                svg.EngraveColours << a.value("fill").toString() << a.value("stroke").toString();
            }
        } else if (group == QLatin1String("cut")) {
            svg.Cut.push_back({xml.name().toString(),
                               QRectF(a.value("x").toDouble(), a.value("y").toDouble(),
                                      a.value("width").toDouble(), a.value("height").toDouble())});
            if (a.hasAttribute("fill") || a.hasAttribute("stroke") || a.hasAttribute("transform"))
                svg.Cut.back().Element += QStringLiteral(" (styled)");
        } else if (group == QLatin1String("engrave")) {
            ++svg.EngraveShapes;
            for (const char *colour : {"fill", "stroke"})
                if (a.hasAttribute(colour))
                    svg.EngraveColours << a.value(colour).toString();
        }
    }
    if (xml.hasError())
        svg.Elements << QStringLiteral("error: ") + xml.errorString();
    return svg;
}

bool near(double a, double b, double tolerance) {
    return std::abs(a - b) <= tolerance;
}

// Ink per square millimetre: the part of each cell darker than light gray.
QVector<double> inkCells(const QImage &gray, double dotsPerMm) {
    const int cells = int(gray.width() / dotsPerMm), rows = int(gray.height() / dotsPerMm);
    QVector<double> ink(cells * rows, 0);
    QVector<int> counted(cells * rows, 0);
    for (int y = 0; y < gray.height(); ++y)
        for (int x = 0; x < gray.width(); ++x) {
            const int cx = int(x / dotsPerMm), cy = int(y / dotsPerMm);
            if (cx >= cells || cy >= rows)
                continue;
            ++counted[cy * cells + cx];
            if (qGray(gray.pixel(x, y)) < 200)
                ink[cy * cells + cx] += 1;
        }
    for (int i = 0; i < ink.size(); ++i)
        ink[i] /= std::max(1, counted[i]);
    return ink;
}

} // namespace

class TestSheetFiles : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void pdfAtTrueSize_data();
    void pdfAtTrueSize();
    void pdfTitle();
    void svgForLaserCutters_data();
    void svgForLaserCutters();
    void engraveGroupShowsThePdfPage();
    void failureLeavesEveryTargetAsItWas();
    void svgNames();
    void sheetsBearTheProgramsMark();
    void stickyFolderIsCheckedBeforeAnyRename();

private:
    QTemporaryDir dir_;
};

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
    QTest::newRow("custom card, 12.5 x 2.25") << "160x150mm" << false << 12.5 << 2.25 << 1 << false;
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
    const QString pdf = dir_.filePath(QStringLiteral("%1.pdf").arg(QTest::currentDataTag()));
    WriteSheetsPdf(pdf, layout);

    sheetmeasure::verifySheetsAtTrueSize(pdf, layout, width);
}

void TestSheetFiles::pdfTitle() {
    TSheetSettings s;
    s.Numbers = QStringList{QStringLiteral("8888")};
    const QString pdf = dir_.filePath(QStringLiteral("title.pdf"));
    WriteSheetsPdf(pdf, TSheetLayout(s));
    QVERIFY(sheetmeasure::run(QStringLiteral("pdfinfo"), {pdf})
                .contains(QStringLiteral("Title:           Dorvelle's Multiplying Rods - "
                                         "Multiplying set for 8888")));
}

void TestSheetFiles::svgForLaserCutters_data() {
    QTest::addColumn<int>("sets");
    QTest::addColumn<double>("kerf");
    QTest::addColumn<QString>("colour");
    QTest::addColumn<bool>("cutLines");
    QTest::newRow("one sheet, red") << 0 << 0.0 << "#ff0000" << false;
    QTest::newRow("four sheets, blue, kerf") << 2 << 0.3 << "#0000ff" << false;
    QTest::newRow("cut lines, kerf") << 1 << 0.15 << "#00a0b0" << true;
}

void TestSheetFiles::svgForLaserCutters() {
    QFETCH(int, sets);
    QFETCH(double, kerf);
    QFETCH(QString, colour);
    QFETCH(bool, cutLines);
    TSheetSettings s;
    if (sets == 0)
        s.Numbers = QStringList{QStringLiteral("123")}; // four rods: one sheet
    else
        s.Sets = sets;
    s.KerfMm = kerf;
    s.CutColour = TSheetSettings::ParseColour(colour);
    s.CutLines = cutLines;
    const TSheetLayout layout(s);
    QDir folder(dir_.filePath(QTest::currentDataTag()));
    QVERIFY(folder.mkpath(QStringLiteral(".")));
    const QStringList written = WriteSheetsSvg(folder.filePath(QStringLiteral("set.svg")), layout);
    const int sheets = int(layout.Sheets().size());
    QStringList expectedNames;
    for (int i = 1; i <= sheets; ++i)
        expectedNames << (sheets == 1 ? QStringLiteral("set.svg")
                                      : QStringLiteral("set-%1.svg").arg(i));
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
        QCOMPARE(svg.CutFill, QStringLiteral("none"));
        QCOMPARE(svg.CutStroke, colour);
        QCOMPARE(svg.CutStrokeWidth, QStringLiteral("0.01"));
        const TSheet &sheet = layout.Sheets()[i];
        QCOMPARE(svg.Cut.size(), qsizetype(sheet.Strips.size()));
        for (qsizetype k = 0; k < svg.Cut.size(); ++k) {
            QCOMPARE(svg.Cut[k].Element, QStringLiteral("rect"));
            const QRectF grown =
                sheet.Strips[k].Mm.adjusted(-kerf / 2, -kerf / 2, kerf / 2, kerf / 2);
            const QRectF &cut = svg.Cut[k].Rect;
            QVERIFY(near(cut.left(), grown.left(), 1e-3) && near(cut.top(), grown.top(), 1e-3) &&
                    near(cut.width(), grown.width(), 1e-3) &&
                    near(cut.height(), grown.height(), 1e-3));
        }
        QVERIFY(svg.EngraveShapes > 100);
        for (const QString &c : svg.EngraveColours)
            QVERIFY2(c.isEmpty() || c == QLatin1String("none") || c == QLatin1String("#000000"),
                     qPrintable(c));
    }
}

void TestSheetFiles::engraveGroupShowsThePdfPage() {
    TSheetSettings s;
    s.Set = TSheetSet::Multiplying;
    s.Numbers = QStringList{QStringLiteral("805")};
    const TSheetLayout layout(s);
    const QString pdf = dir_.filePath(QStringLiteral("compare.pdf")),
                  svgFile = dir_.filePath(QStringLiteral("compare.svg"));
    WriteSheetsPdf(pdf, layout);
    WriteSheetsSvg(svgFile, layout);

    const int dpi = 127; // five pixels a millimetre
    const double dotsPerMm = dpi / sheetmeasure::MmPerInch;
    const QImage page = sheetmeasure::render(pdf, 1, dpi, QRectF(QPointF(0, 0), layout.SheetMm()));
    QVERIFY(!page.isNull());
    // The engrave group alone, as a laser's software takes it.
    QByteArray text = contents(svgFile);
    const qsizetype cut = text.indexOf("<g id=\"cut\"");
    QVERIFY(cut > 0);
    text = text.left(cut) + "</svg>\n";
    QSvgRenderer renderer(text);
    QVERIFY(renderer.isValid());
    QImage engraved(page.size(), QImage::Format_RGB32);
    engraved.fill(Qt::white);
    {
        QPainter painter(&engraved);
        renderer.render(&painter, QRectF(0, 0, layout.SheetMm().width() * dotsPerMm,
                                         layout.SheetMm().height() * dotsPerMm));
    }
    const QVector<double> a = inkCells(page, dotsPerMm), b = inkCells(engraved, dotsPerMm);
    QCOMPARE(a.size(), b.size());
    int inked = 0, differing = 0;
    for (qsizetype i = 0; i < a.size(); ++i) {
        inked += a[i] > 0.1 ? 1 : 0;
        differing += std::abs(a[i] - b[i]) > 0.35 ? 1 : 0;
    }
    QVERIFY(inked > 1000);
    QVERIFY2(differing <= inked / 50,
             qPrintable(QStringLiteral("%1 of %2 inked cells differ").arg(differing).arg(inked)));
}

void TestSheetFiles::failureLeavesEveryTargetAsItWas() {
    TSheetSettings s;
    s.Sets = 2; // four sheets
    const TSheetLayout layout(s);
    QDir folder(dir_.filePath(QStringLiteral("failure")));
    QVERIFY(folder.mkpath(QStringLiteral(".")));
    QFile old(folder.filePath(QStringLiteral("set-1.svg")));
    QVERIFY(old.open(QIODevice::WriteOnly) && old.write("the user's own file") > 0);
    old.close();
    // One target that no file may replace.
    QVERIFY(folder.mkdir(QStringLiteral("set-3.svg")));
    QVERIFY_THROWS_EXCEPTION(EExportError,
                             WriteSheetsSvg(folder.filePath(QStringLiteral("set.svg")), layout));
    QCOMPARE(contents(old.fileName()), QByteArray("the user's own file"));
    QCOMPARE(folder.entryList(QDir::Files | QDir::Hidden | QDir::System),
             QStringList{QStringLiteral("set-1.svg")});

    QVERIFY_THROWS_EXCEPTION(
        EExportError, WriteSheetsPdf(folder.filePath(QStringLiteral("no/such/set.pdf")), layout));
    QVERIFY_THROWS_EXCEPTION(EExportError,
                             WriteSheetsPdf(folder.filePath(QStringLiteral("set-3.svg")), layout));
    QCOMPARE(folder.entryList(QDir::Files | QDir::Hidden | QDir::System),
             QStringList{QStringLiteral("set-1.svg")});
}

void TestSheetFiles::svgNames() {
    QCOMPARE(SheetSvgFileNames(QStringLiteral("a/set.svg"), 1), QStringList{"a/set.svg"});
    QCOMPARE(SheetSvgFileNames(QStringLiteral("a.b/set.SVG"), 3),
             (QStringList{"a.b/set-1.SVG", "a.b/set-2.SVG", "a.b/set-3.SVG"}));
}

// Earlier sheets are known by the mark every sheet bears, and only by it.
void TestSheetFiles::sheetsBearTheProgramsMark() {
    TSheetSettings s;
    s.Set = TSheetSet::Both;
    const TSheetLayout layout(s);
    for (int i = 0; i < int(layout.Sheets().size()); ++i)
        QVERIFY2(IsSheetSvg(SheetSvg(layout, i).left(8192)), qPrintable(QString::number(i)));
    QVERIFY(!IsSheetSvg("<?xml version=\"1.0\"?>\n<svg><title>A drawing</title></svg>\n"));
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
    QTemporaryDir parent;
    // Reachable for the other user, whichever group it acts in.
    QVERIFY(QFile::setPermissions(parent.path(), QFile::permissions(parent.path()) |
                                                     QFileDevice::ExeGroup |
                                                     QFileDevice::ExeOther));
    const QString folder = parent.filePath(QStringLiteral("shared"));
    QVERIFY(QDir().mkdir(folder));
    QVERIFY(::chmod(QFile::encodeName(folder).constData(), 01777) == 0);
    const QString others = folder + QStringLiteral("/set-3.svg");
    QFile old(others);
    QVERIFY(old.open(QIODevice::WriteOnly) && old.write("root's") == 6);
    old.close();
    TSheetSettings s;
    s.Sets = 2; // four sheets
    const TSheetLayout layout(s);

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
    QCOMPARE(QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::System),
             QStringList{QStringLiteral("set-3.svg")});
    QCOMPARE(contents(others), QByteArray("root's"));
}

QTEST_MAIN(TestSheetFiles)
#include "test_sheet_files.moc"
