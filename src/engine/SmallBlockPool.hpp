#pragma once
// Storage for the many small blocks a scene is made of (its objects and components).
//
// Blocks of one size class (16 bytes apart, up to kLargestBlock) are carved from 64 KB slabs
// and, when freed, kept on a list of the freeing thread for the next block of that class. A
// scene's objects and components so lie together in memory in the order they were made, and
// making and tearing down a scene does not go through the general allocator block by block.
// Slabs are never given back: what one scene used, the next one reuses. Larger blocks, and
// every block in a build with an address or thread sanitizer (so it still sees each one), go
// to the general allocator.

#include <cstddef>
#include <new>

namespace engine::pool {

inline constexpr std::size_t kLargestBlock = 512;

void* Allocate(std::size_t size);
void Free(void* block, std::size_t size) noexcept;

// Whether small blocks come from the pool in this build (not under a sanitizer).
bool Pooled();

// Class members that put a type's objects in the pool (its derived types' too).
#define ENGINE_POOLED_ALLOCATION                                                                         \
    static void* operator new(std::size_t size) { return ::engine::pool::Allocate(size); }              \
    static void operator delete(void* block, std::size_t size) noexcept { ::engine::pool::Free(block, size); } \
    static void* operator new(std::size_t size, std::align_val_t align) { return ::operator new(size, align); } \
    static void operator delete(void* block, std::size_t, std::align_val_t align) noexcept {           \
        ::operator delete(block, align);                                                               \
    }

}  // namespace engine::pool
