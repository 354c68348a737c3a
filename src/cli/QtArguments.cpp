/*
 * Separates the arguments that Qt consumes from those left for the program to parse. A constant
 * table pairs each name with the place of its value; one function exposes that table and the other
 * filters an argument list against it. The filter walks the list once, drops each match together
 * with its value, and copies the rest unchanged and in order.
 */
#include "QtArguments.h"

#include <algorithm>

namespace {

using enum TQtArgument::TValue;

// As Qt 6.4 takes them.
constexpr TQtArgument qtArguments[] = {
    // QGuiApplication
    {"-platform", Next},
    {"-platformpluginpath", Next},
    {"-platformtheme", Next},
    {"-plugin", Next},
    {"-qwindowgeometry", Next},
    {"-qwindowicon", Next},
    {"-qwindowtitle", Next},
    {"-reverse", None},
    {"-session", Next},
    {"-style", Next},
    {"-style=", AfterEquals},
    {"-testability", None},
    {"-qmljsdebugger=", AfterEquals},
    // QApplication
    {"-stylesheet", Next},
    {"-stylesheet=", AfterEquals},
    {"-widgetcount", None},
    // The X11 platform
    {"-display", Next},
    {"-geometry", Next},
    {"-icon", Next},
    {"-name", Next},
    {"-title", Next},
    {"-visual", Next},
    {"-dograb", None},
    {"-nograb", None},
};

} // namespace

std::span<const TQtArgument> QtStandardArguments() {
    return qtArguments;
}

QStringList WithoutQtArguments(const QStringList &arguments) {
    QStringList ours;
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        // Qt reads "--style" as "-style".
        const QString &argument = arguments[i];
        const QString name = argument.startsWith(QLatin1String("--")) ? argument.mid(1) : argument;
        const auto qt =
            std::find_if(std::begin(qtArguments), std::end(qtArguments), [&](const TQtArgument &a) {
                // The "=" at the end of such a row keeps the prefix test narrow: "-style=fusion"
                // matches "-style=", while "-stylesheet=a.qss" does not.
                return a.Value == AfterEquals ? name.startsWith(QLatin1String(a.Name))
                                              : name == QLatin1String(a.Name);
            });
        // Without its value Qt leaves it, and the command line refuses it for the missing value.
        if (qt == std::end(qtArguments) || (qt->Value == Next && i + 1 >= arguments.size())) {
            ours << argument;
            continue;
        }
        // Steps over the value as well, so "-style fusion --help" leaves just "--help".
        if (qt->Value == Next)
            ++i;
    }
    return ours;
}
