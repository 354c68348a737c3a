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

} // namespace

class TestWindowLanguage : public QObject {
    Q_OBJECT
private slots:
    void cleanup();

    void everyShownTextIsTranslated();
    void germanWindowsReadInGerman();
    void withoutACatalogTheTextsAreAsWritten();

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
    // Every window, each with its pictures and sentences.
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

WINDOW_TEST_MAIN(TestWindowLanguage)
#include "test_window_language.moc"
