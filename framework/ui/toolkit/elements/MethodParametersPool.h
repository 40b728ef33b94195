#pragma once
// Argument arrays for script calls of elements, pooled by length: an array is lent for one
// call and handed back after it, so calls allocate nothing once each length has been used.
// A pool of a new length starts with two arrays and makes another when none is free. A
// returned array is emptied of its values (it holds no object alive) but keeps its length.
// Main thread only.

#include <cstddef>
#include <map>
#include <memory>
#include <vector>

#include "core/util/Any.h"

namespace Framework::QuorWin {

class MethodParametersPool {
public:
    using Parameters = std::vector<Any>;

    // An array of exactly `size` entries, lent until ReleaseParametersArray.
    static Parameters* GetParametersArray(std::size_t size);
    // Gives the array back to the pool of its length.
    static void ReleaseParametersArray(Parameters* array);

    // Lends an array for the scope of a call.
    class Lease {
    public:
        explicit Lease(std::size_t size) : _array(GetParametersArray(size)) {}
        ~Lease() { ReleaseParametersArray(_array); }
        Lease(const Lease&) = delete;
        Lease& operator=(const Lease&) = delete;
        Parameters& operator*() const { return *_array; }

    private:
        Parameters* _array;
    };

private:
    using Pool = std::vector<std::unique_ptr<Parameters>>;
    // The free arrays of that length (a pool made on first use).
    static Pool& EnsurePool(std::size_t size);
    static Pool& AddPool(std::size_t size);
    static std::map<std::size_t, Pool>& PoolsMap();
};

}  // namespace Framework::QuorWin
