// The windows' texts in the user's language. Under a translator that marks every text it is
// asked for, every window shows no word outside the marks: nothing a person reads in a widget's
// text, tooltip, accessible name or description, or in an action, escapes translation. Under the
// German catalog the controls, a worked example's step and an error box read in German; without
// one they read as written.
#include "support/MainWindowFixture.h"

#include "app/PracticeWindow.h"
#include "app/U_DorvelleInfo.h"
#include "language/Language.h"

#include <QAbstractButton>
#include <QAction>
#include <QComboBox>
#include <QFile>
#include <QGroupBox>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QTextDocumentFragment>
#include <QTextEdit>
#include <QTranslator>
#include <QXmlStreamReader>

namespace {

constexpr QChar Open = u'\u27e6', Close = u'\u27e7';

// The pseudo-language: every text the program's catalog holds, and every text of Qt's own
// classes, between marks. A text the program translates but lupdate does not find in the
// sources is not in the catalog, and stays unmarked.
class TMarkingTranslator : public QTranslator {
public:
    TMarkingTranslator() {
        QFile file(QStringLiteral(DORVELLE_CATALOG));
        if (!file.open(QIODevice::ReadOnly))
            qFatal("cannot read %s", DORVELLE_CATALOG);
        QXmlStreamReader xml(&file);
        QString context;
        while (!xml.atEnd()) {
            if (xml.readNext() != QXmlStreamReader::StartElement)
                continue;
            if (xml.name() == u"name")
                context = xml.readElementText();
            else if (xml.name() == u"source")
                catalog_.insert({context, xml.readElementText()});
        }
    }
    bool isEmpty() const override { return false; }
    QString translate(const char *context, const char *source, const char *, int) const override {
        const QString text = QString::fromUtf8(source);
        const bool qts = context[0] == 'Q';
        return qts || catalog_.contains({QString::fromUtf8(context), text}) ? Open + text + Close
                                                                            : QString();
    }

private:
    QSet<QPair<QString, QString>> catalog_;
};

// What is left of a text outside the marks, rich text read as the person sees it.
QString unmarked(QString text) {
    if (Qt::mightBeRichText(text))
        text = QTextDocumentFragment::fromHtml(text).toPlainText();
    QString left;
    int depth = 0;
    for (const QChar c : text) {
        if (c == Open)
            ++depth;
        else if (c == Close)
            depth = std::max(0, depth - 1);
        else if (depth == 0)
            left += c;
    }
    // A problem's operator between numbers ("8563 x 4") is a sign, not a word; the papers'
    // names are names, as in Qt's own page set-up.
    static const QRegularExpression signsAndNames(
        QStringLiteral("(?<=\\d) x (?=\\d)|^(A4|A3|Letter|Legal)$"));
    return left.remove(signsAndNames);
}

bool hasWord(const QString &text) {
    return std::any_of(text.begin(), text.end(), [](QChar c) { return c.isLetter(); });
}

// Every text the widget shows a person, with what it is.
QList<QPair<QString, QString>> textsOf(QWidget *widget) {
    QList<QPair<QString, QString>> texts{
        {QStringLiteral("tooltip"), widget->toolTip()},
        {QStringLiteral("accessible name"), widget->accessibleName()},
        {QStringLiteral("accessible description"), widget->accessibleDescription()}};
    if (widget->isWindow())
        texts.append({QStringLiteral("title"), widget->windowTitle()});
    if (auto *label = qobject_cast<QLabel *>(widget))
        texts.append({QStringLiteral("text"), label->text()});
    if (auto *button = qobject_cast<QAbstractButton *>(widget))
        texts.append({QStringLiteral("text"), button->text()});
    if (auto *group = qobject_cast<QGroupBox *>(widget))
        texts.append({QStringLiteral("title"), group->title()});
    if (auto *edit = qobject_cast<QLineEdit *>(widget))
        texts.append({QStringLiteral("placeholder"), edit->placeholderText()});
    if (auto *spin = qobject_cast<QAbstractSpinBox *>(widget))
        texts.append({QStringLiteral("special value"), spin->specialValueText()});
    if (auto *memo = qobject_cast<QPlainTextEdit *>(widget))
        texts.append({QStringLiteral("text"), memo->toPlainText()});
    if (auto *rich = qobject_cast<QTextEdit *>(widget))
        texts.append({QStringLiteral("text"), rich->toPlainText()});
    if (auto *combo = qobject_cast<QComboBox *>(widget))
        for (int i = 0; i < combo->count(); ++i)
            texts.append({QStringLiteral("item"), combo->itemText(i)});
    for (QAction *action : widget->actions()) {
        texts.append({QStringLiteral("action"), action->text()});
        texts.append({QStringLiteral("action tooltip"),
                      action->toolTip() == QString(action->text()).remove(u'&')
                          ? QString()
                          : action->toolTip()});
    }
    return texts;
}

// Every window of the program, each with its pictures and sentences.
void openEveryWindow() {
    Form1->DrawItBtnClick(nullptr);
    Form1->SampleBtnClick(nullptr);
    Form1->BkgndBtnClick(nullptr);
    for (QWidget *worked : std::initializer_list<QWidget *>{MainWindowFixture::MultiplyWindow(),
                                                            MainWindowFixture::DivideWindow()}) {
        controlOf<QPushButton>(worked, "DrawBtn")->click();
        controlOf<QPushButton>(worked, "NextBtn")->click();
    }
    MainWindowFixture::SheetsWindow();
    Form1->PractiseClick(nullptr);
    auto *practice = Form1->findChild<TPracticeWindow *>();
    QVERIFY(practice);
    practice->CheckBtnClick();
    practice->WorksheetBtnClick();
    QCoreApplication::processEvents();
}

// The key of a text's access key ("&Print..." gives P), or none.
QChar accessKey(const QString &text) {
    const QKeySequence key = QKeySequence::mnemonic(text);
    return key.isEmpty() ? QChar() : QChar(key[0].key()).toUpper();
}

// The texts with an access key that are reached together: the controls of one window (its
// buttons, its labels with a buddy, its group boxes and its menu bar's menus), and the items of
// one menu. Each text with what it belongs to.
QList<QList<QPair<QString, QString>>> accessKeyGroups() {
    QList<QList<QPair<QString, QString>>> groups;
    auto name = [](const QObject *object) {
        return QStringLiteral("%1 %2").arg(QString::fromLatin1(object->metaObject()->className()),
                                           object->objectName());
    };
    auto actions = [&](const QWidget *owner, QList<QPair<QString, QString>> &group) {
        for (const QAction *action : owner->actions())
            if (!action->isSeparator())
                group.append({name(owner), action->text()});
    };
    for (QWidget *window : QApplication::topLevelWidgets()) {
        if (qobject_cast<QMenu *>(window) || !window->isVisible())
            continue;
        QList<QPair<QString, QString>> controls;
        for (QWidget *widget : window->findChildren<QWidget *>()) {
            if (widget->window() != window)
                continue;
            if (auto *button = qobject_cast<QAbstractButton *>(widget))
                controls.append({name(widget), button->text()});
            else if (auto *label = qobject_cast<QLabel *>(widget); label && label->buddy())
                controls.append({name(widget), label->text()});
            else if (auto *group = qobject_cast<QGroupBox *>(widget))
                controls.append({name(widget), group->title()});
            else if (auto *bar = qobject_cast<QMenuBar *>(widget))
                actions(bar, controls);
            // A widget whose actions are its menu, as the picture area's.
            if (widget->contextMenuPolicy() != Qt::DefaultContextMenu ||
                qobject_cast<QMenu *>(widget)) {
                QList<QPair<QString, QString>> items;
                actions(widget, items);
                groups.append(items);
            }
        }
        groups.append(controls);
        for (QMenu *menu : window->findChildren<QMenu *>()) {
            QList<QPair<QString, QString>> items;
            actions(menu, items);
            groups.append(items);
        }
    }
    return groups;
}

} // namespace

class TestWindowLanguage : public QObject {
    Q_OBJECT
private slots:
    void cleanup();

    void everyShownTextIsTranslated();
    void germanWindowsReadInGerman();
    void withoutACatalogTheTextsAreAsWritten();
    void accessKeysAreDistinctInEveryLanguage_data();
    void accessKeysAreDistinctInEveryLanguage();

private:
    MainWindowFixture windows;
};

void TestWindowLanguage::cleanup() {
    windows.Close();
}

void TestWindowLanguage::everyShownTextIsTranslated() {
    TMarkingTranslator marker;
    QCoreApplication::installTranslator(&marker);
    windows.Open();
    openEveryWindow();

    QStringList escaped;
    int checked = 0;
    for (QWidget *widget : QApplication::allWidgets()) {
        if (!widget->isVisible())
            continue;
        for (const auto &[what, text] : textsOf(widget)) {
            checked += !text.isEmpty();
            if (hasWord(unmarked(text)))
                escaped << QStringLiteral("%1 %2 (%3): \"%4\"")
                               .arg(QString::fromLatin1(widget->metaObject()->className()),
                                    widget->objectName(), what, text);
        }
    }
    QCoreApplication::removeTranslator(&marker);
    QVERIFY2(checked > 100, qPrintable(QString::number(checked)));
    QVERIFY2(escaped.isEmpty(), qPrintable(escaped.join(u'\n')));
}

void TestWindowLanguage::germanWindowsReadInGerman() {
    TTranslations german({QStringLiteral("--language"), QStringLiteral("de")});
    QVERIFY(german.Loaded());
    german.Install();
    windows.Open();
    QCOMPARE(Form1->DrawItBtn->text(), QStringLiteral("Zeichnen"));
    QCOMPARE(Form1->PrintBtn->text(), QStringLiteral("Ganzen Satz drucken"));
    QCOMPARE(Form1->windowTitle(), QStringLiteral("Dorvelles Rechenstäbe"));
    TMultiplyDialog *multiply = MainWindowFixture::MultiplyWindow();
    controlOf<QPushButton>(multiply, "DrawBtn")->click();
    controlOf<QPushButton>(multiply, "NextBtn")->click();
    QVERIFY2(
        controlOf<QLabel>(multiply, "StepLbl")->text().startsWith(QStringLiteral("Schritt 1 von ")),
        qPrintable(controlOf<QLabel>(multiply, "StepLbl")->text()));
    const ShownBox box =
        closeBoxDuring([] { TApplication::Run([] { Form1->SavePictureClick(nullptr); }); });
    QVERIFY(box.shown);
    QCOMPARE(box.text,
             QStringLiteral("Es gibt noch kein Bild zum Speichern: drücke zuerst „Zeichnen“."));
    // Qt's own buttons in German too.
    QStringList buttons;
    for (QAbstractButton *button : multiply->findChildren<QAbstractButton *>())
        buttons << button->text().remove(u'&');
    QVERIFY2(buttons.contains(QStringLiteral("Schließen")), qPrintable(buttons.join(u',')));
}

void TestWindowLanguage::withoutACatalogTheTextsAreAsWritten() {
    for (const char *code : {"en", "xx", "C"}) {
        TTranslations none({QStringLiteral("--language"), QString::fromLatin1(code)});
        QVERIFY2(!none.Loaded(), code);
    }
    windows.Open();
    QCOMPARE(Form1->DrawItBtn->text(), QStringLiteral("Draw it"));
    QCOMPARE(Form1->PrintBtn->text(), QStringLiteral("Print full rod set"));
    TMultiplyDialog *multiply = MainWindowFixture::MultiplyWindow();
    controlOf<QPushButton>(multiply, "DrawBtn")->click();
    controlOf<QPushButton>(multiply, "NextBtn")->click();
    QVERIFY2(
        controlOf<QLabel>(multiply, "StepLbl")->text().startsWith(QStringLiteral("Step 1 of ")),
        qPrintable(controlOf<QLabel>(multiply, "StepLbl")->text()));
    const ShownBox box =
        closeBoxDuring([] { TApplication::Run([] { Form1->SavePictureClick(nullptr); }); });
    QCOMPARE(box.text, QStringLiteral("There is no picture to save yet: press \"Draw it\" first."));
}

void TestWindowLanguage::accessKeysAreDistinctInEveryLanguage_data() {
    QTest::addColumn<QString>("language");
    for (const char *language : {"C", "de", "es", "fr", "it", "nl", "pt_BR"})
        QTest::newRow(language) << QString::fromLatin1(language);
}

// No two controls of a window, and no two items of a menu, share an access key.
void TestWindowLanguage::accessKeysAreDistinctInEveryLanguage() {
    QFETCH(QString, language);
    TTranslations translations({QStringLiteral("--language"), language});
    QCOMPARE(translations.Loaded(), language != QLatin1String("C"));
    translations.Install();
    windows.Open();
    openEveryWindow();
    // The practice window as it reads for a division too.
    QList<QList<QPair<QString, QString>>> groups = accessKeyGroups();
    controlOf<QComboBox>(Form1->findChild<TPracticeWindow *>(), "KindCmb")->setCurrentIndex(1);
    groups += accessKeyGroups();
    QStringList clashes;
    int keys = 0;
    for (const QList<QPair<QString, QString>> &group : groups) {
        QMap<QChar, QPair<QString, QString>> seen;
        for (const QPair<QString, QString> &control : group) {
            const QChar key = accessKey(control.second);
            if (key.isNull())
                continue;
            ++keys;
            if (seen.contains(key))
                clashes << QStringLiteral("%1: %2 \"%3\" and %4 \"%5\"")
                               .arg(key)
                               .arg(seen[key].first, seen[key].second, control.first,
                                    control.second);
            else
                seen.insert(key, control);
        }
    }
    QLocale::setDefault(QLocale::c());
    QVERIFY2(keys > 40, qPrintable(QString::number(keys)));
    QVERIFY2(clashes.isEmpty(), qPrintable(clashes.join(u'\n')));
}

WINDOW_TEST_MAIN(TestWindowLanguage)
#include "test_window_language.moc"
