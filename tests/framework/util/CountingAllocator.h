#pragma once
// Counts the allocations of the global operator new made on this thread while a
// CountAllocations scope is open (the test program replaces operator new to count).

#include <cstddef>

namespace UtilTesting {

class CountAllocations {
public:
    CountAllocations();
    ~CountAllocations();
    CountAllocations(const CountAllocations&) = delete;
    CountAllocations& operator=(const CountAllocations&) = delete;
    // Allocations since the scope opened.
    std::size_t Count() const;
};

}  // namespace UtilTesting
