/*
 * Replaces the global operator new and delete with malloc and free, and counts each call of new on
 * the thread that makes it.
 */
#include "benchmarks/allocation_count.h"

#include <algorithm>
#include <cstdlib>
#include <new>

namespace {

thread_local constinit int64_t allocationsOfThread = 0;

}  // namespace

int64_t tavo::bench::AllocationCount() {
    return allocationsOfThread;
}

// The array and non-throwing forms go through these.
void* operator new(size_t size) {
    ++allocationsOfThread;
    // malloc(0) may return null, which would pass for a failure here, so at least one byte is
    // requested.
    if (void* block = std::malloc(std::max<size_t>(size, 1))) return block;
    throw std::bad_alloc();
}

void operator delete(void* block) noexcept {
    std::free(block);
}

void operator delete(void* block, size_t /*size*/) noexcept {
    std::free(block);
}
