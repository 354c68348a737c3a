// The picture area's menu: saving the drawing, copying it, the print preview and the
// multiplication window; none of them disturbs the usage sample.
#include "support/MainWindowFixture.h"

#include "app/DivideDialog.h"
#include "app/MultiplyDialog.h"
#include "app/U_DorvelleInfo.h"
#include "canvas/Bitmap.h"
#include "division/DivisionSet.h"
#include "multiply/MultiplyRender.h"
#include "support/RodSets.h"
#include "widgets/Application.h"
#include "widgets/PrintPreview.h"
#include "widgets/Printer.h"

#include <QAction>
#include <QClipboard>
#include <QComboBox>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QGraphicsItem>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPrintDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QProcess>
#include <QRadioButton>
#include <QScopeGuard>
#include <QStandardPaths>
#include <QSvgRenderer>
#include <QTemporaryDir>
#include <QTranslator>

class TestPictureMenu : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void offersItsActions();
    void savesTheDrawing_data();
    void savesTheDrawing();
    void saveBeforeAnyDrawingSaysSo();
    void saveStartsInTheUsersFolders();
    void copiesThePicture();
    void copiesWhatTheSampleShows_data();
    void copiesWhatTheSampleShows();
    void previewsThePrintedPage();
    void previewLaysOutThePageAsThePrintJob_data();
    void previewLaysOutThePageAsThePrintJob();
    void printsFromThePreviewByThePrintCommand();
    void savedPdfFollowsThePageSetUp();
    void opensOneWorkedExampleWindow_data();
    void opensOneWorkedExampleWindow();
    void workedExampleWindowKeepsItsStateWhenClosed_data();
    void workedExampleWindowKeepsItsStateWhenClosed();
    void multiplicationWindowSavesItsOwnPicture();
    void divisionWindowSavesAndCopiesItsOwnPicture();
    void drawsAndSavesTheDivisionSet();
    void anotherWindowKeepsTheSample();
    void pictureMenuClosesWithItsWindow_data();
    void pictureMenuClosesWithItsWindow();

private:
    // Opens the print preview by the menu, hands it to `look` once it shows and closes it. What
    // shows instead is closed after ten seconds, and the test fails naming it.
    void inPreview(const std::function<void(TPrintPreview *)> &look);
    // What the preview shows; a null image when it did not show.
    QImage previewedPage();
    QAction *action(const QString &text) const;
    // Chooses `fileName` in the dialog as the user does: its folder, and its name typed.
    static void chooseFile(QFileDialog *dialog, const QString &fileName);
    // Runs `action`; answers the file dialog it opens with the type and the name typed.
    static void answerFileDialog(const std::function<void()> &action, const QString &type,
                                 const QString &fileName);
    template <typename Window>
    void keepsItsStateWhenClosed(const QString &shortcut, const QStringList &typed,
                                 const QString &keys, int step);
    MainWindowFixture windows;
};

void TestPictureMenu::init() {
    windows.Open();
}

void TestPictureMenu::cleanup() {
    windows.Close();
}

QAction *TestPictureMenu::action(const QString &text) const {
    for (QAction *a : Form1->Image1->actions())
        if (a->text() == text)
            return a;
    return nullptr;
}

void TestPictureMenu::chooseFile(QFileDialog *dialog, const QString &fileName) {
    dialog->selectFile(fileName);
    // selectFile leaves the name as it is while the name's edit has the focus, which it has
    // once the dialog is active.
    if (auto *name = dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit")))
        name->setText(QFileInfo(fileName).fileName());
}

void TestPictureMenu::answerFileDialog(const std::function<void()> &action, const QString &type,
                                       const QString &fileName) {
    QTimer timer;
    timer.setInterval(20);
    QObject::connect(&timer, &QTimer::timeout, [&] {
        if (auto *dialog = qobject_cast<QFileDialog *>(QApplication::activeModalWidget())) {
            const QString filter = dialog->nameFilters().filter(type).value(0);
            dialog->selectNameFilter(filter);
            emit dialog->filterSelected(filter);
            chooseFile(dialog, fileName);
            QMetaObject::invokeMethod(dialog, "accept", Qt::QueuedConnection);
        }
    });
    timer.start();
    action();
}

void TestPictureMenu::offersItsActions() {
    QCOMPARE(Form1->Image1->contextMenuPolicy(), Qt::ActionsContextMenu);
    const struct {
        const char *text, *shortcut;
    } expected[] = {{"Save picture as...", "Ctrl+S"},
                    {"Copy picture", "Ctrl+Shift+C"},
                    {"Print preview...", "Ctrl+Shift+P"},
                    {"Multiply a number...", "Ctrl+M"},
                    {"Draw division set", ""},
                    {"Print division set...", ""},
                    {"Divide a number...", "Ctrl+D"},
                    {"Make a set...", "Ctrl+Shift+M"}};
    for (const auto &e : expected) {
        QAction *a = action(QString::fromUtf8(e.text));
        QVERIFY2(a, e.text);
        QCOMPARE(a->shortcut(), QKeySequence(QString::fromUtf8(e.shortcut)));
        QVERIFY(Form1->actions().contains(a));
    }
}

void TestPictureMenu::savesTheDrawing_data() {
    QTest::addColumn<bool>("allRods");
    QTest::addColumn<bool>("allBoxes");
    QTest::newRow("full set") << true << true;
    QTest::newRow("one box of every rod") << true << false;
    QTest::newRow("every box of one rod") << false << true;
    QTest::newRow("one box") << false << false;
}

void TestPictureMenu::savesTheDrawing() {
    QFETCH(bool, allRods);
    QFETCH(bool, allBoxes);
    Form1->RodRadioGrp->Item(allRods ? 1 : 0)->click();
    Form1->IndexRadioGrp->Item(allBoxes ? 1 : 0)->click();
    typeInto(Form1->BarWidthEdt, "33");
    Form1->DrawItBtn->click();
    const QImage drawn = Form1->Image1->Picture()->Image();

    QTemporaryDir dir;
    const QString png = dir.filePath("rods.png"), svg = dir.filePath("rods.svg");
    answerFileDialog([&] { action("Save picture as...")->trigger(); }, "PNG", png);
    QImage saved(png);
    QVERIFY(!saved.isNull());
    QCOMPARE(saved.convertToFormat(QImage::Format_RGB32),
             drawn.convertToFormat(QImage::Format_RGB32));

    Form1->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(Form1));
    // A name typed without its suffix takes the chosen type's.
    answerFileDialog([&] { QTest::keySequence(Form1, QKeySequence::Save); }, "SVG",
                     dir.filePath("rods"));
    QSvgRenderer renderer(svg);
    QVERIFY(renderer.isValid());
    QCOMPARE(renderer.defaultSize(), drawn.size());

    // The dialog remembers the folder in the tests' own configuration, never in the user's.
    auto remembers = [&](const QString &settings) {
        QFile file(settings);
        return file.open(QIODevice::ReadOnly) && file.readAll().contains(dir.path().toUtf8());
    };
    const QString users = QDir::homePath() + QStringLiteral("/.config/QtProject.conf");
    const QString tests = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
                          QStringLiteral("/QtProject.conf");
    QVERIFY(remembers(tests));
    QVERIFY2(!remembers(users), qPrintable(users));
}

void TestPictureMenu::saveStartsInTheUsersFolders() {
    // The user's folders as the desktop names them, in a scratch folder of their own.
    QTemporaryDir scratch;
    const QString pictures = scratch.filePath("Bilder"), documents = scratch.filePath("Papiere"),
                  elsewhere = scratch.filePath("elsewhere");
    for (const QString &folder : {pictures, documents, elsewhere, scratch.filePath("config")})
        QVERIFY(QDir().mkpath(folder));
    QFile dirs(scratch.filePath("config/user-dirs.dirs"));
    QVERIFY(dirs.open(QIODevice::WriteOnly));
    dirs.write(QStringLiteral("XDG_PICTURES_DIR=\"%1\"\nXDG_DOCUMENTS_DIR=\"%2\"\n")
                   .arg(pictures, documents)
                   .toUtf8());
    dirs.close();
    const QByteArray config = qgetenv("XDG_CONFIG_HOME");
    qputenv("XDG_CONFIG_HOME", scratch.filePath("config").toUtf8());
    auto restore = qScopeGuard([&] { qputenv("XDG_CONFIG_HOME", config); });

    Form1->DrawItBtn->click();
    // Runs the Save command; records the folder shown at first and after choosing each type,
    // then saves to `saveTo` or, when it is empty, cancels.
    auto foldersShown = [&](const QStringList &types, const QString &saveTo) {
        QStringList shown;
        QTimer timer;
        timer.setInterval(20);
        connect(&timer, &QTimer::timeout, [&] {
            auto *dialog = qobject_cast<QFileDialog *>(QApplication::activeModalWidget());
            if (!dialog)
                return;
            timer.stop();
            // As the user meets it: active, with the focus in the name's edit.
            if (!QTest::qWaitForWindowActive(dialog)) {
                dialog->reject();
                QFAIL("The save dialog did not become active");
            }
            shown << dialog->directory().absolutePath();
            for (const QString &type : types) {
                const QString filter = dialog->nameFilters().filter(type).value(0);
                dialog->selectNameFilter(filter);
                emit dialog->filterSelected(filter);
                shown << dialog->directory().absolutePath();
            }
            if (saveTo.isEmpty()) {
                dialog->reject();
                return;
            }
            chooseFile(dialog, saveTo);
            QMetaObject::invokeMethod(dialog, "accept", Qt::QueuedConnection);
        });
        timer.start();
        Form1->activateWindow();
        action("Save picture as...")->trigger();
        return shown;
    };
    QCOMPARE(foldersShown({"PDF", "SVG"}, elsewhere + "/rods.png"),
             (QStringList{pictures, documents, pictures}));
    QVERIFY(QFile::exists(elsewhere + "/rods.png"));
    QVERIFY(QDir::currentPath() != pictures);
    // Next time where the user saved last, whatever type is chosen.
    QCOMPARE(foldersShown({"PDF"}, QString()), (QStringList{elsewhere, elsewhere}));
}

void TestPictureMenu::saveBeforeAnyDrawingSaysSo() {
    const ShownBox box = closeBoxDuring([&] { action("Save picture as...")->trigger(); });
    QVERIFY(box.shown);
    QVERIFY(box.text.contains(u"Draw it"));
}

void TestPictureMenu::copiesThePicture() {
    Form1->DrawItBtn->click();
    QApplication::clipboard()->clear();
    QTest::keySequence(Form1, QKeySequence(QStringLiteral("Ctrl+Shift+C")));
    const QImage copied = QApplication::clipboard()->image();
    QCOMPARE(copied.convertToFormat(QImage::Format_RGB32),
             Form1->Image1->Picture()->Image().convertToFormat(QImage::Format_RGB32));
}

void TestPictureMenu::copiesWhatTheSampleShows_data() {
    QTest::addColumn<bool>("fullSet");
    QTest::newRow("over a smaller box") << false;
    QTest::newRow("over the larger full set") << true;
}

void TestPictureMenu::copiesWhatTheSampleShows() {
    QFETCH(bool, fullSet);
    if (!fullSet) {
        Form1->RodRadioGrp->Item(0)->click();
        Form1->IndexRadioGrp->Item(0)->click();
    }
    Form1->DrawItBtn->click();
    QTest::mouseClick(Form1->SampleBtn, Qt::LeftButton);
    QApplication::clipboard()->clear();
    QTest::keySequence(Form1, QKeySequence(QStringLiteral("Ctrl+Shift+C")));
    const QImage copied = QApplication::clipboard()->image().convertToFormat(QImage::Format_RGB32);
    const QImage bitmap = Form1->Image1->Picture()->Image().convertToFormat(QImage::Format_RGB32);

    // The sample's area, with the bitmap's part of it and the window behind the rest.
    QCOMPARE(copied.size(), QSize(264, 372));
    const QRect covered = QRect(0, 0, 264, 372) & bitmap.rect();
    QCOMPARE(copied.copy(covered), bitmap.copy(covered));
    if (!fullSet) {
        const QColor behind = Form1->Client->palette().color(QPalette::Button);
        QCOMPARE(copied.pixelColor(100, 200), behind);
        QCOMPARE(copied.pixelColor(263, 371), behind);
    }
    QVERIFY(Form1->UsageMemo1->isVisible());

    // Once the sample is gone, the whole bitmap again.
    QTest::mouseClick(Form1->DigitEdt, Qt::LeftButton);
    QTest::keySequence(Form1, QKeySequence(QStringLiteral("Ctrl+Shift+C")));
    QCOMPARE(QApplication::clipboard()->image().convertToFormat(QImage::Format_RGB32), bitmap);
}

// Letter landscape set up for the printer, as the print preview's page set-up does: the window's
// PDF is that page.
void TestPictureMenu::savedPdfFollowsThePageSetUp() {
    const QString pdfinfo = QStandardPaths::findExecutable(QStringLiteral("pdfinfo"));
    if (pdfinfo.isEmpty())
        QSKIP("pdfinfo is not installed: the saved page cannot be read back");
    // The window fixture puts the printer's page layout back after the test.
    const QPageLayout before = Printer().pageLayout();
    Form1->DrawItBtn->click();

    // What the preview's page set-up stores when Letter landscape is accepted there.
    Printer().setPageLayout(QPageLayout(QPageSize(QPageSize::Letter), QPageLayout::Landscape,
                                        before.margins(), before.units()));
    QCOMPARE(Printer().pageLayout().pageSize().id(), QPageSize::Letter);
    QCOMPARE(Printer().pageLayout().orientation(), QPageLayout::Landscape);

    Form1->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(Form1));
    QTemporaryDir dir;
    const QString pdf = dir.filePath("set.pdf");
    answerFileDialog([&] { action("Save picture as...")->trigger(); }, "PDF", pdf);
    QProcess info;
    info.start(pdfinfo, {pdf});
    QVERIFY(info.waitForFinished());
    const QString shown = QString::fromUtf8(info.readAllStandardOutput());
    QVERIFY2(shown.contains(QStringLiteral("Page size:       792 x 612 pts (letter)")),
             qPrintable(shown));
    QVERIFY2(
        shown.contains(QStringLiteral("Title:           Dorvelle's Multiplying Rods - full set")),
        qPrintable(shown));
}

void TestPictureMenu::inPreview(const std::function<void(TPrintPreview *)> &look) {
    bool shown = false;
    QStringList instead;
    QTimer timer;
    timer.setInterval(50);
    QElapsedTimer waited;
    waited.start();
    connect(&timer, &QTimer::timeout, [&] {
        QWidget *modal = QApplication::activeModalWidget();
        if (auto *preview = qobject_cast<TPrintPreview *>(modal)) {
            timer.stop();
            shown = true;
            look(preview);
            preview->reject();
        } else if (modal && waited.hasExpired(10000)) {
            const auto *box = qobject_cast<QMessageBox *>(modal);
            instead << QStringLiteral("%1 \"%2\"%3")
                           .arg(QLatin1String(modal->metaObject()->className()),
                                modal->windowTitle(),
                                box ? QStringLiteral(": ") + box->text() : QString());
            modal->close();
        }
    });
    timer.start();
    action("Print preview...")->trigger();
    timer.stop();
    if (!shown)
        QTest::qFail(
            qPrintable(QStringLiteral("No print preview showed; %1")
                           .arg(instead.isEmpty() ? QStringLiteral("nothing else either")
                                                  : QStringLiteral("shown instead: ") +
                                                        instead.join(QStringLiteral(", ")))),
            __FILE__, __LINE__);
}

QImage TestPictureMenu::previewedPage() {
    QImage page;
    inPreview([&](TPrintPreview *preview) {
        auto *view = preview->findChild<QPrintPreviewWidget *>();
        QVERIFY(view);
        view->setZoomMode(QPrintPreviewWidget::FitInView);
        view->resize(400, 500);
        page = view->grab().toImage();
    });
    return page;
}

// The preview shows the page of the set the picture shows, and looking at it changes nothing
// of the window's rod set.
void TestPictureMenu::previewsThePrintedPage() {
    Form1->DrawItBtn->click();
    const TRodSet before = *Form1->RodSet;
    const QImage multiplying = previewedPage();
    QVERIFY(!multiplying.isNull());
    QCOMPARE(Form1->RodSet->RodWidth, before.RodWidth);
    QCOMPARE(Form1->RodSet->UnitHeight, before.UnitHeight);
    QCOMPARE(Form1->RodSet->RodGap, before.RodGap);

    action("Draw division set")->trigger();
    const QImage dividing = previewedPage();
    QVERIFY(!dividing.isNull());
    QVERIFY(dividing != multiplying);
    Form1->DrawItBtn->click();
    QCOMPARE(previewedPage(), multiplying);
}

void TestPictureMenu::previewLaysOutThePageAsThePrintJob_data() {
    QTest::addColumn<QPageSize::PageSizeId>("paper");
    QTest::addColumn<QPageLayout::Orientation>("orientation");
    // The orientation the preview's own button turns the page to, if any.
    QTest::addColumn<QString>("turnedTo");
    // The test printer cannot print a quarter inch at the left and right of its upright paper,
    // so at the top and bottom of a landscape page; it prints at 600 dots per inch.
    QTest::newRow("A4 landscape") << QPageSize::A4 << QPageLayout::Landscape << QString();
    QTest::newRow("Letter landscape") << QPageSize::Letter << QPageLayout::Landscape << QString();
    QTest::newRow("A4 portrait") << QPageSize::A4 << QPageLayout::Portrait << QString();
    QTest::newRow("A4 turned in the preview")
        << QPageSize::A4 << QPageLayout::Portrait << QStringLiteral("Landscape");
    QTest::newRow("Letter turned back in the preview")
        << QPageSize::Letter << QPageLayout::Landscape << QStringLiteral("Portrait");
}

// The page the preview shows is the page the print job lays out for the same printer and
// paper: the printable area for the orientation, in the printer's own resolution, and the set
// drawn on it where the job draws it, with the job's unit height and rod width.
void TestPictureMenu::previewLaysOutThePageAsThePrintJob() {
    QFETCH(QPageSize::PageSizeId, paper);
    QFETCH(QPageLayout::Orientation, orientation);
    QFETCH(QString, turnedTo);
    // As the print dialog's properties set them; the window fixture puts them back.
    Printer().setPageSize(QPageSize(paper));
    Printer().setPageOrientation(orientation);
    Form1->DrawItBtn->click();

    // The page the preview drew on, the page of the job on the printer as the preview left it,
    // and the paper the preview shows, at two of the job's dots a pixel.
    QRect previewPrintable;
    int previewDotsPerInch = 0;
    TPdfPage job;
    QImage shown;
    inPreview([&](TPrintPreview *preview) {
        auto *view = preview->findChild<QPrintPreviewWidget *>();
        QVERIFY(view);
        QSizeF previewPaper;
        const QMetaObject::Connection drawn =
            connect(preview, &TPrintPreview::PaintRequested, [&](QPrinter *printer) {
                previewDotsPerInch = printer->logicalDpiY();
                previewPaper = printer->pageLayout().fullRectPixels(printer->resolution()).size();
                previewPrintable = printer->pageLayout().paintRectPixels(printer->resolution());
                QCOMPARE(QSize(printer->width(), printer->height()), previewPrintable.size());
            });
        if (turnedTo.isEmpty()) {
            view->updatePreview();
        } else {
            const QList<QAction *> actions = preview->findChildren<QAction *>();
            const auto turn = std::find_if(actions.begin(), actions.end(),
                                           [&](QAction *a) { return a->text() == turnedTo; });
            QVERIFY(turn != actions.end());
            (*turn)->trigger();
        }
        disconnect(drawn);
        QVERIFY(!previewPaper.isEmpty());
        job = PrintJobFor(Printer(), FullSetTitle).Page;
        // The scene holds the paper in the preview's printer dots, from each page's position.
        auto *graphics = view->findChild<QGraphicsView *>();
        QVERIFY(graphics && graphics->scene());
        QList<QGraphicsItem *> pages;
        for (QGraphicsItem *item : graphics->scene()->items())
            if (!item->parentItem())
                pages << item;
        QCOMPARE(pages.size(), 1);
        shown = QImage(job.Layout.fullRectPixels(job.DotsPerInch).size() / 2, QImage::Format_RGB32);
        shown.fill(Qt::white);
        QPainter painter(&shown);
        graphics->scene()->render(&painter, shown.rect(),
                                  QRectF(pages.first()->scenePos(), previewPaper),
                                  Qt::IgnoreAspectRatio);
    });
    QVERIFY(!shown.isNull());
    if (!turnedTo.isEmpty())
        QCOMPARE(job.Layout.orientation() == QPageLayout::Landscape, turnedTo == u"Landscape");
    QRect ink;
    for (int y = 0; y < shown.height(); ++y)
        for (int x = 0; x < shown.width(); ++x)
            if (qGray(shown.pixel(x, y)) < 128)
                ink |= QRect(2 * x, 2 * y, 2, 2);

    // Where the job draws the set: from half a rod and half a row into the printable area,
    // eleven rods and eleven gaps of ten dots across, the header row and 45 rows of boxes down.
    const QRect printable = job.Layout.paintRectPixels(job.DotsPerInch);
    const int unitHeight = printable.height() / 47, rodWidth = printable.width() / 13 - 5;
    const QRect set(printable.left() + rodWidth / 2, printable.top() + unitHeight / 2,
                    11 * rodWidth + 11 * 10, 46 * unitHeight);
    auto near = [](const QRect &a, const QRect &b) {
        return std::abs(a.left() - b.left()) <= 4 && std::abs(a.top() - b.top()) <= 4 &&
               std::abs(a.right() - b.right()) <= 4 && std::abs(a.bottom() - b.bottom()) <= 4;
    };
    auto text = [](const QRect &r) {
        return QStringLiteral("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
    };
    QVERIFY2(near(ink, set) && printable.contains(ink),
             qPrintable(QStringLiteral("ink at %1, the set expected at %2 in %3")
                            .arg(text(ink), text(set), text(printable))));
    QCOMPARE(previewDotsPerInch, job.DotsPerInch);
    QCOMPARE(previewPrintable, printable);
}

// Printing from the preview is the print command, over the main window with its own dialog,
// whatever language the preview speaks.
void TestPictureMenu::printsFromThePreviewByThePrintCommand() {
    class EveryTextTranslated : public QTranslator {
    public:
        bool isEmpty() const override { return false; }
        QString translate(const char *, const char *source, const char *, int) const override {
            return QStringLiteral("[%1]").arg(QString::fromUtf8(source));
        }
    };
    Form1->DrawItBtn->click();
    const TRodSet before = *Form1->RodSet;
    QAction *preview = action("Print preview...");
    QVERIFY(preview);
    EveryTextTranslated translator;
    QCoreApplication::installTranslator(&translator);
    const auto restore = qScopeGuard([&] { QCoreApplication::removeTranslator(&translator); });

    QWidget *dialogOver = nullptr;
    bool previewGone = false, wholeDocumentOnly = false;
    QTimer timer;
    timer.setInterval(20);
    QElapsedTimer waited;
    waited.start();
    connect(&timer, &QTimer::timeout, [&] {
        QWidget *modal = QApplication::activeModalWidget();
        if (waited.hasExpired(20000)) {
            // What shows is not what it should be: closed, so that the test can fail.
            if (auto *dialog = qobject_cast<QDialog *>(modal))
                dialog->reject();
            else
                timer.stop();
        } else if (auto *shown = qobject_cast<TPrintPreview *>(modal)) {
            if (auto *print = shown->findChild<QAction *>(QStringLiteral("PrintAct")))
                QMetaObject::invokeMethod(print, &QAction::trigger, Qt::QueuedConnection);
        } else if (auto *dialog = qobject_cast<QPrintDialog *>(modal)) {
            timer.stop();
            dialogOver = dialog->parentWidget();
            const QList<TPrintPreview *> previews = Form1->findChildren<TPrintPreview *>();
            previewGone = std::none_of(previews.begin(), previews.end(),
                                       [](const TPrintPreview *p) { return p->isVisible(); });
            auto *pages = dialog->findChild<QWidget *>(QStringLiteral("pagesRadioButton"));
            wholeDocumentOnly = pages && !pages->isEnabled();
            dialog->reject();
        }
    });
    timer.start();
    preview->trigger();
    QCOMPARE(dialogOver, Form1);
    QVERIFY(previewGone);
    QVERIFY(wholeDocumentOnly);
    QCOMPARE(Form1->RodSet->RodWidth, before.RodWidth);
    QCOMPARE(Form1->RodSet->UnitHeight, before.UnitHeight);
}

void TestPictureMenu::opensOneWorkedExampleWindow_data() {
    QTest::addColumn<QString>("shortcut");
    QTest::addColumn<QString>("command");
    QTest::addColumn<QString>("window");
    // clang-format off
    QTest::newRow("multiplication") << "Ctrl+M" << "Multiply a number..." << "TMultiplyDialog";
    QTest::newRow("division") << "Ctrl+D" << "Divide a number..." << "TDivideDialog";
    // clang-format on
}

// By its shortcut and then by the menu: one window.
void TestPictureMenu::opensOneWorkedExampleWindow() {
    QFETCH(QString, shortcut);
    QFETCH(QString, command);
    QFETCH(QString, window);
    QTest::keySequence(Form1, QKeySequence(shortcut));
    action(command)->trigger();
    QList<QDialog *> dialogs = Form1->findChildren<QDialog *>();
    dialogs.removeIf([&](QDialog *dialog) { return !dialog->inherits(qPrintable(window)); });
    QCOMPARE(dialogs.size(), 1);
    QVERIFY(dialogs.first()->isVisible());
}

void TestPictureMenu::workedExampleWindowKeepsItsStateWhenClosed_data() {
    QTest::addColumn<bool>("division");
    QTest::addColumn<QString>("shortcut");
    QTest::addColumn<QStringList>("typed"); // edit=text
    QTest::addColumn<QString>("keys");      // on the picture
    QTest::addColumn<int>("step");
    QTest::newRow("multiplication")
        << false << "Ctrl+M" << QStringList{"NumberEdt=52749", "MultiplierEdt=47"}
        << "Right Right Right" << 2;
    // clang-format off
    QTest::newRow("division")
        << true << "Ctrl+D" << QStringList{"DivisorEdt=47"} << "End Left" << 11;
    // clang-format on
}

// Closed and opened again, the window shows what was typed and the step it stood at.
void TestPictureMenu::workedExampleWindowKeepsItsStateWhenClosed() {
    QFETCH(bool, division);
    QFETCH(QString, shortcut);
    QFETCH(QStringList, typed);
    QFETCH(QString, keys);
    QFETCH(int, step);
    if (division)
        keepsItsStateWhenClosed<TDivideDialog>(shortcut, typed, keys, step);
    else
        keepsItsStateWhenClosed<TMultiplyDialog>(shortcut, typed, keys, step);
}

template <typename Window>
void TestPictureMenu::keepsItsStateWhenClosed(const QString &shortcut, const QStringList &typed,
                                              const QString &keys, int step) {
    QTest::keySequence(Form1, QKeySequence(shortcut));
    Window *dialog = Form1->findChild<Window *>();
    QVERIFY(QTest::qWaitForWindowExposed(dialog));
    for (const QString &edit : typed)
        typeInto(controlOf<QLineEdit>(dialog, qPrintable(edit.section(u'=', 0, 0))),
                 edit.section(u'=', 1));
    controlOf<QPushButton>(dialog, "DrawBtn")->click();
    auto *picture = controlOf<QWidget>(dialog, "PictureArea");
    for (const QString &key : keys.split(u' '))
        QTest::keyClick(picture, Qt::Key(QKeySequence(key)[0].key()));
    const QImage shown = dialog->Picture();
    QTest::keyClick(dialog, Qt::Key_Escape);
    QVERIFY(!dialog->isVisible());

    Form1->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(Form1));
    QTest::keySequence(Form1, QKeySequence(shortcut));
    QCOMPARE(Form1->findChildren<Window *>(), QList<Window *>{dialog});
    QVERIFY(dialog->isVisible());
    for (const QString &edit : typed)
        QCOMPARE(controlOf<QLineEdit>(dialog, qPrintable(edit.section(u'=', 0, 0)))->text(),
                 edit.section(u'=', 1));
    QCOMPARE(dialog->Step(), std::optional<int>(step));
    QCOMPARE(dialog->Picture(), shown);
}

// Ctrl+S in the multiplication window saves the worked multiplication as it shows it, not the
// main window's picture (of which there is none yet, which the main window would say).
void TestPictureMenu::multiplicationWindowSavesItsOwnPicture() {
    QTest::keySequence(Form1, QKeySequence(QStringLiteral("Ctrl+M")));
    TMultiplyDialog *dialog = Form1->findChild<TMultiplyDialog *>();
    dialog->activateWindow();
    QTRY_COMPARE(QApplication::activeWindow(), dialog);
    QTemporaryDir dir;
    const QString whole = dir.filePath("whole.png"), step = dir.filePath("step.png");
    const ShownBox box = closeBoxDuring([&] {
        answerFileDialog(
            [&] { QTest::keySequence(QApplication::focusWidget(), QKeySequence::Save); }, "PNG",
            whole);
    });
    QVERIFY2(!box.shown, qPrintable(box.text));
    QCOMPARE(QImage(whole).convertToFormat(QImage::Format_RGB32),
             dialog->Picture().convertToFormat(QImage::Format_RGB32));
    TBitmap exported;
    RenderMultiplication(QStringLiteral("8563x4"), {}, exported);
    QCOMPARE(QImage(whole).convertToFormat(QImage::Format_RGB32),
             exported.Image().convertToFormat(QImage::Format_RGB32));

    QTest::keyClick(dialog->findChild<QWidget *>(QStringLiteral("PictureArea")), Qt::Key_Right);
    dialog->activateWindow();
    QTRY_COMPARE(QApplication::activeWindow(), dialog);
    answerFileDialog([&] { QTest::keySequence(dialog, QKeySequence::Save); }, "SVG",
                     dir.filePath("step"));
    QSvgRenderer renderer(dir.filePath("step.svg"));
    QVERIFY(renderer.isValid());
    QCOMPARE(renderer.defaultSize(), dialog->Picture().size());
    dialog->activateWindow();
    QTRY_COMPARE(QApplication::activeWindow(), dialog);
    answerFileDialog([&] { QTest::keySequence(dialog, QKeySequence::Save); }, "PNG", step);
    QCOMPARE(QImage(step).convertToFormat(QImage::Format_RGB32),
             dialog->Picture().convertToFormat(QImage::Format_RGB32));
    QVERIFY(QImage(step) != QImage(whole));
}

// "Draw division set" draws at the window's measures; Save and Copy then work on that picture.
void TestPictureMenu::drawsAndSavesTheDivisionSet() {
    typeInto(Form1->BarWidthEdt, "52");
    typeInto(Form1->BarHeightEdt, "30");
    action("Draw division set")->trigger();
    TBitmap expected;
    const TDivisionSet set(GeometryWith({.RodWidth = 52, .UnitHeight = 30, .RodGap = 5}));
    expected.SetSize(set.PictureWidth(), set.PictureHeight());
    set.DrawPicture(expected.Canvas());
    const QImage reference = expected.Image().convertToFormat(QImage::Format_RGB32);
    QCOMPARE(Form1->Image1->Picture()->Image().convertToFormat(QImage::Format_RGB32), reference);
    QCOMPARE(Form1->Image1->size(), reference.size());

    QTemporaryDir dir;
    const QString png = dir.filePath("division.png");
    answerFileDialog([&] { action("Save picture as...")->trigger(); }, "PNG", png);
    QCOMPARE(QImage(png).convertToFormat(QImage::Format_RGB32), reference);

    Form1->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(Form1));
    QApplication::clipboard()->clear();
    QTest::keySequence(Form1, QKeySequence(QStringLiteral("Ctrl+Shift+C")));
    QCOMPARE(QApplication::clipboard()->image().convertToFormat(QImage::Format_RGB32), reference);

    // "Draw it" draws the multiplying set again, and Save follows it.
    Form1->DrawItBtn->click();
    const QString rods = dir.filePath("rods.png");
    answerFileDialog([&] { action("Save picture as...")->trigger(); }, "PNG", rods);
    QCOMPARE(QImage(rods).size(), QSize((52 + 5) * 12, 30 * 47));
}

// The division window's own Picture menu: Save and Copy take the division as the window shows it.
void TestPictureMenu::divisionWindowSavesAndCopiesItsOwnPicture() {
    QTest::keySequence(Form1, QKeySequence(QStringLiteral("Ctrl+D")));
    TDivideDialog *dialog = Form1->findChild<TDivideDialog *>();
    dialog->activateWindow();
    QTRY_COMPARE(QApplication::activeWindow(), dialog);
    QTest::keyClick(dialog->findChild<QWidget *>(QStringLiteral("PictureArea")), Qt::Key_Right);
    QCOMPARE(dialog->Step(), std::optional<int>(0));
    const QImage shown = dialog->Picture().convertToFormat(QImage::Format_RGB32);
    QVERIFY(!shown.isNull());

    QTemporaryDir dir;
    const QString png = dir.filePath("division.png");
    const ShownBox box = closeBoxDuring([&] {
        answerFileDialog([&] { QTest::keySequence(dialog, QKeySequence::Save); }, "PNG", png);
    });
    QVERIFY2(!box.shown, qPrintable(box.text));
    QCOMPARE(QImage(png).convertToFormat(QImage::Format_RGB32), shown);

    dialog->activateWindow();
    QTRY_COMPARE(QApplication::activeWindow(), dialog);
    QApplication::clipboard()->clear();
    QTest::keySequence(dialog, QKeySequence(QStringLiteral("Ctrl+Shift+C")));
    QCOMPARE(QApplication::clipboard()->image().convertToFormat(QImage::Format_RGB32), shown);
    // The main window has no picture yet, and its own Save was not the one that answered.
    QVERIFY(!Form1->Image1->Picture());
}

void TestPictureMenu::anotherWindowKeepsTheSample() {
    QTest::mouseClick(Form1->SampleBtn, Qt::LeftButton);
    QVERIFY(Form1->UsageMemo1->isVisible());
    // The background window comes and goes through the keyboard, the button keeping the focus.
    InfoForm->show();
    InfoForm->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(InfoForm));
    QVERIFY(Form1->UsageMemo1->isVisible());
    Form1->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(Form1));
    QVERIFY(Form1->UsageMemo1->isVisible());
    QCOMPARE(Form1->Image1->y(), 94);
}

void TestPictureMenu::pictureMenuClosesWithItsWindow_data() {
    QTest::addColumn<bool>("dividing");
    QTest::newRow("multiplication") << false;
    QTest::newRow("division") << true;
}

// A menu left open over a window that has gone would take every key and click.
void TestPictureMenu::pictureMenuClosesWithItsWindow() {
    QFETCH(bool, dividing);
    QDialog *window = dividing ? static_cast<QDialog *>(MainWindowFixture::DivideWindow())
                               : MainWindowFixture::MultiplyWindow();
    QVERIFY(QTest::qWaitForWindowActive(window));
    auto *bar = window->findChild<QMenuBar *>();
    QVERIFY(bar);
    QMenu *picture = bar->actions().value(0)->menu();
    QVERIFY(picture);
    QCOMPARE(picture->title(), QStringLiteral("&Picture"));
    bar->setActiveAction(picture->menuAction());
    QTRY_VERIFY(picture->isVisible());

    window->close();
    QCoreApplication::processEvents();
    QVERIFY(!picture->isVisible());
    QCOMPARE(QApplication::activePopupWidget(), nullptr);
}

WINDOW_TEST_MAIN(TestPictureMenu)

#include "test_picture_menu.moc"
