/*
 * Decides whether one primitive type widens to another by looking the pair up in a table built
 * once and then shared.
 */
#include "core/util/NumericWidening.h"

#include <cstdint>
#include <utility>
#include <vector>

#include "core/util/Any.h"
#include "core/util/NumericConversionTable.h"

namespace Framework {

namespace {

using Row = NumericConversionRow;

const std::vector<Row>& Table() {
    // Built on the first call; the language makes concurrent first callers wait for it. TableLists
    // stops at the first row for a source, so a source needs one row naming every target, and
    // nothing is chained.
    static const std::vector<Row> rows = [] {
        const TypeInfo* c = TypeOf<char16_t>();
        const TypeInfo* sb = TypeOf<std::int8_t>();
        const TypeInfo* b = TypeOf<std::uint8_t>();
        const TypeInfo* s = TypeOf<std::int16_t>();
        const TypeInfo* us = TypeOf<std::uint16_t>();
        const TypeInfo* i = TypeOf<std::int32_t>();
        const TypeInfo* ui = TypeOf<std::uint32_t>();
        const TypeInfo* l = TypeOf<std::int64_t>();
        const TypeInfo* ul = TypeOf<std::uint64_t>();
        const TypeInfo* f = TypeOf<float>();
        const TypeInfo* d = TypeOf<double>();
        return std::vector<Row>{
            {c, {us, i, ui, l, ul, f, d}},
            {sb, {s, i, l, f, d}},
            {b, {c, s, us, i, ui, l, ul, f, d}},
            {s, {i, l, f, d}},
            {us, {c, i, ui, l, ul, f, d}},
            {i, {l, f, d}},
            {ui, {l, ul, f, d}},
            {l, {f, d}},
            {ul, {f, d}},
            {f, {d}},
        };
    }();
    return rows;
}

}  // namespace

bool IsNumericWidening(const TypeInfo* from, const TypeInfo* to) {
    if (!from || !to || from == to || !from->IsPrimitive() || !to->IsPrimitive()) return false;
    // For long to int the long row holds only float and double, so the result is false; double has
    // no row and also gives false.
    return TableLists(Table(), from, to);
}

}  // namespace Framework
