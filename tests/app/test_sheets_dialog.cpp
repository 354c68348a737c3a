// The "Make a set" window: it opens at the sheets' defaults with a control made from each
// setting's row, the preview follows every change, lengths take the locale's decimal point, a
// refused value is told under its field, whole, and holds the buttons back, the largest unit
// height that fits is offered, every label's access key reaches its control, and the save
// buttons write the sheets the preview shows.
#include "support/MainWindowFixture.h"
#include "support/UserActions.h"

#include "app/SheetsDialog.h"
#include "app/SheetsPreviewView.h"
#include "sheets/SheetSettingTable.h"
#include "sheets/SheetsPreview.h"
#include "widgets/MillimetreBox.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QtTest>

namespace {

template <typename Control> Control *named(TSheetsDialog &dialog, const char *name) {
    return controlOf<Control>(&dialog, name);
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

// The texts of the buttons shown, for a failure's message.
QString useLargestText(TSheetsDialog &dialog) {
    QStringList texts;
    for (QPushButton *b : dialog.findChildren<QPushButton *>())
        if (b->isVisibleTo(&dialog))
            texts << b->text();
    return texts.join(u'|');
}

// Types into a spin box or an edit as a user does: select all and type.
void type(QWidget *control, const QString &text) {
    if (auto *spin = qobject_cast<QAbstractSpinBox *>(control)) {
        spin->selectAll();
        QTest::keyClick(spin, Qt::Key_Delete);
        QTest::keyClicks(spin, text);
    } else {
        typeInto(qobject_cast<QLineEdit *>(control), text);
    }
}

// Counts the paints a widget receives.
class PaintCounter : public QObject {
public:
    explicit PaintCounter(QWidget *widget) { widget->installEventFilter(this); }
    int Paints = 0;

protected:
    bool eventFilter(QObject *, QEvent *event) override {
        Paints += event->type() == QEvent::Paint;
        return false;
    }
};

// The key after the single "&" of a control's text, or 0.
QChar accessKey(const QString &text) {
    const qsizetype at = text.indexOf('&');
    return at >= 0 && at + 1 < text.size() && text.count('&') == 1 ? text[at + 1].toUpper()
                                                                   : QChar();
}

} // namespace

class TestSheetsDialog : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void opensAtTheSettingsDefaults();
    void previewFollowsEveryChange();
    void choicesReachTheSheets_data();
    void choicesReachTheSheets();
    void lengthsTakeTheLocalesDecimalPoint_data();
    void lengthsTakeTheLocalesDecimalPoint();
    void refusedValuesAreToldAtTheirField_data();
    void refusedValuesAreToldAtTheirField();
    void largestUnitHeightIsOffered_data();
    void largestUnitHeightIsOffered();
    void aLongMessageIsShownWhole();
    void closedWindowGivesBackItsSheets();
    void keysFasterThanFramesAreDrawnOnce();
    void accessKeysReachTheirControls();
    void saveButtonsWriteTheSheets();
    void saveSvgTellsOfFilesLeftAlone();
    void laserChoicesAndTheCalibrationPiece();

private:
    MainWindowFixture windows;
};

void TestSheetsDialog::init() {
    windows.Open();
}

void TestSheetsDialog::cleanup() {
    windows.Close();
    QLocale::setDefault(QLocale::c());
}

void TestSheetsDialog::opensAtTheSettingsDefaults() {
    TSheetsDialog &dialog = *MainWindowFixture::SheetsWindow();
    int controls = 0;
    for (const TSheetSetting *setting : SheetSettings::All) {
        QWidget *control = dialog.findChild<QWidget *>(QLatin1String(setting->Name));
        QVERIFY2(control, setting->Name);
        ++controls;
        if (auto *length = qobject_cast<TMillimetreBox *>(control)) {
            QCOMPARE(setting->Unit, TSheetUnit::Millimetre);
            QCOMPARE(length->value(), setting->Default);
            QCOMPARE(length->minimum(), setting->Min);
            QCOMPARE(length->maximum(), setting->Max);
        } else if (auto *whole = qobject_cast<QSpinBox *>(control)) {
            QCOMPARE(whole->value(), int(setting->Default));
            QCOMPARE(whole->minimum(), int(setting->Min));
            QCOMPARE(whole->maximum(), int(setting->Max));
        } else if (auto *box = qobject_cast<QCheckBox *>(control)) {
            QCOMPARE(setting->Unit, TSheetUnit::Switch);
            QCOMPARE(box->isChecked(), setting->Default != 0);
        } else if (auto *combo = qobject_cast<QComboBox *>(control)) {
            QVERIFY2(combo->currentText().compare(QLatin1String(setting->DefaultText),
                                                  Qt::CaseInsensitive) == 0,
                     qPrintable(combo->currentText()));
        } else if (auto *edit = qobject_cast<QLineEdit *>(control)) {
            QCOMPARE(edit->text(), QLatin1String(setting->DefaultText));
        } else {
            QFAIL(setting->Name);
        }
    }
    QCOMPARE(controls, int(SheetSettings::All.size()));
    // And the sheets the window opens with are those of the settings' defaults.
    const TSheetSettings shown = dialog.Layout()->Settings(), defaults;
    QCOMPARE(shown.Set, defaults.Set);
    QCOMPARE(shown.Sets, defaults.Sets);
    QCOMPARE(shown.Numbers, defaults.Numbers);
    QCOMPARE(shown.ExtraCopy, defaults.ExtraCopy);
    QCOMPARE(shown.RodWidthMm, defaults.RodWidthMm);
    QCOMPARE(shown.UnitHeightMm, defaults.UnitHeightMm);
    QCOMPARE(shown.FontSize, defaults.FontSize);
    QCOMPARE(shown.PaperName, defaults.PaperName);
    QCOMPARE(shown.PaperMm, defaults.PaperMm);
    QCOMPARE(shown.Landscape, defaults.Landscape);
    QCOMPARE(shown.MarginMm, defaults.MarginMm);
    QCOMPARE(shown.GutterMm, defaults.GutterMm);
    QCOMPARE(shown.CutLines, defaults.CutLines);
    QCOMPARE(shown.CutColour, defaults.CutColour);
    QCOMPARE(shown.KerfMm, defaults.KerfMm);
}

void TestSheetsDialog::previewFollowsEveryChange() {
    TSheetsDialog &dialog = *MainWindowFixture::SheetsWindow();
    const QImage first = dialog.Preview();
    QVERIFY(!first.isNull());
    QCOMPARE(dialog.Layout()->Sheets().size(), std::size_t(2));
    auto *unitHeight = named<TMillimetreBox>(dialog, "unit-height-mm");
    QTest::keyClick(unitHeight, Qt::Key_End);
    QTest::keyClicks(unitHeight, "0");  // 5.50
    QVERIFY(dialog.Preview() == first); // the same value
    type(unitHeight, "3.5");
    QVERIFY(dialog.Preview() != first);
    const QImage smaller = dialog.Preview();
    named<QSpinBox>(dialog, "sets")->setValue(3);
    QVERIFY(dialog.Preview() != smaller);
    QVERIFY(dialog.Preview().width() > smaller.width()); // more sheets side by side
    QCOMPARE(dialog.Layout()->Settings().Sets, 3);
    // What the window paints, a part or the whole, is the preview's pixels there.
    QWidget *view = dialog.findChild<TSheetsPreviewView *>();
    const QImage preview = dialog.Preview().convertToFormat(QImage::Format_RGB32);
    for (const QRect &part : {QRect(300, 20, 420, 100), view->rect()}) {
        QCOMPARE(view->size(), preview.size());
        QCOMPARE(view->grab(part).toImage().convertToFormat(QImage::Format_RGB32),
                 preview.copy(part));
    }
}

void TestSheetsDialog::choicesReachTheSheets_data() {
    // clang-format off
    QTest::addColumn<QString>("set");
    QTest::addColumn<QString>("paper");
    QTest::addColumn<QString>("laidOutSet");
    QTest::addColumn<QString>("laidOutPaper");
    QTest::newRow("dividing, Letter") << "Dividing" << "Letter" << "dividing" << "Letter";
    QTest::newRow("multiplying, Legal") << "Multiplying" << "Legal" << "multiplying" << "Legal";
    QTest::newRow("both, A3") << "Both" << "A3" << "both" << "A3";
    QTest::newRow("custom paper") << "Multiplying" << "Custom" << "multiplying" << "300x200mm";
    // clang-format on
}

void TestSheetsDialog::choicesReachTheSheets() {
    QFETCH(QString, set);
    QFETCH(QString, paper);
    QFETCH(QString, laidOutSet);
    QFETCH(QString, laidOutPaper);
    TSheetsDialog &dialog = *MainWindowFixture::SheetsWindow();
    named<TMillimetreBox>(dialog, "unit-height-mm")->setValue(3.5); // fits every paper here
    named<QComboBox>(dialog, "set")->setCurrentText(set);
    auto *papers = named<QComboBox>(dialog, "paper");
    papers->setCurrentText(paper);
    QVERIFY(dialog.Layout());
    QCOMPARE(TSheetSettings::SetName(dialog.Layout()->Settings().Set), laidOutSet);
    QCOMPARE(dialog.Layout()->Settings().PaperName, laidOutPaper);
    // The custom paper's sides count only while it is chosen.
    const QList<TMillimetreBox *> sides = dialog.findChildren<TMillimetreBox *>("paper");
    QCOMPARE(sides.size(), 2);
    for (TMillimetreBox *side : sides)
        QCOMPARE(side->isEnabled(), paper == "Custom");
    sides.first()->setValue(150.25);
    QCOMPARE(dialog.Layout()->Settings().PaperName,
             paper == "Custom" ? QStringLiteral("150.25x200mm") : laidOutPaper);
}

void TestSheetsDialog::lengthsTakeTheLocalesDecimalPoint_data() {
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<double>("mm");
    QTest::addColumn<QString>("shown"); // 12.5 written in the locale
    QTest::newRow("C, point") << "C"
                              << "12.5" << 12.5 << "12.5";
    QTest::newRow("C, comma") << "C"
                              << "12,5" << 125.0 << "12.5"; // the comma is not typed
    QTest::newRow("German, comma") << "de_DE"
                                   << "12,5" << 12.5 << "12,5";
    QTest::newRow("German, point") << "de_DE"
                                   << "12.5" << 125.0 << "12,5";
    QTest::newRow("French, comma") << "fr_FR"
                                   << "7,25" << 7.25 << "12,5";
}

void TestSheetsDialog::lengthsTakeTheLocalesDecimalPoint() {
    QFETCH(QString, locale);
    QFETCH(QString, typed);
    QFETCH(double, mm);
    QFETCH(QString, shown);
    QLocale::setDefault(QLocale(locale));
    TSheetsDialog &dialog = *MainWindowFixture::SheetsWindow();
    auto *rodWidth = named<TMillimetreBox>(dialog, "rod-width-mm");
    QCOMPARE(rodWidth->text(), QStringLiteral("20"));
    type(rodWidth, typed);
    QCOMPARE(rodWidth->value(), mm);
    QCOMPARE(dialog.Layout() ? dialog.Layout()->Settings().RodWidthMm : -1, mm);
    rodWidth->setValue(12.5);
    QCOMPARE(rodWidth->text(), shown);
}

void TestSheetsDialog::refusedValuesAreToldAtTheirField_data() {
    // clang-format off
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("message");
    QTest::newRow("wider than the paper") << "rod-width-mm" << "195" << "widest that fits";
    QTest::newRow("gutter") << "gutter-mm" << "1" << "gutter";
    QTest::newRow("margins") << "margin-mm" << "99" << "margin";
    QTest::newRow("colour") << "cut-colour" << "red" << "#RRGGBB";
    QTest::newRow("numbers") << "for-numbers" << "12, x" << "\"x\"";
    // clang-format on
}

void TestSheetsDialog::refusedValuesAreToldAtTheirField() {
    QFETCH(QString, control);
    QFETCH(QString, text);
    QFETCH(QString, message);
    TSheetsDialog &dialog = *MainWindowFixture::SheetsWindow();
    QVERIFY(shownMessages(dialog).isEmpty());
    type(named<QWidget>(dialog, qPrintable(control)), text);
    QVERIFY(!dialog.Layout());
    const QStringList messages = shownMessages(dialog);
    QCOMPARE(messages.size(), 1);
    QVERIFY2(messages.first().contains(message, Qt::CaseInsensitive), qPrintable(messages.first()));
    for (const char *name : {"Print...", "Save PDF...", "Save SVG..."})
        QVERIFY(!button(dialog, name)->isEnabled());
}

void TestSheetsDialog::largestUnitHeightIsOffered_data() {
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("margin");
    QTest::addColumn<double>("largest");
    QTest::addColumn<QString>("shown"); // the largest as the field writes it
    // clang-format off
    QTest::newRow("C")                    << "C"     << "10" << 5.75 << "5.75";
    QTest::newRow("German")               << "de_DE" << "10" << 5.75 << "5,75";
    QTest::newRow("C, one place")         << "C"     << "11" << 5.7  << "5.7";
    QTest::newRow("German, one place")    << "de_DE" << "11" << 5.7  << "5,7";
    QTest::newRow("French, one place")    << "fr_FR" << "11" << 5.7  << "5,7";
    // clang-format on
}

// The button offers the largest unit height as the field writes it, in the field's locale, and
// puts that very value in the field.
void TestSheetsDialog::largestUnitHeightIsOffered() {
    QFETCH(QString, locale);
    QFETCH(QString, margin);
    QFETCH(double, largest);
    QFETCH(QString, shown);
    QLocale::setDefault(QLocale(locale));
    TSheetsDialog &dialog = *MainWindowFixture::SheetsWindow();
    type(named<TMillimetreBox>(dialog, "margin-mm"), margin);
    auto *unitHeight = named<TMillimetreBox>(dialog, "unit-height-mm");
    type(unitHeight, "9");
    QVERIFY(!dialog.Layout());
    QPushButton *use = button(dialog, QStringLiteral("Use %1 mm").arg(shown));
    QVERIFY2(use && use->isVisible(), qPrintable(useLargestText(dialog)));
    QTest::mouseClick(use, Qt::LeftButton);
    QCOMPARE(unitHeight->value(), largest);
    QCOMPARE(unitHeight->text(), shown);
    QVERIFY(dialog.Layout());
    QVERIFY(button(dialog, "Save PDF...")->isEnabled());
}

// A huge paste into the numbers: the message refusing it is shown whole, every line of it.
void TestSheetsDialog::aLongMessageIsShownWhole() {
    TSheetsDialog &dialog = *MainWindowFixture::SheetsWindow();
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    auto *numbers = named<QLineEdit>(dialog, "for-numbers");
    QApplication::clipboard()->setText(QString(20000, '7'));
    numbers->setFocus();
    QTest::keyClick(numbers, Qt::Key_V, Qt::ControlModifier);
    QLabel *shown = nullptr;
    for (QLabel *label : dialog.findChildren<QLabel *>())
        if (label->isVisibleTo(&dialog) && label->styleSheet().contains("color"))
            shown = label;
    QVERIFY(shown);
    QCOMPARE(shown->text(), "A number has at most 40 digits, not 20000");
    QApplication::processEvents();
    QVERIFY2(shown->height() >= shown->heightForWidth(shown->width()),
             qPrintable(QStringLiteral("%1 pixels high, %2 needed")
                            .arg(shown->height())
                            .arg(shown->heightForWidth(shown->width()))));
    QVERIFY(shown->width() >= shown->fontMetrics().horizontalAdvance("A number has at most"));
}

// The preview's sheets are drawn as they come into view and kept while the window shows; a
// closed window gives them back and draws them again when it opens.
void TestSheetsDialog::closedWindowGivesBackItsSheets() {
    TSheetsDialog &dialog = *MainWindowFixture::SheetsWindow();
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    auto *view = dialog.findChild<TSheetsPreviewView *>();
    QVERIFY(view);
    QTRY_VERIFY(view->DrawnSheets() > 0);
    const QImage before = dialog.Preview();
    dialog.close();
    QCOMPARE(view->DrawnSheets(), 0);
    QCOMPARE(MainWindowFixture::SheetsWindow(), &dialog);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    QTRY_VERIFY(view->DrawnSheets() > 0);
    QCOMPARE(dialog.Preview(), before);
}

// Keys typed faster than frames come are drawn once a frame, and the last one always: the
// window goes on between the keys as it does when a person types them.
void TestSheetsDialog::keysFasterThanFramesAreDrawnOnce() {
    TSheetsDialog &dialog = *MainWindowFixture::SheetsWindow();
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    auto *view = dialog.findChild<TSheetsPreviewView *>();
    QTRY_VERIFY(!view->InFrame());
    // A frame that outlasts all the keys on any machine.
    view->SetFrame(std::chrono::seconds(2));
    const PaintCounter counter(view);
    auto *margin = named<TMillimetreBox>(dialog, "margin-mm");
    margin->selectAll();
    for (const char key : {'1', '2', '.', '5'}) {
        QTest::keyClick(margin, key);
        QApplication::processEvents();
    }
    QCOMPARE(dialog.Layout()->Settings().MarginMm, 12.5);
    QCOMPARE(counter.Paints, 1); // the first key's sheets, at once
    QTRY_COMPARE_WITH_TIMEOUT(counter.Paints, 2, 10000);
    const QImage last = TSheetsPreview(*dialog.Layout()).Image();
    QCOMPARE(view->size(), last.size());
    QCOMPARE(view->grab().toImage().convertToFormat(QImage::Format_RGB32), last);
}

void TestSheetsDialog::accessKeysReachTheirControls() {
    TSheetsDialog &dialog = *MainWindowFixture::SheetsWindow();
    QMap<QChar, QString> keys;
    auto take = [&](const QString &text) {
        const QChar key = accessKey(text);
        QVERIFY2(!key.isNull() && key.isLetter(), qPrintable(text));
        QVERIFY2(!keys.contains(key), qPrintable(text + " and " + keys.value(key)));
        keys.insert(key, text);
    };
    QList<QLabel *> labels;
    for (QLabel *label : dialog.findChildren<QLabel *>())
        if (label->text().endsWith(':')) {
            QVERIFY2(label->buddy(), qPrintable(label->text()));
            take(label->text());
            labels << label;
        }
    QCOMPARE(labels.size(), 11);
    for (QAbstractButton *button : dialog.findChildren<QAbstractButton *>())
        if (button->isVisibleTo(&dialog))
            take(button->text());
    QCOMPARE(keys.size(), 21);

    for (QLabel *label : labels) {
        named<QComboBox>(dialog, "set")->setFocus();
        const QChar key = accessKey(label->text());
        QTest::keyClick(dialog.windowHandle(), Qt::Key(key.unicode()), Qt::AltModifier);
        QWidget *focus = QApplication::focusWidget();
        QVERIFY2(focus == label->buddy() || label->buddy()->isAncestorOf(focus),
                 qPrintable(label->text()));
    }
    // A check box's key toggles it.
    auto *landscape = named<QCheckBox>(dialog, "landscape");
    QTest::keyClick(dialog.windowHandle(), Qt::Key_L, Qt::AltModifier);
    QTRY_VERIFY(landscape->isChecked());
    QVERIFY(dialog.Layout()->Settings().Landscape);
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

// The laser's choices reach the sheets, and the calibration piece is saved as either file.
void TestSheetsDialog::laserChoicesAndTheCalibrationPiece() {
    QTemporaryDir dir;
    TSheetsDialog &dialog = *MainWindowFixture::SheetsWindow();
    auto *engrave = named<QComboBox>(dialog, "engrave");
    engrave->setCurrentIndex(engrave->findText(QStringLiteral("Lines")));
    named<QSpinBox>(dialog, "sets")->setValue(2);
    auto *perSet = named<QCheckBox>(dialog, "sheet-per-set");
    // On its box: the check box may be wider than its text, and a click beside the text misses.
    QTest::mouseClick(perSet, Qt::LeftButton, {}, QPoint(6, perSet->height() / 2));
    QVERIFY(dialog.Layout());
    QCOMPARE(dialog.Layout()->Settings().Engraving, TEngraving::Lines);
    QVERIFY(dialog.Layout()->Settings().SheetPerSet);
    QCOMPARE(dialog.Layout()->Sheets().size(), std::size_t(4)); // two sheets for each set
    // Rods for numbers are one set: nothing to put on sheets of their own.
    named<QLineEdit>(dialog, "for-numbers")->setText(QStringLiteral("8888"));
    QTest::keyClick(named<QLineEdit>(dialog, "for-numbers"), Qt::Key_End);
    QTest::keyClicks(named<QLineEdit>(dialog, "for-numbers"), QStringLiteral(" 1"));
    QVERIFY(!perSet->isEnabled());
    QVERIFY(!dialog.Layout()->Settings().SheetPerSet);

    QStringList offered;
    QString chosen = QStringLiteral("piece.pdf");
    dialog.AskFileName = [&](QWidget *, const QString &, const QString &,
                             const QList<TFileType> &types) {
        offered.clear();
        for (const TFileType &type : types)
            offered << type.Suffix;
        return dir.filePath(chosen);
    };
    QTest::mouseClick(button(dialog, "Calibration piece..."), Qt::LeftButton);
    QCOMPARE(offered, (QStringList{"svg", "pdf"}));
    QVERIFY(QFileInfo(dir.filePath("piece.pdf")).size() > 1000);
    chosen = QStringLiteral("piece.svg");
    QTest::mouseClick(button(dialog, "Calibration piece..."), Qt::LeftButton);
    QFile svg(dir.filePath("piece.svg"));
    QVERIFY(svg.open(QIODevice::ReadOnly));
    const QByteArray text = svg.readAll();
    QVERIFY(text.contains("Calibration piece"));
    QCOMPARE(text.count("<rect "), 2); // the rod and the square, cut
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
