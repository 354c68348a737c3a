// Qt's own arguments as the program sets them apart, handed to a real application object on
// the X11 platform: Qt must take every one of them, leaving only the program's name.
// Run under an X server.
#include "cli/QtArguments.h"

#include <QApplication>
#include <QHash>
#include <cstdio>
#include <vector>

int main(int, char *argv[]) {
    // Values Qt can use here; any other takes "probe".
    const QHash<QByteArray, QByteArray> values{
        {"-platform", "xcb"},  {"-display", qgetenv("DISPLAY")},       {"-style", "fusion"},
        {"-style=", "fusion"}, {"-qwindowgeometry", "99x99"},          {"-geometry", "99x99"},
        {"-visual", "33"},     {"-platformpluginpath", "/nonexistent"}};
    QList<QByteArray> arguments{argv[0]};
    for (const TQtArgument &qt : QtStandardArguments()) {
        const QByteArray value = values.value(qt.Name, "probe");
        // Each in both spellings Qt reads, one dash and two.
        for (const QByteArray &dashes : {QByteArray(), QByteArray("-")}) {
            if (qt.Value == TQtArgument::AfterEquals) {
                arguments << dashes + qt.Name + value;
            } else {
                arguments << dashes + qt.Name;
                if (qt.Value == TQtArgument::Next)
                    arguments << value;
            }
        }
    }
    QStringList given;
    for (const QByteArray &argument : arguments.mid(1))
        given << QString::fromUtf8(argument);
    std::vector<char *> pointers;
    for (QByteArray &argument : arguments)
        pointers.push_back(argument.data());
    pointers.push_back(nullptr);
    int count = int(arguments.size());

    if (!WithoutQtArguments(given).isEmpty()) {
        std::printf("FAIL: the program keeps some of Qt's arguments as its own\n");
        return 1;
    }
    qputenv("QT_QPA_PLATFORM", "xcb");
    QApplication application(count, pointers.data());
    const QStringList left = QCoreApplication::arguments().mid(1);
    if (!left.isEmpty()) {
        std::printf("FAIL: Qt left %s\n", qPrintable(left.join(u' ')));
        return 1;
    }
    std::printf("PASS: Qt took all %d of its arguments\n", int(given.size()));
    return 0;
}
