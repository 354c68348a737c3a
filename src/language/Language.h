#pragma once

#include <QLocale>
#include <QString>
#include <QStringList>
#include <QTranslator>

// The program's texts in the user's language: the catalog built into the program for it, and
// Qt's own catalog for Qt's dialogs and buttons. In English, and in a language the program has
// no catalog for, nothing is loaded and every text stays as it is written in the code.
class TTranslations {
public:
    // The language of `--language CODE` among the arguments, otherwise the system's (what
    // QLocale reads from LANGUAGE, LC_ALL, LC_MESSAGES and LANG). A code is only ever a
    // language's name: the catalogs come from the program itself and from Qt's own folder.
    explicit TTranslations(const QStringList &arguments);
    // Leaves the application object as it found it.
    ~TTranslations();
    TTranslations(const TTranslations &) = delete;
    TTranslations &operator=(const TTranslations &) = delete;

    // Whether the program has a catalog for the language.
    bool Loaded() const { return loaded_; }
    // Gives the catalogs to the application object that exists now; nothing when none is
    // loaded. Called again for a later application object.
    void Install();
    // The program's catalog, for what is said while the application object is being made, before
    // it can be installed; nothing when none is loaded.
    const QTranslator *Catalog() const { return loaded_ ? &program_ : nullptr; }

    // The codes of the catalogs built in ("de", "pt_BR"), for --help and the completion.
    static QStringList BuiltIn();
    // The code of `--language CODE` or `--language=CODE` before any "--", or empty.
    static QString Argument(const QStringList &arguments);
    // Whether a code reads as a language's name ("de", "pt_BR", "pt-BR", "C").
    static bool IsLanguageCode(const QString &code);

private:
    QTranslator program_;
    QTranslator qt_;
    bool loaded_ = false;
};
