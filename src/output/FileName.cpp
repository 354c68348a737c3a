/*
 * Carries file names between the system's raw bytes and QString without loss, and takes such names
 * apart. Decoding turns each byte that is not valid UTF-8 into a lone surrogate. Encoding and
 * display find those units again with one shared test, which must agree with the decoder on what
 * an escape looks like.
 */
#include "FileName.h"

#include <QDir>
#include <QFileInfo>

namespace {

constexpr char16_t EscapeBase = 0xDC00;

// A lone surrogate that stands for a byte: not the second half of a pair.
bool isEscapedByte(const QString &name, qsizetype i) {
    // Bytes below 0x80 are valid text on their own, so escapes span only U+DC80 to U+DCFF. U+10080
    // is the pair D800 DC80; the high surrogate before it tells its second half from an escaped
    // byte 0x80.
    const char16_t unit = name[i].unicode();
    return unit >= EscapeBase + 0x80 && unit <= EscapeBase + 0xFF &&
           (i == 0 || !name[i - 1].isHighSurrogate());
}

// The length of the valid UTF-8 sequence at `at`, or 0 when the bytes there are not one.
int validSequence(const QByteArray &bytes, qsizetype at, char32_t &codePoint) {
    const auto byte = [&](qsizetype i) { return static_cast<unsigned char>(bytes[i]); };
    const unsigned char lead = byte(at);
    int length;
    char32_t minimum;
    if (lead < 0x80) {
        codePoint = lead;
        return 1;
    } else if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2, minimum = 0x80, codePoint = lead & 0x1F;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3, minimum = 0x800, codePoint = lead & 0x0F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4, minimum = 0x10000, codePoint = lead & 0x07;
    } else {
        return 0;
    }
    if (at + length > bytes.size())
        return 0;
    for (int i = 1; i < length; ++i) {
        const unsigned char next = byte(at + i);
        if ((next & 0xC0) != 0x80)
            return 0;
        // Each further byte adds six bits: E2 82 AC gives 0x2, then 0x82, then 0x20AC.
        codePoint = (codePoint << 6) | (next & 0x3F);
    }
    // Overlong forms, surrogates and code points beyond Unicode are not text.
    if (codePoint < minimum || (codePoint >= 0xD800 && codePoint <= 0xDFFF) || codePoint > 0x10FFFF)
        return 0;
    return length;
}

} // namespace

QString DecodeFileName(const QByteArray &bytes) {
    QString name;
    name.reserve(bytes.size());
    for (qsizetype at = 0; at < bytes.size();) {
        char32_t codePoint = 0;
        const int length = validSequence(bytes, at, codePoint);
        if (length == 0) {
            // Only one byte is escaped before decoding resumes, so text right after a broken
            // sequence survives: E2 82 41 becomes U+DCE2, U+DC82 and "A".
            name += QChar(char16_t(EscapeBase + static_cast<unsigned char>(bytes[at])));
            ++at;
            continue;
        }
        name += QString::fromUcs4(&codePoint, 1);
        at += length;
    }
    return name;
}

QByteArray EncodeFileName(const QString &name) {
    QByteArray bytes;
    bytes.reserve(name.size());
    qsizetype textStart = 0;
    // The extra round at i == size flushes the text after the last escape.
    for (qsizetype i = 0; i <= name.size(); ++i) {
        if (i < name.size() && !isEscapedByte(name, i))
            continue;
        bytes += QStringView(name).mid(textStart, i - textStart).toUtf8();
        if (i < name.size())
            bytes += char(name[i].unicode() - EscapeBase);
        textStart = i + 1;
    }
    return bytes;
}

QString DisplayFileName(const QString &name) {
    QString shown = QDir::toNativeSeparators(name);
    for (qsizetype i = 0; i < shown.size(); ++i)
        if (isEscapedByte(name, i))
            shown[i] = QChar::ReplacementCharacter;
    return shown;
}

QByteArray FolderOf(const QByteArray &path) {
    // Without a slash lastIndexOf gives -1, so left(0) yields the empty folder.
    return path.left(path.lastIndexOf('/') + 1);
}

std::pair<QString, QString> StemAndSuffix(const QString &fileName) {
    // Only the last suffix counts: "a.tar.gz" splits into "a.tar" and ".gz".
    const QString suffix = QFileInfo(fileName).suffix();
    const QString dotted = suffix.isEmpty() ? QString() : QLatin1Char('.') + suffix;
    return {fileName.left(fileName.size() - dotted.size()), dotted};
}
