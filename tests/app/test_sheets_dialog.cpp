// The "Make a set" window: the preview follows every change, a refused value is told beside its
// field and holds the buttons back, the largest unit height that fits is offered, and the save
// buttons write the sheets the preview shows.
#include "support/MainWindowFixture.h"
#include "support/UserActions.h"

#include "app/SheetsDialog.h"

#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QtTest>

namespace {

QLineEdit *edit(TSheetsDialog &dialog, const QString &name) {
    for (QLineEdit *e : dialog.findChildren<QLineEdit *>())
        if (e->accessibleName().startsWith(name))
            return e;
    return nullptr;
}

QPushButton *button(TSheetsDialog &dialog, const QString &text) {
    for (QPushButton *b : dialog.findChildren<QPushButton *>())
        if (b->text().remove('&') == text)
            return b;
    return nullptr;
}

QStringList shownMessages(TSheetsDialog &dialog) {
    QStringList messages;
    for (QLabel *label : dialog.findChildren<QLabel *>())
        if (label->isVisibleTo(&dialog) && label->styleSheet().contains("color"))
            messages << label->text();
    return messages;
}

} // namespace

class TestSheetsDialog : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void previewFollowsEveryChange();
    void refusedValuesAreToldAtTheirField_data();
    void refusedValuesAreToldAtTheirField();
    void largestUnitHeightIsOffered();
    void saveButtonsWriteTheSheets();
    void saveSvgTellsOfFilesLeftAlone();

private:
    MainWindowFixture windows;
};

void TestSheetsDialog::init() {
    windows.Open();
}

void TestSheetsDialog::cleanup() {
    windows.Close();
}

void TestSheetsDialog::previewFollowsEveryChange() {
    TSheetsDialog &dialog = *MainWindowFixture::SheetsWindow();
    const QImage first = dialog.Preview();
    QVERIFY(!first.isNull());
    QCOMPARE(dialog.Layout()->Sheets().size(), std::size_t(2));
    QTest::keyClicks(edit(dialog, "Unit height"), "0"); // 5.50
    QVERIFY(dialog.Preview() == first);                 // the same value
    edit(dialog, "Unit height")->setText("3.5");
    QVERIFY(dialog.Preview() != first);
    const QImage smaller = dialog.Preview();
    dialog.findChildren<QSpinBox *>().first()->setValue(3);
    QVERIFY(dialog.Preview() != smaller);
    QVERIFY(dialog.Preview().width() > smaller.width()); // more sheets side by side
    QCOMPARE(dialog.Layout()->Settings().Sets, 3);
}

void TestSheetsDialog::refusedValuesAreToldAtTheirField_data() {
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("message");
    QTest::newRow("rod width") << "Rod width"
                               << "abc"
                               << "millimetres";
    QTest::newRow("too wide") << "Rod width"
                              << "300"
                              << "rod width";
    QTest::newRow("gutter") << "Gutter"
                            << "1"
                            << "gutter";
    QTest::newRow("colour") << "Cut colour"
                            << "red"
                            << "#RRGGBB";
    QTest::newRow("kerf") << "Kerf"
                          << "9"
                          << "kerf";
}

void TestSheetsDialog::refusedValuesAreToldAtTheirField() {
    QFETCH(QString, field);
    QFETCH(QString, text);
    QFETCH(QString, message);
    TSheetsDialog &dialog = *MainWindowFixture::SheetsWindow();
    QVERIFY(shownMessages(dialog).isEmpty());
    QLineEdit *e = edit(dialog, field);
    QVERIFY(e);
    e->setText(text);
    QVERIFY(!dialog.Layout());
    const QStringList messages = shownMessages(dialog);
    QCOMPARE(messages.size(), 1);
    QVERIFY2(messages.first().contains(message, Qt::CaseInsensitive), qPrintable(messages.first()));
    for (const char *name : {"Print...", "Save PDF...", "Save SVG..."})
        QVERIFY(!button(dialog, name)->isEnabled());
}

void TestSheetsDialog::largestUnitHeightIsOffered() {
    TSheetsDialog &dialog = *MainWindowFixture::SheetsWindow();
    edit(dialog, "Unit height")->setText("9");
    QVERIFY(!dialog.Layout());
    QPushButton *use = button(dialog, "Use 5.75 mm");
    QVERIFY(use && use->isVisible());
    QTest::mouseClick(use, Qt::LeftButton);
    QCOMPARE(edit(dialog, "Unit height")->text(), QStringLiteral("5.75"));
    QVERIFY(dialog.Layout());
    QVERIFY(button(dialog, "Save PDF...")->isEnabled());
}

void TestSheetsDialog::saveButtonsWriteTheSheets() {
    QTemporaryDir dir;
    TSheetsDialog &dialog = *MainWindowFixture::SheetsWindow();
    QString asked;
    dialog.AskFileName = [&](QWidget *, const QString &, const QString &proposed,
                             const QList<TFileType> &types) {
        asked = types.first().Suffix;
        return dir.filePath(proposed);
    };
    QTest::mouseClick(button(dialog, "Save PDF..."), Qt::LeftButton);
    QCOMPARE(asked, QStringLiteral("pdf"));
    QVERIFY(QFileInfo(dir.filePath("rods.pdf")).size() > 1000);
    QTest::mouseClick(button(dialog, "Save SVG..."), Qt::LeftButton);
    QCOMPARE(asked, QStringLiteral("svg"));
    QCOMPARE(QDir(dir.path()).entryList({"*.svg"}), (QStringList{"rods-1.svg", "rods-2.svg"}));
}

// Saved again over the sheets of an earlier set: those the new set does not replace go, a file
// of their names that the program did not write stays and is named in a warning.
void TestSheetsDialog::saveSvgTellsOfFilesLeftAlone() {
    QTemporaryDir dir;
    TSheetsDialog &dialog = *MainWindowFixture::SheetsWindow();
    dialog.AskFileName = [&](QWidget *, const QString &, const QString &proposed,
                             const QList<TFileType> &) { return dir.filePath(proposed); };
    QTest::mouseClick(button(dialog, "Save SVG..."), Qt::LeftButton);
    QVERIFY(QFile::copy(dir.filePath("rods-1.svg"), dir.filePath("rods-3.svg")));
    QFile foreign(dir.filePath("rods-4.svg"));
    QVERIFY(foreign.open(QIODevice::WriteOnly) && foreign.write("mine") == 4);
    foreign.close();

    const ShownBox box =
        closeBoxDuring([&] { QTest::mouseClick(button(dialog, "Save SVG..."), Qt::LeftButton); });

    QVERIFY(box.shown);
    QCOMPARE(box.icon, QMessageBox::Warning);
    QCOMPARE(box.text, dir.filePath("rods-4.svg") +
                           " has the name of a sheet but was not written by this program; it "
                           "is left as it is");
    QCOMPARE(QDir(dir.path()).entryList({"*.svg"}),
             (QStringList{"rods-1.svg", "rods-2.svg", "rods-4.svg"}));
}

WINDOW_TEST_MAIN(TestSheetsDialog)
#include "test_sheets_dialog.moc"
