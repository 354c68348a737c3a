#pragma once

#include <QByteArray>
#include <QString>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

// A broken property ends the run at once, so that libFuzzer keeps the input and the corpus
// runner fails.
#define FUZZ_CHECK(condition, detail)                                                              \
    do {                                                                                           \
        if (!(condition)) {                                                                        \
            std::fprintf(stderr, "%s:%d: %s\n  %s\n", __FILE__, __LINE__, #condition,              \
                         QString(detail).toUtf8().constData());                                    \
            std::abort();                                                                          \
        }                                                                                          \
    } while (false)

// Windows and fonts need a platform; without a display the offscreen one does.
inline void useOffscreenPlatformByDefault() {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
}

// Reads fixed-size little-endian fields from a fuzz input; past its end every field is 0.
class FieldReader {
public:
    FieldReader(const std::uint8_t *data, std::size_t size) : data_(data), size_(size) {}

    std::uint32_t u32() {
        std::uint32_t value = 0;
        for (int i = 0; i < 4; ++i)
            value |= std::uint32_t{byte()} << (8 * i);
        return value;
    }
    std::int32_t i32() { return static_cast<std::int32_t>(u32()); }
    std::uint8_t byte() { return pos_ < size_ ? data_[pos_++] : 0; }
    QByteArray rest() {
        const QByteArray bytes(reinterpret_cast<const char *>(data_ + pos_),
                               qsizetype(size_ - pos_));
        pos_ = size_;
        return bytes;
    }

private:
    const std::uint8_t *data_;
    std::size_t size_;
    std::size_t pos_ = 0;
};
