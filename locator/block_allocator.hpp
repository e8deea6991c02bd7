#pragma once

#include <cstddef>
#include <new>
#include <utility>

namespace tessera {

// Large arrays of some megabytes, such as the text of a long station file, come straight from the
// system, in huge pages where it offers them: memory the process has not used yet is then made
// ready 2 MiB at a time rather than 4 KiB, which for a file of a million lines is most of the
// cost of reading it. Throws std::bad_alloc when the system has not got the memory.
void* AllocateLargeBlock(std::size_t bytes);
void ReleaseLargeBlock(void* block, std::size_t bytes) noexcept;

// The size from which an array is a large block rather than heap memory.
inline constexpr std::size_t LargeBlockBytes = std::size_t{2} << 20;

// A standard allocator that takes arrays of LargeBlockBytes or more as large blocks, and that
// leaves elements uninitialised when a container is resized, as the text of a file is written
// over at once.
template <class T>
struct BlockAllocator {
    using value_type = T;

    BlockAllocator() = default;
    template <class U>
    BlockAllocator(const BlockAllocator<U>&) noexcept {}

    T* allocate(std::size_t n) {
        if (n > static_cast<std::size_t>(-1) / sizeof(T)) {
            throw std::bad_alloc();
        }
        const std::size_t bytes = n * sizeof(T);
        return static_cast<T*>(bytes >= LargeBlockBytes ? AllocateLargeBlock(bytes)
                                                        : ::operator new(bytes));
    }

    void deallocate(T* p, std::size_t n) noexcept {
        const std::size_t bytes = n * sizeof(T);
        if (bytes >= LargeBlockBytes) {
            ReleaseLargeBlock(p, bytes);
        } else {
            ::operator delete(p);
        }
    }

    // Default-initialised, so that a resize leaves bytes and numbers as they are.
    template <class U>
    void construct(U* p) noexcept {
        ::new (static_cast<void*>(p)) U;
    }
    template <class U, class... Args>
    void construct(U* p, Args&&... args) {
        ::new (static_cast<void*>(p)) U(std::forward<Args>(args)...);
    }

    template <class U>
    friend bool operator==(const BlockAllocator&, const BlockAllocator<U>&) noexcept {
        return true;
    }
};

} // namespace tessera
