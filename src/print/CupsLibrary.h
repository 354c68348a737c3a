#pragma once

#include <cups/cups.h>

// The print service's library, loaded on the first print job instead of with the program: it
// brings some twenty libraries of its own (encryption, Kerberos, service discovery) that no
// window and no export needs. Each member calls the library's function of the same name.
#define DORVELLE_CUPS_FUNCTIONS(F)                                                                 \
    F(cupsAddOption)                                                                               \
    F(cupsCancelJob2)                                                                              \
    F(cupsDoRequest)                                                                               \
    F(cupsEncodeOptions2)                                                                          \
    F(cupsEncryption)                                                                              \
    F(cupsFinishDocument)                                                                          \
    F(cupsFreeOptions)                                                                             \
    F(cupsLastError)                                                                               \
    F(cupsLastErrorString)                                                                         \
    F(cupsServer)                                                                                  \
    F(cupsStartDocument)                                                                           \
    F(cupsUser)                                                                                    \
    F(cupsWriteRequestData)                                                                        \
    F(httpAssembleURIf)                                                                            \
    F(httpClose)                                                                                   \
    F(httpConnect2)                                                                                \
    F(ippAddString)                                                                                \
    F(ippDelete)                                                                                   \
    F(ippFindAttribute)                                                                            \
    F(ippGetInteger)                                                                               \
    F(ippGetResolution)                                                                            \
    F(ippGetStatusCode)                                                                            \
    F(ippNewRequest)                                                                               \
    F(ippPort)

class TCupsLibrary {
public:
    // The system's library (libcups.so.2), loaded once, the first time it is asked for; it stays
    // loaded. Raises EPrinter "Printer selected is not valid" with the reason when it cannot be
    // loaded or lacks a function.
    static const TCupsLibrary &Get();

    // The library of the given file name, loaded now; raises EPrinter as Get does.
    explicit TCupsLibrary(const char *fileName);

#define DORVELLE_CUPS_MEMBER(name) decltype(&::name) name = nullptr;
    DORVELLE_CUPS_FUNCTIONS(DORVELLE_CUPS_MEMBER)
#undef DORVELLE_CUPS_MEMBER
};
