#pragma once

#include <QByteArray>
#include <QString>
#include <utility>

// File names as the system keeps them: bytes, which need not be UTF-8. A name decoded with
// DecodeFileName encodes back to the very same bytes: a valid UTF-8 sequence becomes its
// characters, and each byte of an invalid one the lone surrogate U+DC00 + byte, which no text
// holds. Names typed or chosen as text (no such surrogates) encode as UTF-8.
QString DecodeFileName(const QByteArray &bytes);
QByteArray EncodeFileName(const QString &name);

// The name as a message shows it: every byte that is not text as U+FFFD.
QString DisplayFileName(const QString &name);

// A name as its stem and its suffix with the dot: "sets/laser.svg" as "sets/laser" and ".svg"; a
// name without a suffix as itself and nothing.
std::pair<QString, QString> StemAndSuffix(const QString &fileName);

// The folder of an encoded name: everything up to its last '/', that included; empty for a name
// without a folder, which stands in the current one.
QByteArray FolderOf(const QByteArray &path);
// The folder (as FolderOf gives it) as the system takes it: "." for the current one.
inline const char *OpenableFolder(const QByteArray &folder) {
    return folder.isEmpty() ? "." : folder.constData();
}
