// The test program's global operator new (the plain and the nothrow forms; the aligned ones
// stay the library's): plain malloc and free, counted per thread while a
// CountAllocations scope is open.

#include "tests/framework/util/CountingAllocator.h"

#include <cstdlib>
#include <new>

namespace {
thread_local int openScopes = 0;
thread_local std::size_t allocations = 0;
}  // namespace

void* operator new(std::size_t size) {
    if (openScopes > 0) ++allocations;
    if (void* p = std::malloc(size == 0 ? 1 : size)) return p;
    throw std::bad_alloc();
}
void* operator new[](std::size_t size) { return ::operator new(size); }
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
    if (openScopes > 0) ++allocations;
    return std::malloc(size == 0 ? 1 : size);
}
void* operator new[](std::size_t size, const std::nothrow_t& tag) noexcept { return ::operator new(size, tag); }
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }
void operator delete(void* p, const std::nothrow_t&) noexcept { std::free(p); }
void operator delete[](void* p, const std::nothrow_t&) noexcept { std::free(p); }

namespace UtilTesting {

CountAllocations::CountAllocations() {
    ++openScopes;
    allocations = 0;
}
CountAllocations::~CountAllocations() { --openScopes; }
std::size_t CountAllocations::Count() const { return allocations; }

}  // namespace UtilTesting
