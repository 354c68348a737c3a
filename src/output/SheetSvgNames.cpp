/*
 * Works out the file names for a layout's sheets and finds the numbered or unnumbered files that
 * an earlier set left beside them. FindEarlierSheets picks the folder's entries by name through
 * sheetNumber, then sorts them into the program's own and foreign ones by their first bytes.
 * SheetSvgFileNames and sheetNumber must agree on the pattern: a name written one way and read
 * another would no longer be found. Files are only read here, not changed.
 */
#include "SheetSvgNames.h"

#include "FileName.h"

#include <QCoreApplication>
#include <algorithm>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>
#include <vector>

namespace {

// K for the name STEM-K.SUFFIX, written as SheetSvgFileNames writes it; 0 for any other name.
int sheetNumber(const QString &name, const QString &stem, const QString &suffix) {
    // With the stem "rods" and the suffix ".svg", "rods-12.svg" has 11 characters: the digits
    // start at 5, and 11 - 5 - 4 = 2 of them remain.
    const qsizetype start = stem.size() + 1;
    if (!name.startsWith(stem + QLatin1Char('-')) || !name.endsWith(suffix) ||
        name.size() <= start + suffix.size())
        return 0;
    const QStringView digits = QStringView(name).mid(start, name.size() - start - suffix.size());
    // Nine digits at most always fit an int. A leading zero is refused because numbers are written
    // without one, so "rods-07.svg" gives 0.
    if (digits.startsWith(QLatin1Char('0')) || digits.size() > 9 ||
        !std::all_of(digits.begin(), digits.end(),
                     [](QChar c) { return c >= QLatin1Char('0') && c <= QLatin1Char('9'); }))
        return 0;
    return digits.toInt();
}

// Whether the file is a regular file that begins as a sheet of this program's does. Links are
// not followed: a link at one of the names is not a sheet this program wrote.
bool isOurSheet(const QByteArray &path) {
    // O_NONBLOCK keeps the open from waiting for a writer when the name belongs to a pipe. The
    // type is then checked on the descriptor, so the check and the read concern the same file.
    const int descriptor = ::open(path.constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (descriptor < 0)
        return false;
    struct stat status {};
    QByteArray start(8192, '\0');
    ssize_t length = -1;
    if (::fstat(descriptor, &status) == 0 && S_ISREG(status.st_mode))
        length = ::read(descriptor, start.data(), std::size_t(start.size()));
    ::close(descriptor);
    if (length <= 0)
        return false;
    start.truncate(length);
    return IsSheetSvg(start);
}

} // namespace

QStringList SheetSvgFileNames(const QString &fileName, int sheets) {
    if (sheets <= 1)
        return {fileName};
    const auto [stem, suffix] = StemAndSuffix(fileName);
    QStringList names;
    for (int i = 1; i <= sheets; ++i)
        names << QStringLiteral("%1-%2%3").arg(stem).arg(i).arg(suffix);
    return names;
}

TEarlierSheets FindEarlierSheets(const QString &fileName, int sheets) {
    const QByteArray path = EncodeFileName(fileName);
    const QByteArray folder = FolderOf(path);
    const QString typed = DecodeFileName(path.mid(folder.size()));
    const auto [stem, suffix] = StemAndSuffix(typed);
    // By their number, the name without one (0) first.
    std::vector<std::pair<int, QByteArray>> found;
    if (DIR *dir = ::opendir(OpenableFolder(folder))) {
        while (const dirent *entry = ::readdir(dir)) {
            const QString name = DecodeFileName(QByteArray(entry->d_name));
            const int number = sheetNumber(name, stem, suffix);
            // For three sheets, "rods.svg" and "rods-4.svg" are earlier ones, while "rods-2.svg"
            // is one of the new names. For one sheet, every numbered name is earlier.
            const bool earlier = sheets > 1 ? number > sheets || name == typed : number > 0;
            if (earlier)
                found.emplace_back(number, folder + entry->d_name);
        }
        ::closedir(dir);
    }
    std::sort(found.begin(), found.end());
    TEarlierSheets earlier;
    // A file that is empty or cannot be opened or read counts as foreign.
    for (const auto &[number, name] : found)
        (isOurSheet(name) ? earlier.Ours : earlier.Foreign) << DecodeFileName(name);
    return earlier;
}

bool IsSheetSvg(const QByteArray &start) {
    return start.startsWith("<?xml") && (start.contains(SheetSvgMark) ||
                                         start.contains("<title>Dorvelle's Multiplying Rods - "));
}

QString LeftAloneWarning(const QStringList &fileNames) {
    QStringList shown;
    for (const QString &name : fileNames)
        shown << DisplayFileName(name);
    return (fileNames.size() == 1
                ? QCoreApplication::translate("TSheetFiles",
                                              "%1 has the name of a sheet but was not written by "
                                              "this program; it is left as it is")
                : QCoreApplication::translate("TSheetFiles",
                                              "%1 have the names of sheets but were not written "
                                              "by this program; they are left as they are"))
        .arg(shown.join(QStringLiteral(", ")));
}
