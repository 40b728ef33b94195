#pragma once
// A table of conversions between numeric types: each row a source type and the types it
// converts to. The call-argument widening and the script compiler's implicit conversions are
// two such tables.

#include <span>
#include <vector>

namespace Framework {

class TypeInfo;

struct NumericConversionRow {
    const TypeInfo* from;
    std::vector<const TypeInfo*> to;
};

// Whether the row of `from` lists `to`.
inline bool TableLists(std::span<const NumericConversionRow> table, const TypeInfo* from, const TypeInfo* to) {
    for (const NumericConversionRow& row : table) {
        if (row.from != from) continue;
        for (const TypeInfo* t : row.to) {
            if (t == to) return true;
        }
        return false;
    }
    return false;
}

}  // namespace Framework
