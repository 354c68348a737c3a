/*
 * Loads the print service's library at run time and fills one function pointer for each name in
 * the header's list. The constructor either sets every pointer or throws EPrinter, so a finished
 * TCupsLibrary can be called through without null checks.
 */
#include "CupsLibrary.h"

#include "canvas/Errors.h"

#include <QCoreApplication>
#include <dlfcn.h>
#include <type_traits>

namespace {

EPrinter cannotLoad(const char *fileName, const QString &reason) {
    return EPrinter(QCoreApplication::translate(
                        "CupsLibrary",
                        "Printer selected is not valid\nThe print service's library %1 cannot be "
                        "loaded: %2")
                        .arg(QString::fromLocal8Bit(fileName), reason));
}

} // namespace

const TCupsLibrary &TCupsLibrary::Get() {
    // If the constructor throws, the static stays uninitialised, and the next call tries to load
    // the library again.
    static const TCupsLibrary library("libcups.so.2");
    return library;
}

TCupsLibrary::TCupsLibrary(const char *fileName) {
    // Never closed: the print dialog's own printing code may use the same library.
    void *handle = ::dlopen(fileName, RTLD_NOW | RTLD_LOCAL);
    if (!handle)
        throw cannotLoad(fileName, QString::fromLocal8Bit(::dlerror()));
    auto resolve = [&](auto &function, const char *name) {
        // decltype(function) is a reference type here, so the reference is removed to get the
        // pointer type that dlsym's result is cast to.
        function =
            reinterpret_cast<std::remove_reference_t<decltype(function)>>(::dlsym(handle, name));
        if (!function) {
            ::dlclose(handle);
            throw cannotLoad(fileName,
                             QCoreApplication::translate("CupsLibrary", "it has no function %1")
                                 .arg(QLatin1String(name)));
        }
    };
#define DORVELLE_CUPS_RESOLVE(name) resolve(name, #name);
    DORVELLE_CUPS_FUNCTIONS(DORVELLE_CUPS_RESOLVE)
#undef DORVELLE_CUPS_RESOLVE
}
