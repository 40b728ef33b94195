#pragma once
// The argument values of one evaluation of a call node: on the C++ stack for up to eight,
// else on the heap. They belong to the evaluation, so a nested evaluation of the same node
// (a recursive call) gets its own. Only the values in use are made (and unmade): a call with
// one argument does not clear eight.

#include <array>
#include <cstddef>
#include <memory>
#include <span>
#include <vector>

#include "core/util/Any.h"

namespace QuorScript::Internal {

class ArgumentValues {
public:
    explicit ArgumentValues(std::size_t count) : _count(count) {
        if (count > kInline)
            _heap.resize(count);
        else
            for (std::size_t i = 0; i < count; ++i) std::construct_at(&_inline.values[i]);
    }
    ~ArgumentValues() {
        if (_count <= kInline) std::destroy_n(_inline.values.data(), _count);
    }
    ArgumentValues(const ArgumentValues&) = delete;
    ArgumentValues& operator=(const ArgumentValues&) = delete;

    Framework::Any& operator[](std::size_t i) { return data()[i]; }
    Framework::Any* data() { return _count > kInline ? _heap.data() : _inline.values.data(); }
    std::span<const Framework::Any> span() { return {data(), _count}; }
    std::size_t size() const { return _count; }

private:
    static constexpr std::size_t kInline = 8;
    // Storage for up to kInline values, made and unmade by the owner.
    union InlineValues {
        InlineValues() {}
        ~InlineValues() {}
        std::array<Framework::Any, kInline> values;
    };

    InlineValues _inline;
    std::vector<Framework::Any> _heap;
    std::size_t _count;
};

}  // namespace QuorScript::Internal
