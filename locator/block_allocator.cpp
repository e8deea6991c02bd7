#include "locator/block_allocator.hpp"

#include <sys/mman.h>

namespace tessera {

void* AllocateLargeBlock(std::size_t bytes) {
    void* block =
        ::mmap(nullptr, bytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (block == MAP_FAILED) {
        throw std::bad_alloc();
    }
#ifdef MADV_HUGEPAGE
    // Only advice: where the system has no huge pages to give, the block has ordinary ones.
    ::madvise(block, bytes, MADV_HUGEPAGE);
#endif
    return block;
}

void ReleaseLargeBlock(void* block, std::size_t bytes) noexcept {
    ::munmap(block, bytes);
}

} // namespace tessera
