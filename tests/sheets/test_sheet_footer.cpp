// The footer of the sheets, measured: in every language and on papers down to the narrowest the
// sheets are made for, its texts lie inside the band, apart from each other and from the scale's
// L, and the advice to print at actual size is always there; on an ordinary paper they stand
// where they always stood. The measures remembered for one sheet after another are the font's
// own, and place every sheet's texts where a sheet made alone has them.
#include "language/Language.h"
#include "sheets/SheetLayout.h"
#include "sheets/SheetPainter.h"
#include "sheets/SheetTextMetrics.h"

#include <QFontMetricsF>
#include <QtTest>

Q_DECLARE_METATYPE(TSheetSet)
Q_DECLARE_METATYPE(TSheetSettings)

namespace {

// A text's rectangle as it is drawn: its advance across, its ascent and descent round the
// baseline.
QRectF drawnRect(const TSheetText &text) {
    const QFontMetricsF metrics(SheetTextFont(text));
    return QRectF(text.Baseline.x(), text.Baseline.y() - metrics.ascent() / 10,
                  metrics.horizontalAdvance(text.Text) / 10,
                  (metrics.ascent() + metrics.descent()) / 10);
}

bool overlap(const QRectF &a, const QRectF &b) {
    return a.left() < b.right() && b.left() < a.right() && a.top() < b.bottom() &&
           b.top() < a.bottom();
}

// The texts of a sheet's footer: those whose baseline lies in its band.
std::vector<TSheetText> footerTexts(const TSheetLayout &layout, int sheet) {
    std::vector<TSheetText> texts;
    const QRectF &band = layout.Sheets().at(sheet).Footer;
    for (const TSheetText &text : SheetTexts(layout, sheet))
        if (text.Baseline.y() > band.top())
            texts.push_back(text);
    return texts;
}

QString describe(const std::vector<TSheetText> &texts) {
    QStringList described;
    for (const TSheetText &text : texts) {
        const QRectF r = drawnRect(text);
        described << QStringLiteral("\"%1\" %2,%3 %4x%5")
                         .arg(text.Text)
                         .arg(r.left())
                         .arg(r.top())
                         .arg(r.width())
                         .arg(r.height());
    }
    return described.join(QStringLiteral("; "));
}

TSheetSettings narrowSettings(double widthMm, TSheetSet set) {
    TSheetSettings s;
    s.SetCustomPaper(widthMm, 130);
    s.MarginMm = 0;
    s.RodWidthMm = 6;
    s.UnitHeightMm = 2.55;
    s.Set = set;
    return s;
}

} // namespace

class TestSheetFooter : public QObject {
    Q_OBJECT
private slots:
    void cleanup();

    void textsKeepApartOnEveryPaper_data();
    void textsKeepApartOnEveryPaper();
    void ordinaryPapersKeepTheirFooter();
    void longContentsAreCutShort();
    void rememberedMeasuresAreTheFonts();
    void sheetsOneAfterAnotherKeepTheirTexts_data();
    void sheetsOneAfterAnotherKeepTheirTexts();
};

void TestSheetFooter::cleanup() {
    QLocale::setDefault(QLocale::c());
}

void TestSheetFooter::textsKeepApartOnEveryPaper_data() {
    QTest::addColumn<QString>("language");
    QTest::addColumn<double>("width"); // of the printable area, at no margin
    QTest::addColumn<TSheetSet>("set");
    QTest::addColumn<int>("sets");
    // The narrowest paper the sheets take: the scale's 50 mm across.
    TSheetSettings narrowest = narrowSettings(50, TSheetSet::Multiplying);
    QVERIFY_THROWS_EXCEPTION(ESheetError, TSheetLayout(narrowSettings(49.9, TSheetSet::Both)));
    QVERIFY(!TSheetLayout(narrowest).Sheets().empty());
    for (const char *language : {"C", "de", "es", "fr", "it", "nl", "pt_BR"})
        for (const double width : {50.0, 52.0, 58.0, 66.0, 80.0, 100.0, 125.0, 150.0, 190.0})
            for (const auto &[set, sets] :
                 {std::pair(TSheetSet::Both, 30), std::pair(TSheetSet::Multiplying, 1)})
                QTest::addRow("%s, %g mm, %s", language, width,
                              set == TSheetSet::Both ? "both, 30 sets" : "one set")
                    << QString::fromLatin1(language) << width << set << sets;
}

void TestSheetFooter::textsKeepApartOnEveryPaper() {
    QFETCH(QString, language);
    QFETCH(double, width);
    QFETCH(TSheetSet, set);
    QFETCH(int, sets);
    TTranslations translations({QStringLiteral("--language"), language});
    QCOMPARE(translations.Loaded(), language != QLatin1String("C"));
    translations.Install();

    TSheetSettings s = narrowSettings(width, set);
    s.Sets = sets;
    s.ExtraCopy = true;
    const TSheetLayout layout(s);
    const int last = int(layout.Sheets().size()) - 1;
    for (const int i : {0, last}) {
        const TSheet &sheet = layout.Sheets()[i];
        const std::vector<TSheetText> texts = footerTexts(layout, i);
        const QString shown = describe(texts);
        bool advice = false, length = false;
        for (std::size_t a = 0; a < texts.size(); ++a) {
            const QRectF r = drawnRect(texts[a]);
            QVERIFY2(sheet.Footer.contains(r), qPrintable(shown));
            QVERIFY2(!overlap(r, sheet.ScaleBar), qPrintable(shown));
            QVERIFY2(!overlap(r, sheet.ScaleBarDown), qPrintable(shown));
            for (std::size_t b = 0; b < a; ++b)
                QVERIFY2(!overlap(r, drawnRect(texts[b])), qPrintable(shown));
            advice = advice || texts[a].Text.contains(sheet.Advice);
            length = length || texts[a].Text.startsWith(QStringLiteral("50 mm"));
        }
        QVERIFY2(advice, qPrintable(shown));
        QVERIFY2(length, qPrintable(shown));
        // The sheet's number goes only where the advice and the scale's length leave no room.
        if (width >= 58)
            QVERIFY2(shown.contains(sheet.Number), qPrintable(shown));
    }
}

void TestSheetFooter::ordinaryPapersKeepTheirFooter() {
    TSheetSettings s;
    s.Sets = 3;
    const TSheetLayout layout(s);
    const TSheet &sheet = layout.Sheets().front();
    const QRectF &f = sheet.Footer;
    const std::vector<TSheetText> texts = footerTexts(layout, 0);
    QCOMPARE(texts.size(), std::size_t(3));
    QCOMPARE(texts[0].Text, QStringLiteral("Multiplying set, 3 copies"));
    QCOMPARE(texts[0].Baseline, QPointF(f.left(), f.top() + 3.5));
    QCOMPARE(texts[1].Text, QStringLiteral("Sheet 1 of 5. Print at 100% (actual size)"));
    QCOMPARE(texts[1].Baseline, QPointF(f.left(), f.bottom() - 1));
    QCOMPARE(texts[2].Text, QStringLiteral("50 mm: measure it to check the scale"));
    // Ending 1 mm short of the scale's upright arm, 1 mm above its bar.
    QCOMPARE(drawnRect(texts[2]).right(), sheet.ScaleBarDown.left() - 1);
    QCOMPARE(texts[2].Baseline.y(), sheet.ScaleBar.top() - 1);
    for (const TSheetText &text : texts)
        QCOMPARE(text.SizeMm, 3.0);
}

// Contents too long for the room beside the scale's label are cut short, on an ordinary paper.
void TestSheetFooter::longContentsAreCutShort() {
    TSheetSettings s;
    s.SetPaper(QStringLiteral("Letter"));
    s.UnitHeightMm = 5;
    s.Set = TSheetSet::Both;
    s.ExtraCopy = true;
    s.Numbers = TSheetSettings::ParseNumbers(QStringLiteral("1234567890123456789012345, "
                                                            "1234567890123456789012345, "
                                                            "1234567890123456789012345"));
    const TSheetLayout layout(s);
    const std::vector<TSheetText> texts = footerTexts(layout, 0);
    QCOMPARE(texts.size(), std::size_t(3));
    const QString &contents = layout.Sheets().front().Contents;
    QVERIFY(texts[0].Text.endsWith(u'\u2026'));
    QVERIFY(contents.startsWith(texts[0].Text.chopped(1)));
    QVERIFY(drawnRect(texts[0]).right() < drawnRect(texts[2]).left());
    QCOMPARE(texts[0].SizeMm, 3.0);
}

void TestSheetFooter::rememberedMeasuresAreTheFonts() {
    TSheetTextMetrics metrics;
    const QString texts[] = {QStringLiteral("Sheet 1 of 5. Print at 100% (actual size)"),
                             QStringLiteral("Set 12"), QStringLiteral("50 mm"), QString()};
    // Sizes that round to one pixel size and sizes that do not, asked in turn, each twice.
    for (int round = 0; round < 2; ++round)
        for (const double size : {3.0, 2.0, 1.8, 1.76, 1.84, 1.7, 1.0, 0.04})
            for (const QString &text : texts) {
                const QFontMetricsF font(SheetTextFont({{}, {}, size}));
                QCOMPARE(metrics.Ascent(size), font.ascent());
                QCOMPARE(metrics.Descent(size), font.descent());
                QCOMPARE(metrics.Advance(size, text), font.horizontalAdvance(text));
                for (const double width : {0.0, 40.0, 200.0, 1000.0})
                    QCOMPARE(metrics.ElidedRight(size, text, width),
                             font.elidedText(text, Qt::ElideRight, width));
            }
}

void TestSheetFooter::sheetsOneAfterAnotherKeepTheirTexts_data() {
    QTest::addColumn<QString>("language");
    QTest::addColumn<TSheetSettings>("settings");
    TSheetSettings both;
    both.Set = TSheetSet::Both;
    both.Sets = 30;
    TSheetSettings small = narrowSettings(58, TSheetSet::Both);
    small.Sets = 12;
    small.ExtraCopy = true;
    TSheetSettings numbers;
    numbers.SetCustomPaper(120, 180);
    numbers.ExtraCopy = true;
    numbers.UnitHeightMm = 3;
    numbers.RodWidthMm = 9;
    numbers.Numbers = TSheetSettings::ParseNumbers(QStringLiteral("8888, 52749, 1234567890"));
    TSheetSettings landscape = both;
    landscape.Sets = 4;
    landscape.SetPaper(QStringLiteral("A3"));
    landscape.Landscape = true;
    landscape.SheetPerSet = true;
    for (const char *language : {"C", "de"}) {
        QTest::addRow("%s, both, 30 sets", language) << QString::fromLatin1(language) << both;
        QTest::addRow("%s, narrow paper", language) << QString::fromLatin1(language) << small;
        QTest::addRow("%s, for numbers", language) << QString::fromLatin1(language) << numbers;
        QTest::addRow("%s, A3 landscape", language) << QString::fromLatin1(language) << landscape;
    }
}

void TestSheetFooter::sheetsOneAfterAnotherKeepTheirTexts() {
    QFETCH(QString, language);
    QFETCH(TSheetSettings, settings);
    TTranslations translations({QStringLiteral("--language"), language});
    translations.Install();
    const TSheetLayout layout(settings);
    const int sheets = int(layout.Sheets().size());
    QVERIFY(sheets > 1);
    TSheetTexts shared(layout);
    // From the last sheet to the first, so that each is measured after the others.
    for (int i = sheets - 1; i >= 0; --i) {
        const std::vector<TSheetText> alone = SheetTexts(layout, i);
        const std::vector<TSheetText> texts = shared.Of(i);
        QCOMPARE(texts.size(), alone.size());
        for (std::size_t t = 0; t < texts.size(); ++t) {
            QCOMPARE(texts[t].Text, alone[t].Text);
            QCOMPARE(texts[t].Baseline, alone[t].Baseline);
            QCOMPARE(texts[t].SizeMm, alone[t].SizeMm);
            QCOMPARE(texts[t].Angle, alone[t].Angle);
            QCOMPARE(texts[t].Strip, alone[t].Strip);
        }
    }
}

QTEST_MAIN(TestSheetFooter)
#include "test_sheet_footer.moc"
