/*
 * Cuts a demangled name down to its last part in one scan, moving the start past each "::" and
 * stopping at the first '<'.
 */
#include "framework/online/internal/SimpleTypeName.h"

#include <cstddef>

#include "platform/base/Demangle.h"

namespace Framework::Online::Internal {

std::string SimpleTypeName(const std::type_info& type) {
    const std::string full = Base::DemangledName(type);
    // Only separators outside template arguments divide the name.
    std::size_t start = 0;
    int depth = 0;
    for (std::size_t i = 0; i < full.size(); ++i) {
        const char c = full[i];
        if (c == '<') {
            // "std::vector<int>" has start 5 and '<' at 11, so the six characters "vector" are
            // returned.
            if (depth++ == 0) return full.substr(start, i - start);
        } else if (c == '>') {
            --depth;
        } else if (depth == 0 && c == ':' && i + 1 < full.size() && full[i + 1] == ':') {
            start = i + 2;
            ++i;
        }
    }
    return full.substr(start);
}

}  // namespace Framework::Online::Internal
