/*
 * Lends argument arrays from free lists kept in one static map keyed by array length. A free array
 * is owned by its list; lending releases it from its unique_ptr, and returning wraps it again
 * under its current length.
 */
#include "framework/ui/toolkit/elements/MethodParametersPool.h"

namespace Framework::QuorWin {

std::map<std::size_t, MethodParametersPool::Pool>& MethodParametersPool::PoolsMap() {
    static std::map<std::size_t, Pool> pools;
    return pools;
}

MethodParametersPool::Pool& MethodParametersPool::AddPool(std::size_t size) {
    Pool& pool = PoolsMap()[size];
    for (int i = 0; i < 2; ++i) pool.push_back(std::make_unique<Parameters>(size));
    return pool;
}

MethodParametersPool::Pool& MethodParametersPool::EnsurePool(std::size_t size) {
    auto it = PoolsMap().find(size);
    return it != PoolsMap().end() ? it->second : AddPool(size);
}

MethodParametersPool::Parameters* MethodParametersPool::GetParametersArray(std::size_t size) {
    Pool& pool = EnsurePool(size);
    // Three nested calls of one new length use up the two ready arrays and make a third here, so
    // the list holds three afterwards.
    if (pool.empty()) return new Parameters(size);
    Parameters* array = pool.back().release();
    pool.pop_back();
    return array;
}

void MethodParametersPool::ReleaseParametersArray(Parameters* array) {
    if (!array) return;
    for (Any& value : *array) value = Any();
    EnsurePool(array->size()).push_back(std::unique_ptr<Parameters>(array));
}

}  // namespace Framework::QuorWin
