#include "engine/SmallBlockPool.hpp"

#include <array>
#include <memory>
#include <mutex>
#include <new>
#include <vector>

#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
#define ENGINE_POOL_OFF 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(thread_sanitizer)
#define ENGINE_POOL_OFF 1
#endif
#endif

namespace engine::pool {

namespace {

#ifndef ENGINE_POOL_OFF
constexpr std::size_t kGrain = 16;
constexpr std::size_t kClasses = kLargestBlock / kGrain;
constexpr std::size_t kSlabBytes = 64 * 1024;

struct FreeBlock {
    FreeBlock* next;
};

// Every slab of every thread, held until the process ends (a block may be freed by another
// thread than the one that carved it, so a slab belongs to no thread).
class Slabs {
public:
    std::byte* Take() {
        auto slab = std::make_unique<std::byte[]>(kSlabBytes);
        std::byte* at = slab.get();
        std::lock_guard lock(_mutex);
        _slabs.push_back(std::move(slab));
        return at;
    }

private:
    std::mutex _mutex;
    std::vector<std::unique_ptr<std::byte[]>> _slabs;
};

Slabs& AllSlabs() {
    static Slabs* slabs = new Slabs;  // outlives every thread's last free
    return *slabs;
}

struct ThreadLists {
    std::array<FreeBlock*, kClasses> free{};
    std::byte* carve = nullptr;  // the rest of this thread's current slab
    std::size_t left = 0;
};

thread_local ThreadLists t_lists;

std::size_t ClassOf(std::size_t size) { return (size + kGrain - 1) / kGrain - 1; }
#endif

}  // namespace

void* Allocate(std::size_t size) {
#ifndef ENGINE_POOL_OFF
    if (size != 0 && size <= kLargestBlock) {
        const std::size_t cls = ClassOf(size);
        auto& lists = t_lists;
        if (FreeBlock* block = lists.free[cls]) {
            lists.free[cls] = block->next;
            return block;
        }
        const std::size_t bytes = (cls + 1) * kGrain;
        if (lists.left < bytes) {
            lists.carve = AllSlabs().Take();
            lists.left = kSlabBytes;
        }
        void* block = lists.carve;
        lists.carve += bytes;
        lists.left -= bytes;
        return block;
    }
#endif
    return ::operator new(size);
}

void Free(void* block, std::size_t size) noexcept {
    if (!block) return;
#ifndef ENGINE_POOL_OFF
    if (size != 0 && size <= kLargestBlock) {
        auto& head = t_lists.free[ClassOf(size)];
        head = ::new (block) FreeBlock{head};
        return;
    }
#endif
    (void)size;
    ::operator delete(block);  // the unsized form: not every compiler declares the sized one by default
}

bool Pooled() {
#ifndef ENGINE_POOL_OFF
    return true;
#else
    return false;
#endif
}

}  // namespace engine::pool
