// Writes the man page and the bash completion from the program's option table at build time.
//   dorvelle_docs man SUMMARY DATE OUTPUT
//   dorvelle_docs completion TEMPLATE OUTPUT
#include "cli/CommandLine.h"
#include "cli/Documentation.h"

#include <QFile>
#include <QSaveFile>
#include <cstdio>

namespace {

// QSaveFile collects the bytes in a temporary file and puts it in place of the target only at
// commit, so a failure at any step returns false and leaves an earlier file as it was. An empty
// text writes 0 bytes and still succeeds; only a negative count is an error.
bool write(const QString &file, const QString &text) {
    QSaveFile out(file);
    return out.open(QIODevice::WriteOnly) && out.write(text.toUtf8()) >= 0 && out.commit();
}

} // namespace

int main(int argc, char *argv[]) {
    const QStringList arguments = [&] {
        QStringList all;
        for (int i = 1; i < argc; ++i)
            all << QString::fromLocal8Bit(argv[i]);
        return all;
    }();
    QString text;
    // The sizes leave out the program's name: the four here are the mode, SUMMARY, DATE and
    // OUTPUT.
    if (arguments.size() == 4 && arguments[0] == QLatin1String("man")) {
        text = Documentation::ManPage(arguments[1], arguments[2], TCommandLine::VersionText());
    } else if (arguments.size() == 3 && arguments[0] == QLatin1String("completion")) {
        QFile script(arguments[1]);
        if (!script.open(QIODevice::ReadOnly)) {
            std::fprintf(stderr, "dorvelle_docs: cannot read %s\n", argv[2]);
            return 1;
        }
        text = Documentation::BashCompletion(QString::fromUtf8(script.readAll()));
    } else {
        std::fputs("usage: dorvelle_docs man SUMMARY DATE OUTPUT\n"
                   "       dorvelle_docs completion TEMPLATE OUTPUT\n",
                   stderr);
        return 2;
    }
    // OUTPUT comes last in both forms, so one call serves both.
    if (!write(arguments.constLast(), text)) {
        std::fprintf(stderr, "dorvelle_docs: cannot write %s\n", argv[argc - 1]);
        return 1;
    }
    return 0;
}
