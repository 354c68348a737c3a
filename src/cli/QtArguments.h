#pragma once

#include <QStringList>
#include <span>

// Qt's own standard arguments: those that QGuiApplication, QApplication and the X11 platform
// take out of the command line themselves when the window's application object is made
// (-style fusion, -session ID as a session manager restarts a program, -display, -reverse,
// ...). Qt accepts each with two leading dashes as well.
struct TQtArgument {
    enum TValue { None, Next, AfterEquals };
    const char *Name; // with one dash; for AfterEquals, up to and with the "="
    TValue Value;     // none, the next argument, or the rest of this one
};
std::span<const TQtArgument> QtStandardArguments();

// The arguments without Qt's own, in their order: what is left for the program to read.
QStringList WithoutQtArguments(const QStringList &arguments);
