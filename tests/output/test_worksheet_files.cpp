// Worksheets read back as a pupil and a teacher see them: the text of every page (pdftotext),
// the problems numbered on their pages with no answer there, the key's answers right against
// arithmetic of the test's own, the seed in every footer, and the files written whole or not at
// all.
#include "output/ExportError.h"
#include "output/WorksheetFiles.h"

#include <QDir>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

// Worksheets are written to PDF through WriteWorksheet, turned back into text by the external
// pdftotext, and compared with what the settings asked for. The settings helper builds the input,
// readBack sorts each page's text into problems, key lines, footers and loose digits, and
// expectedLine gives the answer those are held against. The later tests look at the folder
// instead: which names exist after a write or a refusal, and what the files hold. Most files go to
// one temporary folder shared by the tests, so each test there needs file names of its own.
Q_DECLARE_METATYPE(TAnswerKey)

namespace {

// The numbers stay as text, so that a test can count their digits and see a leading zero. Operand
// is the multiplier or the divisor.
struct TReadProblem {
    int Label;
    QString Number, Operand;
};

struct TReadBack {
    QStringList Pages;                    // each page's text, as pdftotext lays it out
    QList<TReadProblem> Problems;         // from the problem pages, in the order read
    QMap<int, QString> Key;               // label to the key's line
    QStringList Footers;                  // each page's last line
    QList<QStringList> ProblemPageDigits; // every number on each problem page but its footer
};

// The path found on the search path, or an empty string when the program is not installed;
// initTestCase turns that into a failure.
QString pdftotext() {
    return QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
}

// A problem page is told from a key page by its first line, and a division page from a
// multiplication page likewise. A run of pdftotext that gives no text comes back with no pages and
// no problems, so callers compare the counts before they index.
TReadBack readBack(const QString &file) {
    QProcess process;
    // The arguments go as a list without a shell, so the spaces and commas in the test files'
    // names need no quoting. The last "-" sends the text to standard output.
    process.start(pdftotext(), {QStringLiteral("-layout"), file, QStringLiteral("-")});
    process.waitForFinished();
    TReadBack read;
    read.Pages = QString::fromUtf8(process.readAllStandardOutput()).split(u'\f');
    // pdftotext ends each page with a form feed, so the split leaves an empty piece after the last
    // page. Kept, it would count as a page and spoil the page totals.
    if (read.Pages.constLast().trimmed().isEmpty())
        read.Pages.removeLast();
    // A multiplicand is read with its label, as in "3.  4821", and its multiplier from "x 7" on
    // the next line. A division has label, divisor and dividend on one line, as in "3.  12  5678".
    // The key's pattern allows single spaces only, so a match stops at the wide gap before the
    // next column; its remainder is optional because products have none.
    static const QRegularExpression multiplicand(QStringLiteral("(\\d+)\\.\\s+(\\d+)")),
        multiplier(QStringLiteral("x\\s+(\\d+)")),
        division(QStringLiteral("(\\d+)\\.\\s+(\\d+)\\s+(\\d+)")),
        keyLine(QStringLiteral("(\\d+)\\. (\\d+ [x/] \\d+ = \\d+(?: remainder \\d+)?)")),
        number(QStringLiteral("\\d+"));
    for (const QString &page : read.Pages) {
        QStringList lines = page.split(u'\n');
        while (!lines.isEmpty() && lines.constLast().trimmed().isEmpty())
            lines.removeLast();
        // The footer is taken off before any digits are gathered, since its seed, sizes and page
        // numbers would otherwise look like stray answers. A blank page still adds an empty
        // footer, which keeps Footers in step with Pages.
        read.Footers << (lines.isEmpty() ? QString() : lines.takeLast().trimmed());
        if (lines.isEmpty())
            continue;
        // A key page ends here, so its answers never reach ProblemPageDigits. A label read twice
        // would overwrite its first line and leave Key one short.
        if (lines.constFirst().trimmed().startsWith(QLatin1String("Answer key"))) {
            // The lines in columns, side by side.
            for (const QString &line : lines)
                for (const auto &match : keyLine.globalMatch(line))
                    read.Key[match.captured(1).toInt()] = match.captured(2);
            continue;
        }
        QStringList digits;
        for (const QString &line : lines)
            for (const auto &match : number.globalMatch(line))
                digits << match.captured();
        read.ProblemPageDigits << digits;
        const bool divide = lines.constFirst().trimmed().startsWith(QLatin1String("Division"));
        for (int i = 0; i < lines.size(); ++i) {
            if (divide) {
                // The divisor stands before the dividend on the page, so the captures are swapped:
                // "3.  12  5678" becomes label 3, Number 5678, Operand 12.
                for (const auto &match : division.globalMatch(lines[i]))
                    read.Problems.push_back(
                        {match.captured(1).toInt(), match.captured(3), match.captured(2)});
                continue;
            }
            QList<TReadProblem> row;
            for (const auto &match : multiplicand.globalMatch(lines[i]))
                row.push_back({match.captured(1).toInt(), match.captured(2), QString()});
            if (row.isEmpty() || i + 1 >= lines.size())
                continue;
            // Each problem's multiplier on the line under it, in the same order.
            int k = 0;
            // Multipliers are paired with the row by position. One too many is ignored; one too
            // few leaves an Operand empty, which the digit count in pagesReadBack catches.
            for (const auto &match : multiplier.globalMatch(lines[i + 1]))
                if (k < row.size())
                    row[k++].Operand = match.captured(1);
            read.Problems << row;
        }
    }
    return read;
}

// The answer line worked by the test's own arithmetic.
QString expectedLine(const TReadProblem &problem, bool divide) {
    // The largest product tested has 12 + 4 = 16 digits, well within 64 bits. A division needs a
    // divisor other than zero. The remainder is written even when it is zero: 1234567 by 89 gives
    // "1234567 / 89 = 13871 remainder 48", and 12 by 4 gives "12 / 4 = 3 remainder 0".
    const qulonglong a = problem.Number.toULongLong(), b = problem.Operand.toULongLong();
    if (divide)
        return QStringLiteral("%1 / %2 = %3 remainder %4").arg(a).arg(b).arg(a / b).arg(a % b);
    return QStringLiteral("%1 x %2 = %3").arg(a).arg(b).arg(a * b);
}

TPracticeSettings settings(TPracticeKind kind, int n, int m, int problems, std::uint32_t seed,
                           TAnswerKey key = TAnswerKey::After) {
    TPracticeSettings s;
    s.Kind = kind;
    s.NumberDigits = n;
    s.ByDigits = m;
    s.Problems = problems;
    s.Seed = seed;
    s.AnswerKey = key;
    return s;
}

// A file that cannot be opened gives an empty array, so comparing with a known text also fails
// when the file is gone.
QByteArray contents(const QString &file) {
    QFile f(file);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

} // namespace

class TestWorksheetFiles : public QObject {
    Q_OBJECT
private slots:
    // QtTest runs this before the other slots and skips them all if it fails, so they can rely on
    // pdftotext and on dir_.
    void initTestCase();
    void pagesReadBack_data();
    void pagesReadBack();
    void separateKeyAndNone();
    void keyFileNames_data();
    void keyFileNames();
    void sameSettingsSameProblems();
    void keyThatCannotBeWrittenLeavesBoth();
    void typedNameFollowsItsLinkBesideItsKey_data();
    void typedNameFollowsItsLinkBesideItsKey();
    void namesLeadingToOneFileAreRefused();
    void paperTooSmallIsRefused();

private:
    QTemporaryDir dir_;
};

void TestWorksheetFiles::initTestCase() {
    QVERIFY2(!pdftotext().isEmpty(), "pdftotext (poppler-utils) is needed to read the pages");
    QVERIFY(dir_.isValid());
}

void TestWorksheetFiles::pagesReadBack_data() {
    // clang-format off
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("numberDigits");
    QTest::addColumn<int>("byDigits");
    QTest::addColumn<int>("problems");
    QTest::addColumn<QString>("paper");
    QTest::addColumn<bool>("landscape");
    QTest::addColumn<QString>("sizes");
    // The kind travels through the table as an int and is cast back in pagesReadBack.
    const int m = int(TPracticeKind::Multiply), d = int(TPracticeKind::Divide);
    QTest::newRow("4 x 1, A4") << m << 4 << 1 << 20 << "A4" << false << "Multiplication of 4-digit numbers by 1-digit multipliers";
    QTest::newRow("12 x 4, Letter landscape") << m << 12 << 4 << 7 << "Letter" << true << "Multiplication of 12-digit numbers by 4-digit multipliers";
    // With no leading zero there are only 9 x 9 = 81 different problems of this size, so 72
    // distinct ones come close to using them up.
    QTest::newRow("1 x 1, many pages") << m << 1 << 1 << 72 << "A4" << false << "Multiplication of 1-digit numbers by 1-digit multipliers";
    QTest::newRow("6 / 1") << d << 6 << 1 << 25 << "A4" << false << "Division of 6-digit numbers by 1-digit divisors";
    QTest::newRow("7 / 3, A3") << d << 7 << 3 << 5 << "A3" << false << "Division of 7-digit numbers by 3-digit divisors";
    // clang-format on
}

void TestWorksheetFiles::pagesReadBack() {
    QFETCH(int, kind);
    QFETCH(int, numberDigits);
    QFETCH(int, byDigits);
    QFETCH(int, problems);
    QFETCH(QString, paper);
    QFETCH(bool, landscape);
    QFETCH(QString, sizes);
    // The seed is written out again in the footer expected at the end of this test; the two must
    // change together.
    TPracticeSettings s = settings(TPracticeKind(kind), numberDigits, byDigits, problems, 2024);
    s.Set(PracticeSettings::Paper, paper);
    s.Landscape = landscape;
    // The row's name becomes the file's name. A slash would be taken for a folder, so "6 / 1" is
    // written as "6 d 1.pdf".
    const QString file = dir_.filePath(
        QString::fromUtf8(QTest::currentDataTag()).replace(u'/', u'd') + QStringLiteral(".pdf"));
    QCOMPARE(WriteWorksheet(file, TWorksheetLayout(s)), QStringList{file});
    const TReadBack read = readBack(file);
    const bool divide = TPracticeKind(kind) == TPracticeKind::Divide;

    // Every problem once, numbered 1 to K in the order they were made, of the sizes asked.
    QCOMPARE(read.Problems.size(), problems);
    QSet<QString> different;
    for (int i = 0; i < problems; ++i) {
        const TReadProblem &problem = read.Problems[i];
        QCOMPARE(problem.Label, i + 1);
        QCOMPARE(problem.Number.size(), numberDigits);
        QCOMPARE(problem.Operand.size(), byDigits);
        QVERIFY(problem.Number[0] != u'0' && problem.Operand[0] != u'0');
        different << problem.Number + u'/' + problem.Operand;
    }
    QCOMPARE(different.size(), problems);

    // Nothing on a problem page but the numbers of its problems: no answer.
    QStringList shown;
    // The order of numbers on a page depends on the layout, so both lists are sorted and compared
    // as text. Repeats count: problem 3, 4821 by 7, accounts for one "3", one "4821" and one "7",
    // and a second "7" anywhere, even in the heading, fails.
    for (const QStringList &digits : read.ProblemPageDigits)
        shown << digits;
    QStringList expected;
    for (const TReadProblem &problem : read.Problems)
        expected << QString::number(problem.Label) << problem.Operand << problem.Number;
    shown.sort();
    expected.sort();
    QCOMPARE(shown, expected);

    // The key after them, right for every problem.
    QCOMPARE(read.Key.size(), problems);
    // A label missing from the key gives an empty string, which no expected line equals. With the
    // count above, this also rules out extra lines.
    for (const TReadProblem &problem : read.Problems)
        QCOMPARE(read.Key.value(problem.Label), expectedLine(problem, divide));

    // The kind, the sizes and the seed at the foot of every page.
    const int pages = int(read.Pages.size());
    // At least one page of problems and one of key, as the key starts on a page of its own.
    QVERIFY(pages >= 2);
    for (int page = 0; page < pages; ++page)
        QCOMPARE(
            read.Footers[page],
            QStringLiteral("%1, seed 2024 - page %2 of %3").arg(sizes).arg(page + 1).arg(pages));
}

void TestWorksheetFiles::separateKeyAndNone() {
    const QString file = dir_.filePath(QStringLiteral("separate.pdf"));
    const QString keyFile = dir_.filePath(QStringLiteral("separate-key.pdf"));
    QCOMPARE(WorksheetKeyFileName(file), keyFile);
    const TPracticeSettings s = settings(TPracticeKind::Divide, 5, 2, 12, 31, TAnswerKey::Separate);
    QCOMPARE(WriteWorksheet(file, TWorksheetLayout(s)), (QStringList{file, keyFile}));
    const TReadBack sheet = readBack(file), key = readBack(keyFile);
    QCOMPARE(sheet.Problems.size(), 12);
    QVERIFY(sheet.Key.isEmpty());
    QVERIFY(key.Problems.isEmpty());
    QCOMPARE(key.Key.size(), 12);
    for (const TReadProblem &problem : sheet.Problems)
        QCOMPARE(key.Key.value(problem.Label), expectedLine(problem, true));
    // The key in its own file counts its pages from 1, and its total leaves out the worksheet's
    // pages.
    QCOMPARE(key.Footers.constFirst(),
             QStringLiteral("Division of 5-digit numbers by 2-digit divisors, seed 31 - page 1 "
                            "of %1")
                 .arg(key.Pages.size()));

    const QString alone = dir_.filePath(QStringLiteral("alone.pdf"));
    QCOMPARE(WriteWorksheet(alone, TWorksheetLayout(settings(TPracticeKind::Multiply, 3, 2, 9, 31,
                                                             TAnswerKey::None))),
             QStringList{alone});
    const TReadBack none = readBack(alone);
    QCOMPARE(none.Problems.size(), 9);
    QVERIFY(none.Key.isEmpty());
    QVERIFY(!QFile::exists(dir_.filePath(QStringLiteral("alone-key.pdf"))));
}

// The "-key" goes before the last dot of the file's own name, and a name without a suffix gains
// ".pdf". A dot in a folder's name is no suffix.
void TestWorksheetFiles::keyFileNames_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("key");
    // clang-format off
    QTest::newRow("a PDF")              << "sheet.pdf"         << "sheet-key.pdf";
    QTest::newRow("its suffix kept")    << "sheet.PDF"         << "sheet-key.PDF";
    QTest::newRow("no suffix")          << "sheet"             << "sheet-key.pdf";
    QTest::newRow("a dot in a folder")  << "term.2/sheet"      << "term.2/sheet-key.pdf";
    QTest::newRow("two dots")           << "class.4b.pdf"      << "class.4b-key.pdf";
    // clang-format on
}

void TestWorksheetFiles::keyFileNames() {
    QFETCH(QString, name);
    QFETCH(QString, key);
    QCOMPARE(WorksheetKeyFileName(name), key);
}

void TestWorksheetFiles::sameSettingsSameProblems() {
    // Writes a worksheet and returns its problems as read back, in page order, so the comparisons
    // cover the order as well as the numbers.
    const auto problems = [&](std::uint32_t seed, const QString &name) {
        const QString file = dir_.filePath(name);
        WriteWorksheet(file, TWorksheetLayout(settings(TPracticeKind::Multiply, 5, 3, 10, seed)));
        QStringList texts;
        for (const TReadProblem &problem : readBack(file).Problems)
            texts << problem.Number + u'x' + problem.Operand;
        return texts;
    };
    const QStringList first = problems(77, QStringLiteral("first.pdf"));
    // Without this, two worksheets that both read back empty would pass as equal.
    QCOMPARE(first.size(), 10);
    QCOMPARE(problems(77, QStringLiteral("again.pdf")), first);
    QVERIFY(problems(78, QStringLiteral("other.pdf")) != first);
}

void TestWorksheetFiles::keyThatCannotBeWrittenLeavesBoth() {
    const QString file = dir_.filePath(QStringLiteral("kept.pdf"));
    {
        QFile old(file);
        QVERIFY(old.open(QIODevice::WriteOnly));
        old.write("the teacher's old worksheet");
    }
    // The key's name taken by a folder: neither file is written.
    QVERIFY(QDir(dir_.path()).mkdir(QStringLiteral("kept-key.pdf")));
    // Hidden entries are listed too, so a temporary file left behind by the failed write would
    // show in the second listing.
    const QStringList before = QDir(dir_.path()).entryList(QDir::AllEntries | QDir::Hidden);
    try {
        WriteWorksheet(file, TWorksheetLayout(settings(TPracticeKind::Multiply, 4, 1, 5, 1,
                                                       TAnswerKey::Separate)));
        QFAIL("written");
    } catch (const EExportError &error) {
        QVERIFY2(error.Message().contains(QLatin1String("kept-key.pdf")),
                 qPrintable(error.Message()));
    }
    QCOMPARE(contents(file), QByteArray("the teacher's old worksheet"));
    QCOMPARE(QDir(dir_.path()).entryList(QDir::AllEntries | QDir::Hidden), before);
}

void TestWorksheetFiles::typedNameFollowsItsLinkBesideItsKey_data() {
    QTest::addColumn<TAnswerKey>("key");
    QTest::newRow("key after") << TAnswerKey::After;
    QTest::newRow("separate key") << TAnswerKey::Separate;
}

// The name typed keeps pointing at the new worksheet, with a key or without; the key is written
// beside the name typed, not beside the file it leads to.
void TestWorksheetFiles::typedNameFollowsItsLinkBesideItsKey() {
    QFETCH(TAnswerKey, key);
    // A folder of its own, because the listings below must match exactly.
    QTemporaryDir dir;
    QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("kept")));
    const QString real = dir.filePath(QStringLiteral("kept/real.pdf"));
    const QString typed = dir.filePath(QStringLiteral("sheet.pdf"));
    QVERIFY(QFile(real).open(QIODevice::WriteOnly));
    // The link's target is relative to the folder the link is in, not to the working directory.
    // The file is created first so that the link leads somewhere.
    QVERIFY(QFile::link(QStringLiteral("kept/real.pdf"), typed));

    WriteWorksheet(typed, TWorksheetLayout(settings(TPracticeKind::Multiply, 3, 1, 4, 5, key)));

    // A write that replaced the name itself would leave a plain file here and the old, empty one
    // in the other folder.
    QVERIFY(QFileInfo(typed).isSymLink());
    QCOMPARE(readBack(real).Problems.size(), 4);
    const QStringList expected =
        key == TAnswerKey::Separate
            ? QStringList{QStringLiteral("kept"), QStringLiteral("sheet-key.pdf"),
                          QStringLiteral("sheet.pdf")}
            : QStringList{QStringLiteral("kept"), QStringLiteral("sheet.pdf")};
    QCOMPARE(QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
             expected);
    // Neither a key nor a temporary file may be left beside the file the link leads to.
    QCOMPARE(QDir(dir.filePath(QStringLiteral("kept"))).entryList(QDir::Files | QDir::Hidden),
             QStringList{QStringLiteral("real.pdf")});
}

// A name typed that leads to the key's own file: the worksheet would be lost under its key.
void TestWorksheetFiles::namesLeadingToOneFileAreRefused() {
    QTemporaryDir dir;
    const QString typed = dir.filePath(QStringLiteral("sheet.pdf"));
    const QString keyFile = dir.filePath(QStringLiteral("sheet-key.pdf"));
    {
        QFile old(keyFile);
        QVERIFY(old.open(QIODevice::WriteOnly));
        old.write("last year's key");
    }
    // The key for "sheet.pdf" is named "sheet-key.pdf", which is just where this link leads, so
    // both outputs would end in one file.
    QVERIFY(QFile::link(QStringLiteral("sheet-key.pdf"), typed));
    try {
        WriteWorksheet(typed, TWorksheetLayout(settings(TPracticeKind::Multiply, 3, 1, 4, 5,
                                                        TAnswerKey::Separate)));
        QFAIL("written");
    } catch (const EExportError &error) {
        QCOMPARE(
            error.Message(),
            QStringLiteral("Cannot write %1: it leads to the same file as %2").arg(keyFile, typed));
    }
    QCOMPARE(contents(keyFile), QByteArray("last year's key"));
    QCOMPARE(QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
             (QStringList{QStringLiteral("sheet-key.pdf"), QStringLiteral("sheet.pdf")}));
}

void TestWorksheetFiles::paperTooSmallIsRefused() {
    TPracticeSettings s = settings(TPracticeKind::Divide, 12, 3, 5, 1);
    s.Set(PracticeSettings::Paper, QStringLiteral("100x100mm"));
    try {
        // The refusal comes from laying out the page, before any file is named or written.
        TWorksheetLayout layout(s);
        QFAIL("laid out");
    } catch (const EPracticeError &error) {
        // The error carries the setting at fault, so a caller can tell which one to point at; the
        // message reads on from that setting's name.
        QCOMPARE(QLatin1String(error.Setting().Name), QLatin1String("paper"));
        QVERIFY2(error.Message().startsWith(QLatin1String("is too small for a problem of these "
                                                          "sizes")),
                 qPrintable(error.Message()));
    }
}

QTEST_MAIN(TestWorksheetFiles)
#include "test_worksheet_files.moc"
