#include "MappedImage.h"

#include <cstdint>

#include <sys/mman.h>
#include <unistd.h>

namespace {

// From the allocator, a freed picture's memory can stay with the process (it raises its threshold
// for mappings once one is freed). A mapping is kept for the next picture because a fresh one
// costs a fault for every page.
//
// The mapping starts on a huge-page boundary and asks for huge pages: a vertical line steps a
// whole row of pixels at a time, a new 4 KiB page for every pixel of it in a wide picture,
// more pages than the processor keeps addresses for.
struct Mapping {
    void *memory = nullptr;
    std::size_t bytes = 0;
};

// Kept mappings no larger than this.
constexpr std::size_t MaxKeptBytes = std::size_t{64} << 20;
Mapping kept;

void giveUp(Mapping mapping) {
    if (mapping.bytes > MaxKeptBytes) {
        munmap(mapping.memory, mapping.bytes);
        return;
    }
    if (kept.memory)
        munmap(kept.memory, kept.bytes);
    kept = mapping;
}

constexpr std::size_t HugePage = std::size_t{2} << 20;

// `bytes` of fresh memory on a huge-page boundary, or null.
void *mapAligned(std::size_t bytes) {
    const std::size_t reserved = bytes + HugePage;
    void *memory =
        mmap(nullptr, reserved, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (memory == MAP_FAILED)
        return nullptr;
    // The parts before the boundary and after the picture go back at once.
    const auto start = reinterpret_cast<std::uintptr_t>(memory);
    const std::uintptr_t aligned = (start + HugePage - 1) & ~std::uintptr_t{HugePage - 1};
    const std::size_t pageSize = std::size_t(sysconf(_SC_PAGESIZE));
    const std::uintptr_t end = (aligned + bytes + pageSize - 1) & ~std::uintptr_t{pageSize - 1};
    if (aligned > start)
        munmap(memory, aligned - start);
    if (start + reserved > end)
        munmap(reinterpret_cast<void *>(end), start + reserved - end);
    // Only advice: without huge pages the picture is the same, drawn a little slower.
    madvise(reinterpret_cast<void *>(aligned), bytes, MADV_HUGEPAGE);
    return reinterpret_cast<void *>(aligned);
}

} // namespace

QImage MappedImage(int width, int height) {
    const qsizetype bytesPerLine = qsizetype(width) * 4;
    const std::size_t bytes = std::size_t(bytesPerLine) * std::size_t(height);
    Mapping mapping;
    // A kept mapping serves when it is large enough and not more than twice too large.
    if (kept.memory && kept.bytes >= bytes && kept.bytes / 2 <= bytes) {
        mapping = kept;
        kept = {};
    } else {
        void *memory = mapAligned(bytes);
        if (!memory)
            return {};
        mapping = {memory, bytes};
    }
    return QImage(
        static_cast<uchar *>(mapping.memory), width, height, bytesPerLine, QImage::Format_RGB32,
        [](void *info) {
            auto *m = static_cast<Mapping *>(info);
            giveUp(*m);
            delete m;
        },
        new Mapping(mapping));
}
