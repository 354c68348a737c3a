#include "QtArguments.h"

#include <algorithm>

namespace {

// As Qt 6.4 takes them; "-style=NAME", "-stylesheet=FILE" and "-qmljsdebugger=..." too.
constexpr TQtArgument qtArguments[] = {
    // QGuiApplication
    {"-platform", true},
    {"-platformpluginpath", true},
    {"-platformtheme", true},
    {"-plugin", true},
    {"-qwindowgeometry", true},
    {"-qwindowicon", true},
    {"-qwindowtitle", true},
    {"-reverse", false},
    {"-session", true},
    {"-style", true},
    {"-testability", false},
    // QApplication
    {"-stylesheet", true},
    {"-widgetcount", false},
    // The X11 platform
    {"-display", true},
    {"-geometry", true},
    {"-icon", true},
    {"-name", true},
    {"-title", true},
    {"-visual", true},
    {"-dograb", false},
    {"-nograb", false},
};

constexpr const char *qtArgumentsWithEquals[] = {"-style=", "-stylesheet=", "-qmljsdebugger="};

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
        const auto withEquals = std::find_if(
            std::begin(qtArgumentsWithEquals), std::end(qtArgumentsWithEquals),
            [&](const char *prefix) { return name.startsWith(QLatin1String(prefix)); });
        if (withEquals != std::end(qtArgumentsWithEquals))
            continue;
        const auto qt =
            std::find_if(std::begin(qtArguments), std::end(qtArguments),
                         [&](const TQtArgument &a) { return name == QLatin1String(a.Name); });
        // Without its value Qt leaves it, and it is refused as any unknown argument is.
        if (qt == std::end(qtArguments) || (qt->TakesValue && i + 1 >= arguments.size())) {
            ours << argument;
            continue;
        }
        if (qt->TakesValue)
            ++i;
    }
    return ours;
}
