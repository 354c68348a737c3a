#include "Application.h"

#include "ButtonKeys.h"
#include "canvas/Errors.h"

#include <QFileInfo>
#include <QMessageBox>

namespace {

// Qt scales the windows by whole factors only, which keeps every device pixel of a picture on
// one of the screen's; a density in between (120 or 144 pixels per inch) is left to the forms'
// own scaling (TForm). To be set before the application object exists.
int &scaleByWholeFactors(int &argc) {
    QGuiApplication::setHighDpiScaleFactorRoundingPolicy(
        Qt::HighDpiScaleFactorRoundingPolicy::Floor);
    return argc;
}

} // namespace

TApplication::TApplication(int &argc, char **argv) : QApplication(scaleByWholeFactors(argc), argv) {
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
        message = QStringLiteral("Out of memory");
    } catch (const std::exception &e) {
        message = QString::fromLocal8Bit(e.what());
    } catch (...) {
        message = QStringLiteral("An unknown error occurred");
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
