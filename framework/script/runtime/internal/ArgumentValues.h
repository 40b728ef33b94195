#pragma once
// The argument values of one evaluation of a call node: on the C++ stack for up to eight,
// else on the heap. They belong to the evaluation, so a nested evaluation of the same node
// (a recursive call) gets its own.

#include <array>
#include <cstddef>
#include <span>
#include <vector>

#include "core/util/Any.h"

namespace QuorScript::Internal {

class ArgumentValues {
public:
    explicit ArgumentValues(std::size_t count) : _count(count) {
        if (count > _inline.size()) _heap.resize(count);
    }
    Framework::Any& operator[](std::size_t i) { return data()[i]; }
    Framework::Any* data() { return _heap.empty() ? _inline.data() : _heap.data(); }
    std::span<const Framework::Any> span() { return {data(), _count}; }
    std::size_t size() const { return _count; }

private:
    std::array<Framework::Any, 8> _inline;
    std::vector<Framework::Any> _heap;
    std::size_t _count;
};

}  // namespace QuorScript::Internal
