#include "Language.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QRegularExpression>

namespace {

// Where the build puts the program's catalogs, dorvelle_LANG.qm, among its resources.
const QString catalogFolder = QStringLiteral(":/i18n");

// The languages to try, best first, up to the first English one: English is the language the
// texts are written in, so a user who puts it first gets the texts as written.
QList<QLocale> wanted(const QLocale &locale) {
    QList<QLocale> languages;
    for (const QString &name : locale.uiLanguages()) {
        const QLocale language(name);
        if (language.language() == QLocale::C || language.language() == QLocale::English)
            break;
        languages << language;
    }
    return languages;
}

} // namespace

TTranslations::TTranslations(const QStringList &arguments) {
    const QString code = Argument(arguments);
    const bool chosen = !code.isEmpty() && IsLanguageCode(code);
    // A locale's names are its own canonical ones ("pt_BR"), never a path a user typed.
    for (const QLocale &language : wanted(chosen ? QLocale(code) : QLocale::system())) {
        if (!program_.load(language, QStringLiteral("dorvelle"), QStringLiteral("_"),
                           catalogFolder))
            continue;
        loaded_ = true;
        (void)qt_.load(language, QStringLiteral("qtbase"), QStringLiteral("_"),
                       QLibraryInfo::path(QLibraryInfo::TranslationsPath));
        // The numbers in the windows follow the language chosen for the run.
        if (chosen)
            QLocale::setDefault(language);
        break;
    }
}

TTranslations::~TTranslations() = default;

void TTranslations::Install() {
    if (!loaded_ || !QCoreApplication::instance())
        return;
    if (!qt_.isEmpty())
        QCoreApplication::installTranslator(&qt_);
    QCoreApplication::installTranslator(&program_);
}

QStringList TTranslations::BuiltIn() {
    QStringList codes;
    for (const QString &file :
         QDir(catalogFolder).entryList({QStringLiteral("dorvelle_*.qm")}, QDir::Files, QDir::Name))
        codes << file.section(u'_', 1).chopped(3);
    return codes;
}

QString TTranslations::Argument(const QStringList &arguments) {
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const QString &argument = arguments[i];
        if (argument == QLatin1String("--"))
            break;
        for (const QLatin1String name : {QLatin1String("--language"), QLatin1String("-language")}) {
            if (argument == name && i + 1 < arguments.size())
                return arguments[i + 1];
            if (argument.startsWith(name + u'='))
                return argument.mid(name.size() + 1);
        }
    }
    return {};
}

bool TTranslations::IsLanguageCode(const QString &code) {
    static const QRegularExpression pattern(
        QStringLiteral("^(C|[A-Za-z]{2,3}([_-][A-Za-z0-9]{2,8})*)$"));
    return pattern.match(code).hasMatch();
}
