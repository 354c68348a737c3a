#include "Application.h"

#include "ButtonKeys.h"
#include "canvas/Errors.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QList>
#include <QMessageBox>
#include <QTranslator>
#include <cstdio>
#include <cstdlib>

namespace {

// While the application object connects to its display, Qt reports a display it cannot open
// with a few lines of its own and then aborts, leaving a core. The window-system lines are held
// back and a failure to start ends the program with one line of ours instead.
struct THeldMessage {
    QtMsgType Type;
    QByteArray Category;
    QString Text;
};
QtMessageHandler previousHandler = nullptr;
QList<THeldMessage> heldMessages;
const QTranslator *startCatalog = nullptr;

// In the language of the catalog the application was started with.
QString noDisplayText() {
    static const char *const text = QT_TRANSLATE_NOOP(
        "TApplication", "no display could be opened for the window (--export needs none)");
    const QString translated =
        startCatalog ? startCatalog->translate("TApplication", text) : QString();
    return translated.isEmpty() ? QString::fromUtf8(text) : translated;
}

void holdDisplayMessages(QtMsgType type, const QMessageLogContext &context,
                         const QString &message) {
    if (type == QtFatalMsg) {
        const QString line = QStringLiteral("dorvelle: %1\n").arg(noDisplayText());
        std::fputs(line.toLocal8Bit().constData(), stderr);
        std::_Exit(1);
    }
    if (QByteArray(context.category ? context.category : "").startsWith("qt.qpa.")) {
        heldMessages.append({type, context.category, message});
        return;
    }
    previousHandler(type, context, message);
}

int &watchTheDisplay(int &argc, const QTranslator *catalog) {
    startCatalog = catalog;
    previousHandler = qInstallMessageHandler(holdDisplayMessages);
    return argc;
}

// Once the display is open, the window system's lines go on as they came.
void releaseDisplayMessages() {
    startCatalog = nullptr;
    qInstallMessageHandler(previousHandler);
    for (const THeldMessage &held : std::exchange(heldMessages, {}))
        previousHandler(held.Type,
                        QMessageLogContext(nullptr, 0, nullptr, held.Category.constData()),
                        held.Text);
}

// Qt scales the windows by whole factors only, which keeps every device pixel of a picture on
// one of the screen's; a density in between (120 or 144 pixels per inch) is left to the forms'
// own scaling (TForm). To be set before the application object exists.
int &scaleByWholeFactors(int &argc, const QTranslator *catalog) {
    QGuiApplication::setHighDpiScaleFactorRoundingPolicy(
        Qt::HighDpiScaleFactorRoundingPolicy::Floor);
    return watchTheDisplay(argc, catalog);
}

} // namespace

TApplication::TApplication(int &argc, char **argv, const QTranslator *catalog)
    : QApplication(scaleByWholeFactors(argc, catalog), argv) {
    releaseDisplayMessages();
    setApplicationDisplayName(QString());
    installEventFilter(new TEnterPressesButtons(this));
}

QString TApplication::Title() {
    return TitleFor(QCoreApplication::applicationFilePath());
}

QString TApplication::TitleFor(const QString &programPath) {
    const QString name = QFileInfo(programPath).fileName().section(u'.', 0, 0);
    return name.left(1) + name.mid(1).toLower();
}

QString TApplication::BoxText(const QString &message) {
    if (!message.isEmpty() && message.back() > u'.')
        return message + u'.';
    return message;
}

void TApplication::ShowException(std::exception_ptr error) noexcept {
    QString message;
    try {
        std::rethrow_exception(error);
    } catch (const Exception &e) {
        message = e.Message();
    } catch (const std::bad_alloc &) {
        message = QCoreApplication::translate("TApplication", "Out of memory");
    } catch (const std::exception &e) {
        message = QString::fromLocal8Bit(e.what());
    } catch (...) {
        message = QCoreApplication::translate("TApplication", "An unknown error occurred");
    }
    try {
        QMessageBox box(QMessageBox::Critical, Title(), BoxText(message), QMessageBox::Ok,
                        QApplication::activeWindow());
        box.exec();
    } catch (...) {
        // Nothing more can be shown.
    }
}

bool TApplication::notify(QObject *receiver, QEvent *event) {
    try {
        return QApplication::notify(receiver, event);
    } catch (...) {
        ShowException(std::current_exception());
        return true;
    }
}
