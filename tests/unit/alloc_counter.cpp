/*
 * Counts heap allocations made through `operator new`, so that a test can compare
 * `allocationCount()` before and after a piece of code.
 */
#include "alloc_counter.h"

#include <atomic>
#include <cstdlib>
#include <new>

// The replacement operators count for the whole test binary; they only forward to malloc/free.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"

namespace {
// Atomic because threads may allocate at once; it is never reset, so only differences mean
// anything.
std::atomic<std::size_t> allocations{0};
}

std::size_t zv::testing::allocationCount() {
    return allocations.load();
}

void* operator new(std::size_t size) {
    ++allocations;
    // `malloc(0)` may return null, which would look like exhaustion, so one byte is requested.
    if (void* p = std::malloc(size == 0 ? 1 : size)) return p;
    throw std::bad_alloc();
}
void* operator new[](std::size_t size) {
    // Forwarding counts an array once, in the scalar form.
    return operator new(size);
}
void operator delete(void* p) noexcept {
    std::free(p);
}
void operator delete[](void* p) noexcept {
    std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
    std::free(p);
}
void operator delete[](void* p, std::size_t) noexcept {
    std::free(p);
}
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
    ++allocations;
    return std::malloc(size == 0 ? 1 : size);
}
void* operator new[](std::size_t size, const std::nothrow_t& tag) noexcept {
    return operator new(size, tag);
}
void operator delete(void* p, const std::nothrow_t&) noexcept {
    std::free(p);
}
void operator delete[](void* p, const std::nothrow_t&) noexcept {
    std::free(p);
}
